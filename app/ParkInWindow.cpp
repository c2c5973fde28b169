#include "app/ParkInWindow.h"

#include "app/ContentCheck.h"
#include "content/park/ParkScene.h"
#include "engine/Engine.h"
#include "park/Data/DataManager.h"

namespace {
constexpr char kEscape = 27;
}  // namespace

void ParkInWindow::Load() {
    AppOptions content;
    content.contentDir = _contentDir;
    ParkAutoplay::UnlockStartingVehicles(ContentFolder(content));
    SceneManager::LoadSceneImmediately(ParkScene::kSceneIndex);
    _lastWallet = DataManager::UserCash;
    if (_autoplay) _script = std::make_unique<ParkAutoplay::Script>(ParkScene::Current());
}

void ParkInWindow::AfterFrame() {
    if (Input::GetKeyDown(kEscape)) Application::Quit();
    if (SceneManager::GetActiveScene().buildIndex != ParkScene::kSceneIndex) return;
    if (DataManager::UserCash > _lastWallet) ++_picks;
    _lastWallet = DataManager::UserCash;
    if (_script) _script->Step(Time::deltaTime());
}
