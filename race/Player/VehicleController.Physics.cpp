// The racer's physics step: power-up timers and the computer re-choice, sensing, the
// section change, the speed ramp, deploy timers, snapping and movement, the fall-speed
// floor and the speed lines.

#include "race/Player/VehicleController.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Prefs.h"
#include "race/Camera/CameraController.h"
#include "race/SO/ObstacleDetection.h"
#include "race/UI/GameplayPanelHandler.h"
#include "race/UI/UIManager.h"

namespace {
// The front sphere cast reaches this far; a blocking section counts as "in front" only
// within this of its stopping point.
constexpr float kFrontCastLength = 10.0f;
constexpr float kFrontGap = 1.0f;
constexpr float kDownRayLength = 12.0f;
// The event ray starts this high above the racer and reaches this far down.
constexpr float kEventRayHeight = 30.0f;
// From 30 above the racer, the ray ends 40 below it.
constexpr float kEventRayLength = 70.0f;
constexpr float kEventMissDrop = 50.0f;
// No racer falls faster than this.
constexpr float kFallSpeedFloor = -40.0f;
// A player's shape change holds the camera's angles for this long.
constexpr float kCameraAngleHold = 0.2f;

// Shapes that must deploy before they may move on at an obstacle. The monster truck has a deploy
// timer too, but it is held by its section instead, in the hold test of FixedUpdate.
bool IsDeployShape(VehicleType v) {
    return v == VehicleType::SpikesCar || v == VehicleType::Drill || v == VehicleType::Bulldozer ||
           v == VehicleType::Glider;
}
}  // namespace

