/*
 * Turns a screen point into a press and passes typed input to the focused field. Tap converts the
 * point to canvas units, tests the graphics from the last drawn to the first, and climbs from the
 * hit object through its parents until something takes the press. Both conversions use the same
 * scale and margin, so they undo each other. The focus is held by InputField; no state is kept
 * here.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace {
// The margin on each side of the scaled reference area: a 1080 x 2400 screen at scale 1 gives (0,
// 240).
Vector2 ReferenceOrigin(float scale) {
    return {(static_cast<float>(Screen::width()) - Canvas::kReferenceResolution.x * scale) * 0.5f,
            (static_cast<float>(Screen::height()) - Canvas::kReferenceResolution.y * scale) * 0.5f};
}

// One enabled group with blocksRaycasts off, at any level above, lets taps through; an inner group
// cannot turn blocking back on.
bool BlocksRaycasts(const Graphic& g) {
    if (!g.raycastTarget) return false;
    for (const Transform* t = g.transform(); t; t = t->parent())
        if (auto* group = t->gameObject()->GetComponent<CanvasGroup>();
            group && group->enabled() && !group->blocksRaycasts)
            return false;
    return true;
}

// The first enabled click handler on the object, in component order.
Behaviour* ClickHandler(const GameObject& go) {
    for (const auto& c : go.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get());
            b && b->isActiveAndEnabled() && dynamic_cast<IPointerClickHandler*>(b))
            return b;
    return nullptr;
}

// The nearest object with a control decides: if its button or field refuses the tap, the climb
// ends there and no parent is tried.
bool PressNearest(GameObject* hit, Vector2 screenPoint) {
    for (Transform* t = hit->transform(); t; t = t->parent()) {
        if (auto* button = t->gameObject()->GetComponent<Button>()) return button->Click();
        if (auto* toggle = t->gameObject()->GetComponent<Toggle>()) return toggle->Click();
        if (auto* field = t->gameObject()->GetComponent<InputField>()) {
            if (!field->IsInteractable()) return false;
            field->ActivateInputField();
            return true;
        }
        if (Behaviour* handler = ClickHandler(*t->gameObject())) {
            const PointerEventData data{screenPoint};
            World::Get().SafeCall(handler, "OnPointerClick", [handler, data] {
                dynamic_cast<IPointerClickHandler*>(handler)->OnPointerClick(data);
            });
            return true;
        }
    }
    return false;
}

InputField* FieldOf(GameObject* hit) {
    for (Transform* t = hit->transform(); t; t = t->parent())
        if (auto* field = t->gameObject()->GetComponent<InputField>()) return field;
    return nullptr;
}
}  // namespace

Vector2 EventSystem::ScreenToCanvas(Vector2 screen) {
    float scale = Canvas::scaleFactor();
    // A screen without area has scale 0, which would divide by zero below.
    if (scale <= 0.0f) return {};
    Vector2 origin = ReferenceOrigin(scale);
    return {(screen.x - origin.x) / scale, (screen.y - origin.y) / scale};
}

Vector2 EventSystem::CanvasToScreen(Vector2 canvas) {
    float scale = Canvas::scaleFactor();
    Vector2 origin = ReferenceOrigin(scale);
    return {origin.x + canvas.x * scale, origin.y + canvas.y * scale};
}

std::vector<Graphic*> EventSystem::GraphicsInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->enabled() && c->renderMode != Canvas::RenderMode::WorldSpace && !c->transform()->parent())
            roots.push_back(c);
    // Stable, so canvases with equal sortingOrder stay in the order they were found.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<Graphic*> out;
    for (Canvas* c : roots)
        for (Graphic* g : c->gameObject()->GetComponentsInChildren<Graphic>())
            if (g->enabled() && g->rectTransform()) out.push_back(g);
    return out;
}

// Groups multiply: 0.5 inside 0.5 gives 0.25. Disabled groups count as 1.
float EventSystem::GroupAlpha(const Graphic& graphic) {
    float alpha = 1.0f;
    for (const Transform* t = graphic.transform(); t; t = t->parent())
        if (auto* group = t->gameObject()->GetComponent<CanvasGroup>(); group && group->enabled())
            alpha *= group->alpha;
    return alpha;
}

bool EventSystem::Tap(Vector2 screenPoint) {
    Vector2 point = ScreenToCanvas(screenPoint);
    std::vector<Graphic*> graphics = GraphicsInDrawOrder();
    GameObject* hit = nullptr;
    // The search ends at the first blocking graphic, even one with nothing to press, so it shields
    // what lies below.
    for (auto it = graphics.rbegin(); it != graphics.rend() && !hit; ++it)
        if (BlocksRaycasts(**it) && (*it)->rectTransform()->Contains(point)) hit = (*it)->gameObject();
    // Leaving a field ends its edit before whatever the tap presses (a panel's close, say).
    if (InputField* focused = InputField::Focused(); focused && (!hit || FieldOf(hit) != focused))
        focused->DeactivateInputField();
    // A tap that only ends an edit still returns false.
    return hit && PressNearest(hit, screenPoint);
}

bool EventSystem::TypeText(std::string_view utf8) {
    InputField* field = InputField::Focused();
    if (!field) return false;
    field->AppendText(utf8);
    return true;
}

bool EventSystem::EditKey(char key) {
    InputField* field = InputField::Focused();
    if (!field) return false;
    // Any other key changes nothing but still returns true, so the caller knows the field has
    // taken it.
    if (key == '\b') field->Backspace();
    if (key == '\r' || key == '\n') field->DeactivateInputField();
    return true;
}

bool EventSystem::Typing() {
    return InputField::Focused() != nullptr;
}
