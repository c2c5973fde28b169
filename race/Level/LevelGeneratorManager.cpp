/*
 * Turns saved progress into a standing track. On Awake it empties unplayable slots, settles on one
 * level set and builds from it; a replay enters at the build step alone. The build picks an index,
 * saves the one really used, then walks the section list with spawnPosition as the running joint
 * between sections. Only after the last section are the start and finish points set, the racers
 * dressed and the level texts scheduled.
 */
#include "race/Level/LevelGeneratorManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/random/Random.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Prefs.h"
#include "foundation/GameManager.h"
#include "race/Level/LevelGeneratorHelper.h"
#include "race/Level/LevelHelper.h"
#include "race/Level/LevelManager.h"
#include "race/Level/LevelValidation.h"
#include "race/Player/AIManager.h"
#include "race/Player/VehicleController.h"
#include "race/SO/VehicleData.h"
#include "race/UI/UIManager.h"

using AddOns::Prefs;

Ref<LevelGeneratorManager> LevelGeneratorManager::instance;
bool LevelGeneratorManager::maxLevelReached = false;

namespace {
StaticReset resetLevelGenerator([] { LevelGeneratorManager::maxLevelReached = false; });
}  // namespace

LevelGeneratorManager::LevelGeneratorManager() {
    // The name must match the string passed to Invoke at the end of the build.
    RegisterInvokable("UpdateLevelTexts", [this] { UpdateLevelTexts(); });
}

void LevelGeneratorManager::Awake() {
    instance = this;
    // This has to precede ChooseLevelSet: a set whose levels are all unplayable then holds only
    // null slots, and the choice passes over it as empty.
    LeaveOutUnplayableLevels();
    ChooseLevelSet();
    GenerateLevelSoBasedAtOnce();
    GarbageCollector::Collect();
}

void LevelGeneratorManager::LeaveOutUnplayableLevels() {
    // Checked in every build, whatever the logging facade says: a level that cannot be
    // won must never be built, and its author must hear of it.
    const VehicleData& vehicles = VehicleData::Live();
    LevelValidation::LeaveOutUnplayable(levelsData, "default", vehicles);
    LevelValidation::LeaveOutUnplayable(smallerLevelDatas, "short", vehicles);
    LevelValidation::LeaveOutUnplayable(fasterProgressionLevelDatas1, "first faster-progression", vehicles);
    LevelValidation::LeaveOutUnplayable(fasterProgressionLevelDatas2, "second faster-progression", vehicles);
    LevelValidation::LeaveOutUnplayable(fasterProgressionLevelDatas3, "third faster-progression", vehicles);
}

// Index 0 is the last resort, tried after all the others. With five slots of which 3 and 4 are
// empty, a call with 3 finds nothing up to the end and returns 1; a negative index searches from
// 0.
int LevelGeneratorManager::PlayableFrom(int index) const {
    const int count = static_cast<int>(levelsData.size());
    auto playable = [&](int i) { return i >= 0 && i < count && levelsData[static_cast<size_t>(i)]; };
    for (int i = std::max(index, 0); i < count; ++i)
        if (playable(i)) return i;
    // Past the last playable level: the first one after index 0, else index 0.
    for (int i = 1; i < count; ++i)
        if (playable(i)) return i;
    return playable(0) ? 0 : -1;
}