// The order of the calls matters. SectionChange compares what the two sensing calls have just
// stored and sets the target speed, SpeedRamp turns that into _currentSpeed, and snapping and
// movement use the result within the same step.
void VehicleController::FixedUpdate() {
    Rigidbody* rb = rigidbody.Get();
    if (!rb) return;
    const float dt = Time::deltaTime();
    if (!isInitialized) {
        // A kinematic body ignores gravity and pushes, so a racer that has not started, or has
        // finished, stays where it is.
        rb->SetIsKinematic(true);
    } else {
        rb->SetIsKinematic(false);
        if (isPlayer) {
            PowerUpTimers(dt);
            if (StopUpdatingCameraAngles) {
                cameraAngleUpdatingDelayTimer += dt;
                if (cameraAngleUpdatingDelayTimer >= kCameraAngleHold) {
                    StopUpdatingCameraAngles = false;
                    cameraAngleUpdatingDelayTimer = 0.0f;
                }
            }
        } else if (aiChangeCallTimer >= aiChangeCallDelay) {
            // The choice rests on currentObstacle as the last step left it, because sensing comes
            // later. SectionChange also writes this timer, to bring the next choice forward or put
            // it off.
            UpdateVehicle(GetHighSpeedVehicle(currentObstacle.obstacleType));
            aiChangeCallTimer = 0.0f;
            canChangeShape = true;
        } else {
            aiChangeCallTimer += dt;
            canChangeShape = false;
        }

        // The event triggers of the first levels mark the tutorial's steps.
        bool eventShape = currentVehicleType == VehicleType::Human || currentVehicleType == VehicleType::Car ||
                          currentVehicleType == VehicleType::Boat || currentVehicleType == VehicleType::Helicopter;
        if (isPlayer && eventShape) {
            int level = AddOns::Prefs::CurrentLevelIndexPlaying();
            if (level >= 1 && level <= 3) EventSensing();
        }

        bool front = FrontSensing();
        // Runs even with an obstacle in front, so that CurrentDownObstacle is up to date once the
        // front one no longer counts.
        DownSensing();
        // True only for a boat passing between road-like sections. The rest of the step is then
        // left out, including movement, the fall-speed floor and the speed lines.
        if (SectionChange(front)) return;
        SpeedRamp(dt);
        DeployTimers(dt);

        bool deployed = true;
        switch (currentVehicleType) {
            case VehicleType::SpikesCar:
                deployed = isSpikeyCarInitialized;
                break;
            case VehicleType::Drill:
                deployed = isDrillInitialized;
                break;
            case VehicleType::Bulldozer:
                deployed = isBulldozerInitialized;
                break;
            case VehicleType::Glider:
                deployed = isGliderInitialized;
                break;
            default:
                break;
        }
        // Needs a section in front: on open ground these shapes drive on while their deploy timers
        // run.
        const bool deploying = front && IsDeployShape(currentVehicleType) && !deployed;
        // These cases skip PlaySnapping, so they reach a new speed through SpeedRamp instead of at
        // once.
        bool snapExempt = currentVehicleType == VehicleType::Human ||
                          (currentVehicleType == VehicleType::SpikesCar &&
                           CurrentFrontObstacle.obstacleType == ObstacleType::Balloon) ||
                          (currentVehicleType == VehicleType::SnowBike &&
                           (CurrentFrontObstacle.obstacleType == ObstacleType::Stairs ||
                            CurrentFrontObstacle.obstacleType == ObstacleType::Snow));
        // A shape still deploying stands still: the snap approach moves the body itself,
        // so it waits for the deployment too (the drill eases in from beyond its margin).
        if (front && !snapExempt && !deploying) PlaySnapping();
        // A snap lasts only while its stopping point is in front: once the racer is so close
        // that the front cast starts inside the marker (which a cast does not report), a
        // snap left standing would hold the racer there for good.
        if (!front) {
            _canSnap = false;
            _animationTimePosition = 0.0f;
        }

        // The truck waits only on the wrecks, because SmashedCarHandler ignores it until
        // isMonsterTruckInitialized is set. A human hit by a balloon is held too, and pushed back
        // for as long as isVehicleMovingBack stays set.
        bool hold = deploying ||
                    (currentVehicleType == VehicleType::MonsterTruck && !isMonsterTruckInitialized &&
                     currentObstacle.obstacleType == ObstacleType::SmashedVehiclesRoad) ||
                    (isHumanHitTheBalloon && currentVehicleType == VehicleType::Human);
        if (!hold)
            MoveVehicle();
        else if (isVehicleMovingBack)
            MoveVehicleBack();
    }

    if (!rb->isKinematic()) {
        // Only y is limited: a fall at -55 becomes -40, while x and z keep their values.
        Vector3 v = rb->velocity();
        if (v.y < kFallSpeedFloor) rb->SetVelocity({v.x, kFallSpeedFloor, v.z});
    }

    // The camera is required here because it holds the speed from which the lines show.
    if (isPlayer && uIManager && uIManager->canPlayParticles && speedLines && CameraController::inst) {
        if (_currentSpeed >= CameraController::inst->transitionMinspeed) {
            if (!speedLines->isPlaying()) speedLines->Play();
        } else {
            speedLines->Stop();
        }
    }
}

// [power-ups]

void VehicleController::PowerUpTimers(float dt) {
    GameplayPanelHandler* hud = uIManager ? uIManager->gameplayPanelHandler.Get() : nullptr;
    // Runs one power-up's clock: with 3 of 10 seconds left the fill shows 0.3. At zero it hides
    // the timer and has the HUD bring back the earlier shape, which for the sleigh too comes from
    // beforeHoverBoardVehicleIndex.
    auto countDown = [&](bool& selected, float& timer, float duration, Ref<Image>& fill, Ref<GameObject>& parent) {
        if (!selected) return;
        timer -= dt;
        if (timer > 0.0f) {
            if (fill) fill->SetFillAmount(duration > 0.0f ? timer / duration : 0.0f);
            return;
        }
        if (fill) fill->SetFillAmount(0.0f);
        if (parent) parent->SetActive(false);
        if (hud)
            hud->UpdateVehicle(hud->beforeHoverBoardVehicleIndex);
        else
            AddOns::Debugger::LogError("No race HUD to return from the power-up");
        // The timer is not refilled here. Whatever selects the power-up again must set it, or it
        // would end on its first step.
        selected = false;
    };
    // Named empty Refs for the case without a UI manager, since countDown takes non-const
    // references and a temporary would not bind to them.
    Ref<Image> noImage;
    Ref<GameObject> noParent;
    UIManager* ui = uIManager.Get();
    countDown(isHoverBoardSelected, hoverBoardTimer, hoverBoardDuration, ui ? ui->hoverBoardFillImage : noImage,
              ui ? ui->hoverBoardTimerParent : noParent);
    countDown(isSleighSelected, SleighTimer, SleighDuration, ui ? ui->sleighFillImage : noImage,
              ui ? ui->sleighTimerParent : noParent);
}

