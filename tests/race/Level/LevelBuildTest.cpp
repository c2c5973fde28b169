// The track build: sections chained end to start by name, the track's start and
// finish, the offered vehicles unlocked, the environment of the level number with its
// backdrops, materials and fog, and templates or points that are missing.

#include <cmath>
#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/SoundEffects/TrainSoundHandler.h"
#include "race/Level/Decor.h"
#include "race/Level/LevelGeneratorHelper.h"
#include "race/SO/VehicleData.h"
#include "race/UI/UIManager.h"
#include "tests/race/Level/LevelFixture.h"

using AddOns::Prefs;

namespace {

// Builds small tracks from hand-made section templates, or the shipped race scene, and checks what
// the level generator leaves behind. Section makes a template whose marker children carry the
// names the build looks for, and BuildLevel plays the second level of a two-level set. Preferences
// are written before a build because the level index, the user level and the level set are taken
// from them during it. Loops over cases call Fresh() first and then write the preferences again,
// so a row does not lean on the one before. Later tests drive the built scene by frames or
// seconds, since backdrops, fog and texts change after the build has returned.
class LevelBuild : public LevelFixture {
protected:
    // A hand-made section: "Player_Start_Position" at startZ, "End" at endZ, "Final_Point"
    // at finishZ when given, and one renderer per material list.
    static Prefab Section(std::string name, float startZ, float endZ, std::optional<float> finishZ,
                          std::vector<std::vector<MaterialRef>> renderers = {}) {
        // The builder captures by copy because the Prefab keeps it after Section has returned;
        // references to the parameters would dangle by the time a section is made.
        return Prefab(name, [=] {
            GameObject* root = GameObject::Create(name);
            root->AddComponent<LevelGeneratorHelper>();
            // Markers are children with local positions, so they move with the root when the
            // section is placed further along the track. Capturing by reference is fine here, as
            // this helper lives only while the builder runs.
            auto point = [&](const char* n, float z) {
                GameObject::Create(n, root->transform())->transform()->SetLocalPosition({0.0f, 0.0f, z});
            };
            point("Start", 0.0f);
            // The next section's root goes to this point: with an end at 10, two sections in a row
            // put the third root at z = 20.
            point("End", endZ);
            point("Player_Start_Position", startZ);
            // With no finishZ the child does not exist at all, which is how a test makes a last
            // section without a finish.
            if (finishZ) point("Final_Point", *finishZ);
            // The names Art0, Art1 and so on follow the order of the lists, so a test can find a
            // renderer again by its index. An empty inner list still makes a renderer, one with no
            // materials.
            for (size_t i = 0; i < renderers.size(); ++i)
                GameObject::Create("Art" + std::to_string(i), root->transform())
                    ->AddComponent<MeshRenderer>()
                    ->SetSharedMaterials(renderers[i]);
            return root;
        });
    }

