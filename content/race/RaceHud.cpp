/*
 * Fills the race HUD in two stages. Build makes the level text, the map with its two environment
 * pictures and the power-up buttons, and writes what the controllers need straight into the UI
 * manager and the HUD. BuildMapSlots then takes the map that Build returned and adds the level
 * slots, whose number comes from the caller.
 */
#include "content/race/RaceHud.h"

#include <string>

#include "content/monetization/AdButtonParts.h"
#include "content/race/RaceParts.h"
#include "content/race/UiPieces.h"
#include "content/race/VehiclePictures.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "race/Level/MapProgressHandler.h"
#include "race/UI/GameplayPanelHandler.h"
#include "race/UI/UIManager.h"

using RaceParts::UiChild;

namespace RaceHud {

namespace {
// Where a power-up button pops in: above its timer at the right edge.
constexpr Vector2 kPowerUpPlace{320, 190};

// The flag picks the name, the caption, the press handler and the UI manager's field that receives
// the object. Both buttons use kPowerUpPlace, so they would cover each other if shown together.
Button* BuildPowerUpButton(UIManager& ui, Transform* panel, bool hoverBoard) {
    AdButtonParts::RewardedButton b =
        AdButtonParts::BuildRewardedAdButton(panel, hoverBoard ? "HoverBoardButton" : "SleighButton", kPowerUpPlace,
                                             {400, 140}, hoverBoard ? "Hover board" : "Sleigh");
    if (hoverBoard)
        b.button->onClick.Add(&ui, "EquipHoverBoardAfterWatchingAd",
                              [u = &ui] { u->EquipHoverBoardAfterWatchingAd(); });
    else
        b.button->onClick.Add(&ui, "EquipSleighAfterWatchingAd", [u = &ui] { u->EquipSleighAfterWatchingAd(); });
    // A second listener beside the equip one, so a single press runs both.
    b.button->onClick.Add(&ui, "PlayTapSoundAndHaptics", [] { UIManager::PlayTapSoundAndHaptics(); });
    // Offered during the level, after a short delay.
    b.button->gameObject()->SetActive(false);
    (hoverBoard ? ui.hoverBoardButton : ui.sleighButton) = b.button->gameObject();
    return b.button;
}
}  // namespace

Built Build(UIManager& ui, GameplayPanelHandler& hud, Transform* panel) {
    Built b;
    ui.gameplayLevelText = UiPieces::Label("LevelText", panel, "", {0, 920}, {400, 60}, 44.0f);
    ui.vehicleUiIcons = VehiclePictures::Names();
    hud.numberOfIterations = kShufflePasses;
    hud.timer = kShufflePause;

    GameObject* map = UiChild("MapProgress", panel, {0, 760}, {600, 80});
    b.map = map->AddComponent<MapProgressHandler>();
    b.map->currentEnvImage = UiChild("CurrentEnv", map->transform(), {-260, 0}, {64, 64})->AddComponent<Image>();
    b.map->nextEnvImage = UiChild("NextEnv", map->transform(), {260, 0}, {64, 64})->AddComponent<Image>();

    b.objects.hoverBoardButton = BuildPowerUpButton(ui, panel, true);
    b.objects.sleighButton = BuildPowerUpButton(ui, panel, false);
    return b;
}

// The slots stand 80 apart around the map's centre. For 5 levels, first is -160 and the slots land
// at -160, -80, 0, 80 and 160. Up to 6 fit between the environment pictures, whose inner edges are
// at -228 and 228; a seventh would push the outer slots over them. The slots are appended, so a
// second call on the same map would add to the first row.
void BuildMapSlots(MapProgressHandler& map, int levelsPerBlock) {
    const float first = -40.0f * static_cast<float>(levelsPerBlock - 1);
    for (int i = 0; i < levelsPerBlock; ++i) {
        GameObject* slot = UiChild("Slot" + std::to_string(i + 1), map.transform(),
                                   {first + 80.0f * static_cast<float>(i), 0}, {56, 56});
        MapProgressSlot s;
        // The two pictures share one place and size and both are left active; the slot keeps their
        // objects so that either can be switched.
        s.YellowPlayedImage = UiChild("Played", slot->transform(), {}, {56, 56});
        s.YellowPlayedImage->AddComponent<Image>()->sprite = "SlotPlayed";
        s.GreenPlayingImage = UiChild("Playing", slot->transform(), {}, {56, 56});
        s.GreenPlayingImage->AddComponent<Image>()->sprite = "SlotPlaying";
        map.mapProgressSlots.push_back(s);
    }
}

}  // namespace RaceHud
