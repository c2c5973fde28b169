// The computer racers: their choice of the fastest offered shape, the dealing of their
// difficulties, their re-choice intervals and the chase rule of the harder variant.

#include <algorithm>
#include <set>

#include "foundation/AddOns/Prefs.h"
#include "tests/race/Player/RacerFixture.h"

namespace {

using O = ObstacleType;
using V = VehicleType;

// Tests the computer racers in two setups: one racer with a chosen list of offered vehicles, or
// the whole sandbox with its three computer racers and their AIManager. The choice tests ask for
// the fastest vehicle and then let the racer change into it. The others reseed the generator or
// set the difficulty variant, and read the results from each racer's difficulty and
// aiChangeCallDelay. A recognisable value written into that delay stays until something redraws
// it, which is how the chase tests detect a redraw.
class ComputerRacers : public RacerFixture {
protected:
    // The whole sandbox (the three computer racers kept), on a seeded generator.
    void Sandbox(uint64_t seed) {
        // Seeded before the build, because the difficulties are dealt while the sandbox is being
        // created.
        Random::InitState(seed);
        RaceSandbox::Options o;
        o.sections = {};
        scene = RaceSandbox::Build(o);
    }
    // Listed in the order of the computer racers, so two deals can be compared racer by racer.
    std::vector<AiDifficultyType> Dealt() {
        std::vector<AiDifficultyType> out;
        for (VehicleController* r : scene.racers.computers)
            out.push_back(r->aiDifficultyType);
        return out;
    }
    // Gives null when no racer has the difficulty, so the caller must check before using the
    // result.
    VehicleController* WithDifficulty(AiDifficultyType d) {
        for (VehicleController* r : scene.racers.computers)
            if (r->aiDifficultyType == d) return r;
        return nullptr;
    }
};

TEST_F(ComputerRacers, TakeTheFastestOfferedShapeTheEarlierOnTiesAndTheFirstWhenNoneCanPass) {
    struct Speed {
        V vehicle;
        float speed;
    };
    struct Case {
        const char* what;
        std::vector<V> offered;
        O section;
        std::vector<Speed> speeds;
        V expected;
    };
    // In the two tie rows Car and Boat both run at 10 and Helicopter at 8. Only the order of the
    // first two differs, and the answer moves from Car to Boat with it, so a later vehicle must be
    // strictly faster to win.
    const std::vector<Case> cases = {
        {"the car on the road", {V::Human, V::Car, V::Boat}, O::Road, {}, V::Car},
        {"the boat on water", {V::Human, V::Car, V::Boat}, O::WaterPond, {}, V::Boat},
        {"the kayak in the canoe run", {V::Boat, V::Submarine, V::KayakBoat}, O::Canoe, {}, V::KayakBoat},
        {"equal speeds: the earlier",
         {V::Car, V::Boat, V::Helicopter},
         O::Road,
         {{V::Car, 10}, {V::Boat, 10}, {V::Helicopter, 8}},
         V::Car},
        {"equal speeds, the other order",
         {V::Boat, V::Car, V::Helicopter},
         O::Road,
         {{V::Car, 10}, {V::Boat, 10}, {V::Helicopter, 8}},
         V::Boat},
        {"none can pass: the first", {V::Boat, V::Car, V::Bicycle}, O::StoneWall, {}, V::Boat},
        {"the last is fastest", {V::Human, V::Car, V::Drill}, O::StoneWall, {}, V::Drill},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetEngine();
        // Installed again after each reset and before the racer is made, so every case runs on the
        // scripted sensing.
        Physics::SetQueries(&sensing);
        VehicleController* r = Racer(false, c.offered);
        for (Speed s : c.speeds)
            SetTableSpeed(s.vehicle, c.section, s.speed);
        // No case expects Human, so starting from it means the last check can pass only if the
        // shape really changed.
        Settle(r, V::Human, O::Road);
        EXPECT_EQ(r->GetHighSpeedVehicle(c.section), c.expected);
        r->ChangeVehicleBasedOnObstacle(c.section);
        EXPECT_EQ(r->currentVehicleType, c.expected);
    }
}

TEST_F(ComputerRacers, AnEmptyOfferedListKeepsTheShape) {
    VehicleController* r = Racer(false, {});
    Settle(r, V::Bicycle, O::Road);
    EXPECT_EQ(r->GetHighSpeedVehicle(O::Road), V::Bicycle);
    // Its timer runs out on the road and it stays as it is.
    r->aiChangeCallDelay = 0.1f;
    // Five times the delay, so the timer has ample time to run out.
    StepSeconds(0.5f);
    EXPECT_EQ(r->currentVehicleType, V::Bicycle);
    EXPECT_GT(r->_currentSpeed, 0.0f);
}

TEST_F(ComputerRacers, ALockedOfferedVehicleCountsAsUnableToPass) {
    VehicleController* r = Racer(false, {V::Human, V::Car, V::Boat});
    // Level 0 makes the car locked. With the same offered list on the road, the first case of the
    // table above yields Car; here it has to drop out and leave Human.
    VehicleData::Live().Find(V::Car)->currentUpgradeLevel = 0;
    Settle(r, V::Human, O::SlopeRoad);
    EXPECT_EQ(r->GetHighSpeedVehicle(O::Road), V::Human);
}

TEST_F(ComputerRacers, TheThreeDifficultiesAreDealtInARandomOrderThatTheSeedDecides) {
    // Takes a copy, as sorting would spoil the dealt order. The comparison relies on the enum
    // values ascending from Perfect through Modular to Dumb; a duplicate such as Perfect, Perfect,
    // Dumb fails.
    auto isPermutation = [](std::vector<AiDifficultyType> dealt) {
        std::sort(dealt.begin(), dealt.end());
        return dealt == std::vector<AiDifficultyType>{AiDifficultyType::Perfect, AiDifficultyType::Modular,
                                                      AiDifficultyType::Dumb};
    };
    // Dealt once at creation.
    Sandbox(1);
    std::vector<AiDifficultyType> atCreation = Dealt();
    EXPECT_TRUE(isPermutation(atCreation));
    // The same seed outside the build must repeat the deal made inside it. A random draw added to
    // the build ahead of the deal would shift the sequence and fail this.
    Random::InitState(1);
    scene.racers.aiManager->AssignAiDifficulty();
    EXPECT_EQ(Dealt(), atCreation);

    // Every order turns up over the seeds, and a seed always deals the same one.
    std::set<std::vector<AiDifficultyType>> seen;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        scene.racers.aiManager->AssignAiDifficulty();
        std::vector<AiDifficultyType> dealt = Dealt();
        EXPECT_TRUE(isPermutation(dealt));
        seen.insert(dealt);
        Random::InitState(seed);
        scene.racers.aiManager->AssignAiDifficulty();
        EXPECT_EQ(Dealt(), dealt);
    }
    // Three difficulties can be ordered in 3 * 2 * 1 = 6 ways. The seeds are fixed, so the outcome
    // does not vary between runs.
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(ComputerRacers, ReChoiceIntervalsComeFromTheRangesOfTheirDifficultyAndVariant) {
    Sandbox(7);
    AIManager* m = scene.racers.aiManager;
    // The four ranges do not touch, so a delay tells which one it came from: 5.5 can only be
    // iCompetitiveValue. Perfect and Modular share a range in either variant, while Dumb has its
    // own.
    m->competitiveValue = {1.0f, 2.0f};
    m->dumbValue = {3.0f, 4.0f};
    m->iCompetitiveValue = {5.0f, 6.0f};
    m->iDumbValue = {7.0f, 8.0f};
    struct Case {
        AiDifficultyType difficulty;
        bool harder;
        float lo, hi;
    };
    VehicleController* r = scene.racers.computers[0];
    for (Case c : {Case{AiDifficultyType::Perfect, false, 1, 2}, Case{AiDifficultyType::Modular, false, 1, 2},
                   Case{AiDifficultyType::Dumb, false, 3, 4}, Case{AiDifficultyType::Perfect, true, 5, 6},
                   Case{AiDifficultyType::Modular, true, 5, 6}, Case{AiDifficultyType::Dumb, true, 7, 8}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.difficulty)) + (c.harder ? " harder" : ""));
        AddOns::Prefs::SetABTest_AI_Difficulty(c.harder);
        r->aiDifficultyType = c.difficulty;
        std::set<float> drawn;
        for (int i = 0; i < 20; ++i) {
            r->AssignAIDifficultyValues();
            EXPECT_GE(r->aiChangeCallDelay, c.lo);
            EXPECT_LE(r->aiChangeCallDelay, c.hi);
            drawn.insert(r->aiChangeCallDelay);
        }
        // A delay drawn once and kept would leave a single value in the set; asking for more than
        // 10 out of 20 still tolerates some repeats.
        EXPECT_GT(drawn.size(), 10u);  // drawn anew each time
    }
    // A value outside the three difficulties must raise an error rather than fall back to some
    // range.
    r->aiDifficultyType = static_cast<AiDifficultyType>(7);
    EXPECT_THROW(r->AssignAIDifficultyValues(), ArgumentOutOfRangeException);
}