    // Puts the level under test at index 1. The level at index 0 only fills the place before it,
    // so a build that ignored the saved index would show the wrong sections and vehicles.
    void BuildLevel(std::vector<VehicleType> vehicles, std::vector<ObstacleType> platforms) {
        // This has to be saved before the build below, which chooses the level from it.
        Prefs::SetCurrentLevelIndexPlaying(1);
        LevelSet set{MakeLevel({VehicleType::Human, VehicleType::Car}, {ObstacleType::Road, ObstacleType::FinishPoint}),
                     MakeLevel(std::move(vehicles), std::move(platforms))};
        BuildMiniWith(std::move(set));
    }
};

// Walks the track in child order, carrying the world position of one section's end over as the
// expected origin of the next. The first section must sit at zero, and none may be rotated.
TEST_F(LevelBuild, SectionsAreChainedEndToStartByName) {
    const std::vector<ObstacleType> kinds = {ObstacleType::Road,  ObstacleType::Stairs,  ObstacleType::WaterPond,
                                             ObstacleType::Road2, ObstacleType::Boulder, ObstacleType::FinishPoint};
    BuildLevel({VehicleType::Human, VehicleType::Boat, VehicleType::Bulldozer}, kinds);
    ASSERT_EQ(SectionNames(), Names(kinds));
    EXPECT_EQ(generator->builtSections(), static_cast<int>(kinds.size()));
    Vector3 expected = Vector3::zero();
    for (int i = 0; i < Track()->childCount(); ++i) {
        SCOPED_TRACE(i);
        Transform* section = Track()->GetChild(i);
        EXPECT_LT(Vector3::Distance(section->position(), expected), 1e-4f);
        EXPECT_LT(Vector3::Distance(section->eulerAngles(), Vector3::zero()), 1e-4f);
        auto* helper = section->gameObject()->GetComponentInChildren<LevelGeneratorHelper>(true);
        ASSERT_NE(helper, nullptr);
        ASSERT_TRUE(helper->endPoint);
        // A section whose end lay on its own origin would satisfy the chain check with everything
        // piled up in one place, so the end must be strictly further along z.
        EXPECT_GT(helper->endPoint->position().z, expected.z);
        expected = helper->endPoint->position();
    }
    // After the loop, expected is the end of the last section; the generator's spawn position must
    // have advanced past that section too.
    EXPECT_LT(Vector3::Distance(generator->spawnPosition, expected), 1e-4f);
}

// The race is measured from a point inside the first section to a point inside the last one, not
// from root to root. Level helper and level manager must hold the same two transforms, or progress
// would be measured against other points than the ones the track shows.
TEST_F(LevelBuild, TheTrackRunsFromTheFirstSectionsStartToTheLastSectionsFinish) {
    BuildLevel({VehicleType::Human, VehicleType::Car},
               {ObstacleType::Road, ObstacleType::Stairs, ObstacleType::FinishPoint});
    LevelHelper* helper = generator->levelHelper.Get();
    ASSERT_TRUE(helper->startPoint);
    ASSERT_TRUE(helper->finishPoint);
    // The section's origin marker is a different child, "Start"; the racers' start must come from
    // this one.
    EXPECT_EQ(helper->startPoint->gameObject()->name, "Player_Start_Position");
    EXPECT_EQ(helper->finishPoint->gameObject()->name, "Final_Point");
    EXPECT_TRUE(helper->startPoint->IsChildOf(*Track()->GetChild(0)));
    EXPECT_TRUE(helper->finishPoint->IsChildOf(*Track()->GetChild(2)));
    EXPECT_EQ(levelManager->_startPoint.Get(), helper->startPoint.Get());
    EXPECT_EQ(levelManager->_finishPoint.Get(), helper->finishPoint.Get());
    // The length is the straight line between the two points, not a sum of section lengths.
    EXPECT_NEAR(levelManager->totalDistance,
                Vector3::Distance(helper->startPoint->position(), helper->finishPoint->position()), 1e-4f);
    EXPECT_GT(levelManager->totalDistance, 0.0f);
}

TEST_F(LevelBuild, OfferedVehiclesAreUnlockedAndTheIndexSaved) {
    // A user level of 6 against a level index of 1 keeps the two numbers apart in the checks at
    // the end of this test.
    Prefs::SetUserLev(6);
    BuildLevel({VehicleType::Helicopter, VehicleType::Human, VehicleType::Drill},
               {ObstacleType::Road, ObstacleType::FinishPoint});
    VehicleData& data = VehicleData::Live();
    // The offer keeps the order of the level data and is not sorted.
    EXPECT_EQ(generator->availableVehicles,
              (std::vector<VehicleType>{VehicleType::Helicopter, VehicleType::Human, VehicleType::Drill}));
    EXPECT_TRUE(data.IsVehicleUnlocked(VehicleType::Helicopter));
    EXPECT_TRUE(data.IsVehicleUnlocked(VehicleType::Drill));
    // Unlocking raises the upgrade level to 1, both in the live data read here and in the saved
    // value read on the next line.
    EXPECT_EQ(data.Find(VehicleType::Helicopter)->currentUpgradeLevel, 1);
    EXPECT_EQ(Vehicle::SavedLevel(VehicleType::Drill), 1);
    // A vehicle the level does not offer stays locked; an unlocked one keeps its level.
    EXPECT_FALSE(data.IsVehicleUnlocked(VehicleType::Glider));
    EXPECT_EQ(data.Find(VehicleType::Human)->currentUpgradeLevel, 1);
    EXPECT_EQ(Prefs::CurrentLevelIndexPlaying(), 1);
    // The two fields named currentDisplayLevel differ: the level manager's holds the index being
    // played (1), while the generator's holds the user level (6).
    EXPECT_EQ(LevelManager::currentDisplayLevel, 1);
    EXPECT_EQ(LevelManager::currentPlayerLevel, 6);
    EXPECT_EQ(generator->currentDisplayLevel, 6);
}

TEST_F(LevelBuild, EnvironmentFollowsTheLevelNumberInBlocks) {
    BuildMiniWith(MakeSet(3));
    struct Case {
        int level;
        EnvironmentType expected;
    };
    // This order differs from the Green, Snow, Desert order that the other tests see, so the
    // result must come from these three fields and not from a fixed sequence.
    generator->firstEnvironment = EnvironmentType::Desert;
    generator->secondEnvironment = EnvironmentType::Green;
    generator->thirdEnvironment = EnvironmentType::Snow;
    // Blocks are five levels long and repeat after fifteen. Level 31 has 30 levels before it, 30 /
    // 5 = 6 whole blocks, and 6 % 3 = 0 gives the first environment; level 45 has 44 before it, so
    // 8 blocks, and 8 % 3 = 2 gives the third. Zero and negative levels must still give a usable
    // environment, here Green.
    const Case cases[] = {
        {1, EnvironmentType::Desert},  {5, EnvironmentType::Desert},  {6, EnvironmentType::Green},
        {10, EnvironmentType::Green},  {11, EnvironmentType::Snow},   {15, EnvironmentType::Snow},
        {16, EnvironmentType::Desert}, {31, EnvironmentType::Desert}, {45, EnvironmentType::Snow},
        {0, EnvironmentType::Green},   {-4, EnvironmentType::Green},
    };
    for (const Case& c : cases)
        EXPECT_EQ(generator->GetValueCategory(c.level), c.expected) << "level " << c.level;
    // With blocks of two, level 3 opens the second block, level 5 the third, and level 7 wraps
    // round to the first.
    generator->switchEnv = 2;
    EXPECT_EQ(generator->GetValueCategory(3), EnvironmentType::Green);
    EXPECT_EQ(generator->GetValueCategory(5), EnvironmentType::Snow);
    EXPECT_EQ(generator->GetValueCategory(7), EnvironmentType::Desert);
}

// The backdrops that do not fit are hidden at once but destroyed only later, so the children are
// counted at several times.
TEST_F(LevelBuild, BackdropsShowTheEnvironmentAndDropTheOthers) {
    struct Case {
        int userLevel;
        int shown;
    };
    // The user levels lie inside the first, second and third block of five. The second number
    // serves both as the value of the environment and as the index of its backdrop under "BG", so
    // the order of those children matters.
    for (Case c : {Case{3, 0}, Case{8, 1}, Case{13, 2}}) {
        SCOPED_TRACE(c.userLevel);
        Fresh();
        Prefs::SetUserLev(c.userLevel);
        BuildMiniWith(MakeSet(4));
        EXPECT_EQ(static_cast<int>(generator->selectedEnvironment), c.shown);
        std::vector<Transform*> bgs;
        for (int i = 0; i < Track()->childCount(); ++i) {
            Transform* bg = Track()->GetChild(i)->Find("BG");
            ASSERT_NE(bg, nullptr);
            ASSERT_EQ(bg->childCount(), 3);
            for (int b = 0; b < 3; ++b)
                EXPECT_EQ(bg->GetChild(b)->gameObject()->activeSelf(), b == c.shown);
            bgs.push_back(bg);
        }
        // At 1.5 s the hidden backdrops must still exist; at 2.5 s in all they must be gone,
        // leaving only the active one.
        StepSeconds(1.5f);
        for (Transform* bg : bgs)
            EXPECT_EQ(bg->childCount(), 3);
        StepSeconds(1.0f);
        for (Transform* bg : bgs) {
            ASSERT_EQ(bg->childCount(), 1);
            EXPECT_TRUE(bg->GetChild(0)->gameObject()->activeSelf());
        }
    }
}

TEST_F(LevelBuild, WithoutBackdropsAllAreHiddenAndNoneDestroyed) {
    BuildRace();
    // The flag is changed after the scene has built its first track, so the level has to be
    // generated again for it to count.
    race.uiManager->canShowBg = false;
    generator->GenerateLevelSoBasedAtOnce();
    // Three seconds is longer than the 2.5 s after which the unused backdrops are gone in the test
    // above, so three remaining children mean that none was destroyed.
    StepSeconds(3.0f);
    ASSERT_GT(Track()->childCount(), 0);
    for (int i = 0; i < Track()->childCount(); ++i) {
        Transform* bg = Track()->GetChild(i)->Find("BG");
        ASSERT_NE(bg, nullptr);
        ASSERT_EQ(bg->childCount(), 3);
        for (int b = 0; b < 3; ++b)
            EXPECT_FALSE(bg->GetChild(b)->gameObject()->activeSelf());
    }
}

// A renderer's material slots are judged one by one: snow and desert slots take the environment's
// material, while others keep what they had, with slot order and count unchanged.
TEST_F(LevelBuild, EnvironmentMaterialsReplaceOnlyTheEnvironmentSlots) {
    MaterialRef green = Material::Create("Green", Color{0, 1, 0});
    MaterialRef snow = Material::Create("Snow", Color{1, 1, 1});
    MaterialRef desert = Material::Create("Desert", Color{1, 1, 0});
    MaterialRef wood = Material::Create("Wood", Color{1, 0, 0});
    MaterialRef fog = Material::Create("Fog", Color{0, 0, 0});
    struct Case {
        int userLevel;
        MaterialRef expected;
        Color LevelGeneratorManager::*fogColor;
    };
    // One user level from each block of five. The fog colour is a pointer to member, so it is read
    // from the generator that the current row has built.
    const Case cases[] = {{2, green, &LevelGeneratorManager::greenFogColor},
                          {7, snow, &LevelGeneratorManager::snowFogColor},
                          {12, desert, &LevelGeneratorManager::desertFogColor}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userLevel);
        Fresh();
        // The fog material is made once and shared by the rows, so it is set back to black;
        // otherwise a colour left by an earlier row would remain on it.
        fog->color = Color{0, 0, 0};
        Prefs::SetUserLev(c.userLevel);
        // The level index stays at 1 in all rows while the environment changes, which shows that
        // the environment follows the user level and not the index.
        Prefs::SetCurrentLevelIndexPlaying(1);
        BuildMini(
            [&](LevelGeneratorManager& g) {
                g.levelsData = MakeSet(2);
                g.greenMaterial = green;
                g.snowMaterial = snow;
                g.desertMaterial = desert;
                g.fogMeshRendererMaterial = fog;
                // Three renderers: one with switchable slots around a wooden one, one with wood
                // only, one with green only. At user level 7 the first goes from snow, wood,
                // desert to snow, wood, snow.
                g.prefabList = {Section("Road", 2.0f, 10.0f, std::nullopt, {{snow, wood, desert}, {wood}, {green}}),
                                Section("FinishPoint", 0.0f, 10.0f, 5.0f)};
            },
            true, false);
        Transform* road = Track()->GetChild(0);
        auto materials = [&](int i) {
            return road->Find("Art" + std::to_string(i))->gameObject()->GetComponent<MeshRenderer>()->sharedMaterials();
        };
        EXPECT_EQ(materials(0), (std::vector<MaterialRef>{c.expected, wood, c.expected}));
        EXPECT_EQ(materials(1), (std::vector<MaterialRef>{wood}));
        // Green marks nothing to switch: such a renderer keeps its material.
        EXPECT_EQ(materials(2), (std::vector<MaterialRef>{green}));
        EXPECT_EQ(fog->color, generator->*c.fogColor);
    }
}

