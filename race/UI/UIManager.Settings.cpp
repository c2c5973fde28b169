// The race controller's settings: the sound, music and haptics switches and the player's
// name and flag.
//
// The switches are stored as what they are. A press turns the saved value over and
// applies it; the first frame applies the saved value as it stands, with the same effects
// a press has (the picture, the services, the report), so nothing inverted is ever stored
// and a run killed at any moment keeps the player's settings.

#include "race/UI/UIManager.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Prefs.h"
#include "foundation/SoundEffects/SoundManager.h"
#include "foundation/SoundEffects/TrainSoundHandler.h"
#include "monetization/EventsTracking/EventsTracker.h"
#include "race/Player/VehicleController.h"

using AddOns::Prefs;
using VantrelMonetization::EventsTracking::EventsTracker;

namespace {
void ReportSettings() {
    if (EventsTracker* tracker = EventsTracker::Instance.Get())
        tracker->TrackSettingChanges(Prefs::CurrentLevelIndexPlaying());
}

// The zero-width space an emptied field holds.
constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";

// The length in bytes of the UTF-8 character starting at s[i]; a byte that starts no valid
// character counts as one character of its own.
size_t CharacterLength(const std::string& s, size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (i + n > s.size()) return 1;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
}  // namespace

// [switches]

void UIManager::ShowSwitch(bool on, Image* image) const {
    if (image) image->sprite = on ? toggleOnSprite : toggleOffSprite;
}

void UIManager::ApplySound(bool on, Image* image) {
    ShowSwitch(on, image);
    SoundAllowed = on;
    TrainSoundHandler::SetEnableSoundOfAll(on);
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->SetEnableVehicleSound(on);
    ReportSettings();
}

void UIManager::ApplyMusic(bool on, Image* image) {
    ShowSwitch(on, image);
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->SetEnableMusic(on);
    ReportSettings();
}

void UIManager::ApplyHaptics(bool on, Image* image) {
    ShowSwitch(on, image);
    HapticsAllowed = on;
    ReportSettings();
}

void UIManager::SoundToggle(Image* image) {
    const bool on = !Prefs::SoundsToggle();
    Prefs::SetSoundsToggle(on);
    ApplySound(on, image);
}

void UIManager::MusicToggle(Image* image) {
    const bool on = !Prefs::MusicToggle();
    Prefs::SetMusicToggle(on);
    ApplyMusic(on, image);
}

void UIManager::HapticsToggle(Image* image) {
    const bool on = !Prefs::HapticsToggle();
    Prefs::SetHapticsToggle(on);
    ApplyHaptics(on, image);
}

void UIManager::ApplySavedSwitches() {
    auto imageOf = [this](size_t i) -> Image* {
        if (i >= toggleButtons.size() || !toggleButtons[i]) return nullptr;
        return toggleButtons[i]->GetComponent<Image>();
    };
    if (toggleButtons.size() < 3)
        AddOns::Debugger::LogWarning(
            text::Format("{0} settings switch buttons; the missing ones are applied without a picture",
                         static_cast<int>(toggleButtons.size())));
    ApplySound(Prefs::SoundsToggle(), imageOf(0));
    ApplyMusic(Prefs::MusicToggle(), imageOf(1));
    ApplyHaptics(Prefs::HapticsToggle(), imageOf(2));
}

// [name and flag]

std::string UIManager::SanitizedPlayerName(const std::string& typed) {
    std::string s;
    for (size_t i = 0; i < typed.size();) {
        if (typed.compare(i, kZeroWidthSpace.size(), kZeroWidthSpace) == 0) {
            i += kZeroWidthSpace.size();
            continue;
        }
        s += typed[i++];
    }
    size_t first = 0, last = s.size();
    while (first < last && IsBlank(s[first]))
        ++first;
    while (last > first && IsBlank(s[last - 1]))
        --last;
    s = s.substr(first, last - first);
    size_t end = 0;
    for (size_t count = 0; end < s.size() && count < kPlayerNameLength; ++count)
        end += CharacterLength(s, end);
    s.resize(end);
    return s;
}

void UIManager::UpdatePlayerName() {
    if (DisplayingSplashScreen) return;
    Text* field = playerNameText.Get();
    if (!field) return;
    const std::string name = SanitizedPlayerName(field->text());
    if (name.empty()) return;
    Prefs::SetPlayerName(name);
    // A typed name is shown as typed: no markup of it is read.
    field->richText = false;
    if (InputField* input = field->GetComponentInParent<InputField>(true))
        input->SetText(name);
    else
        field->SetText(name);
    if (VehicleController* player = VehicleController::PlayerController.Get()) player->UpdatePlayerName();
}

void UIManager::UpdatePlayerFlag() {
    if (VehicleController* player = VehicleController::PlayerController.Get()) player->AssignFlagsAndNames();
}

std::string UIManager::RandomCountryFlag() const {
    if (flagSprites.empty()) return {};
    return flagSprites[static_cast<size_t>(Random::Range(0, static_cast<int>(flagSprites.size())))];
}

std::string UIManager::RandomPlayerName() {
    const auto& names = Prefs::RandomPlayerNames();
    return std::string(names[static_cast<size_t>(Random::Range(0, static_cast<int>(names.size())))]);
}
