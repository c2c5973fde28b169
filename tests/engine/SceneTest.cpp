/*
 * Checks scene loading and object lifetime: deferred loads, persistent objects, prefab
 * instantiation and teardown that creates new objects. Two small scenes are registered as builder
 * functions, and loading one runs its builder. Recorder components write callback names to a
 * shared journal whose order the tests compare, while Keeper counts its callbacks in statics.
 * Registrations are made again after an engine reset, before the next load.
 */
#include <gtest/gtest.h>

#include "tests/support/Recorder.h"
#include "tests/support/SceneFixture.h"

namespace {
// A persistent singleton as the game writes them.
class Keeper : public Behaviour {
public:
    static Ref<Keeper> Instance;
    static int awakes;
    static int destroys;
    static int starts;
    static int enables;

protected:
    void Awake() override {
        ++awakes;
        // The first instance to awake claims the static handle and becomes persistent; a later
        // copy finds it taken and destroys its own object. The handle reads null once its object
        // is gone, so a new instance can claim it after a reset.
        if (Instance && Instance.Get() != this) {
            Object::Destroy(gameObject());
            return;
        }
        Instance = this;
        DontDestroyOnLoad(gameObject());
    }
    void OnEnable() override { ++enables; }
    void Start() override { ++starts; }
    void OnDestroy() override { ++destroys; }
};
Ref<Keeper> Keeper::Instance;
int Keeper::awakes = 0;
int Keeper::destroys = 0;
int Keeper::starts = 0;
int Keeper::enables = 0;
// Clears only the counters; the static handle needs no hook because it reads null when the reset
// destroys its object.
StaticReset resetKeeper([] { Keeper::awakes = Keeper::destroys = Keeper::starts = Keeper::enables = 0; });

// Leaves a successor behind when it goes, for a number of generations (-1: for ever).
class Spawner : public Behaviour {
public:
    int generations = 0;
    Journal* journal = nullptr;

protected:
    // Each generation logs its end and then creates the next with one less to go. Starting at 3
    // gives spawner, spawner+, spawner++ and spawner+++, so four OnDestroy calls; -1 is passed on
    // unchanged and never runs out.
    void OnDestroy() override {
        journal->Add(GetName() + ".OnDestroy");
        if (generations == 0) return;
        auto* next = GameObject::Create(generations < 0 ? "endless" : GetName() + "+")->AddComponent<Spawner>();
        next->generations = generations < 0 ? -1 : generations - 1;
        next->journal = journal;
    }
};
}  // namespace

class Scenes : public SceneFixture {
protected:
    Journal j;
    void SetUp() override {
        SceneFixture::SetUp();
        RegisterScenes();
    }
    void RegisterScenes() {
        // Both scenes contain a Keeper, so loading the second while the first Keeper persists
        // produces the duplicate the singleton has to remove.
        for (int index : {0, 1}) {
            // The index is captured by value because the builder runs long after the loop variable
            // is gone.
            SceneManager::RegisterScene(index, index == 0 ? "Race" : "Park", [this, index] {
                GameObject::Create("Keeper")->AddComponent<Keeper>();
                auto* r = GameObject::Create(index == 0 ? "race object" : "park object")->AddComponent<Recorder>();
                r->journal = &j;
            });
        }
    }
};

TEST_F(Scenes, ALoadIsDeferredToTheEndOfTheFrame) {
    SceneManager::LoadSceneImmediately(0);
    StepFrames(1);
    Recorder* raceObject = GameObject::Find("race object")->GetComponent<Recorder>();
    raceObject->onCallback = [](Recorder&, const std::string& cb) {
        // Asks for the load in the middle of the frame; the old scene must still get its
        // LateUpdate before it is torn down.
        if (cb == "Update") SceneManager::LoadScene(1);
    };
    j.Clear();
    StepFrames(1);
    // The new scene's objects awake and are enabled within the same frame, but get no Start or
    // Update until the next one.
    std::vector<std::string> expected = {"race object.FixedUpdate", "race object.Update",    "race object.LateUpdate",
                                         "race object.OnDisable",   "race object.OnDestroy", "park object.Awake",
                                         "park object.OnEnable"};
    EXPECT_EQ(j.lines, expected);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Park");
    EXPECT_EQ(GameObject::Find("race object"), nullptr);
}

TEST_F(Scenes, PersistentObjectsSurviveAndLaterCopiesDestroyThemselves) {
    SceneManager::LoadSceneImmediately(0);
    StepFrames(1);
    Ref<Keeper> first = Keeper::Instance;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->gameObject()->isPersistent());
    SceneManager::LoadScene(1);
    // The load happens at the end of the first frame; the second gives a copy that wrongly
    // survived the chance to start and be counted.
    StepFrames(2);
    EXPECT_TRUE(first);
    EXPECT_EQ(Keeper::Instance, first);
    EXPECT_EQ(Keeper::awakes, 2);
    EXPECT_EQ(Keeper::destroys, 1) << "the copy got its OnDestroy";
    EXPECT_EQ(Keeper::enables, 1) << "the copy was never enabled";
    EXPECT_EQ(Keeper::starts, 1) << "the copy never started";
    EXPECT_EQ(FindObjectsOfType<Keeper>().size(), 1u);
}

