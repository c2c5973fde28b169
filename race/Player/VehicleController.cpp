/*
 * Sets a racer up, puts it back on its start point, and supplies the speed, ground and collider
 * helpers used by the rest of the class. Awake builds two lists indexed by VehicleType value, and
 * Start then collects the managers, buttons and offered shapes. A race begins through
 * InitializeVehicle, which loads a shape directly, while the resets go through UpdateVehicle,
 * which ignores a shape already worn. Speeds are read from currentVehicleStats, so a shape's stats
 * must be loaded before its speed is asked for.
 */
#include "race/Player/VehicleController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Prefs.h"
#include "foundation/GameManager.h"
#include "race/Level/LevelGeneratorManager.h"
#include "race/Level/LevelManager.h"
#include "race/Player/AIManager.h"
#include "race/Player/VehicleAnimationController.h"
#include "race/SO/Vehicle.h"
#include "race/SO/VehicleData.h"
#include "race/UI/GameplayPanelHandler.h"
#include "race/UI/RaceSceneView.h"
#include "race/UI/UIManager.h"

Ref<VehicleController> VehicleController::PlayerController;

namespace {
// Progress markers sit at this x on the bar before the race.
constexpr float kProgressBarStart = -220.0f;

// Moves the marker along the bar only; its height is kept.
void MoveIconToStart(RectTransform* icon) {
    if (!icon) return;
    Vector2 p = icon->anchoredPosition();
    icon->SetAnchoredPosition({kProgressBarStart, p.y});
}
}  // namespace

// These names must match the strings given to Invoke and CancelInvoke in Start and UpdateVehicle,
// or the delayed calls find nothing to run.
VehicleController::VehicleController() {
    RegisterInvokable("SwitchOffBallCollider", [this] { SwitchOffBallCollider(); });
    RegisterInvokable("AssignFlagsAndNames", [this] { AssignFlagsAndNames(); });
}

// [lifecycle]

void VehicleController::Awake() {
    // The place among the siblings later picks the entry in aiStartingPoint, so reordering the
    // racers in the scene changes where they start.
    _aiIndex = transform()->GetSiblingIndex();
    // Set here because Start already checks it.
    if (isPlayer) PlayerController = this;
    RaceSceneView::Register();
    uIManager = UIManager::Instance;
    levelManager = LevelManager::instance;
    _sphereCastPoints.clear();
    _artColliders.clear();
    // A missing art still adds a null entry, which keeps each index equal to its VehicleType
    // value. The search includes inactive children, since the art of shapes not worn is switched
    // off.
    for (const Ref<GameObject>& art : vehicleArts) {
        _sphereCastPoints.push_back(art ? art->GetComponentInChildren<SphereCastPoint>(true) : nullptr);
        _artColliders.push_back(art ? art->GetComponentInChildren<Collider>(true) : nullptr);
    }
}

void VehicleController::Start() {
    if (!PlayerController) AddOns::Debugger::LogError("Player Controller wasn't found");
    if (vehicleAnimationController && vehicleAnimationController->VehicleRig.size() > 4) {
        const Ref<GameObject>& heli = vehicleAnimationController->VehicleRig[4];
        if (heli) _heliTransform = heli->transform();
    }
    // Only the type is set here; art, stats and body wait for a later call. Until the type
    // changes, UpdateVehicle(Car) would return without loading them.
    currentVehicleType = VehicleType::Car;
    EventSensing();
    gameManager = GameManager::Instance;
    if (uIManager && uIManager->gameplayPanelHandler)
        selectionButtons = uIManager->gameplayPanelHandler->selectionButtons;
    // OfferedIndex and RecommendBestVehicle work on this copy. It must be filled before the glider
    // search below.
    if (LevelGeneratorManager::instance) availableVehicles = LevelGeneratorManager::instance->availableVehicles;
    _isGliderAvailable =
        std::find(availableVehicles.begin(), availableVehicles.end(), VehicleType::Glider) != availableVehicles.end();
    AssignAIDifficultyValues();
    Invoke("AssignFlagsAndNames", 0.1f);
    // Started after AssignAIDifficultyValues, whose delay it replaces once the race is in play.
    if (!isPlayer && aiDifficultyType == AiDifficultyType::Modular && AddOns::Prefs::ABTest_AI_Difficulty())
        StartCoroutine(ChasePlayer());
}

