// The HUD's "MAX" sign over the character's full stack.

#include "park/UI/HI_UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AddOns/Extensions.h"

namespace {
constexpr float kGrowDelay = 0.3f;
constexpr float kGrowTime = 0.2f;
constexpr float kLift = 3.0f;
}  // namespace

// Can be called repeatedly while the stack is full: the sign grows only on the call that switches
// it on, and later calls just move it to wPos.
void HI_UIManager::ShowMaxIndicator(bool show, Vector3 wPos) {
    RectTransform* sign = maxIndicatorRT.Get();
    if (!sign) return;
    GameObject* go = sign->gameObject();
    if (show) {
        if (!go->activeSelf()) {
            // Zero scale is set before activation, or the sign would stand at its old size through
            // the grow delay.
            sign->SetLocalScale(Vector3::zero());
            go->SetActive(true);
            Tweens::Scale(sign, 1.0f, kGrowTime).SetDelay(kGrowDelay);
        }
        AddOns::Extensions::SetWorldToCanvas(sign, wPos + Vector3{0.0f, kLift, 0.0f});
    } else if (go->activeSelf()) {
        go->SetActive(false);
    }
}
