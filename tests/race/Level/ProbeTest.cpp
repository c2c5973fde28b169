/*
 * Plays levels 0 to 37 with the scripted player and prints finish times, position and presses; a
 * second test traces one level, chosen by the LV environment variable. Nothing is asserted, so the
 * printed output is the result.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include "tests/race/Level/RaceRun.h"
#include "foundation/AddOns/Prefs.h"
#include "tests/support/SceneFixture.h"

class Probe : public SceneFixture, public ::testing::WithParamInterface<int> {};
TEST_P(Probe, Run) {
    int lv = GetParam();
    AddOns::Prefs::SetCurrentLevelIndexPlaying(lv);
    auto s = RaceScene::Build({VELKARO_CONTENT_DIR, false});
    StepFrames(2);
    RaceResult r = RunLevel(s, 120.0f);
    std::printf("PROBE level %d: player %d %.1f; ", lv, r.playerFinished, r.playerTime);
    for (int i = 0; i < 3; ++i) std::printf("ai %d %.1f; ", r.computersFinished[i], r.computerTimes[i]);
    std::printf("pos %d presses %d\n", r.position, r.presses);
}
INSTANTIATE_TEST_SUITE_P(All, Probe, ::testing::Range(0, 38));
TEST_F(SceneFixture, ProbeOne) {
    int lv = std::atoi(std::getenv("LV"));
    AddOns::Prefs::SetCurrentLevelIndexPlaying(lv);
    auto s = RaceScene::Build({VELKARO_CONTENT_DIR, false});
    StepFrames(2);
    RaceScene::StartLevel(s);
    for (int i = 0; i < 1500; ++i) {
        PressRecommended(s);
        Engine::StepFrame(0.02f);
        // With steps of 0.02 s, every 50th frame gives one line per second of race time, 30 lines
        // over the 1500 frames.
        if (i % 50 == 0) {
            std::printf("t=%.0f", i * 0.02f);
            for (auto* r : s.all()) { auto p = r->transform()->position(); std::printf(" [%s %.1f %.1f %.1f %s]", std::string(ToString(r->currentVehicleType)).substr(0,5).c_str(), p.y, p.z, r->_currentSpeed, std::string(ToString(r->currentObstacle.obstacleType)).substr(0,6).c_str()); }
            std::printf("\n");
        }
    }
    // The counter advances only for entries that are not plain logs, so the first eight warnings
    // or errors are printed however many logs precede them.
    int n=0; for (auto& e : log.entries()) if (e.type != LogType::Log && n++ < 8) std::printf("  LOG %s\n", e.message.c_str());
}