TEST_F(ComputerRacers, EveryRacerDrawsItsIntervalOnItsFirstFrame) {
    Sandbox(11);
    AIManager* m = scene.racers.aiManager;
    // Set after the build yet still in time, since the intervals are drawn on the first frame.
    m->competitiveValue = {1.0f, 2.0f};
    m->dumbValue = {3.0f, 4.0f};
    StepFrames(1);
    for (VehicleController* r : scene.racers.computers) {
        SCOPED_TRACE(r->GetName());
        bool dumb = r->aiDifficultyType == AiDifficultyType::Dumb;
        EXPECT_GE(r->aiChangeCallDelay, dumb ? 3.0f : 1.0f);
        EXPECT_LE(r->aiChangeCallDelay, dumb ? 4.0f : 2.0f);
        EXPECT_TRUE(r->gameObject()->activeSelf());
    }
    // The list is static, so racers left over from an earlier scene would push it above 3.
    EXPECT_EQ(AIManager::AiControllers.size(), 3u);
}

TEST_F(ComputerRacers, InTheHarderVariantTheModularRacerChoosesSlowlyAheadAndQuicklyBehind) {
    // Chosen before the build and the first frame, so the racers start up under the harder
    // variant.
    AddOns::Prefs::SetABTest_AI_Difficulty(true);
    Sandbox(3);
    StepFrames(1);
    VehicleController* chaser = WithDifficulty(AiDifficultyType::Modular);
    ASSERT_NE(chaser, nullptr);
    VehicleController* player = scene.racers.player;
    // Far above the 6 s that a chase draw can reach, and longer than the whole test, so no
    // ordinary re-choice falls due meanwhile.
    const float sentinel = 100.0f;
    // Written after the first frame, whose own draw would otherwise overwrite it.
    for (VehicleController* r : scene.racers.computers)
        r->aiChangeCallDelay = sentinel;

    // Before the level is in play it only looks again every 3 s.
    scene.levelManager->currentLevelState = LevelState::ToBeStart;
    StepSeconds(3.5f);
    EXPECT_FLOAT_EQ(chaser->aiChangeCallDelay, sentinel);

    scene.levelManager->currentLevelState = LevelState::InPlay;
    chaser->transform()->SetPosition({chaser->transform()->position().x, 0.0f, player->transform()->position().z + 10});
    StepSeconds(3.1f);  // the next look comes within 3 s
    EXPECT_GE(chaser->aiChangeCallDelay, 3.0f);
    EXPECT_LE(chaser->aiChangeCallDelay, 6.0f);

    // Redrawn every 5 s: the sentinel holds for a little under 5 s, then gives way.
    chaser->aiChangeCallDelay = sentinel;
    chaser->transform()->SetPosition({chaser->transform()->position().x, 0.0f, player->transform()->position().z - 10});
    int frames = 0;
    // Waits for the redraw itself, to line the test up with the 5 s cycle. If none comes, the
    // frame limit ends the loop and the sentinel fails the upper bound of 2 below.
    while (chaser->aiChangeCallDelay == sentinel && frames < 400) {
        StepFrames(1);
        ++frames;
    }
    EXPECT_GE(chaser->aiChangeCallDelay, 0.5f);
    EXPECT_LE(chaser->aiChangeCallDelay, 2.0f);
    chaser->aiChangeCallDelay = sentinel;
    // Counted from the redraw just seen: at 4.9 s the sentinel must still hold, and at 4.9 + 0.2 =
    // 5.1 s it must be gone.
    StepSeconds(4.9f);
    EXPECT_FLOAT_EQ(chaser->aiChangeCallDelay, sentinel);
    StepSeconds(0.2f);
    EXPECT_LE(chaser->aiChangeCallDelay, 2.0f);

    // The other two do not chase.
    for (VehicleController* r : scene.racers.computers)
        if (r != chaser) {
            // Their sentinels were set once near the start and not renewed, so this covers the
            // whole run.
            EXPECT_FLOAT_EQ(r->aiChangeCallDelay, sentinel);
        }
}

TEST_F(ComputerRacers, NoRacerChasesInTheDefaultVariant) {
    AddOns::Prefs::SetABTest_AI_Difficulty(false);
    Sandbox(3);
    StepFrames(1);
    scene.levelManager->currentLevelState = LevelState::InPlay;
    for (VehicleController* r : scene.racers.computers)
        r->aiChangeCallDelay = 100.0f;
    // Longer than both the 3 s look and the 5 s redraw of the harder variant, so a chase would
    // have replaced the 100 by now.
    StepSeconds(6.0f);
    for (VehicleController* r : scene.racers.computers)
        EXPECT_FLOAT_EQ(r->aiChangeCallDelay, 100.0f);
}

}  // namespace
