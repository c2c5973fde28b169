// The pop-up panel: when its parts pop in and out, the pause it holds, a reopen while it
// closes, and a settings panel closed where no race controller is left.

#include <gtest/gtest.h>

#include <map>

#include "content/audio/SoundService.h"
#include "engine/Engine.h"
#include "foundation/SoundEffects/SoundManager.h"
#include "race/Player/VehicleController.h"
#include "race/UI/SimplePanelManager.h"
#include "race/UI/UIManager.h"
#include "tests/support/SceneFixture.h"

namespace {

// Fixture for one panel at a time: Build makes the panel and fills frame and closeButton, the Step
// helpers of the base move the clock, and the tests read scales, alpha and time scale as the
// tweens run.
class PanelTest : public SceneFixture {
protected:
    void TearDown() override {
        // The flag is static and outlives a test. An ASSERT that fails in the splash round of the
        // reopen test returns before the flag is put back, so it is cleared here for the tests
        // that follow.
        UIManager::DisplayingSplashScreen = false;
        SceneFixture::TearDown();
    }

    // A panel as the scenes build it: background, frame, children inside the frame and a
    // late object, with a close button bound to ClosePanel.
    SimplePanelManager* Build(int children, const std::function<void(SimplePanelManager&)>& tweak = {}) {
        // The scope stays open until the return, so the references and whatever tweak sets are in
        // place before the first frame is stepped.
        BuildScope scope;
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* root = GameObject::CreateUI("Panel", canvas->transform());
        auto* panel = root->AddComponent<SimplePanelManager>();
        GameObject* bg = GameObject::CreateUI("Bg", root->transform());
        panel->blackFadedBg = bg->AddComponent<Image>();
        // The fade-in is measured from alpha 0. The object also starts inactive, so finding it
        // active later shows that OpenPanel switched it on.
        panel->blackFadedBg->color = Color{0, 0, 0, 0};
        bg->SetActive(false);
        frame = static_cast<RectTransform*>(GameObject::CreateUI("Frame", root->transform())->transform());
        panel->mainPanelParent = frame;
        for (int i = 0; i < children; ++i)
            panel->sequentialPopupRTs.push_back(static_cast<RectTransform*>(
                GameObject::CreateUI("Child" + std::to_string(i), frame->transform())->transform()));
        panel->latePopObjRT =
            static_cast<RectTransform*>(GameObject::CreateUI("Late", frame->transform())->transform());
        closeButton = GameObject::CreateUI("Close", frame->transform())->AddComponent<Button>();
        // A click runs the same ClosePanel that some tests call directly, so both ways of closing
        // go down one path.
        closeButton->onClick.Add(panel, &SimplePanelManager::ClosePanel);
        // Calling an empty std::function throws, and the default argument is an empty one, hence
        // the check.
        if (tweak) tweak(*panel);
        return panel;
    }

    // Steps frames until `seconds` after now and returns, for each watched transform, the
    // first time (from now) at which its scale was above zero.
    std::map<const Transform*, float> FirstGrowth(const std::vector<const Transform*>& watched, float seconds) {
        std::map<const Transform*, float> first;
        float start = Time::time();
        // The small tolerance keeps rounding in the summed frame times from adding one more frame
        // at the end.
        while (Time::time() - start < seconds - 1e-4f) {
            StepFrames(1);
            // Only the first growth is kept. A transform that does not grow gets no entry, and
            // reading it with [] then gives 0, which is below the time expected of a child.
            for (const Transform* t : watched)
                if (!first.count(t) && t->localScale().x > 0.0f) first[t] = Time::time() - start;
        }
        return first;
    }

    // The sound service with the player's running sound looping.
    AudioSource& RunningVehicleSound() {
        // Gives the pause tests a sound that is really playing, so that both its stop at the pause
        // and its return at the resume can be seen. The reference points into the sound manager,
        // so it must not be used after an engine reset.
        SoundManager* sounds = content::BuildSoundManager();
        sounds->ShiftingToVehicle(VehicleType::Car);
        {
            BuildScope scope;
            auto* player = GameObject::Create("Player")->AddComponent<VehicleController>();
            // Both flags are set by hand because no race set-up runs in this fixture.
            player->isPlayer = true;
            player->isInitialized = true;
        }
        sounds->vehicleRunningAudioSource->Play();
        return *sounds->vehicleRunningAudioSource;
    }

