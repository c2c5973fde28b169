// The frame visits a behaviour only in the passes of the callbacks its class overrides,
// found from the class's declarations however they are declared.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "tests/support/SceneFixture.h"

namespace {

std::vector<std::string> g_calls;

class Plain : public Behaviour {};

class UpdatesOnly : public Behaviour {
protected:
    void Update() override { g_calls.push_back(gameObject()->name + ".Update"); }
};

class PublicFixed : public Behaviour {
public:
    void FixedUpdate() override { g_calls.push_back(gameObject()->name + ".FixedUpdate"); }
};

// Overridden privately in a base, inherited by a class that declares nothing.
class PrivateLateBase : public Behaviour {
private:
    void LateUpdate() override { g_calls.push_back(gameObject()->name + ".LateUpdate"); }
};
class InheritsLate final : public PrivateLateBase {};

class StartsAndEnables : public Behaviour {
public:
    Behaviour* later = nullptr;

protected:
    void Start() override {
        g_calls.push_back(gameObject()->name + ".Start");
        if (later) later->SetEnabled(true);
    }
};

class TouchListener : public Behaviour {
protected:
    void OnTriggerStay(Collider&) override {}
    void OnCollisionExit(const Collision&) override {}
};

class StartLogger : public Behaviour {
protected:
    void Start() override { g_calls.push_back(gameObject()->name + ".Start"); }
    void Update() override { g_calls.push_back(gameObject()->name + ".Update"); }
};

using engine::detail::CallbackTraits;
static_assert(CallbackTraits::Of<Plain>() == 0);
static_assert(CallbackTraits::Of<UpdatesOnly>() == Behaviour::kUpdate);
static_assert(CallbackTraits::Of<PublicFixed>() == Behaviour::kFixedUpdate);
static_assert(CallbackTraits::Of<InheritsLate>() == Behaviour::kLateUpdate);
static_assert(CallbackTraits::Of<StartLogger>() == (Behaviour::kStart | Behaviour::kUpdate));
static_assert(CallbackTraits::Of<Transform>() == 0);
static_assert(CallbackTraits::Of<TouchListener>() == (Behaviour::kTriggerStay | Behaviour::kCollisionExit));

class CallbackLists : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        g_calls.clear();
    }
};

TEST_F(CallbackLists, EachPassCallsTheBehavioursWhoseClassesOverrideItInCreationOrder) {
    {
        BuildScope scope;
        GameObject::Create("P")->AddComponent<Plain>();
        GameObject::Create("U")->AddComponent<UpdatesOnly>();
        GameObject::Create("F")->AddComponent<PublicFixed>();
        GameObject::Create("L")->AddComponent<InheritsLate>();
    }
    StepFrames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"U.Update", "L.LateUpdate"}));
    g_calls.clear();
    StepFrames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"F.FixedUpdate", "U.Update", "L.LateUpdate"}));
}

// A behaviour enabled by an earlier Start of the same pass starts in that pass; one
// enabled by a later Start waits for the next frame, as in a pass over every behaviour.
TEST_F(CallbackLists, TheStartPassKeepsCreationOrderForBehavioursEnabledDuringIt) {
    StartsAndEnables* first;
    StartLogger* middle;
    StartsAndEnables* last;
    StartLogger* early;
    {
        BuildScope scope;
        early = GameObject::Create("Early")->AddComponent<StartLogger>();
        first = GameObject::Create("First")->AddComponent<StartsAndEnables>();
        middle = GameObject::Create("Middle")->AddComponent<StartLogger>();
        last = GameObject::Create("Last")->AddComponent<StartsAndEnables>();
    }
    early->SetEnabled(false);
    middle->SetEnabled(false);
    first->later = middle;
    last->later = early;
    StepFrames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"First.Start", "Middle.Start", "Last.Start", "Middle.Update"}));
    g_calls.clear();
    StepFrames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Early.Start", "Early.Update", "Middle.Update"}));
}

}  // namespace
