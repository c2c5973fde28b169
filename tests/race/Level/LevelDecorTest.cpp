// The rest of the level flow: the level manager's start, the environment map,
// the decor that follows the camera or cheers, and the editor's test keys.

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/ui/Graphic.h"
#include "foundation/SoundEffects/SoundManager.h"
#include "race/Level/Decor.h"
#include "race/Level/MapProgressHandler.h"
#include "race/Level/PcTesting.h"
#include "race/Player/VehicleController.h"
#include "race/UI/GameplayPanelHandler.h"
#include "race/UI/UIManager.h"
#include "tests/race/Level/LevelFixture.h"

using AddOns::Prefs;

namespace {

// Builds a scene, steps frames and reads back what the level's components did to sounds, images,
// animators, transforms and preferences. Three kinds of setup are used: the whole race scene, the
// small generator scene with a map put together by hand, and bare objects with no race.
// Preferences, platform and tweaks go in before the build, because components read them as they
// wake or start. Tables that build scenes call Fresh for each row, so that no preference or log
// line carries over into the next.
class LevelDecor : public LevelFixture {};

TEST_F(LevelDecor, TheLevelManagerKeepsTheScreenOnAndStartsWithTheVehicleSoundsOff) {
    // The third value is what targetFrameRate must equal after the build, so the screen is set up
    // first.
    Screen::SetSize(1080, 1920, 90);
    BuildRace();
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
    EXPECT_EQ(Application::targetFrameRate(), 90);
    EXPECT_EQ(levelManager->currentLevelState, LevelState::ToBeStart);
    EXPECT_EQ(LevelManager::instance.Get(), levelManager);
    // Comparing whole vectors pins the length as well as the values: three entries, all still
    // false.
    EXPECT_EQ(levelManager->_checkAiFinish, (std::vector<bool>{false, false, false}));
    // The source gets a clip and is played by hand, since checking for silence would prove nothing
    // on a source that had never played. The frame that follows has to stop it and drop the clip.
    SoundManager::Instance->vehicleRunningAudioSource->clip = SoundManager::Instance->musicAudioSource->clip;
    SoundManager::Instance->vehicleRunningAudioSource->Play();
    StepFrames(1);
    EXPECT_FALSE(SoundManager::Instance->vehicleRunningAudioSource->isPlaying());
    EXPECT_EQ(SoundManager::Instance->vehicleRunningAudioSource->clip, nullptr);
    EXPECT_GT(levelManager->totalDistance, 0.0f);
}

TEST_F(LevelDecor, TheMapShowsTheEnvironmentAndTheLevelsSlot) {
    struct Case {
        int level;
        const char* now;
        const char* next;
        int slot;
    };
    // The rows sit inside blocks and on their edges. Level 8 is the third of the second block (8 -
    // 5 = 3), level 15 closes the third block, and level 16 wraps round to the first environment
    // and slot 1.
    const Case cases[] = {{1, "MapGreen", "MapSnow", 1},
                          {5, "MapGreen", "MapSnow", 5},
                          {8, "MapSnow", "MapDesert", 3},
                          {15, "MapDesert", "MapGreen", 5},
                          {16, "MapGreen", "MapSnow", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Fresh();
        Prefs::SetUserLev(c.level);
        BuildRace();
        // The map is on the HUD, which shows from the play button on.
        ASSERT_TRUE(RaceScene::StartLevel(race));
        GameObject* map = race.hud->transform()->Find("MapProgress")->gameObject();
        auto* handler = map->GetComponent<MapProgressHandler>();
        EXPECT_EQ(handler->currentEnvImage->sprite, c.now);
        EXPECT_EQ(handler->nextEnvImage->sprite, c.next);
        // This has to be an ASSERT: the loop below indexes one slot for each level of a block and
        // would run past a shorter vector.
        ASSERT_EQ(handler->mapProgressSlots.size(), static_cast<size_t>(generator->switchEnv)) << "a slot per level";
        for (int i = 0; i < generator->switchEnv; ++i) {
            SCOPED_TRACE(i);
            const MapProgressSlot& s = handler->mapProgressSlots[static_cast<size_t>(i)];
            // Slots before the current one show yellow, the current one green, and later ones
            // neither. For level 8 that makes indexes 0 and 1 yellow, index 2 green, and 3 and 4
            // blank.
            EXPECT_EQ(s.YellowPlayedImage->activeSelf(), i < c.slot - 1);
            EXPECT_EQ(s.GreenPlayingImage->activeSelf(), i == c.slot - 1);
        }
    }
}

TEST_F(LevelDecor, TheMapSlotOfALevelNumber) {
    struct Case {
        int level;
        int levelsPerBlock;
        int slot;
    };
    // The slot is the remainder of level by block size, except that a remainder of 0 means the
    // last slot: 23 / 5 leaves 3, while 10 / 5 leaves 0 and gives 5. Level 0 therefore gives 5
    // too, and with blocks of one every level is slot 1.
    for (Case c : {Case{1, 5, 1}, Case{4, 5, 4}, Case{5, 5, 5}, Case{6, 5, 1}, Case{10, 5, 5}, Case{0, 5, 5},
                   Case{23, 5, 3}, Case{4, 3, 1}, Case{9, 3, 3}, Case{7, 4, 3}, Case{1, 1, 1}})
        EXPECT_EQ(MapProgressHandler::MapToValue(c.level, c.levelsPerBlock), c.slot)
            << c.level << " / " << c.levelsPerBlock;
    // None of the ordinary levels may warn. Checking it here also ties the warning found next to
    // the negative level.
    EXPECT_FALSE(log.Contains(LogType::Warning, "Unexpected remainder value."));
    // In C++ the remainder of -3 by 5 is -3, which matches no slot, so the result is 0 with a
    // warning.
    EXPECT_EQ(MapProgressHandler::MapToValue(-3, 5), 0);
    EXPECT_TRUE(log.ContainsExactly(LogType::Warning, "Unexpected remainder value."));
    log.Clear();
    // A remainder by zero is undefined in C++, yet a block size of 0 must give 0 and the same
    // warning. The log was cleared so that the earlier warning can't satisfy this check.
    EXPECT_EQ(MapProgressHandler::MapToValue(4, 0), 0);
    EXPECT_TRUE(log.ContainsExactly(LogType::Warning, "Unexpected remainder value."));
}

// Blocks of three levels in the order desert, green, snow: the map shows the generator's
// environments and slots, not the five-level green, snow, desert default.
TEST_F(LevelDecor, TheMapFollowsTheGeneratorsBlocksAndOrder) {
    struct Case {
        int level;
        const char* now;
        const char* next;
        int slot;
    };
    // Level 8 has two full blocks of three behind it, so it is in the third environment, snow, at
    // slot 8 - 6 = 2, and the next one wraps to desert. Level 10 starts the order again.
    const Case cases[] = {{1, "MapDesert", "MapGreen", 1}, {3, "MapDesert", "MapGreen", 3},
                          {4, "MapGreen", "MapSnow", 1},   {8, "MapSnow", "MapDesert", 2},
                          {9, "MapSnow", "MapDesert", 3},  {10, "MapDesert", "MapGreen", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Fresh();
        Prefs::SetUserLev(c.level);
        // The played index stays at 1, inside the two-level set, so the track is the same for each
        // row and the user level alone moves the map.
        Prefs::SetCurrentLevelIndexPlaying(1);
        BuildMini([](LevelGeneratorManager& g) {
            g.levelsData = MakeSet(2);
            g.switchEnv = 3;
            g.firstEnvironment = EnvironmentType::Desert;
            g.secondEnvironment = EnvironmentType::Green;
            g.thirdEnvironment = EnvironmentType::Snow;
        });
        MapProgressHandler* map = nullptr;
        {
            // The scope holds back waking until the images and all three slots are assigned; the
            // map would otherwise wake with empty fields.
            BuildScope scope;
            GameObject* root = GameObject::CreateUI("MapProgress");
            map = root->AddComponent<MapProgressHandler>();
            map->currentEnvImage = GameObject::CreateUI("CurrentEnv", root->transform())->AddComponent<Image>();
            map->nextEnvImage = GameObject::CreateUI("NextEnv", root->transform())->AddComponent<Image>();
            for (int i = 0; i < 3; ++i)
                map->mapProgressSlots.push_back({GameObject::CreateUI("Played", root->transform()),
                                                 GameObject::CreateUI("Playing", root->transform())});
        }
        StepFrames(1);
        EXPECT_EQ(map->currentEnvImage->sprite, c.now);
        EXPECT_EQ(map->nextEnvImage->sprite, c.next);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(map->mapProgressSlots[static_cast<size_t>(i)].YellowPlayedImage->activeSelf(), i < c.slot - 1);
            EXPECT_EQ(map->mapProgressSlots[static_cast<size_t>(i)].GreenPlayingImage->activeSelf(), i == c.slot - 1);
        }
    }
}

TEST_F(LevelDecor, TheCrowdCheersByItsType) {
    const std::pair<CrowdHandler::CheeringType, float> cases[] = {
        {CrowdHandler::CheeringType::First, 0.0f},
        {CrowdHandler::CheeringType::Second, 0.5f},
        {CrowdHandler::CheeringType::Third, 1.0f},
    };
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Crowd";
    // The default of -1 is none of the expected ids. With a default of 0, the First row would pass
    // even if the handler never wrote the parameter.
    controller->parameters.push_back({"CheeringId", AnimatorControllerParameterType::Float, -1.0f});
    for (auto [type, id] : cases) {
        GameObject* go = GameObject::Create("Crowd");
        auto* animator = go->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
        ASSERT_EQ(animator->GetFloat("CheeringId"), -1.0f);
        auto* crowd = go->AddComponent<CrowdHandler>();
        crowd->crowdAnimator = animator;
        crowd->cheeringType = type;
        StepFrames(1);
        EXPECT_EQ(crowd->_animationId, id);
        EXPECT_EQ(animator->GetFloat("CheeringId"), id);
    }
    GameObject* go = GameObject::Create("Crowd");
    auto* crowd = go->AddComponent<CrowdHandler>();
    // The value 7 lies outside the enum, and this crowd has no animator either. The bad type must
    // end in a logged error that names the field.
    crowd->cheeringType = static_cast<CrowdHandler::CheeringType>(7);
    StepFrames(1);
    EXPECT_TRUE(log.Contains(LogType::Error, "cheeringType"));
}

TEST_F(LevelDecor, FogAndLockedChildrenFollowTheirTarget) {
    Transform* target = GameObject::Create("Target")->transform();
    target->SetPosition({1.0f, 2.0f, 3.0f});
    GameObject* fogObject = GameObject::Create("Fog");
    fogObject->transform()->SetPosition({7.0f, 0.0f, 0.0f});
    auto* fog = fogObject->AddComponent<FogFollow>();
    fog->target = target;
    fog->yOffset = 4.0f;
    fog->zOffset = 30.0f;

    GameObject* lockedObject = GameObject::Create("Locked");
    lockedObject->transform()->SetPosition({-5.0f, 9.0f, 8.0f});
    ChildRotationLock* lock;
    {
        // The lock measures its z distance to the target when it wakes, so the target has to be
        // set before the scope closes.
        BuildScope scope;
        lock = lockedObject->AddComponent<ChildRotationLock>();
        lock->target = target;
    }
    // 8 - 3 = 5, taken from the starting positions before any frame has run.
    EXPECT_EQ(lock->zoffset, 5.0f);

    target->SetPosition({-3.0f, 6.0f, 20.0f});
    target->SetEulerAngles({0.0f, 45.0f, 30.0f});
    StepFrames(1);
    // Fog keeps its own x and takes y and z from the target plus the offsets: 6 + 4 = 10 and 20 +
    // 30 = 50.
    EXPECT_EQ(fogObject->transform()->position(), Vector3(7.0f, 10.0f, 50.0f));
    // The locked object keeps x, takes the target's y as it is (its own 9 is lost) and z with the
    // measured distance: 20 + 5 = 25. Its rotation holds at 90 degrees about y however the target
    // turns.
    EXPECT_EQ(lockedObject->transform()->position(), Vector3(-5.0f, 6.0f, 25.0f));
    EXPECT_LT(Vector3::Distance(lockedObject->transform()->eulerAngles(), Vector3(0.0f, 90.0f, 0.0f)), 1e-3f);

    // Switching the rotation lock off stops the following as well. A lock still at work would have
    // moved the object to y 0 and z 65.
    lock->lockRotation = false;
    target->SetPosition({0.0f, 0.0f, 60.0f});
    StepFrames(1);
    EXPECT_EQ(lockedObject->transform()->position(), Vector3(-5.0f, 6.0f, 25.0f));
}

TEST_F(LevelDecor, TestKeysWorkOnlyInTheEditor) {
    for (bool editor : {true, false}) {
        SCOPED_TRACE(editor ? "editor" : "player");
        Fresh();
        Application::SetPlatformForTests(editor ? RuntimePlatform::LinuxEditor : RuntimePlatform::LinuxPlayer);
        UIManager::SoundAllowed = true;
        UIManager::DisplayingSplashScreen = false;
        BuildRace();
        StepFrames(1);
        RaceScene::StartLevel(race);
        StepFrames(1);
        VehicleController* player = race.racers.player;
        const auto& offered = generator->availableVehicles;
        ASSERT_GE(offered.size(), 2u);
        VehicleType before = player->currentVehicleType;
        // Picks the key whose vehicle differs from the current one; otherwise a key that works and
        // a key that is ignored would look the same.
        char key = offered[0] != before ? 'a' : 's';
        VehicleType wanted = offered[key == 'a' ? 0 : 1];
        auto* keys = race.uiManager->GetComponent<PcTesting>();
        keys->KeyDown(key);
        keys->KeyDown('q');  // not a test key
        StepFrames(1);
        EXPECT_EQ(player->currentVehicleType, editor ? wanted : before);
        // Unlike the keys, this call must change the saved level on both platforms.
        keys->UpdateLevelPrefs(12);
        EXPECT_EQ(Prefs::UserLev(), 12);
    }
    // The loop ends on the player platform already, but an ASSERT can leave the test early only
    // from inside it; this line states the platform that later tests start from.
    Application::SetPlatformForTests(RuntimePlatform::LinuxPlayer);
}

}  // namespace
