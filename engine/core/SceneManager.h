#pragma once
// Scenes are builder functions registered by index. A load is deferred to the end of
// the frame: every object of the current scene (not the persistent ones) is disabled
// and destroyed, then the new scene is built inside a build scope, so all of its Awake
// and OnEnable calls run before any Start.

#include <functional>
#include <string>

#include "engine/core/Event.h"

struct Scene {
    int buildIndex = -1;
    std::string name;
    bool IsValid() const { return buildIndex >= 0; }
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    static void RegisterScene(int buildIndex, std::string name, Builder builder);
    static bool HasScene(int buildIndex);
    static int sceneCountInBuildSettings();

    // Deferred to the end of the frame. An unknown index is logged and ignored.
    static void LoadScene(int buildIndex);
    static void LoadScene(const std::string& name);
    static Scene GetActiveScene();

    // Engine side: builds a scene now (start-up) and runs a pending load (end of frame).
    static void LoadSceneImmediately(int buildIndex);
    static void ProcessPendingLoad();
    static bool loadPending();

    static Event<Scene>& sceneLoaded();
    static void Reset();
};