// The fog follows the level's environment also when no section has a renderer to switch.
TEST_F(LevelBuild, TheFogTakesTheEnvironmentsColourWhateverTheSections) {
    MaterialRef snow = Material::Create("Snow", Color{1, 1, 1});
    MaterialRef wood = Material::Create("Wood", Color{1, 0, 0});
    MaterialRef fog = Material::Create("Fog", Color{0, 0, 0});
    struct Case {
        int userLevel;
        std::vector<std::vector<MaterialRef>> renderers;  // of the road section
        Color LevelGeneratorManager::*fogColor;
    };
    // The rows cover no renderer at all, a renderer with nothing to switch, one with an empty
    // material list beside it, and one that already wears the right material. The fog must not
    // depend on a material having been replaced.
    const Case cases[] = {{7, {}, &LevelGeneratorManager::snowFogColor},
                          {12, {{wood}}, &LevelGeneratorManager::desertFogColor},
                          {1, {{wood}, {}}, &LevelGeneratorManager::greenFogColor},
                          {8, {{snow}}, &LevelGeneratorManager::snowFogColor}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userLevel);
        Fresh();
        fog->color = Color{0, 0, 0};
        Prefs::SetUserLev(c.userLevel);
        Prefs::SetCurrentLevelIndexPlaying(1);
        BuildMini(
            [&](LevelGeneratorManager& g) {
                g.levelsData = MakeSet(2);
                g.snowMaterial = snow;
                g.fogMeshRendererMaterial = fog;
                g.prefabList = {Section("Road", 2.0f, 10.0f, std::nullopt, c.renderers),
                                Section("FinishPoint", 0.0f, 10.0f, 5.0f)};
            },
            true, false);
        // The two templates must supply all three sections, so the fog is checked on a complete
        // track.
        ASSERT_EQ(generator->builtSections(), 3);
        EXPECT_EQ(fog->color, generator->*c.fogColor);
    }
}