// [sensing]

bool VehicleController::FrontSensing() {
    // Stores a blocking section as soon as the cast meets it, but returns true only when its
    // stopping point is at most 1 unit ahead or already passed: with the point at z 50, from z 49
    // on. Other results leave the last stored section in place, so CurrentFrontObstacle counts as
    // in front only together with a true result.
    SphereCastPoint* point = CurrentSphereCastPoint();
    if (!point) return false;
    Vector3 origin = point->transform()->position();
    RaycastHit hit;
    if (!Physics::SphereCast(origin, currentVehicleStats.sphereCastRadius, Vector3::forward(), hit, kFrontCastLength,
                             frontLayerMask.value)) {
        spherePoint = origin + Vector3::forward() * kFrontCastLength;
        return false;
    }
    spherePoint = origin + Vector3::forward() * hit.distance;
    auto* detection = hit.collider->GetComponent<ObstacleDetection>();
    // Plain road is left to DownSensing, and without a stopping point the distance below cannot be
    // measured.
    if (!detection || !detection->stoppingPoint || IsPlainRoad(detection->obstacleType)) return false;
    CurrentFrontObstacle = ObstacleData(detection->obstacleType, detection->stoppingPoint);
    return detection->stoppingPoint->position().z - PlayerPointZ() <= kFrontGap;
}

void VehicleController::DownSensing() {
    if (!downRayCast) return;
    Collider* below =
        Physics::RaycastCollider(downRayCast->position(), Vector3::down(), kDownRayLength, groundLayerMask.value);
    // A miss, or ground without an ObstacleDetection, keeps the last section, so a short gap does
    // not count as a change.
    if (!below) return;
    if (auto* detection = below->GetComponent<ObstacleDetection>())
        CurrentDownObstacle = ObstacleData(detection->obstacleType, detection->stoppingPoint);
}

void VehicleController::EventSensing() {
    if (!eventRayCast) return;
    eventRayCast->SetPosition(transform()->position() + Vector3::up() * kEventRayHeight);
    Vector3 origin = eventRayCast->position();
    RaycastHit hit;
    // Collide makes the ray report triggers, which the test below requires.
    bool hitAny = Physics::Raycast(origin, Vector3::down(), hit, kEventRayLength, eventsLayerMask.value,
                                   QueryTriggerInteraction::Collide);
    if (hitAny && hit.collider->isTrigger()) {
        eventSpherePoint = hit.point;
        auto* found = hit.collider->GetComponent<EventObstacleDetection>();
        // Later steps over the same trigger end here, so it is taken up once.
        if (!found || eventObstacleDetection == found) return;
        // Switching off the trigger before this one keeps a racer that is set back from meeting it
        // again.
        if (previousEventObstacleDetection)
            if (auto* box = previousEventObstacleDetection->GetComponent<BoxCollider>()) box->SetEnabled(false);
        eventObstacleDetection = found;
        previousEventObstacleDetection = found;
        canSendEvent = true;
        return;
    }
    eventSpherePoint = origin + Vector3::down() * kEventMissDrop;
    // The first miss after a trigger raises obstacle_id; clearing canSendEvent stops further
    // misses from counting until a new trigger is found.
    if (isInitialized && canSendEvent) {
        ++obstacle_id;
        canSendEvent = false;
    }
}

// [section change and ramp]

