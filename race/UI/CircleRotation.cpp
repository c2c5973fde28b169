/*
 * Turns a button press into a spin, directly while spins are free and otherwise through a rewarded
 * ad, whose granted callback starts a coroutine that spins and then makes spins free. Update
 * drives two separate clocks: the spin, which ends by reading the wheel's world angle and passing
 * a colour to the player, and the free window, which ends by clearing _isAdWatched and showing the
 * badge. SpinStart sets up both clocks, so a new way to spin has to go through it.
 */
#include "race/UI/CircleRotation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "foundation/AddOns/Prefs.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "monetization/EventsTracking/EventsTracker.h"
#include "race/Player/VehicleController.h"

using AddOns::Prefs;
using VantrelMonetization::AdsManagement::AdsManager;
using VantrelMonetization::EventsTracking::AdCallLocation;
using VantrelMonetization::EventsTracking::EventsTracker;
using VantrelMonetization::EventsTracking::GameItemPurchaseSources;
using VantrelMonetization::EventsTracking::PurchasableGameItemType;

CircleRotation::Stop CircleRotation::StopAt(float degrees) {
    // fmod keeps the sign of its input, so -30 stays -30 here and becomes 330, quadrant 4. A tiny
    // negative angle plus 360 can round to exactly 360 in float, which the second test folds back
    // to 0.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    if (a >= 360.0f) a = 0.0f;
    if (a < 90.0f) return {1, MaterialType::Blue};
    if (a < 180.0f) return {2, MaterialType::Red};
    if (a < 270.0f) return {3, MaterialType::Green};
    return {4, MaterialType::Yellow};
}

void CircleRotation::StartRotation() {
    if (!_isAdWatched) {
        // The ad controller answers at once with a refusal when no ad is ready.
        AdsManager* ads = AdsManager::Instance.Get();
        if (!ads) return;
        // The callback holds its own reference and tests it, since the wheel may be gone when the
        // ad ends.
        Ref<CircleRotation> self = this;
        ads->PlayRewardedAd(AdCallLocation::ColorSwitch, [self](bool granted) {
            if (granted && self) self->StartCoroutine(self->DelayColorSwitch());
        });
        return;
    }
    if (!isRotating) SpinStart();
}

Coroutine CircleRotation::DelayColorSwitch() {
    co_await WaitForSeconds(0.25f);
    // A spin already under way wins: this one is dropped and _isAdWatched is left as it was.
    if (isRotating) co_return;
    SpinStart();
    _isAdWatched = true;
    co_await WaitForSeconds(0.25f);
    if (EventsTracker* tracker = EventsTracker::Instance.Get())
        tracker->TrackGameItemPurchased(Prefs::CurrentLevelIndexPlaying(), PurchasableGameItemType::ColorSwitch,
                                        "ColorSwitch", 0, 0, GameItemPurchaseSources::RewardedAd);
}

void CircleRotation::SpinStart() {
    transform()->SetLocalRotation(Quaternion::identity());
    // Each spin starts from world angle 0, so the stop does not depend on where the last spin
    // ended.
    transform()->SetRotation(Quaternion::identity());
    initialSpeed = InitialMinMaxSpeed.Random();
    finalSpeed = FinalMinMaxSpeed.Random();
    rotationStartTime = Time::time();
    isRotating = true;
    onAdClaimTimer = kFreeWindowSeconds;
    timerActive = true;
    ShowAdBadge(false);
}

void CircleRotation::ShowAdBadge(bool value) {
    if (adIconImage) adIconImage->gameObject()->SetActive(value);
}

void CircleRotation::Update() {
    const float dt = Time::deltaTime();
    if (isRotating) {
        // A duration of zero or less gives t = 1, so the spin takes one step and stops in the same
        // frame. With speeds 1000 and 100, t = 0.5 turns the wheel at 550 degrees per second.
        const float t = rotationDuration > 0.0f ? (Time::time() - rotationStartTime) / rotationDuration : 1.0f;
        const float speed = initialSpeed + (finalSpeed - initialSpeed) * std::clamp(t, 0.0f, 1.0f);
        transform()->Rotate(Vector3::forward(), dt * speed, Transform::Space::Self);
        if (t >= 1.0f) {
            isRotating = false;
            const Stop stop = StopAt(transform()->eulerAngles().z);
            selectedQuadrant = stop.quadrant;
            Debug::Log(text::Format("Circle stopped in quadrant: {0}", stop.quadrant));
            Debug::Log("Circle stopped in Material: " + ToString(stop.colour));
            if (VehicleController* player = VehicleController::PlayerController.Get())
                player->ChangeMaterial(stop.colour);
        }
    }
    if (timerActive) {
        onAdClaimTimer -= dt;
        if (onAdClaimTimer <= 0.0f) {
            onAdClaimTimer = 0.0f;
            timerActive = false;
            Debug::Log("Timer reached 0 seconds.");
            _isAdWatched = false;
            ShowAdBadge(true);
        }
    }
}
