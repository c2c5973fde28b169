// The race controller's debug operations. They exist only in development builds; a shipped
// scene binds none of them (its builder has no debug panel).

#include "race/UI/UIManager.h"

#ifndef VELKARO_RELEASE_BUILD

#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/AddOns/Prefs.h"

using AddOns::Prefs;

namespace {
constexpr int kRaceScene = 0;
}

void UIManager::ClearValues() {
    PlayerPrefs::DeleteAll();
    SceneManager::LoadScene(kRaceScene);
}

void UIManager::RestartScene() {
    SceneManager::LoadScene(kRaceScene);
}

void UIManager::NextLevel() {
    Prefs::SetPreviousLevelIndexCompleted(Prefs::CurrentLevelIndexPlaying());
    Prefs::SetCurrentLevelIndexPlaying(Prefs::CurrentLevelIndexPlaying() + 1);
    Prefs::SetUserLev(Prefs::UserLev() + 1);
    SceneManager::LoadScene(kRaceScene);
}

void UIManager::PreviousLevel() {
    if (Prefs::CurrentLevelIndexPlaying() > 2)
        Prefs::SetCurrentLevelIndexPlaying(Prefs::CurrentLevelIndexPlaying() - 1);
    SceneManager::LoadScene(kRaceScene);
}

void UIManager::AddCash() {
    Prefs::AddUserCash(10000);
}

#endif
