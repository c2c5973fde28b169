/*
 * Answers the services' questions by looking up the race's live objects anew on each call, so the
 * view holds no state and no pointer that could outlive a scene. Where the level manager, the
 * player's racer or the UIManager is absent, each method falls back to a plain answer or does
 * nothing, so callers need not check for a race first.
 */
#include "race/UI/RaceSceneView.h"

#include <string>

#include "race/Level/LevelManager.h"
#include "race/Player/VehicleController.h"
#include "race/UI/UIManager.h"

namespace {
// The audio ads write their status into the twelfth of the HUD's debug texts.
constexpr size_t kAudioStatusText = 11;

void SetText(const Ref<Text>& target, std::string_view message) {
    if (Text* t = target.Get()) t->SetText(std::string(message));
}
}  // namespace

void RaceSceneView::Register() {
    // Built on the first call and kept until the program ends, so the registered pointer stays
    // valid; repeated calls register the same object.
    static const RaceSceneView view;
    RegisterRaceView(&view);
}

LevelState RaceSceneView::CurrentLevelState() const {
    const LevelManager* lm = LevelManager::instance.Get();
    // With no level manager the level counts as not yet started.
    return lm ? lm->currentLevelState : LevelState::ToBeStart;
}

bool RaceSceneView::CanPlayAudioAd() const {
    const LevelManager* lm = LevelManager::instance.Get();
    return lm && lm->canPlayAudioAd;
}

bool RaceSceneView::PlayerRacerInitialized() const {
    const VehicleController* player = VehicleController::PlayerController.Get();
    return player && player->isInitialized;
}

void RaceSceneView::WriteDebugText(RaceDebugText which, std::string_view message) const {
    UIManager* ui = UIManager::Instance.Get();
    if (!ui) return;
    switch (which) {
        case RaceDebugText::ByteBrewStatus:
            return SetText(ui->byteBrewStatusText, message);
        case RaceDebugText::RemoteConfigsStatus:
            return SetText(ui->remoteConfigsStatusText, message);
        case RaceDebugText::AudioAdsStatus:
            // Index 11 needs a list of at least 12 texts; a shorter one gets the warning, with the
            // needed count, instead of a write past its end.
            if (kAudioStatusText < ui->playerPrefValueText.size())
                SetText(ui->playerPrefValueText[kAudioStatusText], message);
            else
                ui->WarnMissingDebugTexts(kAudioStatusText + 1);
            return;
    }
}

void RaceSceneView::UpdateABTestTexts() const {
    if (UIManager* ui = UIManager::Instance.Get()) ui->UpdateABTestTexts();
}

bool RaceSceneView::TurnOffParticles() const {
    UIManager* ui = UIManager::Instance.Get();
    if (!ui) return false;
    // The result tells the caller whether there was a UIManager to take the switch.
    ui->canPlayParticles = false;
    return true;
}

bool RaceSceneView::TurnOffBackgrounds() const {
    UIManager* ui = UIManager::Instance.Get();
    if (!ui) return false;
    ui->canShowBg = false;
    return true;
}
