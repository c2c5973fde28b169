/*
 * Builds the race scene, starts the level and taps each offered vehicle's button at its centre on
 * the screen, then checks that the player takes that shape and the HUD remembers the button. The
 * taps go through EventSystem, so a button covered by something else would fail as well.
 */
#include <gtest/gtest.h>

#include "content/race/RaceScene.h"
#include "race/Level/LevelGeneratorManager.h"
#include "race/Player/VehicleController.h"
#include "race/UI/GameplayPanelHandler.h"
#include "tests/support/SceneFixture.h"

class RaceHud : public SceneFixture {};

TEST_F(RaceHud, TappingAVehicleButtonSwitchesThePlayersShape) {
    RaceScene::Scene race = RaceScene::Build();
    StepFrames(2);
    RaceScene::StartLevel(race);
    StepFrames(1);
    const auto& offered = race.generator->availableVehicles;
    ASSERT_GE(offered.size(), 2u);
    // Runs from the last button to the first; testing i before lowering it keeps the unsigned
    // index from wrapping, so size 3 gives 2, 1, 0.
    for (size_t i = offered.size(); i-- > 0;) {
        SCOPED_TRACE(ToString(offered[i]));
        Vector3 corners[4];
        race.hud->selectionButtons[i].mainButton->GetComponent<RectTransform>()->GetWorldCorners(corners);
        Vector2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        ASSERT_TRUE(EventSystem::Tap(EventSystem::CanvasToScreen(centre)));
        EXPECT_EQ(race.racers.player->currentVehicleType, offered[i]);
        EXPECT_EQ(race.hud->prevButton(), static_cast<int>(i));
    }
}
