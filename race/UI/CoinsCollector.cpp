/*
 * Plays a coin effect in two phases that Update steps each frame. OnEnable resets the per-coin
 * flags and Spread draws the ring points; Burst then moves the coins until all are on the ring and
 * sets readyToMove. From then on each frame starts a new Pass over the coins and resumes those
 * whose wait is over, and the flags in _downMoveArray and _tempSetArray, shared by all passes,
 * decide whether a coin dips or flies. The per-coin arrays run parallel to SpawnedCoinsRects, so
 * that list must not grow after Awake.
 */
#include "race/UI/CoinsCollector.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "race/UI/UIManager.h"

namespace {
constexpr float kDipWait = 0.05f;
constexpr float kArrived = 0.02f;
constexpr float kOnRing = 1.0f;
constexpr float kBurstScale = 1.5f;
constexpr float kSettleScaleTime = 0.33f;
}  // namespace

void CoinsCollector::Awake() {
    _spawnedCoinsPos.assign(SpawnedCoinsRects.size(), Vector3::zero());
    _movingTime.assign(SpawnedCoinsRects.size(), 0.0f);
    for (const Ref<RectTransform>& coin : SpawnedCoinsRects) {
        if (!coin) continue;
        coin->gameObject()->SetActive(false);
        coin->SetParent(transform());
    }
    duration = Random::Range(minSpawnGap, maxSpawnGap);
    // A walk lives until it has passed every coin's dip: a few per coin at any frame rate
    // the game runs at, so the effect does not grow its list while it plays.
    _passes.reserve(SpawnedCoinsRects.size() * 4 + 8);
}

