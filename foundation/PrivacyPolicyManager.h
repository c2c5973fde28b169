#pragma once
// The first-run privacy-policy popup. Until the player has accepted once it pauses the game
// and shows the policy's link; a tap on the link opens the policy page, "Continue"
// (AcceptPrivacyPolicy) stores the acceptance, resumes the game and removes the popup.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

class PrivacyPolicyManager : public Behaviour, public IPointerClickHandler {
public:
    static constexpr const char* kAcceptedKey = "PrivacyPolicyAccepted";

    // The address of the policy page (scene setting).
    std::string privacyPolicyLink;
    std::string PrivacyPolicyAcceptedKey;  // scene setting; nothing reads it
    Ref<Text> prePopText;

    // Bound to the popup's "Continue" button.
    void AcceptPrivacyPolicy();
    // A tap on the popup's text: the link under it, if any, opens.
    void OnPointerClick(const PointerEventData& eventData) override;

protected:
    void Start() override;
};