void VehicleController::LateUpdate() {
    // The pitch is kept between 320 (nose up) and 55 (nose down) degrees.
    Transform* t = transform();
    // Angles run from 0 to 360, so nose up reads as just under 360. A pitch of 300 is set to 320,
    // 70 is set to 55, and 340 stays. A correction also clears yaw and roll.
    float x = t->localRotation().eulerAngleX();
    if (x > 270.0f && x < 320.0f) {
        t->SetLocalEulerAngles({320.0f, 0.0f, 0.0f});
        x = t->localRotation().eulerAngleX();
    }
    if (x > 55.0f && x < 270.0f) t->SetLocalEulerAngles({55.0f, 0.0f, 0.0f});
}

// [start and resets]

void VehicleController::InitializeVehicle(VehicleType type) {
    // Bypasses UpdateVehicle, so the stats load even if the type is unchanged, but no event is
    // raised and no other art is switched off.
    currentVehicleType = type;
    // All three are equal, so the ramp has no difference to cover at the start.
    _targetSpeed = _currentSpeed = _previousSpeed = 12.0f;
    InitializeVehicleStat();
    isInitialized = true;
}

void VehicleController::PlaceAtStart() {
    LevelManager* lm = LevelManager::instance.Get();
    if (!lm) return;
    Transform* start = nullptr;
    if (isPlayer)
        start = lm->playerStartingPoint.Get();
    else if (_aiIndex >= 0 && _aiIndex < static_cast<int>(lm->aiStartingPoint.size()))
        start = lm->aiStartingPoint[static_cast<size_t>(_aiIndex)].Get();
    // Also reached when a computer racer's index lies beyond the list; the racer then stays where
    // it is.
    if (!start) {
        AddOns::Debugger::LogError("No starting point for racer " + GetName());
        return;
    }
    transform()->SetPositionAndRotation(start->position(), Quaternion::identity());
}

void VehicleController::ResetPlayer() {
    if (Animator* a = animator()) a->SetBool("isClimbingDone", false);
    if (uIManager && uIManager->gameplayPanelHandler) {
        GameplayPanelHandler& hud = *uIManager->gameplayPanelHandler;
        MoveIconToStart(hud.playerCharacterIcon.Get());
        // The shorter list sets the count, so neither is read past its end.
        size_t racers = std::min(AIManager::AiControllers.size(), hud.aiCharacterIcons.size());
        for (size_t i = 0; i < racers; ++i)
            MoveIconToStart(hud.aiCharacterIcons[i].Get());
    }
    PlaceAtStart();
    // Only computer racers turn human here; the player keeps the current shape.
    if (!isPlayer) UpdateVehicle(VehicleType::Human);
    // Must follow the shape change, because both speeds come from the stats it loads. A racer with
    // some speed left keeps it.
    if (_currentSpeed == 0.0f && currentVehicleType == VehicleType::Human)
        _currentSpeed = isPlayer ? GetSpeed(VehicleType::Human, ObstacleType::Road) : TableSpeed(ObstacleType::Road);
    isInitialized = false;
}

// Unlike ResetPlayer, this turns the player human too, leaves the progress markers alone and does
// not clear isInitialized.
void VehicleController::FallbackResetPlayer() {
    if (Animator* a = animator()) a->SetBool("isClimbingDone", false);
    PlaceAtStart();
    UpdateVehicle(VehicleType::Human);
    if (_currentSpeed == 0.0f && currentVehicleType == VehicleType::Human)
        _currentSpeed = isPlayer ? GetSpeed(VehicleType::Human, ObstacleType::Road) : TableSpeed(ObstacleType::Road);
}

