#pragma once
// The player's racer and each computer racer. Senses the section below and ahead every
// fixed step, ramps towards its shape's speed for that section, snaps to the stopping
// point of a section its shape cannot pass, and moves along world +z. Shape changes and
// the computer racers' choice live in VehicleController.Switching.cpp, the flying,
// gliding, hovering and sleigh movements in VehicleController.FlyingAndHovering.cpp.

#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "foundation/VehicleType.h"
#include "race/Player/AiDifficultyType.h"
#include "race/Player/AiType.h"
#include "race/Player/MaterialType.h"
#include "race/SO/EventObstacleDetection.h"
#include "race/SO/ObstacleData.h"
#include "race/SO/SphereCastPoint.h"
#include "race/SO/VehicleStats.h"
#include "race/UI/SelectionButton.h"

class Animator;
class GameManager;
class LevelManager;
class UIManager;
class VehicleAnimationController;

class VehicleController : public Behaviour {
public:
    static Ref<VehicleController> PlayerController;

    VehicleController();

    // [setup] scene settings and state, in the order the racer keeps them
    bool isPlayer = false;
    int _aiIndex = 0;
    AiType aiType = AiType::Competitive;
    AiDifficultyType aiDifficultyType = AiDifficultyType::Perfect;
    float aiChangeCallTimer = 0.0f;
    float aiChangeCallDelay = 5.0f;
    Ref<Collider> ballCollider;
    std::vector<Ref<GameObject>> vehicleArts;  // one per VehicleType, by value
    Ref<Rigidbody> rigidbody;
    Ref<VehicleAnimationController> vehicleAnimationController;
    bool isInitialized = false;
    VehicleType currentVehicleType = VehicleType::Human;
    VehicleStats currentVehicleStats;
    Ref<Transform> downRayCast;
    Ref<Transform> eventRayCast;
    LayerMask frontLayerMask;
    LayerMask groundLayerMask;
    LayerMask eventsLayerMask;
    AnimationCurve stopCurve;
    bool isRotationChanging = false;
    bool _canSnap = false;
    float _animationTimePosition = 0.0f;
    bool _forwardcheck = false;
    bool _downCheck = false;
    float _currentSpeed = 0.0f;
    float _previousSpeed = 0.0f;
    float _targetSpeed = 0.0f;
    float speedTime = 0.3f;
    float speedTimerT = 0.0f;
    ObstacleData currentObstacle;
    ObstacleData previousObstacle;
    ObstacleData CurrentFrontObstacle;
    ObstacleData CurrentDownObstacle;
    float drillInitializationDuration = 1.0f;
    bool isDrillInitialized = false;
    float _drillInitializationTimer = 0.0f;
    float spikeyCarInitializationDuration = 1.0f;
    bool isSpikeyCarInitialized = false;
    float _spikeyCarInitializationTimer = 0.0f;
    float bulldozerInitializationDuration = 1.0f;
    bool isBulldozerInitialized = false;
    float _bulldozerInitializationTimer = 0.0f;
    float monsterTruckInitializationDuration = 1.0f;
    bool isMonsterTruckInitialized = false;
    float _monsterTruckInitializationTimer = 0.0f;
    LayerMask helicopterLayerMask;
    float _heliRotationTimer = 0.5f;
    float _stopHeliRotationT = 0.0f;
    float gliderInitializationDuration = 1.0f;
    bool isGliderInitialized = false;
    float _gliderInitializationTimer = 0.0f;
    bool isHumanHitTheBalloon = false;
    bool isVehicleMovingBack = false;
    Ref<Text> playerNameText;
    Ref<Transform> _heliTransform;
    // Raised after each shape change.
    using VehicleUpdated = Event<>;
    VehicleUpdated UpdateVehicleEvent;
    float hoverBoardDuration = 15.0f;
    float SleighDuration = 20.0f;
    float hoverBoardTimer = 0.0f;
    float SleighTimer = 0.0f;
    bool isHoverBoardSelected = false;
    bool isSleighSelected = false;
    float moveBackForce = 4.0f;
    Ref<EventObstacleDetection> eventObstacleDetection;
    Ref<EventObstacleDetection> previousEventObstacleDetection;
    std::vector<Ref<SkinnedMeshRenderer>> skinnedMeshRenderers;
    // The racer's colour; the four racers wear the four colours, one each.
    MaterialType currentMaterialType = MaterialType::Yellow;
    Ref<GameObject> sleighParticle;
    Ref<GameObject> hoverBoardParticle;
    Ref<GameObject> worldCanvas;
    Ref<ParticleSystem> speedLines;
    Ref<UIManager> uIManager;
    Ref<GameManager> gameManager;
    Ref<LevelManager> levelManager;
    float speed = 0.0f;
    CoroutineHandle _tutorialCoroutine;
    std::vector<SelectionButton> selectionButtons;
    std::vector<VehicleType> availableVehicles;
    bool _isGliderAvailable = false;
    VehicleType _recommendedVehicle = VehicleType::Human;
    Vector3 spherePoint;
    Vector3 eventSpherePoint;
    bool canSendEvent = false;
    int obstacle_id = 0;
    // Kept for other code and the editor; the racer's own rules do not read them.
    VehicleType _previousVehicleType = VehicleType::Human;
    ObstacleData previousObstacleWhenVehicleChanged;
    bool isGrounded = true;
    bool isClimb = false;
    Ref<Image> flagImage;
    bool canChangeShape = false;
    bool StopUpdatingCameraAngles = false;
    float cameraAngleUpdatingDelayTimer = 0.0f;
    bool check = false;
    bool _upCheck = false;
    Vector3 pos{1.0f, 1.0f, 1.0f};
    Ref<Transform> bulldozerFrontHolder;
    Ref<Transform> bulldozerUpPoint;
    Ref<Transform> bulldozerDownPoint;
    float zoomOutSpeed = 1.75f;
    float zoomInSpeed = 6.0f;
    Vector3 lastPosition;

