/*
 * Turns a PanelLayout into a panel: a root with its manager, a full-screen background, and a frame
 * holding the listed children. The manager gets the parts it animates, and the returned Panel
 * carries pointers to the same objects so that the caller can fill them and bind them. The late
 * object and the close button are optional, and their pointers are set just when the layout asks
 * for them.
 */
#include "content/race/PanelParts.h"

#include "content/race/RaceParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "race/UI/SimplePanelManager.h"

namespace PanelParts {

namespace {
using RaceParts::UiChild;

RectTransform* Rect(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}
}  // namespace

Panel BuildSimplePanel(Transform* parent, const PanelLayout& layout) {
    Panel p;
    p.root = UiChild(layout.name, parent, {}, Canvas::kReferenceResolution);
    p.manager = p.root->AddComponent<SimplePanelManager>();
    p.manager->panelCategory = layout.category;
    p.manager->pauseGameDelay = layout.pauseGameDelay;

    // Full screen and above the game: it also keeps taps from reaching what lies beneath.
    GameObject* bg = UiChild("BlackFadedBg", p.root->transform(), {}, Canvas::kReferenceResolution);
    p.background = bg->AddComponent<Image>();
    p.background->color = Color{0.0f, 0.0f, 0.0f, 0.0f};
    // The background starts both clear and inactive, so while the panel is closed this full-screen
    // image takes no taps.
    bg->SetActive(false);
    p.manager->blackFadedBg = p.background;

    GameObject* frame = UiChild("MainPanel", p.root->transform(), {}, layout.frameSize);
    frame->AddComponent<Image>()->sprite = layout.frameSprite;
    p.frame = Rect(frame);
    p.manager->mainPanelParent = p.frame;

    // The order in the layout is the order of the pop-up sequence, and an index in p.children
    // matches the same index in layout.children.
    for (const ChildLayout& c : layout.children) {
        RectTransform* child = Rect(UiChild(c.name, frame->transform(), c.position, c.size));
        p.children.push_back(child);
        p.manager->sequentialPopupRTs.push_back(child);
    }
    // The late object goes to the manager separately and is not in p.children, so it does not
    // shift those indexes.
    if (layout.hasLateObject) {
        p.late = Rect(
            UiChild(layout.lateObject.name, frame->transform(), layout.lateObject.position, layout.lateObject.size));
        p.manager->latePopObjRT = p.late;
    }
    if (layout.closeButton) {
        // The centre lies 60 in from the frame's top right corner: a frame of 900 by 1000 puts it
        // at (390, 440). With a side of 100, that leaves a margin of 10 to both edges.
        GameObject* close = UiChild("CloseButton", frame->transform(),
                                    {layout.frameSize.x * 0.5f - 60.0f, layout.frameSize.y * 0.5f - 60.0f}, {100, 100});
        close->AddComponent<Image>()->sprite = "CloseButton";
        p.close = close->AddComponent<Button>();
        p.close->onClick.Add(p.manager, &SimplePanelManager::ClosePanel);
    }
    return p;
}

}  // namespace PanelParts
