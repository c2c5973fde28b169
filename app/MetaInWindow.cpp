/*
 * Loads the meta view and, in AfterFrame, quits on Escape or lets the autoplayer make its move
 * while that scene is active.
 */
#include "app/MetaInWindow.h"

#include "content/meta/MetaScene.h"
#include "engine/Engine.h"

namespace {
constexpr char kEscape = 27;
}  // namespace

void MetaInWindow::Load() {
    SceneManager::LoadSceneImmediately(MetaScene::kSceneIndex);
}

void MetaInWindow::AfterFrame() {
    if (Input::GetKeyDown(kEscape)) Application::Quit();
    if (!_autoplay || SceneManager::GetActiveScene().buildIndex != MetaScene::kSceneIndex) return;
    _player.Act(MetaScene::Current());
}