    // Both pointers belong to the panel built last. After ResetEngine they are stale until the
    // next Build sets them again.
    RectTransform* frame = nullptr;
    Button* closeButton = nullptr;
};

TEST_F(PanelTest, PartsPopInOneAfterAnotherAndTheLateObjectLast) {
    struct Case {
        float latePopTime;
        float openDelay;
        float lateAt;
    };
    // With latePopTime 0 the late object waits 3 x 4 children x 0.15 s.
    for (Case c : {Case{2.0f, 0.0f, 2.0f}, Case{0.0f, 0.0f, 1.8f}, Case{2.0f, 0.3f, 2.3f}}) {
        SCOPED_TRACE(testing::Message() << "latePopTime " << c.latePopTime << " openDelay " << c.openDelay);
        ResetEngine();
        SimplePanelManager* panel = Build(4, [&](SimplePanelManager& p) {
            p.latePopTime = c.latePopTime;
            p.openDelay = c.openDelay;
        });
        StepFrames(1);
        EXPECT_EQ(panel->transform()->localScale(), Vector3::zero()) << "closed panels are shrunk at creation";
        // The whole panel regains scale one at once; from here the parts inside it grow one by
        // one.
        panel->OpenPanel();
        EXPECT_TRUE(panel->isActive);
        EXPECT_EQ(panel->transform()->localScale(), Vector3::one());
        EXPECT_TRUE(panel->blackFadedBg->gameObject()->activeSelf());
        std::vector<const Transform*> watched{frame};
        for (const auto& child : panel->sequentialPopupRTs)
            watched.push_back(child.Get());
        watched.push_back(panel->latePopObjRT.Get());
        // Three seconds cover the latest start, 2.3 s, and leave 0.7 s for that last pop-in, while
        // the frame and the fade have long ended for the checks below.
        auto first = FirstGrowth(watched, 3.0f);
        // A tween sees its whole duration from the frame after the call: one frame of slack.
        auto near = [](float at, float expected) { return at >= expected - 1e-3f && at <= expected + 0.041f; };
        EXPECT_PRED2(near, first[frame], c.openDelay);
        // Children start half a second after the frame and 0.1 s apart. With openDelay 0.3 they
        // are due at 0.8, 0.9, 1.0 and 1.1 s, and the third is accepted from 0.999 to 1.041 s.
        for (int i = 0; i < 4; ++i)
            EXPECT_PRED2(near, first[panel->sequentialPopupRTs[i].Get()], 0.5f + c.openDelay + 0.1f * i) << i;
        EXPECT_PRED2(near, first[panel->latePopObjRT.Get()], c.lateAt);
        EXPECT_NEAR(frame->localScale().x, 1.0f, 1e-4f);
        EXPECT_NEAR(panel->blackFadedBg->color.a, 0.3f, 1e-4f);
    }
}

TEST_F(PanelTest, TheBackgroundFadesInAfterTheFirstChildSpacing) {
    SimplePanelManager* panel = Build(2);
    StepFrames(1);
    // The three looks fall at 0.1, 0.4 and 0.65 s after opening: before the fade, in the middle of
    // it and after its end at alpha 0.3.
    panel->OpenPanel();
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(panel->blackFadedBg->color.a, 0.0f);
    StepSeconds(0.3f);
    EXPECT_GT(panel->blackFadedBg->color.a, 0.1f);
    EXPECT_LT(panel->blackFadedBg->color.a, 0.3f);
    StepSeconds(0.25f);
    EXPECT_NEAR(panel->blackFadedBg->color.a, 0.3f, 1e-4f);
}

TEST_F(PanelTest, OpeningAnOpenPanelDoesNotRestartIt) {
    SimplePanelManager* panel = Build(2);
    StepFrames(1);
    panel->OpenPanel();
    StepSeconds(0.3f);
    // The frame must still be growing here. A restart would put its scale back to 0, so one frame
    // later it would be smaller than this value instead of larger.
    float grown = frame->localScale().x;
    ASSERT_GT(grown, 0.0f);
    panel->OpenPanel();
    StepFrames(1);
    EXPECT_GT(frame->localScale().x, grown);
}

TEST_F(PanelTest, ClosingFadesTheBackgroundOutAndShrinksTheFrameAfterAMoment) {
    SimplePanelManager* panel = Build(2);
    StepFrames(1);
    panel->OpenPanel();
    StepSeconds(2.5f);
    // Times from the click: at 0.18 s the frame is still full size, at 0.52 s the background is
    // gone while the frame shrinks, and by 0.74 s the frame and then the panel itself are at zero.
    ASSERT_TRUE(closeButton->Click());
    EXPECT_FALSE(panel->isActive);
    StepSeconds(0.18f);
    EXPECT_NEAR(frame->localScale().x, 1.0f, 1e-4f) << "the shrink waits 0.2 s";
    StepSeconds(0.34f);
    EXPECT_FALSE(panel->blackFadedBg->gameObject()->activeSelf()) << "hidden once faded out";
    EXPECT_EQ(panel->transform()->localScale(), Vector3::one()) << "still shrinking";
    StepSeconds(0.22f);
    EXPECT_EQ(frame->localScale(), Vector3::zero());
    EXPECT_EQ(panel->transform()->localScale(), Vector3::zero());
}

TEST_F(PanelTest, AnOpenPanelPausesAfterItsDelayAndTheCloseResumes) {
    AudioSource& running = RunningVehicleSound();
    SimplePanelManager* panel = Build(2, [](SimplePanelManager& p) { p.pauseGameDelay = 0.7f; });
    StepFrames(1);
    panel->OpenPanel();
    // The pause is due at 0.7 s. At 0.66 s it must not have come yet, and the three frames that
    // follow carry the clock past it.
    StepSeconds(0.66f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(running.isPlaying());
    StepFrames(3);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(running.isPlaying()) << "vehicle sounds stop while paused";
    // Counted in frames, since game time stands still at a time scale of 0.
    StepFrames(50);  // paused: nothing moves on
    EXPECT_EQ(Time::timeScale(), 0.0f);
    panel->ClosePanel();
    // The resume happens inside ClosePanel, with no frame in between, so it does not depend on a
    // tween that a stopped clock would hold up.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(running.isPlaying());
}

TEST_F(PanelTest, AClosedPanelNeverPausesAndAClosedCloseStillResumes) {
    AudioSource& running = RunningVehicleSound();
    SimplePanelManager* panel = Build(1, [](SimplePanelManager& p) { p.pauseGameDelay = 1.0f; });
    StepFrames(1);
    panel->OpenPanel();
    StepSeconds(0.5f);
    // Closed at 0.5 s, half way to the pause due at 1.0 s. The two seconds after it run well past
    // that moment.
    panel->ClosePanel();
    StepSeconds(2.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f) << "the pending pause was dropped";

    // Someone else paused; closing the closed panel gives time and sound back all the same.
    panel->SetPauseGame(true);
    // Shows that the pause took hold; without it the checks after the second close would pass with
    // nothing to resume.
    ASSERT_FALSE(running.isPlaying());
    panel->ClosePanel();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(running.isPlaying());
    EXPECT_FALSE(panel->isActive);
}

TEST_F(PanelTest, AReopenDuringTheCloseStaysOpen) {
    // During the race splash the pop-ins only set their scale and leave running tweens be.
    for (bool splash : {false, true}) {
        SCOPED_TRACE(splash ? "during the splash" : "after the splash");
        ResetEngine();
        SimplePanelManager* panel = Build(2);
        StepFrames(1);
        panel->OpenPanel();
        StepSeconds(2.5f);
        // Set only after the opening has finished, so the first pop-ins run as usual and just the
        // close and the reopen see the splash.
        UIManager::DisplayingSplashScreen = splash;
        panel->ClosePanel();
        // At 0.3 s the shrink has passed its 0.2 s wait and the fade is under way, so tweens of
        // the close are still running when the panel opens again.
        StepSeconds(0.3f);
        ASSERT_LT(panel->blackFadedBg->color.a, 0.3f);
        panel->OpenPanel();
        // The close would have ended about 0.74 s after it began. Waiting 2.5 s gives a leftover
        // tween time to do its damage before the checks.
        StepSeconds(2.5f);
        EXPECT_TRUE(panel->isActive);
        EXPECT_TRUE(panel->blackFadedBg->gameObject()->activeSelf()) << "the old fade would have hidden it";
        EXPECT_NEAR(panel->blackFadedBg->color.a, 0.3f, 1e-4f);
        EXPECT_NEAR(frame->localScale().x, 1.0f, 1e-4f) << "the old shrink would have taken it to 0";
        EXPECT_EQ(panel->transform()->localScale(), Vector3::one());
        UIManager::DisplayingSplashScreen = false;
    }
}

TEST_F(PanelTest, ASettingsPanelClosesWhereNoRaceControllerIsLeft) {
    // The park reuses the panel: its controller never existed there, or went with the race.
    for (bool raceWasThere : {false, true}) {
        SCOPED_TRACE(raceWasThere ? "after the race" : "no race");
        ResetEngine();
        // The two rounds differ in what Instance holds: nothing at all, or a reference to a
        // controller that has been destroyed. Closing must cope with both.
        if (raceWasThere) {
            UIManager* ui = nullptr;
            {
                BuildScope scope;
                ui = GameObject::Create("UI")->AddComponent<UIManager>();
            }
            ASSERT_TRUE(UIManager::Instance);
            Object::Destroy(ui->gameObject());
            // The destroyed controller is gone only once a frame has passed.
            StepFrames(1);
        }
        SimplePanelManager* panel = Build(1);
        // Build does not set the category, so this makes sure the default still leads the close
        // through the settings path under test.
        ASSERT_EQ(panel->panelCategory, PanelType::Settings);
        StepFrames(1);
        panel->OpenPanel();
        StepSeconds(1.0f);
        // Drops what building and opening logged, so the error count covers the click alone.
        log.Clear();
        ASSERT_TRUE(closeButton->Click());
        EXPECT_FALSE(panel->isActive);
        EXPECT_EQ(log.Count(LogType::Error), 0);
        StepSeconds(1.0f);
        EXPECT_EQ(panel->transform()->localScale(), Vector3::zero());
    }
}

}  // namespace
