/*
 * Holds the registered scene builders, the active scene and at most one pending load in a single
 * static state. LoadScene only records an index; ProcessPendingLoad later passes it to
 * LoadSceneImmediately, which tears down the old scene, builds the new one and notifies the
 * listeners.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace {
struct SceneEntry {
    std::string name;
    SceneManager::Builder builder;
};
struct SceneState {
    std::map<int, SceneEntry> scenes;
    Scene active;
    // -1 means that no load is waiting.
    int pending = -1;
    Event<Scene> loaded;
};
SceneState& S() {
    static SceneState s;
    return s;
}
}  // namespace

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder builder) {
    S().scenes[buildIndex] = {std::move(name), std::move(builder)};
}

bool SceneManager::HasScene(int buildIndex) {
    return S().scenes.count(buildIndex) > 0;
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(S().scenes.size());
}

void SceneManager::LoadScene(int buildIndex) {
    if (!HasScene(buildIndex)) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded: it is not registered");
        return;
    }
    // Only one index is kept, so a later request before the load runs replaces this one.
    S().pending = buildIndex;
}

void SceneManager::LoadScene(const std::string& name) {
    // The map is walked in ascending index order, so when two scenes share a name the lowest index
    // wins.
    for (const auto& [index, entry] : S().scenes) {
        if (entry.name == name) {
            LoadScene(index);
            return;
        }
    }
    Debug::LogError("Scene '" + name + "' couldn't be loaded: it is not registered");
}

Scene SceneManager::GetActiveScene() {
    return S().active;
}

bool SceneManager::loadPending() {
    return S().pending >= 0;
}

void SceneManager::LoadSceneImmediately(int buildIndex) {
    auto it = S().scenes.find(buildIndex);
    if (it == S().scenes.end()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " is not registered");
        return;
    }
    World& world = World::Get();
    world.DestroyScene(false);
    // The index, scene and load time are set before the build, so the builder already reads the
    // new values.
    world.activeScene = buildIndex;
    S().active = {buildIndex, it->second.name};
    engine::detail::Times().levelLoadTime = Time::timeAsDouble();
    {
        BuildScope scope;
        // Copied because the builder may register this index again, which would replace the stored
        // function while it is running.
        auto builder = it->second.builder;
        world.SafeCall(nullptr, "scene builder", [&] { builder(); });
    }
    S().loaded.Invoke(S().active);
}

void SceneManager::ProcessPendingLoad() {
    int index = S().pending;
    if (index < 0) return;
    // Cleared before loading, so that a LoadScene call made by the builder or a listener stays
    // pending for the next pass.
    S().pending = -1;
    LoadSceneImmediately(index);
}

Event<Scene>& SceneManager::sceneLoaded() {
    return S().loaded;
}

void SceneManager::Reset() {
    S().scenes.clear();
    S().active = {};
    S().pending = -1;
    S().loaded.Clear();
}
