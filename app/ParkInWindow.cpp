/*
 * Loads the park for play in the window and, in AfterFrame, notes rises in the wallet and, with
 * autoplay, steers the character round the piles in turn.
 */
#include "app/ParkInWindow.h"

#include "app/ParkAutoplay.h"
#include "content/park/ParkScene.h"
#include "engine/Engine.h"
#include "park/CashSystem/CashContainerHandler.h"
#include "park/Data/DataManager.h"

namespace {
constexpr char kEscape = 27;
}  // namespace

void ParkInWindow::Load() {
    SceneManager::LoadSceneImmediately(ParkScene::kSceneIndex);
    _lastWallet = DataManager::UserCash;
}

void ParkInWindow::AfterFrame() {
    if (Input::GetKeyDown(kEscape)) Application::Quit();
    if (SceneManager::GetActiveScene().buildIndex != ParkScene::kSceneIndex) return;
    ParkScene::Scene& scene = ParkScene::Current();
    // Counts frames in which the wallet grew, so cash arriving over three frames adds 3.
    if (DataManager::UserCash > _lastWallet) ++_picks;
    _lastWallet = DataManager::UserCash;
    // The empty check also protects the modulo below from dividing by zero.
    if (!_autoplay || scene.piles.empty()) return;
    // From pile to pile, staying at each while it holds no cash.
    CashContainerHandler* pile = scene.piles[_nextPile % scene.piles.size()];
    const bool there = ParkAutoplay::SteerTowards(scene, pile->transform()->position(), 0.6f);
    if (there && pile->CashValue() == 0 && !pile->isPicking()) ++_nextPile;
}
