#include "race/UI/ArrowMultiplier.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "race/UI/PanelManager.h"
#include "race/UI/UIManager.h"

namespace {
// The zones' bounds in degrees either side of the centre.
constexpr float kCentreZone = 8.35f;
constexpr float kFlankZone = 20.75f;
constexpr float kOuterZone = 90.0f;
}  // namespace

void ArrowMultiplier::Awake() {
    _rt = dynamic_cast<RectTransform*>(transform());
    _canRotate = false;
}

void ArrowMultiplier::RotateArrow() {
    _canRotate = true;
}

int ArrowMultiplier::MultiplierAt(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a < -180.0f) a += 360.0f;
    // An angle read back from a rotation carries float noise; the zones are authored to
    // hundredths of a degree.
    a = std::fabs(std::round(a * 10000.0f) / 10000.0f);
    if (a <= kCentreZone) return 5;
    // The flank's outer bound belongs to the flank, as the centre's bound belongs to the centre.
    if (a <= kFlankZone) return 3;
    if (a < kOuterZone) return 2;
    return 5;
}

int ArrowMultiplier::GetMultiplier() const {
    const Transform* t = _rt ? static_cast<const Transform*>(_rt.Get()) : transform();
    return MultiplierAt(t->localEulerAngles().z);
}

void ArrowMultiplier::Update() {
    UIManager* ui = UIManager::Instance.Get();
    if (ui && !ui->stopArrowMovement)
        if (PanelManager* panel = ui->levelCompletePanelManager.Get())
            panel->UpdateAdCashValue(GetMultiplier() * ui->levelCompleteReward);
    if (!_canRotate) return;
    // Direction +1 turns the needle clockwise (the angle decreases).
    _currentRotation += static_cast<float>(_rotationDirection) * rotationSpeed * Time::deltaTime() * -10.0f;
    if (std::fabs(_currentRotation) >= rotationRange) {
        _rotationDirection = -_rotationDirection;
        _currentRotation = rotationRange * static_cast<float>(_rotationDirection);
    }
    transform()->SetLocalEulerAngles({0.0f, 0.0f, _currentRotation});
}
