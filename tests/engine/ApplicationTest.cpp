#include <gtest/gtest.h>

#include "tests/support/Recorder.h"
#include "tests/support/SceneFixture.h"

class ApplicationFacts : public SceneFixture {};

TEST_F(ApplicationFacts, PlatformCallsAreRecorded) {
    Application::OpenURL("mailto:support@example.com?subject=Hi");
    ASSERT_EQ(Application::openedURLs().size(), 1u);
    EXPECT_EQ(Application::openedURLs()[0], "mailto:support@example.com?subject=Hi");
    int lows = 0;
    Application::lowMemory().Add("count", [&] { ++lows; });
    Application::SimulateLowMemory();
    EXPECT_EQ(lows, 1);
    GarbageCollector::Collect();
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(GarbageCollector::collectCount(), 1);
    EXPECT_EQ(Resources::unloadCount(), 1);
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(ApplicationFacts, ScreenAndSystemDefaultsAreAPortraitPhone) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::currentResolution().refreshRate, 60);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 1920}));
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    // The setting reads back as a plain number, with -1 for a screen that never sleeps.
    EXPECT_EQ(Screen::sleepTimeout(), -1);
    EXPECT_FALSE(Application::isEditor());
    EXPECT_FALSE(Application::isMobilePlatform());
    SystemInfo::SetSystemMemorySize(1500);
    EXPECT_EQ(SystemInfo::systemMemorySize(), 1500);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(Application::persistentDataPath(), dataDir);
}

TEST_F(ApplicationFacts, PauseAndFocusAreBroadcastOncePerChange) {
    Journal j;
    Recorder* r = MakeRecorder(j, "listener");
    Application::SetPaused(true);
    // The second call changes nothing, so it sends nothing: three calls give one Pause and one
    // Resume.
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_EQ(j.Count("listener.Pause"), 1);
    EXPECT_EQ(j.Count("listener.Resume"), 1);
    // The journal is a local and is gone before the fixture's TearDown runs; without this the
    // recorder would be left with a dangling pointer.
    r->journal = nullptr;
}

TEST_F(ApplicationFacts, MemoryFiguresAreTheHeapsOrTheOnesATestFixes) {
    // From the process: the reserved never below the allocated.
    const int64_t allocated = Profiler::GetTotalAllocatedMemoryLong();
    const int64_t reserved = Profiler::GetTotalReservedMemoryLong();
    EXPECT_GE(allocated, 0);
    EXPECT_GE(reserved, allocated);

    struct Case {
        int64_t allocated, reserved, readAllocated, readReserved;
    };
    // The first pair passes unchanged. In the second, 1 MiB reserved is raised to the 5 MiB
    // allocated, as reserved is never below allocated. In the third, a negative allocation reads
    // as 0.
    for (const Case c :
         {Case{3 << 20, 8 << 20, 3 << 20, 8 << 20}, Case{5 << 20, 1 << 20, 5 << 20, 5 << 20}, Case{-4, 10, 0, 10}}) {
        Profiler::SetMemoryForTests(c.allocated, c.reserved);
        EXPECT_EQ(Profiler::GetTotalAllocatedMemoryLong(), c.readAllocated);
        EXPECT_EQ(Profiler::GetTotalReservedMemoryLong(), c.readReserved);
    }
    ResetEngine();
    EXPECT_GE(Profiler::GetTotalReservedMemoryLong(), Profiler::GetTotalAllocatedMemoryLong());
    EXPECT_NE(Profiler::GetTotalReservedMemoryLong(), 10) << "the reset goes back to the heap";
}

TEST_F(ApplicationFacts, TheLowMemoryNotificationSkipsAHandlerThatWasRemoved) {
    int lows = 0;
    Application::lowMemory().Add("count", [&] { ++lows; });
    Application::SimulateLowMemory();
    Application::lowMemory().Remove("count");
    // A second notification after the removal; the count stays at the 1 from the first.
    Application::SimulateLowMemory();
    EXPECT_EQ(lows, 1);
}
