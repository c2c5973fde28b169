// The racer's shape change, the player's recommendation with its tutorial hand, and the
// computer racers' choice, difficulty intervals and chase rule.

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/tween/Tween.h"
#include "foundation/AddOns/Prefs.h"
#include "foundation/GameManager.h"
#include "foundation/HapticsManager.h"
#include "foundation/SoundEffects/SoundManager.h"
#include "race/Level/LevelGeneratorManager.h"
#include "race/Level/LevelManager.h"
#include "race/Player/AIManager.h"
#include "race/Player/VehicleAnimationController.h"
#include "race/Player/VehicleController.h"
#include "race/SO/VehicleData.h"
#include "race/UI/UIManager.h"

namespace {
// The button index that is no button: it hides every hand.
constexpr int kNoButton = 5;
// The ball collider covers the shape change for this long.
constexpr float kBallColliderTime = 1.6f;
// The hand waits this many seconds, so a player who picks the recommended shape sooner never sees
// it.
constexpr float kTutorialHandDelay = 2.5f;

// SetupRigidBody turns gravity off for these four shapes. The submarine is not among them and
// keeps gravity.
bool FliesOrHovers(VehicleType v) {
    return v == VehicleType::Helicopter || v == VehicleType::Glider || v == VehicleType::HoverBoard ||
           v == VehicleType::Sleigh;
}
}  // namespace

// [shape change]

void VehicleController::UpdateVehicle(VehicleType type) {
    // Changing to the shape already worn does nothing: no event, no new stats, no timer reset.
    // Callers that need the stats loaded regardless go through InitializeVehicleStat.
    if (type == currentVehicleType) return;
    const VehicleType old = currentVehicleType;
    _spikeyCarInitializationTimer = 0.0f;
    _drillInitializationTimer = 0.0f;
    _bulldozerInitializationTimer = 0.0f;
    if (ballCollider) ballCollider->SetEnabled(true);
    if (Animator* a = animator()) {
        a->ResetTrigger("Climb");
        a->SetBool("isClimbingDone", false);
        a->SetBool("isHumanHitWithBalloon", false);
    }
    isHumanHitTheBalloon = false;
    isVehicleMovingBack = false;
    if (vehicleAnimationController)
        vehicleAnimationController->ChangeVehicle(static_cast<int>(old), static_cast<int>(type));
    // Drops the call left by an earlier change. With changes at 0 s and 1 s, the first call would
    // otherwise switch the ball off at 1.6 s instead of 2.6 s.
    CancelInvoke("SwitchOffBallCollider");
    Invoke("SwitchOffBallCollider", kBallColliderTime);

    auto show = [](const Ref<GameObject>& effect, bool on) {
        if (effect) effect->SetActive(on);
    };
    // Only the new shape's deploy flag is cleared; the flags of the other shapes keep their
    // values.
    switch (type) {
        case VehicleType::Glider:
            isGliderInitialized = false;
            break;
        case VehicleType::Drill:
            isDrillInitialized = false;
            break;
        case VehicleType::Bulldozer:
            isBulldozerInitialized = false;
            break;
        case VehicleType::SpikesCar:
            isSpikeyCarInitialized = false;
            break;
        case VehicleType::MonsterTruck:
            isMonsterTruckInitialized = false;
            break;
        default:
            break;
    }
    if (isPlayer) {
        // This setting gates only switching a particle on. Switching off happens regardless, so no
        // effect outlives its shape.
        bool particles = uIManager && uIManager->canPlayParticles;
        if (type == VehicleType::HoverBoard || type == VehicleType::Sleigh) {
            bool hover = type == VehicleType::HoverBoard;
            if (particles) show(hover ? hoverBoardParticle : sleighParticle, true);
            StopCoroutine(_tutorialCoroutine);
            HideTutorialHands();
            show(hover ? sleighParticle : hoverBoardParticle, false);
        } else {
            show(hoverBoardParticle, false);
            show(sleighParticle, false);
        }
    }

    // A null name means the old shape has no moving flag, and the conversion animation is then not
    // played either.
    if (const char* moving = VehicleAnimationController::MovingBoolOf(old)) {
        if (Animator* a = animator()) {
            a->SetBool(moving, false);
            a->Play("VehicleConversion", 1, 0.0f);
        }
    }
    int oldIndex = static_cast<int>(old);
    if (oldIndex >= 0 && oldIndex < static_cast<int>(vehicleArts.size()) && vehicleArts[static_cast<size_t>(oldIndex)])
        vehicleArts[static_cast<size_t>(oldIndex)]->SetActive(false);
    SetArtColliderScale(old, 0.0f);

    // Both records must be taken before currentVehicleType is overwritten. Listeners of the event
    // already see the new type, but currentVehicleStats still holds the old shape's numbers until
    // InitializeVehicleStat runs below.
    _previousVehicleType = old;
    previousObstacleWhenVehicleChanged = currentObstacle;
    currentVehicleType = type;
    UpdateVehicleEvent.Invoke();

    // The new collider starts at zero, and InitializeVehicleStat brings it to full size once the
    // art is active.
    SetArtColliderScale(type, 0.0f);
    InitializeVehicleStat();

    // The ramp starts from the old target, so this line must come before the new target is set.
    // The new target in turn needs the stats just loaded. With an old target of 12 and a table
    // speed of 20 at upgrade level 5, the player goes from 12 to 22, a computer racer from 12 to
    // 20.
    _previousSpeed = _targetSpeed;
    if (isPlayer) {
        _targetSpeed = GetSpeed(type, currentObstacle.obstacleType);
        // Stops any hand still waiting for the old shape. RecommendBestVehicle may then replace
        // this run with one for a real button.
        RestartTutorialHand(kNoButton);
        RecommendBestVehicle();
    } else {
        _targetSpeed = TableSpeed(currentObstacle.obstacleType);
    }
    _canSnap = false;
    bool slowRamp = type == VehicleType::Car || type == VehicleType::SpikesCar;
    // The two cars get twice the ramp time of the other shapes, and the timer restarts so that the
    // full time applies.
    speedTime = slowRamp ? 4.0f : 2.0f;
    speedTimerT = 0.0f;

    if (isPlayer) {
        // Puts the player back on the start point's x, keeping height and progress.
        if (LevelManager* lm = LevelManager::instance.Get(); lm && lm->playerStartingPoint) {
            Vector3 p = transform()->position();
            p.x = lm->playerStartingPoint->position().x;
            transform()->SetPosition(p);
        }
        SoundManager::StopSound(SoundType::FireFighting);
        SoundManager::StopSound(SoundType::SmashCar);
        StopUpdatingCameraAngles = true;
        cameraAngleUpdatingDelayTimer = 0.0f;
    }
}

