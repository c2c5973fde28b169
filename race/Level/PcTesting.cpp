/*
 * Turns key presses into game actions. KeyDown only queues a key; Update drains the queue, maps
 * each key to its action and answers a known key with a tap sound and a short vibration. With
 * VELKARO_RELEASE_BUILD defined, the class is compiled out.
 */
#include "race/Level/PcTesting.h"

#ifndef VELKARO_RELEASE_BUILD

#include <cctype>

#include "engine/platform/Application.h"
#include "foundation/AddOns/Prefs.h"
#include "foundation/HapticsManager.h"
#include "foundation/SoundEffects/SoundManager.h"
#include "race/UI/GameplayPanelHandler.h"
#include "race/UI/UIManager.h"

void PcTesting::KeyDown(char key) {
    _pressed.push_back(key);
}

void PcTesting::UpdateLevelPrefs(int level) {
    AddOns::Prefs::SetUserLev(level);
}

void PcTesting::Update() {
    // The queue is emptied before the editor check, so keys received outside the editor are
    // dropped instead of piling up.
    std::vector<char> keys;
    keys.swap(_pressed);
    if (!Application::isEditor()) return;
    for (char key : keys) {
        bool handled = true;
        // The cast is needed because toupper is undefined for a negative char. Lower case works
        // too: 'd' becomes 'D' and presses button 2.
        switch (std::toupper(static_cast<unsigned char>(key))) {
            case 'A':
            case 'S':
            case 'D': {
                int button = std::toupper(static_cast<unsigned char>(key)) == 'A'   ? 0
                             : std::toupper(static_cast<unsigned char>(key)) == 'S' ? 1
                                                                                    : 2;
                if (gameplayPanelHandler) gameplayPanelHandler->UpdateVehicle(button);
                break;
            }
            case 'F':
                if (uIManager) uIManager->EquipHoverBoardAfterWatchingAd();
                break;
            case 'G':
                if (uIManager) uIManager->EquipSleighAfterWatchingAd();
                break;
            default:
                handled = false;
                break;
        }
        if (!handled) continue;
        SoundManager::PlaySound(SoundType::TapSound);
        HapticsManager::PlayHaptics(HapticsType::Short, 20);
    }
}

#endif
