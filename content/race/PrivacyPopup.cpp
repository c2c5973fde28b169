/*
 * Builds the popup in a single pass: a root with its own canvas and the policy manager, a dim
 * picture stretched over the screen, then a box holding the notice and the button. The manager
 * ties the pieces together, as it receives the link, the key for the acceptance and the notice's
 * text object, and a press of the button runs its AcceptPrivacyPolicy. The notice's wording isn't
 * set here, so the text starts without any.
 */
#include "content/race/PrivacyPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/PrivacyPolicyManager.h"

namespace PrivacyPopup {

namespace {
// Above every other canvas, the window's own overlay included.
constexpr int kSortingOrder = 1000;

// The cast is unchecked, so go must come from GameObject::CreateUI, as the objects passed below
// do.
RectTransform* Rect(GameObject* go, Vector2 position, Vector2 size) {
    auto* rect = static_cast<RectTransform*>(go->transform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}
}  // namespace

PrivacyPolicyManager* Build(const Settings& settings) {
    GameObject* root = GameObject::CreateUI("PrivacyPopup");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = kSortingOrder;
    canvas->FitToScreen();  // its children are placed against the screen's size
    auto* manager = root->AddComponent<PrivacyPolicyManager>();
    manager->privacyPolicyLink = settings.privacyPolicyLink;
    manager->PrivacyPolicyAcceptedKey = PrivacyPolicyManager::kAcceptedKey;

    // The dimmed screen takes every tap, so nothing under the popup is pressed.
    GameObject* dim = GameObject::CreateUI("Dim", root->transform());
    auto* dimRect = static_cast<RectTransform*>(dim->transform());
    // With the anchors on the parent's opposite corners, a size delta of zero means exactly the
    // parent's size, so the dim needs no size of its own.
    dimRect->SetAnchors({0, 0}, {1, 1});
    dimRect->SetSizeDelta({0, 0});
    dimRect->SetAnchoredPosition({0, 0});
    dim->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.6f};

    GameObject* box = GameObject::CreateUI("Box", root->transform());
    Rect(box, {0, 0}, {940, 760});
    box->AddComponent<Image>()->color = {0.97f, 0.97f, 0.95f, 1.0f};

    GameObject* message = GameObject::CreateUI("PrePopText", box->transform());
    Rect(message, {0, 90}, {840, 480});
    auto* text = message->AddComponent<Text>();
    text->fontSize = 40.0f;
    text->wordWrap = true;
    text->color = {0.2f, 0.2f, 0.25f, 1.0f};
    manager->prePopText = text;

    GameObject* button = GameObject::CreateUI("Continue", box->transform());
    Rect(button, {0, -270}, {380, 120});
    button->AddComponent<Image>()->color = {0.25f, 0.7f, 0.35f, 1.0f};
    auto* press = button->AddComponent<Button>();
    press->onClick.Add(manager, "AcceptPrivacyPolicy", [manager] { manager->AcceptPrivacyPolicy(); });
    GameObject* label = GameObject::CreateUI("Label", button->transform());
    Rect(label, {0, 0}, {380, 120});
    auto* labelText = label->AddComponent<Text>();
    labelText->fontSize = 52.0f;
    // The label is as large as the button, 380 by 120, and would lie over it for taps; as no
    // raycast target it leaves them to the button.
    labelText->raycastTarget = false;
    labelText->SetText("Continue");
    return manager;
}

}  // namespace PrivacyPopup
