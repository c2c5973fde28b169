#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "tests/support/SceneFixture.h"

namespace {
// A local of a routine: its destructor shows that the routine's frame was destroyed.
struct Witness {
    int* destroyed = nullptr;
    const char* line = nullptr;  // written to stderr instead, where no test variable survives
    ~Witness() {
        if (destroyed) ++*destroyed;
        if (line) std::fprintf(stderr, "%s\n", line);
    }
};

class Waiter : public Behaviour {
public:
    // Two frames: the routine and the one it awaits, which waits for a long time.
    Coroutine Outer(int* destroyed, const char* line = nullptr) {
        Witness w{destroyed, line ? "outer frame destroyed" : nullptr};
        co_await Inner(destroyed, line);
        ++resumes;
    }
    Coroutine Inner(int* destroyed, const char* line) {
        Witness w{destroyed, line};
        co_await WaitForSeconds(1000.0f);
        ++resumes;
    }
    int resumes = 0;
};
}  // namespace

class Teardown : public SceneFixture {
protected:
    int destroyed = 0;  // outlives the frames a test leaves behind for the fixture's reset
};

TEST_F(Teardown, ARoutineStillWaitingHasItsFramesDestroyed) {
    struct Case {
        const char* name;
        std::function<void(Waiter&)> end;
        int destroyed;  // frames
    };
    std::vector<Case> cases = {
        {"the world is reset", [this](Waiter&) { ResetEngine(); }, 2},
        {"the scene is unloaded",
         [this](Waiter&) {
             SceneManager::LoadScene(1);
             StepFrames(1);
         },
         2},
        {"a persistent owner through a scene load",
         [this](Waiter& w) {
             DontDestroyOnLoad(w.gameObject());
             SceneManager::LoadScene(1);
             StepFrames(1);
         },
         0},
        {"the engine shuts down", [](Waiter&) { Engine::Shutdown(); }, 2},
        {"the owner is destroyed",
         [this](Waiter& w) {
             Object::Destroy(w.gameObject());
             StepFrames(1);
         },
         2},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        destroyed = 0;
        SceneManager::RegisterScene(1, "Next", [] {});
        auto* w = GameObject::Create("waiter")->AddComponent<Waiter>();
        w->StartCoroutine(w->Outer(&destroyed));
        StepFrames(2);
        ASSERT_EQ(destroyed, 0);
        c.end(*w);
        EXPECT_EQ(destroyed, c.destroyed);
    }
}

TEST_F(Teardown, AShutdownLeavesNoRoutineToResume) {
    auto* w = GameObject::Create("waiter")->AddComponent<Waiter>();
    Ref<Waiter> handle(w);
    w->StartCoroutine(w->Outer(&destroyed));
    Engine::Shutdown();
    EXPECT_EQ(destroyed, 2);
    StepSeconds(0.1f);
    ASSERT_TRUE(handle) << "the objects themselves stay until the program ends";
    EXPECT_EQ(handle->resumes, 0);
}

namespace {
// The order a program sees when its first call into the engine is a reset: the reset
// brings up the statics it clears before the engine's own state, so at exit the engine's
// state goes first and the physics world (with its phase hooks) after it.
[[noreturn]] void ResetUseAndExit() {
    std::string dir = (std::filesystem::temp_directory_path() / "velkaro-exit-XXXXXX").string();
    if (!::mkdtemp(dir.data())) std::exit(3);
    EngineOptions options;
    options.dataDir = dir;
    Engine::ResetForTests(options);
    GameObject* crate = GameObject::Create("crate");
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<Rigidbody>();
    auto* w = crate->AddComponent<Waiter>();
    w->StartCoroutine(w->Outer(nullptr, "inner frame destroyed"));
    Engine::StepFrames(3, 0.02f);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::exit(0);
}
}  // namespace

// Under the sanitizers a use after free at exit aborts the program and a frame never
// destroyed is a leak report with a non-zero status; without them the frames' own lines show.
TEST(TeardownDeathTest, AProgramThatResetsTheEngineThenExitsEndsClean) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ResetUseAndExit(), ::testing::ExitedWithCode(0), "inner frame destroyed\nouter frame destroyed");
}
