#include "foundation/PrivacyPolicyManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "foundation/AddOns/Debugger.h"

void PrivacyPolicyManager::Start() {
    // Having the key at all counts as accepted, whatever it holds.
    if (PlayerPrefs::HasKey(kAcceptedKey)) {
        Object::Destroy(gameObject());
        return;
    }
    Time::SetTimeScale(0.0f);
    Text* text = prePopText.Get();
    if (!text) {
        AddOns::Debugger::LogError("PrivacyPolicyManager: the popup has no text");
        return;
    }
    text->richText = true;
    text->SetText("To use <b>" + Application::productName() +
                  "</b> you must affirm that you have reviewed and acknowledged our <link=\"" + privacyPolicyLink +
                  "\"><b><u><color=#000000>Privacy Policy</color></u></b></link>.\n\n"
                  "Please press \"Continue\" if you choose to start using our app.");
}

void PrivacyPolicyManager::OnPointerClick(const PointerEventData& eventData) {
    const Text* text = prePopText.Get();
    if (!text) return;
    if (const Text::Link* link = text->LinkAtScreenPoint(eventData.position)) Application::OpenURL(link->id);
}

void PrivacyPolicyManager::AcceptPrivacyPolicy() {
    Time::SetTimeScale(1.0f);
    PlayerPrefs::SetInt(kAcceptedKey, 1);
    // Written at once: a player who accepts and is killed before a pause is not asked again.
    PlayerPrefs::Save();
    Object::Destroy(gameObject());
}