// [speeds and sensing helpers]

float VehicleController::TableSpeed(ObstacleType section) const {
    return currentVehicleStats.SpeedOn(section);
}

// The vehicle selects only the saved level, while the base speed comes from the current stats, so
// pass the current shape. A base of 20 gives 20 at levels 0 and 1, 20.8 at level 2 and 24.4 at
// level 11.
float VehicleController::GetSpeed(VehicleType vehicle, ObstacleType section) const {
    float s = TableSpeed(section);
    if (s == 0.0f) return 0.0f;
    // A saved level outside 0..11 can only come from a damaged store; it must not turn
    // into a racer many times faster (or slower) than any upgrade allows.
    int level = std::clamp(Vehicle::SavedLevel(vehicle), 0, Vehicle::kMaxUpgradeLevel);
    if (level == 1) return s;
    return s + s * (static_cast<float>(level) * 0.02f);
}

bool VehicleController::CheckIsGrounded(float distance, Transform* origin) {
    if (!origin) return isGrounded = false;
    RaycastHit hit;
    bool hitAny = Physics::Raycast(origin->position(), Vector3::down(), hit, Mathf::Infinity,
                                   frontLayerMask.value | groundLayerMask.value);
    // The ray has no length limit, and the distance is compared afterwards. A hit at exactly the
    // given distance does not count as grounded.
    isGrounded = hitAny && hit.distance < distance;
    return isGrounded;
}

SphereCastPoint* VehicleController::CurrentSphereCastPoint() const {
    int i = static_cast<int>(currentVehicleType);
    if (i < 0 || i >= static_cast<int>(_sphereCastPoints.size())) return nullptr;
    return _sphereCastPoints[static_cast<size_t>(i)].Get();
}

// Measures progress from the shape's own marker, or from the racer's position when the art has
// none.
float VehicleController::PlayerPointZ() const {
    SphereCastPoint* p = CurrentSphereCastPoint();
    if (p && p->playerPoint) return p->playerPoint->position().z;
    return transform()->position().z;
}

Collider* VehicleController::ArtCollider(VehicleType type) const {
    int i = static_cast<int>(type);
    if (i < 0 || i >= static_cast<int>(_artColliders.size())) return nullptr;
    return _artColliders[static_cast<size_t>(i)].Get();
}

// A scale of 0 shrinks the old shape's collider away and 1 restores it. The whole transform is
// scaled, so children of the collider object shrink with it.
void VehicleController::SetArtColliderScale(VehicleType type, float scale) {
    if (Collider* c = ArtCollider(type)) c->transform()->SetLocalScale(Vector3::one() * scale);
}

// Can be null, so callers test the result before use.
Animator* VehicleController::animator() const {
    if (!vehicleAnimationController) return nullptr;
    return vehicleAnimationController->animationController.Get();
}

// [name plates]

void VehicleController::AssignFlagsAndNames() {
    // Runs a moment after Start through Invoke. A racer without a name plate is skipped.
    if (!playerNameText) return;
    // A name is shown as it was typed: no markup in it is read.
    playerNameText->richText = false;
    playerNameText->SetText(isPlayer ? AddOns::Prefs::PlayerName() : UIManager::RandomPlayerName());
}

void VehicleController::UpdatePlayerName() {
    // A computer racer keeps its random name; the call is logged and dropped.
    if (!isPlayer) {
        AddOns::Debugger::LogError("Trying to assign Player name to AI ");
        return;
    }
    if (!playerNameText) return;
    // Set here as well, since this can run before the delayed AssignFlagsAndNames.
    playerNameText->richText = false;
    playerNameText->SetText(AddOns::Prefs::PlayerName());
}
