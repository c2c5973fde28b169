// The frame-rate, play-time and memory displays, and the look-at assigner.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "foundation/AddOns/FPSDisplay.h"
#include "foundation/AddOns/LookAtAssigner.h"
#include "foundation/AddOns/MemoryProfilerDisplay.h"
#include "tests/support/SceneFixture.h"

namespace {

// The display and its label sit on one object, and the display reaches that label through
// uguiText. The play-time label is a separate object, assigned before the scope closes.
class FPSDisplayTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        BuildScope scope;
        GameObject* go = GameObject::CreateUI("FPS");
        go->AddComponent<Text>();
        display = go->AddComponent<FPSDisplay>();
        display->PlayTimeText = GameObject::CreateUI("PlayTime")->AddComponent<Text>();
    }
    std::string Label() const { return display->uguiText->text(); }
    std::string PlayTime() const { return display->PlayTimeText->text(); }

    FPSDisplay* display = nullptr;
};

TEST_F(FPSDisplayTest, WindowsOfHalfASecondAndStatisticsFromOneAndAHalfSeconds) {
    // At 8 frames a second a window closes every 4 frames; statistics start 1.5 s after the
    // first frame, so the window closing at 2 s is the first one counted.
    struct Row {
        int frame;
        float dt;  // of the frames up to this one
        const char* label;
    };
    // The frame lengths are exact binary fractions, so windows close on the exact frame named.
    // Until the first one closes the label is empty; 1000 and 0 are the starting minimum and
    // maximum. Two frames of 0.25 s then fill a window at 4, giving an average of (8 + 4) / 2 = 6,
    // and eight of 0.0625 s fill one at 16, giving 28 / 3, shown as 9.
    const std::vector<Row> rows = {
        {3, 0.125f, ""},
        {4, 0.125f, "FPS: 8 (125 ms)\nAvg FPS: 0\nMax FPS: 0 | Min FPS: 1000"},
        {12, 0.125f, "FPS: 8 (125 ms)\nAvg FPS: 0\nMax FPS: 0 | Min FPS: 1000"},
        {16, 0.125f, "FPS: 8 (125 ms)\nAvg FPS: 8\nMax FPS: 8 | Min FPS: 8"},
        {18, 0.25f, "FPS: 4 (250 ms)\nAvg FPS: 6\nMax FPS: 8 | Min FPS: 4"},
        {26, 0.0625f, "FPS: 16 (62 ms)\nAvg FPS: 9\nMax FPS: 16 | Min FPS: 4"},
    };
    int stepped = 0;
    for (const Row& r : rows) {
        while (stepped < r.frame) {
            StepFrames(1, r.dt);
            ++stepped;
        }
        EXPECT_EQ(Label(), r.label) << "frame " << r.frame;
    }
    // Three windows were counted, 8 + 4 + 16 = 28, yet the counter stands at 4: it runs one ahead
    // of the number the average divides by.
    EXPECT_EQ(display->AVGCounter, 4);
    EXPECT_EQ(display->TFPS, 28);
    EXPECT_EQ(display->CurrentFPS(), 16.0f);
}

TEST_F(FPSDisplayTest, APausedGameLeavesTheFiguresFiniteAndUnchanged) {
    // Twenty frames of 0.125 s end exactly on a window's close at 2.5 s, so the label already
    // holds statistics and the next window starts empty.
    StepFrames(20, 0.125f);
    const std::string before = Label();
    const int frames = display->frames;
    const float accum = display->accum;
    const float playTime = display->PlayTime;
    // At scale 0 the frames have no length, and a rate worked out from them would be infinite or
    // not a number. Such a value, once added to accum, would never leave it.
    Time::SetTimeScale(0.0f);
    StepFrames(40, 0.125f);
    EXPECT_EQ(display->frames, frames) << "frames of no time are left out";
    EXPECT_EQ(display->accum, accum);
    EXPECT_TRUE(std::isfinite(display->accum));
    EXPECT_TRUE(std::isfinite(display->CurrentFPS()));
    EXPECT_EQ(display->PlayTime, playTime);
    EXPECT_EQ(Label(), before);
    Time::SetTimeScale(1.0f);
    // Four frames fill one more window. Minimum and maximum both still at 8 show that the pause
    // put no false rate into the statistics.
    StepFrames(4, 0.125f);
    EXPECT_TRUE(std::isfinite(display->CurrentFPS()));
    EXPECT_EQ(display->MinFPS, 8);
    EXPECT_EQ(display->MaxFPS, 8);
}

TEST_F(FPSDisplayTest, PlayTimeShowsMinutesAndSeconds) {
    StepFrames(1, 0.25f);
    EXPECT_EQ(PlayTime(), "Play Time: 00:00");
    struct Case {
        float seconds;  // play time before the frame of 0.25 s
        const char* shown;
    };
    // Each case adds its 0.25 s frame first: 58.5 becomes 58.75 and shows 58, so seconds are cut,
    // not rounded. 59.75 reaches 60 and carries into the minutes; 187.25 is 3 x 60 + 7. Minutes
    // run on past 59, without an hours field.
    for (const Case c :
         {Case{58.5f, "Play Time: 00:58"}, Case{58.75f, "Play Time: 00:59"}, Case{59.75f, "Play Time: 01:00"},
          Case{187.0f, "Play Time: 03:07"}, Case{3599.75f, "Play Time: 60:00"}, Case{6000.0f, "Play Time: 100:00"}}) {
        display->PlayTime = c.seconds;
        StepFrames(1, 0.25f);
        EXPECT_EQ(PlayTime(), c.shown) << c.seconds;
    }
}