TEST_F(Scenes, UnknownScenesAreRefused) {
    SceneManager::LoadScene(7);
    // A refused load leaves nothing pending, so the current scene stays.
    EXPECT_FALSE(SceneManager::loadPending());
    EXPECT_TRUE(log.Contains(LogType::Error, "build index 7"));
}

TEST_F(Scenes, StaticHandlesReadNullAfterAReset) {
    SceneManager::LoadSceneImmediately(0);
    ASSERT_TRUE(Keeper::Instance);
    ResetEngine();
    EXPECT_FALSE(Keeper::Instance);
    EXPECT_EQ(Keeper::awakes, 0) << "the reset hook cleared the counters";
}

TEST_F(Scenes, TemplatesAwakeInsideInstantiateWithTheirPlacementDone) {
    Vector3 seenAt;
    Prefab crate("Crate", [&] {
        GameObject* go = GameObject::Create("Crate");
        auto* r = go->AddComponent<Recorder>();
        r->journal = &j;
        // Journal and callback are assigned after AddComponent, so Awake can be seen only if it
        // waits until the builder has returned; by then the requested position must be set as
        // well.
        r->onCallback = [&seenAt](Recorder& self, const std::string& cb) {
            if (cb == "Awake") seenAt = self.transform()->position();
        };
        return go;
    });
    PrefabRegistry::Register(crate);
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* copy =
        Instantiate(PrefabRegistry::Get("Crate"), {1, 2, 3}, Quaternion::identity(), parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"Crate.Awake", "Crate.OnEnable"}));
    // The position passed in is in world space: with the parent at x = 10, a local one would have
    // read {11, 2, 3}.
    EXPECT_EQ(seenAt, (Vector3{1, 2, 3}));
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    // An empty prefab is reported as an error and yields null.
    EXPECT_EQ(Instantiate(Prefab{}), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "instantiate is null"));
}

TEST_F(Scenes, WhatTheOldSceneCreatesWhileItGoesGoesToo) {
    struct Case {
        int generations;
        int destroys;  // OnDestroy calls: each generation's own
    };
    // n further generations mean n + 1 OnDestroy calls, counting the first spawner's own.
    for (Case c : {Case{0, 1}, Case{1, 2}, Case{3, 4}}) {
        SCOPED_TRACE(c.generations);
        ResetEngine();
        RegisterScenes();
        SceneManager::LoadSceneImmediately(0);
        auto* s = GameObject::Create("spawner")->AddComponent<Spawner>();
        s->generations = c.generations;
        s->journal = &j;
        j.Clear();
        SceneManager::LoadScene(1);
        StepFrames(1);
        // Matches on the common part of the names, so successors with added plus signs are counted
        // too.
        EXPECT_EQ(j.With("spawner").size(), static_cast<size_t>(c.destroys));
        EXPECT_TRUE(FindObjectsOfType<Spawner>(true).empty());
        // The objects created during teardown must all be gone without taking the new scene's
        // objects with them.
        EXPECT_NE(GameObject::Find("park object"), nullptr);
        EXPECT_EQ(log.Count(LogType::Error), 0);
    }
}

TEST_F(Scenes, AnObjectThatKeepsMakingObjectsAsItGoesIsNamedAndStopped) {
    // Both ways of emptying a scene, a load and a full reset, have to break the endless chain.
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "a reset" : "a scene load");
        SceneManager::LoadSceneImmediately(0);
        auto* s = GameObject::Create("endless")->AddComponent<Spawner>();
        s->generations = -1;
        s->journal = &j;
        // Emptied so that the single error expected below can only come from this round's
        // teardown.
        log.Clear();
        if (reset) {
            ResetEngine();
        } else {
            SceneManager::LoadScene(1);
            StepFrames(1);
            EXPECT_NE(GameObject::Find("park object"), nullptr);
        }
        EXPECT_TRUE(FindObjectsOfType<Spawner>(true).empty());
        EXPECT_EQ(GameObject::Find("endless"), nullptr);
        // One message names the culprit, however many generations were made before the engine gave
        // up.
        EXPECT_EQ(log.Count(LogType::Error, "'endless'"), 1);
        // Several generations must get their turn before the stop; the exact limit is left open.
        EXPECT_GT(j.Count("endless.OnDestroy"), 2);
        ResetEngine();
        RegisterScenes();
    }
}