    // [physics step and resets]
    // Starts racing in a shape at speed 12.
    void InitializeVehicle(VehicleType type);
    // Back to the start point for a replay, not racing.
    void ResetPlayer();
    // Back to the start point as the human after a fall; races on.
    void FallbackResetPlayer();
    // The current shape's table speed on the section; the vehicle's saved upgrade level L
    // scales it by 1 + 0.02 L (level 1 and a speed of 0 stay as they are).
    float GetSpeed(VehicleType vehicle, ObstacleType section) const;
    // Whether the front or ground layers lie within distance straight below origin.
    bool CheckIsGrounded(float distance, Transform* origin);

    // [shape change and choice]
    void UpdateVehicle(VehicleType type);
    void InitializeVehicleStat();
    void SetupRigidBody();
    void SwitchOffBallCollider();
    void RecommendBestVehicle();
    Coroutine SetupTutorialHand(int buttonIndex);
    // The fastest offered shape on the section for the computer racers; the earlier on
    // equal speeds, the first when none is above 0, the current one when none is offered.
    VehicleType GetHighSpeedVehicle(ObstacleType section) const;
    void ChangeVehicleBasedOnObstacle(ObstacleType section);
    void AssignAIDifficultyValues();
    Coroutine ChasePlayer();
    void AssignFlagsAndNames();
    void UpdatePlayerName();

    // [special movements]
    void HelicopterMovement();
    void GliderMovement();
    void HoverBoardMovement();
    void SleighMovement();
    Coroutine TiltHelicopter(Transform* rig, Vector3 targetEuler);

    // [colours] VehicleController.Colours.cpp
    // The player takes the colour; the computer racer that wore it takes the player's old one.
    void ChangeMaterial(MaterialType materialType);
    void ChangeAiMaterialAndSprite(MaterialType playerPreviousMaterial, MaterialType playerCurrentMaterial);
    // The first computer racer wearing the colour (null, logged, when none does).
    static VehicleController* GetSpecificColorAI(MaterialType playerMaterial);
    // The HUD's material and marker picture of a colour.
    static MaterialRef GetMaterial(MaterialType playerMaterial);
    static std::string GetSprite(MaterialType playerMaterial);
    // Every skinned mesh of the racer takes the material as its shared (first) material.
    void ApplyMaterial(const MaterialRef& material);

    // The sphere-cast point of the current shape's art (null when the art has none).
    SphereCastPoint* CurrentSphereCastPoint() const;
    Animator* animator() const;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    bool FrontSensing();
    void DownSensing();
    void EventSensing();
    // The section change of the step; true when the boat rule ends the step.
    bool SectionChange(bool front);
    void SpeedRamp(float dt);
    void DeployTimers(float dt);
    void PowerUpTimers(float dt);
    void PlaySnapping();
    void MoveVehicle();
    void MoveVehicleBack();
    // Moves the body by (0, vertical, forward) x the step along world axes.
    void MoveBody(float vertical, float forward);
    void HoverMovement(float castLength, float span, float aheadOffset, float behindOffset, float tooLow);
    float PlayerPointZ() const;
    float TableSpeed(ObstacleType section) const;
    Collider* ArtCollider(VehicleType type) const;
    void SetArtColliderScale(VehicleType type, float scale);
    void HideTutorialHands();
    void RestartTutorialHand(int buttonIndex);
    int OfferedIndex(VehicleType type) const;
    void PlaceAtStart();

    std::vector<Ref<SphereCastPoint>> _sphereCastPoints;  // by VehicleType value
    std::vector<Ref<Collider>> _artColliders;
    // The player's straightening after a shape change; a new change replaces only it.
    Tween _rotationTween;
};