bool VehicleController::SectionChange(bool front) {
    const ObstacleType was = currentObstacle.obstacleType;
    // A section in front outranks the ground, so the obstacle's speed applies before the racer
    // stands on it.
    const ObstacleData sensed = front ? CurrentFrontObstacle : CurrentDownObstacle;
    const ObstacleType next = sensed.obstacleType;
    // Only the types are compared: two sections of one type in a row count as one, and the
    // stopping point of the first stays recorded.
    if (next == was) return false;

    // Boats keep their speed from road to road (and onto the finish) and sit out that step.
    if (IsRoadLike(was) && IsRoadLike(next) &&
        (currentVehicleType == VehicleType::Boat || currentVehicleType == VehicleType::KayakBoat)) {
        // The records must move on here as well, or the next step would see the same change and
        // skip its movement again.
        previousObstacle = currentObstacle;
        currentObstacle = sensed;
        if (isPlayer) RecommendBestVehicle();
        return true;
    }

    previousObstacle = currentObstacle;
    currentObstacle = sensed;
    // The new ramp starts from the old target, even if the speed had not reached it yet.
    _previousSpeed = _targetSpeed;
    _targetSpeed = isPlayer ? GetSpeed(currentVehicleType, next) : TableSpeed(next);
    // A glider road fills the computer racer's timer, which makes a new choice due without the
    // remaining wait, unless the plank rule below takes half a second off again.
    if (isPlayer)
        RecommendBestVehicle();
    else if (next == ObstacleType::GliderRoad)
        aiChangeCallTimer = aiChangeCallDelay;

    if (!front) {
        if (!isPlayer) {
            // Planks: a computer racer thinks a little longer around them.
            if (previousObstacle.obstacleType == ObstacleType::WoodPlank) aiChangeCallTimer -= 0.5f;
            // The new section differs from the one just left, so at most one of the two half
            // seconds is taken off per change.
            if (next == ObstacleType::WoodPlank && currentVehicleType == VehicleType::Bicycle)
                aiChangeCallTimer -= 0.5f;
        }
        bool slowRamp = currentVehicleType == VehicleType::Car || currentVehicleType == VehicleType::SpikesCar;
        speedTime = slowRamp ? 0.7f : 0.35f;
        speedTimerT = 0.0f;
    }
    if (Animator* a = animator()) a->SetBool("isClimbingDone", false);
    return false;
}

// Blends linearly over speedTime seconds: from 4 to 10 with a speedTime of 0.35, the speed is 7
// after 0.175 s.
void VehicleController::SpeedRamp(float dt) {
    if (_currentSpeed == _targetSpeed) return;
    speedTimerT += dt / speedTime;
    _currentSpeed = _previousSpeed + (_targetSpeed - _previousSpeed) * Mathf::Clamp01(speedTimerT);
    if (speedTimerT >= 1.0f) {
        speedTimerT = 0.0f;
        // Set exactly, because the test at the top compares for equality and a rounding remainder
        // would start the ramp again.
        _currentSpeed = _targetSpeed;
    }
}

void VehicleController::DeployTimers(float dt) {
    // The timer holds the finished share of the duration: at 0.5 s, a step of 0.02 s adds 0.04.
    // Shapes not worn return at once, so at most one timer moves per step.
    auto deploy = [&](VehicleType shape, bool& deployed, float& timer, float duration) {
        if (currentVehicleType != shape || deployed) return;
        timer += dt / duration;
        if (timer >= 1.0f) {
            timer = 0.0f;
            deployed = true;
        }
    };
    deploy(VehicleType::Drill, isDrillInitialized, _drillInitializationTimer, drillInitializationDuration);
    deploy(VehicleType::Bulldozer, isBulldozerInitialized, _bulldozerInitializationTimer,
           bulldozerInitializationDuration);
    deploy(VehicleType::SpikesCar, isSpikeyCarInitialized, _spikeyCarInitializationTimer,
           spikeyCarInitializationDuration);
    deploy(VehicleType::Glider, isGliderInitialized, _gliderInitializationTimer, gliderInitializationDuration);
    deploy(VehicleType::MonsterTruck, isMonsterTruckInitialized, _monsterTruckInitializationTimer,
           monsterTruckInitializationDuration);
}

