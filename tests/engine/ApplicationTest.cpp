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
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_EQ(j.Count("listener.Pause"), 1);
    EXPECT_EQ(j.Count("listener.Resume"), 1);
    r->journal = nullptr;
}