// Works on currentVehicleType, so the caller sets that first. The stats must be loaded before
// SetupRigidBody, which reads the mass from them.
void VehicleController::InitializeVehicleStat() {
    const VehicleData& vehicles = VehicleData::Live();
    if (isPlayer) {
        if (SoundManager::Instance) SoundManager::Instance->ShiftingToVehicle(currentVehicleType);
        HapticsManager::PlayHaptics(HapticsType::Short, 35);
        currentVehicleStats = vehicles.GetCurrentVehicleStats(currentVehicleType);
    } else {
        // Computer racers read their own stats, so tuning the player's numbers and tuning theirs
        // are separate.
        currentVehicleStats = vehicles.GetCurrentVehicleStatsForAI(currentVehicleType);
    }
    int i = static_cast<int>(currentVehicleType);
    if (i >= 0 && i < static_cast<int>(vehicleArts.size()) && vehicleArts[static_cast<size_t>(i)])
        vehicleArts[static_cast<size_t>(i)]->SetActive(true);
    SetArtColliderScale(currentVehicleType, 1.0f);
    SetupRigidBody();
}

// Without a rigidbody nothing is done, and the rotation is not straightened either.
void VehicleController::SetupRigidBody() {
    Rigidbody* rb = rigidbody.Get();
    if (!rb) return;
    using RC = RigidbodyConstraints;
    switch (currentVehicleType) {
        case VehicleType::Human:
        case VehicleType::Submarine:
        case VehicleType::Helicopter:
        case VehicleType::Glider:
        case VehicleType::HoverBoard:
        case VehicleType::Sleigh:
            rb->SetConstraints(RC::FreezePositionX | RC::FreezeRotation);
            break;
        // The roller sets no constraints and keeps those of the shape before it.
        case VehicleType::Roller:
            break;
        default:
            // These shapes may still pitch around x, within the range that LateUpdate allows.
            rb->SetConstraints(RC::FreezePositionX | RC::FreezeRotationY | RC::FreezeRotationZ);
            break;
    }
    if (isPlayer) {
        // Other tweens of the racer (an obstacle's push-back) go on.
        _rotationTween.Kill();
        // The old tween is killed first, or two tweens would turn the same transform during quick
        // changes. The player straightens over half a second, a computer racer at once.
        _rotationTween = Tweens::Rotate(transform(), Vector3::zero(), 0.5f);
    } else {
        transform()->SetRotation(Quaternion::identity());
    }
    rb->SetMass(static_cast<float>(currentVehicleStats.mass));
    rb->SetUseGravity(!FliesOrHovers(currentVehicleType));
    // Drops the vertical speed so that a fall or climb does not carry into the new shape: (0, -9,
    // 14) becomes (0, 0, 14). A kinematic body is left alone, since its motion does not come from
    // velocity.
    if (!rb->isKinematic()) {
        Vector3 v = rb->velocity();
        rb->SetVelocity({v.x, 0.0f, v.z});
    }
}