// Uses the shipped scene instead of hand-made sections. User levels 1, 6 and 11 are the first of
// their blocks, and 16 starts the cycle again with green.
TEST_F(LevelBuild, TheShippedSectionsVergesWearTheLevelsEnvironment) {
    struct Case {
        int savedLevel;
        const char* material;
        Color LevelGeneratorManager::*fog;
    };
    using G = LevelGeneratorManager;
    for (Case c : {Case{1, "Green", &G::greenFogColor}, Case{6, "Snow", &G::snowFogColor},
                   Case{11, "Desert", &G::desertFogColor}, Case{16, "Green", &G::greenFogColor}}) {
        SCOPED_TRACE(c.savedLevel);
        Fresh();
        Prefs::SetUserLev(c.savedLevel);
        BuildRace();
        int verges = 0;
        for (int i = 0; i < Track()->childCount(); ++i)
            for (MeshRenderer* r : Track()->GetChild(i)->gameObject()->GetComponentsInChildren<MeshRenderer>(true)) {
                // Other renderers in the shipped sections may wear any material, so only the
                // objects with this name are compared. Inactive ones are included in the search.
                if (r->gameObject()->name != "Verge") continue;
                ++verges;
                ASSERT_EQ(r->sharedMaterials().size(), 1u);
                EXPECT_EQ(r->sharedMaterials()[0]->name, c.material);
            }
        // A lower bound of two verges a section, counted over the whole track; without it the loop
        // would pass even if no object had the name.
        EXPECT_GE(verges, 2 * Track()->childCount());
        // The fog ahead of the camera takes the environment's fog colour.
        GameObject* fog = GameObject::Find("Fog");
        ASSERT_NE(fog, nullptr);
        // The object in the scene must share the generator's material itself, not hold a copy,
        // because the build changes the colour on that material.
        EXPECT_EQ(fog->GetComponent<MeshRenderer>()->sharedMaterial(), generator->fogMeshRendererMaterial);
        EXPECT_EQ(generator->fogMeshRendererMaterial->color, generator->*c.fog);
        // The distance is read after a frame has run, as the fog is placed relative to the camera
        // while the scene is stepping.
        StepFrames(1);
        Transform* camera = Camera::main()->transform();
        EXPECT_NEAR(fog->transform()->position().z - camera->position().z, fog->GetComponent<FogFollow>()->zOffset,
                    1e-3f);
    }
}