void LevelGeneratorManager::ChooseLevelSet() {
    const LevelSet* chosen = &levelsData;
    const char* name = "default";
    auto pick = [&](const LevelSet& set, const char* setName) {
        // An A/B set that ships empty would leave the player without a track.
        if (std::none_of(set.begin(), set.end(), [](const auto& level) { return level != nullptr; })) {
            AddOns::Debugger::LogWarning(
                text::Format("The {0} level set is empty; keeping the {1} set", setName, name));
            return;
        }
        chosen = &set;
        name = setName;
    };
    if (Prefs::ABTest_Short_Levels()) pick(smallerLevelDatas, "short");
    // Applied after the short set, so a usable faster-progression set wins when both values are
    // on. If it is empty, whatever was chosen before it stays.
    switch (Prefs::ABTest_Faster_Unlock_Progression()) {
        case 1:
            pick(fasterProgressionLevelDatas1, "first faster-progression");
            break;
        case 2:
            pick(fasterProgressionLevelDatas2, "second faster-progression");
            break;
        case 3:
            pick(fasterProgressionLevelDatas3, "third faster-progression");
            break;
        default:
            break;
    }
    // The choice is copied over levelsData, so every later index, saved ones included, counts
    // within the chosen set.
    if (chosen != &levelsData) levelsData = *chosen;
}

void LevelGeneratorManager::ClearAllChildren(Transform* parent) {
    if (!parent) return;
    // Detaching a child shortens the list during the loop; going backwards keeps the remaining
    // indices valid.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        Transform* child = parent->GetChild(i);
        // Destruction waits for the end of the frame; the new track is built before
        // then and must be the only thing under the parent.
        child->SetParent(nullptr);
        Object::Destroy(child->gameObject());
    }
}

void LevelGeneratorManager::ResetLevelGenerator() {
    currentLevelIndex = 0;
    // The first section of the next build stands at the origin.
    spawnPosition = Vector3::zero();
}

// Also null when the slot was emptied at load. The set keeps ownership, so the pointer must not be
// deleted or held past a change of levelsData.
const LevelData* LevelGeneratorManager::currentLevel() const {
    if (currentLevelIndex < 0 || currentLevelIndex >= static_cast<int>(levelsData.size())) return nullptr;
    return levelsData[static_cast<size_t>(currentLevelIndex)].get();
}

// With 10 levels, a saved index of 4 and 4 just completed, the first build plays 5. If both are 9,
// the step gives 10, which is past the end, so a random level from 1 to 8 is drawn. The result may
// still point at an emptied slot; the caller replaces it.
int LevelGeneratorManager::ChooseLevelIndex() {
    const int count = static_cast<int>(levelsData.size());
    int index = Prefs::CurrentLevelIndexPlaying();
    const int previous = Prefs::PreviousLevelIndexCompleted();
    if (index < 0) {
        AddOns::Debugger::LogWarning(
            text::Format("Saved level index {0} is not valid; playing from the first level", index));
        index = count > 1 ? 1 : 0;
    }
    // Any index past the end draws alike; capping it keeps the step below from overflowing.
    if (index > count) index = count;
    // The level just completed is not played again, except by a replay of it.
    if (!_built && index == previous) ++index;
    if (index >= count) {
        maxLevelReached = true;
        // A random level other than index 0 and the one just completed; with a single
        // other level it is that one, with no level but index 0 it is index 0.
        std::vector<int> candidates;
        for (int i = 1; i < count; ++i)
            if (i != previous && levelsData[static_cast<size_t>(i)]) candidates.push_back(i);
        if (candidates.empty())
            for (int i = 1; i < count; ++i)
                if (levelsData[static_cast<size_t>(i)]) candidates.push_back(i);
        index = candidates.empty()
                    ? 0
                    : candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    }
    return index;
}

// The scene's own list takes precedence over the registry. An empty Prefab means that neither has
// the kind, and the build skips that section.
Prefab LevelGeneratorManager::FindTemplate(ObstacleType kind) const {
    const std::string name(ToString(kind));
    for (const Prefab& p : prefabList)
        if (p && p.name() == name) return p;
    if (PrefabRegistry::Has(name)) return PrefabRegistry::Get(name);
    return {};
}

MaterialRef LevelGeneratorManager::EnvironmentMaterial() const {
    switch (selectedEnvironment) {
        case EnvironmentType::Snow:
            return snowMaterial;
        case EnvironmentType::Desert:
            return desertMaterial;
        default:
            return greenMaterial;
    }
}