void VehicleController::SwitchOffBallCollider() {
    if (ballCollider) ballCollider->SetEnabled(false);
}

// [recommendation]

int VehicleController::OfferedIndex(VehicleType type) const {
    // The position in availableVehicles doubles as the index into selectionButtons, so both lists
    // must keep the same order. With Car, Helicopter and Human offered, Helicopter gives 1 and
    // Glider gives kNoButton.
    auto it = std::find(availableVehicles.begin(), availableVehicles.end(), type);
    return it == availableVehicles.end() ? kNoButton : static_cast<int>(it - availableVehicles.begin());
}

// Hides only what is shown now. A waiting SetupTutorialHand could still show a hand later, so
// callers stop that coroutine as well.
void VehicleController::HideTutorialHands() {
    for (const SelectionButton& b : selectionButtons)
        if (b.tutorialHand && b.tutorialHand->activeSelf()) b.tutorialHand->SetActive(false);
}

// Keeps a single hand coroutine alive. Two waiting ones would each set every hand after their
// delay, and the last to wake would win.
void VehicleController::RestartTutorialHand(int buttonIndex) {
    StopCoroutine(_tutorialCoroutine);
    _tutorialCoroutine = StartCoroutine(SetupTutorialHand(buttonIndex));
}

// Stores the choice in _recommendedVehicle and starts the delayed hand. The early returns for
// power-ups and gliding leave the stored choice as it was.
void VehicleController::RecommendBestVehicle() {
    if (uIManager && (uIManager->itemUsed == "Hoverboard" || uIManager->itemUsed == "Sleigh")) {
        StopCoroutine(_tutorialCoroutine);
        HideTutorialHands();
        return;
    }
    // A glider with 15 or more units of free air below gets no advice until it comes lower. The
    // check also writes isGrounded, and a missing downRayCast counts as being in the air.
    if (_isGliderAvailable && currentVehicleType == VehicleType::Glider && !CheckIsGrounded(15.0f, downRayCast.Get())) {
        HideTutorialHands();
        StopCoroutine(_tutorialCoroutine);
        return;
    }
    const ObstacleType section = currentObstacle.obstacleType;
    if (section == ObstacleType::RockClimbingWall || section == ObstacleType::Stairs) {
        // Climbing: the human or the helicopter, whichever comes later in the list.
        for (size_t i = 0; i < availableVehicles.size(); ++i) {
            VehicleType v = availableVehicles[i];
            if (v != VehicleType::Human && v != VehicleType::Helicopter) continue;
            // There is no break, so a later match stops the hand of an earlier one. With Human at
            // 0 and Helicopter at 3, the hand for 3 remains. If neither is offered, the old
            // recommendation stays.
            _recommendedVehicle = v;
            RestartTutorialHand(static_cast<int>(i));
        }
        return;
    }
    const VehicleData& vehicles = VehicleData::Live();
    float best = 0.0f;
    for (VehicleType v : availableVehicles) {
        // Shapes are ranked by the computer racers' stats, without the player's upgrades. The
        // strict comparison keeps the earlier shape on a tie: speeds 8, 14, 14 pick the second.
        float s = vehicles.GetCurrentVehicleStatsForAI(v).SpeedOn(section);
        // A member, not a local: after the loop it holds the last offered shape's speed, and with
        // an empty list the value from an earlier call.
        speed = s;
        if (s > best) {
            best = s;
            _recommendedVehicle = v;
        }
    }
    auto recommend = [&](VehicleType v) {
        _recommendedVehicle = v;
        RestartTutorialHand(OfferedIndex(v));
    };
    // best starts at 0 and only rises, so a nonzero value means the loop set _recommendedVehicle.
    // The branches after it cover sections where no offered shape has a speed above 0.
    if (best != 0.0f) {
        RestartTutorialHand(OfferedIndex(_recommendedVehicle));
    } else if (speed != 0.0f) {
        // Nothing to point at.
    } else if (section == ObstacleType::SmashedVehiclesRoad && OfferedIndex(VehicleType::MonsterTruck) != kNoButton) {
        recommend(VehicleType::MonsterTruck);
    } else if (OfferedIndex(VehicleType::Helicopter) != kNoButton) {
        recommend(VehicleType::Helicopter);
    }
}