// Level 5 of the first faster-progression set holds two trains; the sound switch mutes and
// unmutes both, not only the one built last.
TEST_F(LevelBuild, BothTrainsOfAShippedLevelFollowTheSoundSwitch) {
    UIManager::SoundAllowed = true;
    // The choice of level set has to be stored before the scene is built, like the level index on
    // the next line.
    Prefs::SetABTest_Faster_Unlock_Progression(1);
    Prefs::SetCurrentLevelIndexPlaying(5);
    BuildRace();
    ASSERT_EQ(generator->currentLevelIndex, 5);
    StepFrames(1);
    std::vector<TrainSoundHandler*> trains = FindObjectsOfType<TrainSoundHandler>(true);
    ASSERT_EQ(trains.size(), 2u);
    // Off, on, off: the last step shows that a train which was switched back on can still be
    // muted.
    for (bool on : {false, true, false}) {
        SCOPED_TRACE(on);
        TrainSoundHandler::SetEnableSoundOfAll(on);
        for (TrainSoundHandler* train : trains) {
            // With a remembered volume of zero, on and off would look the same and the comparison
            // below would prove nothing.
            ASSERT_GT(train->_audSourceVol, 0.0f);
            // Unmuting restores the train's own remembered volume and not a common value; muting
            // must leave that remembered value in place.
            EXPECT_EQ(train->_audioSource->volume, on ? train->_audSourceVol : 0.0f);
        }
    }
}

