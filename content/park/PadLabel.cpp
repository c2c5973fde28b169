/*
 * Keeps a screen label over a pad in the world and sizes the pad's progress bar from its unlock
 * fill. The label is a separate object, so enabling and disabling this component must switch it
 * explicitly.
 */
#include "content/park/PadLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AddOns/Extensions.h"
#include "park/Unlockers/Unlocker.h"

void PadLabel::OnEnable() {
    if (RectTransform* l = label.Get()) l->gameObject()->SetActive(true);
}

void PadLabel::OnDisable() {
    if (RectTransform* l = label.Get()) l->gameObject()->SetActive(false);
}

void PadLabel::LateUpdate() {
    RectTransform* l = label.Get();
    // Without a label the whole update stops here, the bar included.
    if (!l) return;
    const Vector3 at = transform()->position() + Vector3{0.0f, lift, 0.0f};
    // A pad behind the camera or off the screen shows no label at the screen's edge.
    const bool inView = AddOns::Extensions::InCameraView(at);
    if (l->gameObject()->activeSelf() != inView) l->gameObject()->SetActive(inView);
    if (inView) AddOns::Extensions::SetWorldToCanvas(l, at);
    const Unlocker* pad = GetComponent<Unlocker>();
    // A pad without an Unlocker or fill image leaves the bar as it is.
    const Image* fill = pad ? pad->unlockFillImg.Get() : nullptr;
    if (Transform* bar = fillBar.Get(); bar && fill) {
        // The bar grows from the pad's left edge.
        const float f = fill->fillAmount();
        Vector3 s = bar->localScale();
        s.x = f;
        bar->SetLocalScale(s);
        Vector3 p = bar->localPosition();
        // Scaling works about the centre, so the bar is shifted to hold its left edge at -0.5: at
        // f = 0.25 the centre is -0.375 and the bar spans -0.5 to -0.25.
        p.x = -0.5f + 0.5f * f;
        bar->SetLocalPosition(p);
        bar->gameObject()->SetActive(f > 0.0f);
    }
}