Coroutine VehicleController::SetupTutorialHand(int buttonIndex) {
    for (size_t i = 0; i < selectionButtons.size(); ++i) {
        const Ref<GameObject>& hand = selectionButtons[i].tutorialHand;
        if (!hand) continue;
        // Other hands go at once. A wanted hand that is already up stays up through the delay
        // instead of blinking.
        if (static_cast<int>(i) != buttonIndex)
            hand->SetActive(false);
        else if (hand->activeSelf())
            co_yield nullptr;
    }
    co_await WaitForSeconds(kTutorialHandDelay);
    // Tested after the wait, so a shape change or a new section during the delay counts. A hand is
    // dropped if the player already wears the recommended shape or no obstacle is sensed ahead or
    // below.
    if (currentVehicleType == VehicleType::HoverBoard || currentVehicleType == VehicleType::Sleigh ||
        currentVehicleType == _recommendedVehicle ||
        (CurrentFrontObstacle.obstacleType == ObstacleType::None &&
         CurrentDownObstacle.obstacleType == ObstacleType::None))
        buttonIndex = kNoButton;
    for (size_t i = 0; i < selectionButtons.size(); ++i)
        if (const Ref<GameObject>& hand = selectionButtons[i].tutorialHand)
            hand->SetActive(static_cast<int>(i) == buttonIndex);
}

// [computer racers]

VehicleType VehicleController::GetHighSpeedVehicle(ObstacleType section) const {
    // The generator's list comes first; the racer's own copy serves only when there is no
    // generator.
    const std::vector<VehicleType>& offered =
        LevelGeneratorManager::instance ? LevelGeneratorManager::instance->availableVehicles : availableVehicles;
    if (offered.empty()) return currentVehicleType;
    const VehicleData& vehicles = VehicleData::Live();
    VehicleType result = offered.front();
    float best = 0.0f;
    for (VehicleType v : offered) {
        float s = vehicles.GetCurrentVehicleStatsForAI(v).SpeedOn(section);
        if (s > best) {
            result = v;
            best = s;
        }
    }
    return result;
}

void VehicleController::ChangeVehicleBasedOnObstacle(ObstacleType section) {
    UpdateVehicle(GetHighSpeedVehicle(section));
}

// Draws one random delay from the range for the difficulty. Without an AIManager the delay keeps
// its present value.
void VehicleController::AssignAIDifficultyValues() {
    AIManager* manager = AIManager::instance.Get();
    if (!manager) return;
    bool harder = AddOns::Prefs::ABTest_AI_Difficulty();
    switch (aiDifficultyType) {
        case AiDifficultyType::Perfect:
        case AiDifficultyType::Modular:
            aiChangeCallDelay = (harder ? manager->iCompetitiveValue : manager->competitiveValue).Random();
            return;
        case AiDifficultyType::Dumb:
            aiChangeCallDelay = (harder ? manager->iDumbValue : manager->dumbValue).Random();
            return;
    }
    // Reached only by a difficulty without a case above, since each case returns.
    throw ArgumentOutOfRangeException("aiDifficultyType");
}

// Runs without end and overwrites the delay drawn by AssignAIDifficultyValues. It draws again
// every 5 seconds in play and checks every 3 seconds otherwise.
Coroutine VehicleController::ChasePlayer() {
    while (true) {
        LevelManager* lm = LevelManager::instance.Get();
        if (!lm || lm->currentLevelState != LevelState::InPlay) {
            co_await WaitForSeconds(3.0f);
            continue;
        }
        VehicleController* player = PlayerController.Get();
        // A missing player or an equal z counts as behind, which gives the short delay.
        bool ahead = player && transform()->position().z > player->transform()->position().z;
        // Slow to re-choose while leading, quick while behind.
        aiChangeCallDelay = ahead ? Random::Range(3.0f, 6.0f) : Random::Range(0.5f, 2.0f);
        co_await WaitForSeconds(5.0f);
    }
}
