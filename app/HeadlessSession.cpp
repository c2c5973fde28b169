#include "app/HeadlessSession.h"

#include "engine/Engine.h"

namespace {
constexpr float kFrameTime = 1.0f / 60.0f;

int CountObjects() {
    int n = 0;
    for (GameObject* root : engine::detail::Roots())
        engine::detail::VisitPreOrder(root->transform(), true, [&](GameObject*) {
            ++n;
            return false;
        });
    return n;
}
}  // namespace

SessionReport RunHeadlessSession(const AppOptions& options) {
    EngineOptions engineOptions;
    engineOptions.dataDir = options.dataDir;
    engineOptions.randomSeed = options.seed;
    Engine::Initialize(engineOptions);

    // Until the race exists, the session builds an empty scene and steps it.
    SceneManager::RegisterScene(0, "Empty", [] { GameObject::Create("Main Camera"); });
    SceneManager::LoadSceneImmediately(0);

    int frames = options.frames > 0 ? options.frames : 120;
    for (int i = 0; i < frames && !Application::quitRequested(); ++i) Engine::StepFrame(kFrameTime);
    Engine::Shutdown();

    SessionReport r;
    r.frames = Time::frameCount();
    r.gameSeconds = Time::time();
    r.objects = CountObjects();
    r.summary = text::Format("headless session: scene '{0}', {1} objects, {2} frames, {3:F2} s of game time",
                             SceneManager::GetActiveScene().name, r.objects, r.frames, r.gameSeconds);
    return r;
}