TEST_F(LevelBuild, AMissingTemplateIsLoggedAndLeftOut) {
    Prefs::SetCurrentLevelIndexPlaying(1);
    BuildMini(
        [&](LevelGeneratorManager& g) {
            g.levelsData = {
                MakeLevel({VehicleType::Human}, {ObstacleType::Road}),
                MakeLevel({VehicleType::Human, VehicleType::Car},
                          {ObstacleType::Road, ObstacleType::Stairs, ObstacleType::Road, ObstacleType::FinishPoint})};
            // There is no template for Stairs, which the level asks for as its second section.
            g.prefabList = {Section("Road", 2.0f, 10.0f, std::nullopt), Section("FinishPoint", 0.0f, 10.0f, 5.0f)};
        },
        true, false);
    EXPECT_TRUE(log.Contains(LogType::Error, "No section template named Stairs"));
    EXPECT_EQ(SectionNames(), (std::vector<std::string>{"Road", "Road", "FinishPoint"}));
    // The gap is closed: the roots lie at 0, 10 and 20, as if Stairs had not been listed.
    EXPECT_NEAR(Track()->GetChild(2)->position().z, 20.0f, 1e-4f);
    // The start is at 2 in the first section and the finish at 20 + 5 = 25, so the distance is 25
    // - 2 = 23.
    EXPECT_NEAR(levelManager->totalDistance, 23.0f, 1e-4f);
    StepFrames(5);
}