Color LevelGeneratorManager::EnvironmentFogColor() const {
    switch (selectedEnvironment) {
        case EnvironmentType::Snow:
            return snowFogColor;
        case EnvironmentType::Desert:
            return desertFogColor;
        default:
            return greenFogColor;
    }
}

// Backdrops are matched by child position: for Snow (1) the second child stays and the others are
// hidden at once, then destroyed two seconds later. When backdrops are switched off, all of them
// are hidden but none is destroyed.
void LevelGeneratorManager::DressSection(LevelGeneratorHelper& helper) {
    UIManager* ui = UIManager::Instance.Get();
    const bool showBg = !ui || ui->canShowBg;
    if (Transform* bg = helper.bg.Get()) {
        for (int i = 0; i < bg->childCount(); ++i) {
            GameObject* backdrop = bg->GetChild(i)->gameObject();
            if (showBg && i == static_cast<int>(selectedEnvironment)) {
                backdrop->SetActive(true);
                continue;
            }
            backdrop->SetActive(false);
            if (showBg) Object::Destroy(backdrop, 2.0f);
        }
    }
    MaterialRef environment = EnvironmentMaterial();
    for (const Ref<Renderer>& r : helper.colorSwitchMeshRenderers) {
        if (!r) continue;
        // Only slots holding the snow or desert material follow the environment; other materials
        // on the same renderer keep their place.
        auto switches = [&](const MaterialRef& m) { return m && (m == snowMaterial || m == desertMaterial); };
        // The slots are edited in a copy, so the change takes effect only when the list is set
        // back on the renderer.
        std::vector<MaterialRef> slots = r->sharedMaterials();
        bool any = false;
        for (MaterialRef& m : slots)
            if (switches(m)) {
                m = environment;
                any = true;
            }
        if (!any) continue;
        r->SetSharedMaterials(std::move(slots));
    }
}

