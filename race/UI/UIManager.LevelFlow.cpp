// The race controller's part in the level flow: the finish interstitial, the hand-over to
// the level end and the replay.

#include "race/UI/UIManager.h"
#include "engine/core/StringFormat.h"
#include "foundation/AddOns/Prefs.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "race/Camera/CameraController.h"
#include "race/Level/LevelGeneratorManager.h"
#include "race/Level/LevelManager.h"
#include "race/Player/AIManager.h"
#include "race/Player/VehicleController.h"
#include "race/UI/GameplayPanelHandler.h"

using AddOns::Prefs;
using VantrelMonetization::AdsManagement::AdsManager;
using VantrelMonetization::EventsTracking::AdCallLocation;

// Level, chosen place and ad readiness must all agree. With an intro level of 5, a user at 4 gets
// no ad and one at 5 can.
void UIManager::ShowLevelInterstitialLevelEnd() {
    if (Prefs::UserLev() < Prefs::AB_InterstitialAdIntroLev()) return;
    if (Prefs::ABTest_Interstitial_Location() != AdCallLocation::LevelEnd) return;
    AdsManager* ads = AdsManager::Instance.Get();
    if (ads && ads->InterstitialAdAvailable()) ads->PlayInterstitialAd(AdCallLocation::LevelEnd);
}

void UIManager::OpenVehicleProgression() {
    _levelEndOpened = true;
    if (gameplayPanelHandler) gameplayPanelHandler->gameObject()->SetActive(false);
    UpdateLevelText();
}

// The player pointer is taken before the level is generated and used after it, so this relies on
// generation keeping that object alive. The AI list is read only after generation.
void UIManager::Replay() {
    VehicleController* player = VehicleController::PlayerController.Get();
    if (CameraController* cam = CameraController::inst.Get()) cam->target = player ? player->transform() : nullptr;
    if (LevelGeneratorManager* generator = LevelGeneratorManager::instance.Get())
        generator->GenerateLevelSoBasedAtOnce();
    if (player) player->ResetPlayer();
    for (const Ref<VehicleController>& racer : AIManager::AiControllers)
        if (racer) racer->ResetPlayer();
    // Leaving InPlay or Passed matters elsewhere: PowerUpCanBeGiven refuses until PlayLevel sets
    // InPlay again, and OnApplicationQuit pays its bonus only in Passed.
    if (LevelManager* lm = LevelManager::instance.Get()) lm->currentLevelState = LevelState::ToBeStart;
    _levelEndOpened = false;
    // Back on the menu: the play button starts the level again.
    if (gameplayPanel) gameplayPanel->SetActive(false);
    if (mainPanel) mainPanel->SetActive(true);
    // Clears isGameStarted on the player's and the AI racers' animators.
    StartRunning(false);
}
