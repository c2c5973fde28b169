#pragma once
// The race scene's controller: the settings switches the services obey, the HUD and the
// panels, and the debug texts of the A/B tests.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

class GameplayPanelHandler;

class UIManager : public Behaviour {
public:
    static Ref<UIManager> Instance;
    // Sound effects on (the sound toggle).
    static bool SoundAllowed;
    // Vibration on (the haptics toggle).
    static bool HapticsAllowed;
    // The race splash shows; effects stay silent meanwhile.
    static bool DisplayingSplashScreen;

    // A uniformly random entry of the name table (the computer racers' name plates).
    static std::string RandomPlayerName();

    // The race HUD.
    Ref<GameplayPanelHandler> gameplayPanelHandler;
    // The power-up timers of the HUD.
    Ref<GameObject> hoverBoardTimerParent;
    Ref<GameObject> sleighTimerParent;
    Ref<Image> hoverBoardFillImage;
    Ref<Image> sleighFillImage;
    // Scene setting, expected on; cleared on low memory. Particle effects read it.
    bool canPlayParticles = true;
    // The power-up used in the level: "none", "Hoverboard" or "Sleigh".
    std::string itemUsed = "none";

    // Debug texts written by the A/B tester.
    Ref<Text> byteBrewStatusText;
    Ref<Text> remoteConfigsStatusText;
    std::vector<Ref<Text>> playerPrefValueText;

    // Writes the A/B values into the first ten debug texts.
    void UpdateABTestTexts();

protected:
    void Awake() override;
};