void LevelGeneratorManager::GenerateLevelSoBasedAtOnce() {
    // An empty set is found before anything is built or saved.
    if (levelsData.empty()) {
        AddOns::Debugger::LogError("Prefab list is empty!");
        return;
    }
    Transform* parent = levelHelper ? levelHelper->transform() : nullptr;
    if (!parent) {
        AddOns::Debugger::LogError("The level generator has no level helper to build under");
        return;
    }
    ClearAllChildren(parent);
    ResetLevelGenerator();
    _builtSections = 0;

    // Without a level manager the index stays at the 0 just set by the reset, and saved progress
    // is not consulted.
    if (LevelManager::instance) {
        currentDisplayLevel = Prefs::UserLev();
        LevelManager::currentPlayerLevel = Prefs::UserLev();
        currentLevelIndex = ChooseLevelIndex();
    }
    // Placed before the range check, so an out-of-range test level falls back to level 0.
    if (Application::isEditor() && useTestLevel) currentLevelIndex = testLevel;
    if (currentLevelIndex < 0 || currentLevelIndex >= static_cast<int>(levelsData.size())) {
        AddOns::Debugger::LogError(text::Format("No level {0} in the level set; playing level 0", currentLevelIndex));
        currentLevelIndex = 0;
    }
    if (!levelsData[static_cast<size_t>(currentLevelIndex)]) {
        // A level left out at load: the next one that can be played stands in for it.
        const int standIn = PlayableFrom(currentLevelIndex);
        if (standIn < 0) {
            Debug::LogError("No level of the level set can be played; no track is built");
            return;
        }
        Debug::LogWarning(text::Format("Level {0} was left out; playing level {1}", currentLevelIndex, standIn));
        currentLevelIndex = standIn;
    }
    // Set after all the early returns, so a build that gave up doesn't count as the first one.
    // From here on ChooseLevelIndex no longer steps past the completed level.
    _built = true;

    Prefs::SetCurrentLevelIndexPlaying(currentLevelIndex);
    // The level manager's field of this name receives the index into the set, while this class's
    // own currentDisplayLevel holds the player's level number, which selects the environment
    // below.
    LevelManager::currentDisplayLevel = currentLevelIndex;
    const Level& level = levelsData[static_cast<size_t>(currentLevelIndex)]->level;
    availableVehicles = level.vehicles;
    VehicleData& vehicles = VehicleData::Live();
    for (VehicleType v : availableVehicles)
        if (!vehicles.IsVehicleUnlocked(v)) vehicles.UpgradeVehicle(v);

    selectedEnvironment = GetValueCategory(currentDisplayLevel);
    // The fog is the environment's, whatever the sections' renderers hold.
    if (fogMeshRendererMaterial) fogMeshRendererMaterial->color = EnvironmentFogColor();
    for (size_t i = 0; i < level.platforms.size(); ++i) {
        ObstacleType kind = level.platforms[i];
        Prefab prefab = FindTemplate(kind);
        if (!prefab) {
            AddOns::Debugger::LogError(
                text::Format("No section template named {0}; the section is left out", ToString(kind)));
            // spawnPosition is untouched, so the next section joins the previous one without a
            // gap.
            continue;
        }
        GameObject* section = Instantiate(prefab, spawnPosition, Quaternion::identity(), parent);
        if (!section) continue;
        ++_builtSections;
        auto* helper = section->GetComponentInChildren<LevelGeneratorHelper>(true);
        if (!helper) helper = section->AddComponent<LevelGeneratorHelper>();
        // Must run before DressSection, which reads the backdrops and renderers filled in here,
        // and before endPoint is used to move the joint.
        helper->FillFromChildren();
        DressSection(*helper);
        // Without an End point the joint doesn't move, and the next section is placed at this
        // one's start.
        if (helper->endPoint)
            spawnPosition = helper->endPoint->position();
        else
            AddOns::Debugger::LogError(text::Format("Section {0} has no End point", ToString(kind)));
        if (i + 1 == level.platforms.size()) finishPointFinalAngle = helper->playerSpawnPosition;
    }

    // Needs the finished chain of sections, and comes before the level manager is given the same
    // helper.
    levelHelper->SetStartandFinishPoints();
    if (LevelManager* lm = LevelManager::instance.Get()) {
        lm->UpdateLevelManagerStartFinishPoints(levelHelper.Get());
        for (const Ref<VehicleController>& racer : AIManager::AiControllers)
            if (racer) racer->AssignFlagsAndNames();
        if (VehicleController* player = VehicleController::PlayerController.Get()) player->AssignFlagsAndNames();
    }
    Invoke("UpdateLevelTexts", 0.1f);
    if (testingDisplayLevelText)
        testingDisplayLevelText->SetText(text::Format("Display Level: {0}", currentLevelIndex));
}

// Environments repeat every 3 * switchEnv levels. With 5 per block, levels 1 to 5 get the first, 6
// to 10 the second and 11 to 15 the third; level 16 gives 15 % 15 + 1 = 1, the first again. Level
// 0 gives 0 and ends at Green, as does a switchEnv of 0 or less, which would otherwise divide by
// zero.
EnvironmentType LevelGeneratorManager::GetValueCategory(int level) const {
    const int s = switchEnv;
    if (s <= 0) return EnvironmentType::Green;
    // The remainder keeps the sign of level - 1, so levels of 0 or less fall through.
    const int v = ((level - 1) % (3 * s)) + 1;
    if (v >= 1 && v <= s) return firstEnvironment;
    if (v > s && v <= 2 * s) return secondEnvironment;
    if (v > 2 * s && v <= 3 * s) return thirdEnvironment;
    return EnvironmentType::Green;
}

void LevelGeneratorManager::UpdateLevelTexts() {
    // The UI manager is looked up when the delayed call runs, so it may appear after the build.
    if (UIManager* ui = UIManager::Instance.Get()) ui->UpdateLevelText();
}
