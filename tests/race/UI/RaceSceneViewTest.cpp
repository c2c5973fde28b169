// What the race answers the services beneath it: here, the switches the low-memory
// reaction turns off, and that it turns nothing off where there is no race controller.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "foundation/MemoryAlert.h"
#include "foundation/ModeState.h"
#include "race/UI/RaceSceneView.h"
#include "race/UI/UIManager.h"
#include "tests/support/SceneFixture.h"

namespace {

class RaceSceneViewTest : public SceneFixture {
protected:
    void TearDown() override {
        RegisterRaceView(nullptr);
        SceneFixture::TearDown();
    }
};

TEST_F(RaceSceneViewTest, WithoutARaceControllerNothingIsTurnedOff) {
    RaceSceneView::Register();
    EXPECT_FALSE(RaceView().TurnOffParticles());
    EXPECT_FALSE(RaceView().TurnOffBackgrounds());

    // The low-memory reaction still runs the rest of its steps.
    GameObject::Create("MemoryAlert")->AddComponent<MemoryAlert>();
    StepFrames(1);
    for (int i = 0; i < 3; ++i)
        Application::SimulateLowMemory();
    EXPECT_EQ(Resources::unloadCount(), 3);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(RaceSceneViewTest, TheLowMemoryReactionTurnsTheRaceControllersSwitchesOff) {
    UIManager* ui = nullptr;
    {
        BuildScope scope;
        ui = GameObject::Create("UI")->AddComponent<UIManager>();
        GameObject::Create("MemoryAlert")->AddComponent<MemoryAlert>();
    }
    StepFrames(1);
    Application::SimulateLowMemory();
    EXPECT_FALSE(ui->canPlayParticles);
    EXPECT_TRUE(ui->canShowBg);
    Application::SimulateLowMemory();
    EXPECT_TRUE(ui->canShowBg);
    Application::SimulateLowMemory();
    EXPECT_FALSE(ui->canShowBg);
}

}  // namespace
