// The low-memory reaction: particles off at the first notification, backgrounds off at the
// third, twenty reports at most, and memory freed every time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "foundation/AnalyticsSink.h"
#include "foundation/MemoryAlert.h"
#include "foundation/ModeState.h"
#include "tests/support/SceneFixture.h"

namespace {

// Stands in for the race and counts the two calls the alert makes on it. The counters are mutable
// because the interface's methods are const.
class RecordingRace final : public IRaceView {
public:
    mutable int particlesOff = 0;
    mutable int backgroundsOff = 0;
    LevelState CurrentLevelState() const override { return LevelState::ToBeStart; }
    bool CanPlayAudioAd() const override { return false; }
    bool PlayerRacerInitialized() const override { return false; }
    void WriteDebugText(RaceDebugText, std::string_view) const override {}
    void UpdateABTestTexts() const override {}
    // The comma expression counts the call and then returns true, which tells the caller that the
    // request was carried out.
    bool TurnOffParticles() const override { return ++particlesOff, true; }
    bool TurnOffBackgrounds() const override { return ++backgroundsOff, true; }
};

class RecordingTracker final : public IAnalyticsSink {
public:
    struct Sent {
        std::string name;
        AnalyticsParameters parameters;
    };
    mutable std::vector<Sent> sent;
    bool TrackEvent(std::string_view name, const AnalyticsParameters& parameters) const override {
        // The name arrives as a view, so it is copied into a string that can still be compared
        // after the call has returned.
        sent.push_back({std::string(name), parameters});
        return true;
    }
};

class MemoryAlertTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        RegisterRaceView(&race);
        RegisterAnalyticsSink(&tracker);
        // The sizes are in bytes: 3 << 20 is 3 MB and 12 << 19 is 6 MB. They come back as 3.0 and
        // 6.0 in the reported event.
        Profiler::SetMemoryForTests(3 << 20, 12 << 19);
    }
    // The race and tracker registered in SetUp() are members of this fixture, so both pointers are
    // cleared before the members are destroyed.
    void TearDown() override {
        RegisterRaceView(nullptr);
        RegisterAnalyticsSink(nullptr);
        SceneFixture::TearDown();
    }
    MemoryAlert* Create() {
        auto* alert = GameObject::Create("MemoryAlert")->AddComponent<MemoryAlert>();
        StepFrames(1);  // it listens from its first frame
        return alert;
    }

    RecordingRace race;
    RecordingTracker tracker;
};

TEST_F(MemoryAlertTest, EachNotificationInTurn) {
    MemoryAlert* alert = Create();
    struct Row {
        int notification, particlesOff, backgroundsOff, events;
    };
    // The rows sit on both sides of each limit: particles at 1, backgrounds at 3, and reports at
    // 20 against 21. After 20 the events stand still while the count and the freeing go on.
    const std::vector<Row> rows = {{1, 1, 0, 1},   {2, 1, 0, 2},   {3, 1, 1, 3},  {4, 1, 1, 4},
                                   {20, 1, 1, 20}, {21, 1, 1, 20}, {25, 1, 1, 20}};
    int sent = 0;
    for (const Row& r : rows) {
        // Only the missing notifications are sent, since the alert and the counters carry over
        // from row to row. Going from row 4 to row 20 sends 16 more.
        while (sent < r.notification) {
            Application::SimulateLowMemory();
            ++sent;
        }
        SCOPED_TRACE(r.notification);
        EXPECT_EQ(alert->_count, r.notification);
        EXPECT_EQ(race.particlesOff, r.particlesOff);
        EXPECT_EQ(race.backgroundsOff, r.backgroundsOff);
        EXPECT_EQ(static_cast<int>(tracker.sent.size()), r.events);
        EXPECT_EQ(Resources::unloadCount(), r.notification) << "freed every time";
        EXPECT_EQ(GarbageCollector::collectCount(), r.notification);
    }
    // Index 2 is the third notification, so its count is 3. The count is a whole number while the
    // RAM figures are floats in megabytes.
    const RecordingTracker::Sent& third = tracker.sent[2];
    EXPECT_EQ(third.name, "LowMemoryDetected");
    const AnalyticsParameters expected = {{"count", 3}, {"allocatedRam", 3.0f}, {"reservedRam", 6.0f}};
    EXPECT_EQ(third.parameters, expected);
}

TEST_F(MemoryAlertTest, WithoutARaceOrATrackerItStillFreesMemory) {
    // Undoes the registration made in SetUp(). Three notifications are enough to reach both the
    // particle step and the background step, and their absence may cost warnings but no errors.
    RegisterRaceView(nullptr);
    RegisterAnalyticsSink(nullptr);
    MemoryAlert* alert = Create();
    for (int i = 0; i < 3; ++i)
        Application::SimulateLowMemory();
    EXPECT_EQ(alert->_count, 3);
    EXPECT_EQ(Resources::unloadCount(), 3);
    EXPECT_EQ(GarbageCollector::collectCount(), 3);
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_TRUE(log.Contains(LogType::Warning, "no race controller"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "no event tracker"));
}

TEST_F(MemoryAlertTest, ListensFromItsFirstFrameUntilItIsDestroyedAndANewOneCountsAfresh) {
    auto* alert = GameObject::Create("MemoryAlert")->AddComponent<MemoryAlert>();
    Application::SimulateLowMemory();
    EXPECT_EQ(alert->_count, 0) << "not listening before its first frame";
    StepFrames(1);
    Application::SimulateLowMemory();
    EXPECT_EQ(alert->_count, 1);

    Object::Destroy(alert->gameObject());
    StepFrames(1);
    Application::SimulateLowMemory();
    // The total is still 1 after three notifications: the first came too early, the second was
    // handled and the third came after the destruction.
    EXPECT_EQ(Resources::unloadCount(), 1) << "a destroyed alert no longer reacts";

    MemoryAlert* next = Create();
    Application::SimulateLowMemory();
    EXPECT_EQ(next->_count, 1);
    // The race is shared by both alerts, so its counter adds up to 1 + 1, although the new alert's
    // own count began again at 0.
    EXPECT_EQ(race.particlesOff, 2) << "the new alert's first notification";
}

}  // namespace
