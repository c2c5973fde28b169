#pragma once
// A coin effect that plays whenever its object is enabled: the coins burst from its
// centre into a ring, dip, and fly to a target while the cash text counts down from the
// level's reward; at the end it turns itself off (and, when asked, tells the race
// controller that the coins have arrived).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

class CoinsCollector : public Behaviour {
public:
    // Where the coins finally fly.
    Ref<RectTransform> targetPos;
    // Report the end to the race controller.
    bool callToMain = false;
    // Bounds of duration.
    float minSpawnGap = 0.2f;
    float maxSpawnGap = 0.2f;
    float circleRadius = 150.0f;
    // Units per second of the final flight and of the dip.
    float moveSpeed = 2300.0f;
    float downMoveSpeed = 2300.0f;
    // Bounds of each coin's burst speed, units per second.
    float minMoveSpeedInCircle = 1950.0f;
    float maxMoveSpeedInCircle = 2100.0f;
    // Scatter added to each burst point on x and on y.
    float RandomizingPos = 200.0f;
    std::vector<Ref<RectTransform>> SpawnedCoinsRects;
    Ref<Text> winCashText;
    // State: the count-down lasts duration x coin count.
    float duration = 0.0f;
    // State: the burst is over and the final flight runs.
    bool readyToMove = false;
    // Depth of the dip on x and on y.
    float cashBounce = 35.0f;
    // Hidden while the effect runs.
    Ref<GameObject> cashImage;
    // State: every coin sits on its burst point.
    bool allReached = false;
    // State: the current dip point, one for the whole effect.
    Vector3 temp;

    // Each coin's burst point (world space) and burst speed.
    const std::vector<Vector3>& spawnedCoinsPos() const { return _spawnedCoinsPos; }
    const std::vector<float>& movingTime() const { return _movingTime; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // One walk over the coins in order. A walk that meets a coin still to dip moves it one
    // step and waits 0.05 s before it marks the dip done and goes on; a new walk starts
    // every frame, so several are under way at once.
    struct Pass {
        int next = 0;
        float wait = 0.0f;
        bool waiting = false;
        bool metActive = false;
    };
    void Spread();
    void Burst();
    // Runs a pass until it waits (false) or has walked every coin (true).
    bool RunPass(Pass& pass);
    // Every coin is home: the effect ends.
    void Finish();
    // One frame's straight move toward a point at a speed, landing exactly on it.
    static void StepToward(Transform& t, Vector3 to, float speed);

    float _distance = 0.0f;
    float _downDistance = 0.0f;
    std::vector<float> _movingTime;
    std::vector<Vector3> _spawnedCoinsPos;
    std::vector<bool> _downMoveArray;
    std::vector<bool> _tempSetArray;
    std::vector<Pass> _passes;
};
