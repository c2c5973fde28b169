/*
 * Checks how a figure's hand props are shown and hidden with a delay. A request by prop type sets
 * the state of the matching entries, frames then carry their timers forward, and at the end the
 * objects are switched and the state returns to Off. Entries run independently of each other, and
 * propDataIndex follows the one started last. The tests step time to just before and just after an
 * entry's own delay.
 */
#include "park/Animation/PropTrigger.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/support/SceneFixture.h"

namespace {

// A waiter with a tray (two objects), a coffee and a second tray entry for the other hand.
class PropsTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        BuildScope scope;
        GameObject* go = GameObject::Create("Waiter");
        // The component must exist before the entries are made, because Entry() parents its
        // objects to it.
        props = go->AddComponent<PropTrigger>();
        props->propData = {Entry(PropType::Tray, "Tray", 2, 0.2f, 0.4f),
                           Entry(PropType::Coffee, "Coffee", 1, 0.1f, 0.1f)};
    }
    PropData Entry(PropType type, const std::string& name, int objects, float appear, float disappear) {
        PropData d;
        d.propType = type;
        for (int i = 0; i < objects; ++i) {
            GameObject* o = GameObject::Create(name + std::to_string(i), props->transform());
            o->SetActive(false);
            d.prop.push_back(o);
        }
        d.propAppearingTimer = appear;
        d.propDisappearingTimer = disappear;
        return d;
    }
    // Not the opposite of Hidden(): if one of the tray's two objects is on and the other off, both
    // return false. That is why the tests expect Hidden() to be true instead of Shown() to be
    // false.
    bool Shown(int entry) const {
        for (const Ref<GameObject>& o : props->propData[static_cast<size_t>(entry)].prop)
            if (!o->activeSelf()) return false;
        return true;
    }
    bool Hidden(int entry) const {
        for (const Ref<GameObject>& o : props->propData[static_cast<size_t>(entry)].prop)
            if (o->activeSelf()) return false;
        return true;
    }
    PropState State(int entry) const { return props->propData[static_cast<size_t>(entry)].propState; }

    PropTrigger* props = nullptr;
};

TEST_F(PropsTest, AShownPropAppearsAfterItsTimeAndAHiddenOneGoesAfterItsOwn) {
    StepFrames(1);
    props->ShowProp(PropType::Tray);
    EXPECT_EQ(props->propDataIndex, 0);
    EXPECT_EQ(State(0), PropState::Show);
    StepSeconds(0.15f);
    EXPECT_TRUE(Hidden(0));
    // The timer holds a share of the delay and not seconds: 0.15 s of 0.2 s is 0.75.
    EXPECT_GT(props->propData[0].propTimerT, 0.5f);
    StepSeconds(0.1f);
    EXPECT_TRUE(Shown(0));
    EXPECT_EQ(State(0), PropState::Off);
    EXPECT_FLOAT_EQ(props->propData[0].propTimerT, 0.0f);
    EXPECT_EQ(props->propDataIndex, -1);
    EXPECT_TRUE(Hidden(1)) << "another type is not touched";

    props->HideProp(PropType::Tray);
    EXPECT_TRUE(Shown(0));
    StepSeconds(0.3f);
    EXPECT_TRUE(Shown(0)) << "the disappearing time is its own, longer one";
    StepSeconds(0.2f);
    EXPECT_TRUE(Hidden(0));
    EXPECT_EQ(State(0), PropState::Off);
}

TEST_F(PropsTest, AskingAgainForWhatRunsChangesNothingAndTheOppositeTurnsItRound) {
    StepFrames(1);
    props->ShowProp(PropType::Tray);
    StepSeconds(0.1f);
    const float progress = props->propData[0].propTimerT;
    // A repeated request must not restart the timer, or a caller asking every frame would keep the
    // prop from ever appearing.
    props->ShowProp(PropType::Tray);
    EXPECT_FLOAT_EQ(props->propData[0].propTimerT, progress);
    EXPECT_EQ(State(0), PropState::Show);

    // Turned round half way: the objects show at once and go after a whole disappearing time.
    props->HideProp(PropType::Tray);
    EXPECT_EQ(State(0), PropState::Hide);
    EXPECT_FLOAT_EQ(props->propData[0].propTimerT, 0.0f);
    // The interrupted show is completed first, so the hide starts from visible objects and runs
    // its full 0.4 s, not the half already spent.
    EXPECT_TRUE(Shown(0));
    StepSeconds(0.3f);
    EXPECT_TRUE(Shown(0));
    StepSeconds(0.2f);
    EXPECT_TRUE(Hidden(0));
    EXPECT_EQ(State(0), PropState::Off);
}

TEST_F(PropsTest, AnEntryTurnedRoundWhileAnotherRunsStillFinishes) {
    StepFrames(1);
    props->ShowProp(PropType::Tray);
    StepFrames(2);
    props->ShowProp(PropType::Coffee);
    EXPECT_EQ(props->propDataIndex, 1);
    // The tray runs on beside the coffee, and is turned round while the coffee runs.
    props->HideProp(PropType::Tray);
    StepSeconds(0.2f);
    EXPECT_TRUE(Shown(1));
    // The index is back at -1 although the tray still has about 0.2 s of hiding left, so it can't
    // serve as a sign that nothing is running. An entry's propState tells that.
    EXPECT_EQ(props->propDataIndex, -1);
    StepSeconds(0.3f);
    EXPECT_EQ(State(0), PropState::Off);
    EXPECT_TRUE(Hidden(0));

    // Two shows side by side both end shown.
    props->ShowProp(PropType::Tray);
    props->HideProp(PropType::Coffee);
    // Long enough for both delays, 0.2 s for the tray and 0.1 s for the coffee.
    StepSeconds(0.5f);
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Hidden(1));
    EXPECT_EQ(State(0), PropState::Off);
    EXPECT_EQ(State(1), PropState::Off);
}

TEST_F(PropsTest, AZeroTimeEndsOnTheNextFrameAndEveryEntryOfTheTypeRuns) {
    props->propData.push_back(Entry(PropType::Tray, "SecondTray", 1, 0.0f, 0.0f));
    StepFrames(1);
    props->ShowProp(PropType::Tray);
    EXPECT_EQ(props->propDataIndex, 2) << "the last entry started from off";
    // Two frames end the entry without a delay, but are 0.04 s of the first tray's 0.2 s, so
    // entries of one type keep their own times.
    StepFrames(2);
    EXPECT_TRUE(Shown(2));
    EXPECT_TRUE(Hidden(0));
    StepSeconds(0.25f);
    EXPECT_TRUE(Shown(0));
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

}  // namespace
