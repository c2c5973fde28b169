/*
 * Builds the pieces of a park scene one call at a time. The builders return the component that a
 * test will steer or read; only the floor returns nothing. No scene is set up in advance, so a
 * test decides what exists and where. A camera has to be made before the character that is to use
 * it, because it is handed over as an argument.
 */
#pragma once
// Small park scenes for the tests: a floor, and a character as the park builds it (engine
// controller, the park's controller, trigger relay, kinematic body with a trigger capsule)
// walked by a joystick that the test holds.

#include <string>

#include "engine/Engine.h"
#include "engine/input/Joystick.h"
#include "engine/physics/CharacterController.h"
#include "park/Player/InputController.h"
#include "park/Player/PlayerController.h"
#include "park/Triggers/PlayerTriggerHandler.h"
#include "tests/support/SceneFixture.h"

class ParkFixture : public SceneFixture {
protected:
    BoxCollider* Box(const std::string& name, Vector3 pos, Vector3 size, bool trigger = false) {
        BuildScope scope;
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }

    // The box is one unit high and centred half a unit down, so its top lies at y = 0, the height
    // at which characters stand by default.
    void Floor() { Box("Floor", {0, -0.5f, 0}, {200, 1, 200}); }

    Camera* MainCamera(float yaw = 0.0f) {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetEulerAngles({30, yaw, 0});
        return go->AddComponent<Camera>();
    }

    Joystick* Stick() {
        GameObject* go = GameObject::CreateUI("Joystick");
        return go->AddComponent<Joystick>();
    }

    PlayerController* Character(Vector3 at = {}, Camera* camera = nullptr) {
        BuildScope scope;
        GameObject* go = GameObject::Create("Player");
        go->SetTag("Player");
        go->transform()->SetPosition(at);
        auto* cc = go->AddComponent<CharacterController>();
        cc->center = {0, 1, 0};
        go->AddComponent<InputController>();
        auto* body = go->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        auto* trigger = go->AddComponent<CapsuleCollider>();
        // The same centre as the controller's, so that touches are felt where the character
        // collides.
        trigger->SetCenter({0, 1, 0});
        trigger->SetIsTrigger(true);
        go->AddComponent<PlayerTriggerHandler>();
        auto* player = go->AddComponent<PlayerController>();
        player->mainCamera = camera;
        player->characterController = cc;
        return player;
    }
};