void CoinsCollector::OnEnable() {
    if (cashImage) cashImage->SetActive(false);
    _downMoveArray.assign(SpawnedCoinsRects.size(), false);
    _tempSetArray.assign(SpawnedCoinsRects.size(), false);
    _passes.clear();
    if (SpawnedCoinsRects.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    Spread();
    const UIManager* ui = UIManager::Instance.Get();
    const int reward = ui ? ui->levelCompleteReward : 0;
    if (winCashText) {
        winCashText->SetText(std::to_string(reward));
        Ref<Text> text = winCashText;
        // A count-down left from an earlier play would write to the same text, so it is ended
        // first. With 10 coins and a duration of 0.2 the new one lasts 2 seconds.
        Tweens::Kill(winCashText.Get());
        Tweens::Value(static_cast<float>(reward), 0.0f, duration * static_cast<float>(SpawnedCoinsRects.size()),
                      [text](float v) {
                          if (text) text->SetText(std::to_string(std::lround(v)));
                      })
            .SetTarget(winCashText.Get());
    }
}

void CoinsCollector::OnDisable() {
    if (cashImage) cashImage->SetActive(true);
    readyToMove = false;
    _passes.clear();
}

void CoinsCollector::Spread() {
    allReached = false;
    readyToMove = false;
    for (const Ref<RectTransform>& coin : SpawnedCoinsRects) {
        if (!coin) continue;
        // Ends a settle still running from the last play, which would otherwise pull the burst
        // scale back to 1.
        Tweens::Kill(coin.Get());
        coin->SetLocalScale(Vector3::one() * kBurstScale);
        coin->SetLocalPosition(Vector3::zero());
        coin->gameObject()->SetActive(true);
    }
    const Vector3 centre = transform()->position();
    for (size_t i = 0; i < SpawnedCoinsRects.size(); ++i) {
        float a = Random::Range(0.0f, 360.0f) * Mathf::Deg2Rad;
        // Sine on x and cosine on y measure the angle from straight up, so 90 degrees gives a
        // point circleRadius to the right of the centre.
        Vector3 p = centre + Vector3{std::sin(a), std::cos(a), 0.0f} * circleRadius;
        p.x += Random::Range(-RandomizingPos, RandomizingPos);
        p.y += Random::Range(-RandomizingPos, RandomizingPos);
        _spawnedCoinsPos[i] = p;
        _movingTime[i] = Random::Range(minMoveSpeedInCircle, maxMoveSpeedInCircle);
    }
}

void CoinsCollector::StepToward(Transform& t, Vector3 to, float speed) {
    Vector3 from = t.position();
    float d = Vector3::Distance(from, to);
    if (d <= 0.0f || speed <= 0.0f) {
        if (d <= 0.0f) t.SetPosition(to);
        return;
    }
    // d / speed is the time the whole way takes, so the step is speed x deltaTime units: 230 units
    // at 2300 take 0.1 s, and a 0.02 s frame covers 0.2 of them, 46 units. The clamp turns a step
    // that is too long into an exact landing.
    t.SetPosition(Vector3::Lerp(from, to, Mathf::Clamp01(Time::deltaTime() / (d / speed))));
}

void CoinsCollector::Burst() {
    bool reached = true;
    for (size_t i = 0; i < SpawnedCoinsRects.size(); ++i) {
        RectTransform* coin = SpawnedCoinsRects[i].Get();
        if (!coin) continue;
        // The distance is taken before the step, so a coin that lands in this frame is counted as
        // arrived in the next one.
        _distance = Vector3::Distance(coin->position(), _spawnedCoinsPos[i]);
        if (_distance > kOnRing) reached = false;
        StepToward(*coin, _spawnedCoinsPos[i], _movingTime[i]);
    }
    if (reached) {
        allReached = true;
        readyToMove = true;
    }
}

bool CoinsCollector::RunPass(Pass& pass) {
    const int count = static_cast<int>(SpawnedCoinsRects.size());
    for (; pass.next < count; ++pass.next) {
        RectTransform* coin = SpawnedCoinsRects[static_cast<size_t>(pass.next)].Get();
        if (!coin || !coin->gameObject()->activeSelf()) continue;
        pass.metActive = true;
        const size_t i = static_cast<size_t>(pass.next);
        if (!_downMoveArray[i]) {
            // The dip point is fixed by the first walk that meets the coin. Taken anew on each
            // step it would move down with the coin, which would then keep sinking for the whole
            // wait.
            if (!_tempSetArray[i]) {
                temp = coin->position() - Vector3{cashBounce, cashBounce, 0.0f};
                _tempSetArray[i] = true;
            }
            _downDistance = Vector3::Distance(coin->position(), temp);
            StepToward(*coin, temp, downMoveSpeed);
            pass.wait = kDipWait;
            pass.waiting = true;
            return false;
        }
        if (!targetPos) {
            coin->gameObject()->SetActive(false);  // nowhere to fly
            continue;
        }
        _distance = Vector3::Distance(coin->position(), targetPos->position());
        StepToward(*coin, targetPos->position(), moveSpeed);
        // Every walk asks for this settle; one running tween already gives it.
        if (!Tweens::IsTweening(coin)) Tweens::Scale(coin, 1.0f, kSettleScaleTime);
        if (_distance < kArrived) coin->gameObject()->SetActive(false);
    }
    return true;
}

void CoinsCollector::Update() {
    if (!readyToMove) {
        Burst();
        return;
    }
    const size_t earlier = _passes.size();
    _passes.push_back(Pass{});
    bool finished = false;
    auto advance = [&](Pass& pass) {
        if (pass.waiting) return;
        // A walk that waited has met an active coin, so the effect is ended by a walk that runs
        // straight through and finds every coin hidden or gone.
        if (RunPass(pass) && !pass.metActive) finished = true;
    };
    advance(_passes.back());
    for (size_t k = 0; k < earlier && !finished; ++k) {
        Pass& pass = _passes[k];
        if (!pass.waiting) continue;
        pass.wait -= Time::deltaTime();
        if (pass.wait > 0.0f) continue;
        pass.waiting = false;
        // Several walks can wait on the same coin, and marking it again changes nothing. At 0.016
        // s a frame the 0.05 s wait runs out on the fourth count.
        _downMoveArray[static_cast<size_t>(pass.next)] = true;
        ++pass.next;
        advance(pass);
    }
    if (finished) {
        Finish();
        return;
    }
    std::erase_if(_passes, [](const Pass& p) { return !p.waiting; });
}

void CoinsCollector::Finish() {
    if (callToMain)
        if (UIManager* ui = UIManager::Instance.Get()) ui->CashCollection(LevelupCashCollectionAction::Collected);
    gameObject()->SetActive(false);
}
