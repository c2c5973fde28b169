#pragma once
// Reads the game's A/B values from remote configuration once per installation and keeps
// them in the saved preferences, hands the ads gap to the ad controller and tells the
// audio ads when the values have been handled. Kept across scenes.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/AdCallLocation.h"

class ABTester : public Behaviour {
public:
    using AdCallLocation = VantrelMonetization::EventsTracking::AdCallLocation;

    static Ref<ABTester> Instance;
    static bool isTimeBased;
    float _interstitialTimer = 0.0f;
    static Event<> OnABTestCompleted;

    static void ApplyTestedResults();
    static void MyOnRemoteConfigsUpdateFunction();

    // A member name in any capitalisation, or a decimal number taken as the value;
    // anything else logs "Invalid input" and gives LevelComplete.
    static AdCallLocation ConvertAdCallLocation(const std::string& text);
    // A decimal whole number (blanks around it allowed); none for anything else.
    static std::optional<int> ParseWholeNumber(const std::string& text);

protected:
    void Awake() override;
    void Start() override;

private:
    Coroutine WaitForByteBrew();
    static void OnRemoteConfigsUpdated();
    bool _live = false;
};
