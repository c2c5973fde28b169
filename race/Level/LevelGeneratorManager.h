#pragma once
// Builds the race track when the race scene is created: chooses the level from the level
// set that the A/B values select, unlocks the level's offered shapes, and chains one
// section template per entry of the level's section list, end to start, dressed in the
// environment of the player's level number. Keeps the played level's offered shapes,
// which every racer and the HUD read.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "foundation/VehicleType.h"
#include "race/Level/EnvironmentType.h"
#include "race/Level/LevelSets.h"
#include "race/SO/VehicleProgressionStat.h"

class LevelHelper;
class LevelGeneratorHelper;

class LevelGeneratorManager : public Behaviour {
public:
    static Ref<LevelGeneratorManager> instance;
    // Set once the saved level index has run past the level set.
    static bool maxLevelReached;

    LevelGeneratorManager();

    // In the editor only: play level testLevel.
    bool useTestLevel = false;
    int testLevel = 0;
    // The level set in use (the default set unless an A/B value picks another).
    LevelSet levelsData;
    LevelSet smallerLevelDatas;
    LevelSet fasterProgressionLevelDatas1;
    LevelSet fasterProgressionLevelDatas2;
    LevelSet fasterProgressionLevelDatas3;
    LevelSet tempLevelsData;  // not read
    // Parent of the built sections.
    Ref<LevelHelper> levelHelper;
    // Section templates, found by name (an ObstacleType name); a kind missing here is
    // taken from the PrefabRegistry.
    std::vector<Prefab> prefabList;
    std::vector<Prefab> prefabArray;  // not read
    // Index into levelsData of the level being played, and the player's level number.
    int currentLevelIndex = 0;
    int currentDisplayLevel = 0;
    Vector3 spawnPosition;
    // The played level's offered shapes, in button order.
    std::vector<VehicleType> availableVehicles;
    MaterialRef greenMaterial, snowMaterial, desertMaterial;
    Color greenFogColor{0.7f, 0.85f, 0.7f};
    Color snowFogColor{0.9f, 0.93f, 1.0f};
    Color desertFogColor{0.95f, 0.85f, 0.65f};
    MaterialRef fogMeshRendererMaterial;
    MaterialRef defaultMaterial;  // not read
    EnvironmentType firstEnvironment = EnvironmentType::Green;
    EnvironmentType secondEnvironment = EnvironmentType::Snow;
    EnvironmentType thirdEnvironment = EnvironmentType::Desert;
    EnvironmentType selectedEnvironment = EnvironmentType::Green;
    // Levels per block of one environment.
    int switchEnv = 5;
    Ref<Transform> finishPointFinalAngle;
    Ref<Text> testingDisplayLevelText;
    // Vehicle-progression tables by Prefs.ABTest_Vehicle_Order, indexed by level index - 1.
    std::vector<VehicleProgressionStat> defaultProgression;
    std::vector<VehicleProgressionStat> firstProgressionVariant;
    std::vector<VehicleProgressionStat> secondProgressionVariant;

    // Builds the level; at creation and for a replay. The first build of a scene skips
    // the level just completed; a later one (a replay) rebuilds the level in play.
    void GenerateLevelSoBasedAtOnce();
    EnvironmentType GetValueCategory(int level) const;
    // Destroys every child of parent, last first; they leave the parent at once.
    static void ClearAllChildren(Transform* parent);
    void ResetLevelGenerator();
    void UpdateLevelTexts();
    // The level being played (null before a build or for an empty set).
    const LevelData* currentLevel() const;
    // How many sections the last build placed.
    int builtSections() const { return _builtSections; }

protected:
    void Awake() override;

private:
    // Empties the slot of every level that cannot be played, in every set.
    void LeaveOutUnplayableLevels();
    // The first playable level from index on (wrapping past the end to index 1), or -1.
    int PlayableFrom(int index) const;
    // The level set the A/B values select.
    void ChooseLevelSet();
    int ChooseLevelIndex();
    Prefab FindTemplate(ObstacleType kind) const;
    void DressSection(LevelGeneratorHelper& helper);
    MaterialRef EnvironmentMaterial() const;
    Color EnvironmentFogColor() const;

    bool _built = false;
    int _builtSections = 0;
};