TEST_F(LevelBuild, ATrackWithNoLengthIsLoggedAndTheIconsStayAtTheStart) {
    Prefs::SetCurrentLevelIndexPlaying(1);
    BuildMini(
        [&](LevelGeneratorManager& g) {
            g.levelsData = MakeSet(2);
            g.levelsData[1] = MakeLevel({VehicleType::Human, VehicleType::Car}, {ObstacleType::FinishPoint});
            // The only section is first and last at once, with start and finish both at z = 5,
            // which makes the distance exactly zero.
            g.prefabList = {Section("FinishPoint", 5.0f, 10.0f, 5.0f)};
        },
        true, false);
    ASSERT_EQ(Track()->childCount(), 1);
    EXPECT_EQ(levelManager->totalDistance, 0.0f);
    GameObject* icon = GameObject::CreateUI("Icon");
    auto* rect = static_cast<RectTransform*>(icon->transform());
    rect->SetAnchoredPosition({100.0f, 30.0f});
    // Positions before, on and beyond the single point. A share of a zero distance has no meaning,
    // so progress must be 0 and the icon must go to x = -220, its place at the start, while y
    // stays untouched.
    for (float z : {0.0f, 5.0f, 40.0f}) {
        levelManager->UpdateIconPosition({0.0f, 0.0f, z}, rect, true);
        EXPECT_EQ(rect->anchoredPosition().x, -220.0f);
        EXPECT_EQ(rect->anchoredPosition().y, 30.0f);
        EXPECT_TRUE(levelManager->canPlayAudioAd);
        EXPECT_EQ(levelManager->Progress({0.0f, 0.0f, z}), 0.0f);
    }
    // One warning in all, although the loop asks for the icon and the progress three times each.
    EXPECT_EQ(log.Count(LogType::Warning, "The track has no length"), 1);
}

TEST_F(LevelBuild, MissingTrackPointsAreLoggedOnceAndTakenAgainLater) {
    Prefs::SetCurrentLevelIndexPlaying(1);
    BuildMini(
        [&](LevelGeneratorManager& g) {
            g.levelsData = MakeSet(2);
            // No "Final_Point" on the finish.
            g.prefabList = {Section("Road", 2.0f, 10.0f, std::nullopt),
                            Section("FinishPoint", 0.0f, 10.0f, std::nullopt)};
        },
        true, false);
    GameObject* icon = GameObject::CreateUI("Icon");
    auto* rect = static_cast<RectTransform*>(icon->transform());
    rect->SetAnchoredPosition({50.0f, 12.0f});
    // Without a start point the icon waits at the start while the points are asked again.
    levelManager->_startPoint = nullptr;
    for (int i = 0; i < 5; ++i)
        levelManager->UpdateIconPosition({0.0f, 0.0f, 6.0f}, rect, true);
    EXPECT_EQ(rect->anchoredPosition().x, -220.0f);
    EXPECT_EQ(rect->anchoredPosition().y, 12.0f);
    // The count covers the build and the five updates together, so a point that stays missing does
    // not fill the log frame by frame.
    EXPECT_EQ(log.Count(LogType::Error, "The last section has no Final_Point"), 1);
    EXPECT_TRUE(levelManager->_startPoint);
    EXPECT_FALSE(levelManager->_finishPoint);
    // One point alone gives no distance; it stays at zero and does not keep a value from half a
    // track.
    EXPECT_EQ(levelManager->totalDistance, 0.0f);
}

TEST_F(LevelBuild, LevelTextsFollowTheBuild) {
    Prefs::SetUserLev(4);
    Prefs::SetCurrentLevelIndexPlaying(2);
    BuildMini([&](LevelGeneratorManager& g) {
        g.levelsData = MakeSet(5);
        g.testingDisplayLevelText = GameObject::CreateUI("DebugLevel")->AddComponent<Text>();
    });
    // The debug text shows the level index being played (2), not the user level (4).
    EXPECT_EQ(generator->testingDisplayLevelText->text(), "Display Level: 2");

    Fresh();
    Prefs::SetUserLev(4);
    BuildRace();
    StepFrames(1);  // the controller's first frame writes the texts too
    Text* levelText = race.uiManager->gameplayLevelText.Get();
    // Emptied so that any text found later must come from the rebuild below and not from the first
    // build or the first frame.
    levelText->SetText("");
    generator->GenerateLevelSoBasedAtOnce();
    // The text is written with a short delay: still empty after 0.06 s, filled by 0.16 s. This
    // text shows the user level.
    StepSeconds(0.06f);
    EXPECT_EQ(levelText->text(), "");
    StepSeconds(0.1f);
    EXPECT_EQ(levelText->text(), "关卡 4");
}

}  // namespace