TEST_F(FPSDisplayTest, ResetsSetTheirFigures) {
    // The values differ from the reset ones, so a reset that did nothing would show. A minimum of
    // 1000 and a maximum of 0 let the first counted window replace both.
    display->MinFPS = 3;
    display->MaxFPS = 70;
    display->median = 5;
    display->average = 6;
    display->ResetFPS();
    display->ResetMedianAndAverage();
    EXPECT_EQ(display->MinFPS, 1000);
    EXPECT_EQ(display->MaxFPS, 0);
    EXPECT_EQ(display->FPSMedian(), 0.0f);
    EXPECT_EQ(display->FPSAverage(), 0.0f);
}

class MemoryProfilerDisplayTest : public SceneFixture {};

TEST_F(MemoryProfilerDisplayTest, ShowsTheFiguresAtOnceAndEveryTwoSeconds) {
    // Shifting 5 by 19 bits gives 2.5 times 2 to the 20th bytes. Half to even turns 2.5 into 2 and
    // 3.5 into 4, while m_allocatedRam keeps the unrounded figure.
    Profiler::SetMemoryForTests(5 << 19, 7 << 19);  // 2.5 and 3.5 MB: half to even
    MemoryProfilerDisplay* display = nullptr;
    {
        BuildScope scope;
        GameObject* go = GameObject::CreateUI("Memory");
        go->AddComponent<Text>();
        display = go->AddComponent<MemoryProfilerDisplay>();
    }
    Text* shown = display->myText.Get();
    ASSERT_NE(shown, nullptr) << "its own label, taken at creation";
    StepFrames(2, 0.1f);
    EXPECT_EQ(shown->text(), "Allocated: 2MBs \nReserved: 4MBs");
    EXPECT_FLOAT_EQ(display->m_allocatedRam, 2.5f);

    Profiler::SetMemoryForTests(100 << 20, 200 << 20);
    // With the two earlier frames this makes 1.7 s, still inside the two-second interval, so the
    // old text must stand. The next 0.6 s passes it.
    StepSeconds(1.5f, 0.1f);
    EXPECT_EQ(shown->text(), "Allocated: 2MBs \nReserved: 4MBs");
    StepSeconds(0.6f, 0.1f);
    EXPECT_EQ(shown->text(), "Allocated: 100MBs \nReserved: 200MBs");
    // Creating a display leaves the static Instance empty.
    EXPECT_EQ(MemoryProfilerDisplay::Instance.Get(), nullptr);
}

class LookAtAssignerTest : public SceneFixture {
protected:
    // Only the tag marks this object as the main camera; it gets no camera component. A test that
    // wants no camera simply doesn't call this.
    GameObject* Camera() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        return cam;
    }
};

TEST_F(LookAtAssignerTest, PointsTheConstraintAtTheMainCameraWithinHalfASecondThenGoes) {
    GameObject* cam = Camera();
    GameObject* plate = GameObject::Create("NamePlate");
    auto* constraint = plate->AddComponent<LookAtConstraint>();
    plate->AddComponent<LookAtAssigner>();
    StepSeconds(0.08f, 0.02f);
    EXPECT_FALSE(constraint->constraintActive()) << "not before 0.1 s";
    StepSeconds(0.5f, 0.02f);
    EXPECT_TRUE(constraint->constraintActive());
    ASSERT_EQ(constraint->sourceCount(), 1);
    EXPECT_EQ(constraint->GetSource(0).sourceTransform.Get(), cam->transform());
    EXPECT_EQ(constraint->GetSource(0).weight, 1.0f);
    // The assigner removes just itself; the plate and its constraint stay and keep working.
    EXPECT_EQ(plate->GetComponent<LookAtAssigner>(), nullptr);
    StepFrames(1);
    // The plate is at the origin and the camera at z -10, so facing the camera means pointing
    // along back.
    EXPECT_NEAR(Vector3::Angle(plate->transform()->forward(), Vector3::back()), 0.0f, 0.01f);
}

// The two failures differ in level: no constraint is an error that names the object, no camera a
// warning. In both cases the assigner goes after its attempt, and the constraint without a camera
// stays inactive.
TEST_F(LookAtAssignerTest, WithoutAConstraintOrACameraItLogsAndGoes) {
    GameObject* alone = GameObject::Create("NoConstraint");
    alone->AddComponent<LookAtAssigner>();
    GameObject* blind = GameObject::Create("NoCamera");
    auto* constraint = blind->AddComponent<LookAtConstraint>();
    blind->AddComponent<LookAtAssigner>();
    StepSeconds(0.6f, 0.02f);
    EXPECT_TRUE(log.Contains(LogType::Error, "NoConstraint has no look-at constraint"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "no main camera"));
    EXPECT_FALSE(constraint->constraintActive());
    EXPECT_EQ(alone->GetComponent<LookAtAssigner>(), nullptr);
    EXPECT_EQ(blind->GetComponent<LookAtAssigner>(), nullptr);
}

}  // namespace
