// The race controller's debug texts of the A/B values.

#include "race/UI/UIManager.h"
#include "engine/core/StringFormat.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Prefs.h"
#include "monetization/AdsManagement/AdsManager.h"

using AddOns::Prefs;

// The flag set at the first shortfall keeps later calls silent, so repeated refreshes do not fill
// the log. With 7 texts and 10 needed, it reports 7 of 10.
void UIManager::WarnMissingDebugTexts(size_t needed) {
    if (_missingDebugTextsLogged || playerPrefValueText.size() >= needed) return;
    _missingDebugTextsLogged = true;
    AddOns::Debugger::LogWarning(text::Format("The scene has {0} debug texts of the {1} written; the rest are skipped",
                                              static_cast<int>(playerPrefValueText.size()), static_cast<int>(needed)));
}

void UIManager::UpdateABTestTexts() {
    // Must stay one above the highest index written below: slots 0 to 9 make 10.
    WarnMissingDebugTexts(10);
    // Skips an index past the list as well as an empty entry, so a scene can fill only some slots.
    // The warning above goes by list size and does not count empty entries.
    auto set = [this](size_t index, const std::string& value) {
        if (index >= playerPrefValueText.size()) return;
        if (Text* t = playerPrefValueText[index].Get()) t->SetText(value);
    };
    set(0, "Short Levels: " + text::ToText(Prefs::ABTest_Short_Levels()));
    set(1, "AI Difficulty: " + text::ToText(Prefs::ABTest_AI_Difficulty()));
    set(2, "Audio Ads: " + text::ToText(Prefs::ABTest_AudioAds()));
    set(3, "Ads Interval: " + text::ToText(Prefs::AB_InterstitialAdGap()));
    set(4, "Faster Progression: " + text::ToText(Prefs::ABTest_Faster_Unlock_Progression()));
    // Without an ads manager, slot 5 keeps the text it had, and the other slots are still written.
    if (auto* ads = VantrelMonetization::AdsManagement::AdsManager::Instance.Get())
        set(5, "Ads Gap Timer: " + text::ToText(ads->adGapTimer));
    set(6, "Ads Intro: " + text::ToText(Prefs::ABTest_Ads_Introduction()));
    set(7, "Vehicle Order: " + text::ToText(Prefs::ABTest_Vehicle_Order()));
    set(8, "Meta Gameplay: " + text::ToText(Prefs::ABTest_MetaGameplay()));
    set(9, "Interstitial Loc: " + VantrelMonetization::EventsTracking::ToString(Prefs::ABTest_Interstitial_Location()));
}
