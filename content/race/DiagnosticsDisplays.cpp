#include "content/race/DiagnosticsDisplays.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AddOns/FPSDisplay.h"
#include "foundation/AddOns/MemoryProfilerDisplay.h"

namespace DiagnosticsDisplays {

namespace {
// Down the left edge below the level texts and the map, never taking a tap.
Text* CornerText(const std::string& name, Transform* parent, float top, float height) {
    GameObject* go = GameObject::CreateUI(name, parent);
    auto* rect = static_cast<RectTransform*>(go->transform());
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({520, height});
    rect->SetAnchoredPosition({20, -top});
    auto* text = go->AddComponent<Text>();
    text->fontSize = 28.0f;
    text->alignment = Text::Alignment::Left;
    text->richText = false;
    text->raycastTarget = false;
    text->color = {1.0f, 1.0f, 0.4f, 1.0f};
    return text;
}
}  // namespace

GameObject* Build() {
    GameObject* root = GameObject::CreateUI("Diagnostics");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = 500;
    // Sized now, so the corner texts anchor to the screen's corner and not to a canvas
    // still waiting for its creation.
    canvas->FitToScreen();
    Text* fps = CornerText("FPSDisplay", root->transform(), 300, 120);
    auto* display = fps->gameObject()->AddComponent<FPSDisplay>();
    display->PlayTimeText = CornerText("PlayTime", root->transform(), 425, 40);
    CornerText("MemoryProfiler", root->transform(), 470, 80)->gameObject()->AddComponent<MemoryProfilerDisplay>();
    return root;
}

}  // namespace DiagnosticsDisplays