// [snapping and movement]

void VehicleController::PlaySnapping() {
    const float dt = Time::deltaTime();
    Transform* stop = CurrentFrontObstacle.stoppingPoint.Get();
    // Without a stopping point the gap is 0, which leads straight to the end of the approach
    // below.
    float gap = stop ? stop->position().z - PlayerPointZ() : 0.0f;
    // The bicycle and the drill ease up to their stopping point; the others take their
    // target speed as soon as they are within a unit of it.
    float margin = currentVehicleType == VehicleType::Bicycle ? 0.75f
                   : currentVehicleType == VehicleType::Drill ? 0.25f
                                                              : 1.0f;
    // FixedUpdate calls this with a gap of at most 1, so the default margin of 1 skips this
    // branch. The bicycle eases from 1 down to 0.75, the drill down to 0.25.
    if (gap > margin && stop) {
        _canSnap = true;
        if (_animationTimePosition < 1.0f) {
            // Time counts double, so one approach lasts half a second at most, even if the margin
            // is not reached.
            _animationTimePosition += 2.0f * dt;
            float left = isPlayer ? GetSpeed(currentVehicleType, previousObstacle.obstacleType)
                                  : TableSpeed(previousObstacle.obstacleType);
            float k = Mathf::Clamp01(stopCurve.Evaluate(_animationTimePosition));
            if (gap > 0.0f && rigidbody) {
                // The step is a share of the gap, so the pull weakens as the racer gets closer.
                // With both speeds at 5 and a 0.02 s step the share is 0.3: a gap of 0.5 shrinks
                // by 0.15.
                float step = (_currentSpeed + (left - _currentSpeed) * k) * 3.0f * dt;
                rigidbody->MovePosition(transform()->position() + Vector3::forward() * gap * step);
            }
            return;
        }
    }
    _animationTimePosition = 0.0f;
    _canSnap = false;
    // With both speeds equal, SpeedRamp has nothing left to do.
    _currentSpeed = _targetSpeed;
}

// The flying and hovering shapes return before the _canSnap test, so a snap does not hold them.
void VehicleController::MoveVehicle() {
    switch (currentVehicleType) {
        case VehicleType::Helicopter:
            HelicopterMovement();
            return;
        case VehicleType::Glider:
            // The glider's ramp always starts from 6 while it glides.
            _previousSpeed = 6.0f;
            GliderMovement();
            return;
        case VehicleType::HoverBoard:
            HoverBoardMovement();
            return;
        case VehicleType::Sleigh:
            SleighMovement();
            return;
        default:
            break;
    }
    // During a snap PlaySnapping has already moved the body in this step, and a second move would
    // compete with it.
    if (_canSnap || !rigidbody) return;
    // Clears what gravity and contacts have added, so on steps the human advances by the move
    // below alone.
    if (currentVehicleType == VehicleType::Human && (currentObstacle.obstacleType == ObstacleType::Stairs ||
                                                     currentObstacle.obstacleType == ObstacleType::Escalators))
        rigidbody->SetVelocity(Vector3::zero());
    rigidbody->MovePosition(transform()->position() + Vector3::forward() * _currentSpeed * Time::deltaTime());
}

// Runs only while normal movement is held. moveBackForce acts as a speed in units per second here,
// not as a physical force.
void VehicleController::MoveVehicleBack() {
    if (rigidbody)
        rigidbody->MovePosition(transform()->position() + Vector3::back() * moveBackForce * Time::deltaTime());
}

// Takes speeds, not distances, and applies the step time itself: 2 and 10 with a 0.02 s step move
// the body 0.04 up and 0.2 ahead.
void VehicleController::MoveBody(float vertical, float forward) {
    if (!rigidbody) return;
    const float dt = Time::deltaTime();
    rigidbody->MovePosition(transform()->position() + Vector3{0.0f, vertical * dt, forward * dt});
}
