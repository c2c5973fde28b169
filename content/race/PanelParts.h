#pragma once
// The shared structure of the race's pop-up panels (settings, no internet, upgrades,
// review) and the park's no-internet panel: a full-screen panel with its dark
// background, its frame, the children that pop in one after another and an optional
// late object. The scene fills the children with its buttons, texts and toggles.

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "race/UI/PanelType.h"

class Button;
class GameObject;
class Image;
class RectTransform;
class SimplePanelManager;
class Transform;

namespace PanelParts {

struct ChildLayout {
    std::string name;
    Vector2 position;  // in the frame
    Vector2 size{600, 140};
};

struct PanelLayout {
    std::string name;
    PanelType category = PanelType::Settings;
    Vector2 frameSize{900, 1200};
    std::string frameSprite = "PanelFrame";
    std::vector<ChildLayout> children;
    // The late object, when the panel has one.
    bool hasLateObject = false;
    ChildLayout lateObject{"LateObject", {0, -520}, {400, 120}};
    // A close button at the frame's top right, bound to ClosePanel.
    bool closeButton = true;
    float pauseGameDelay = 0.0f;
};

struct Panel {
    SimplePanelManager* manager = nullptr;
    GameObject* root = nullptr;
    Image* background = nullptr;
    RectTransform* frame = nullptr;
    std::vector<RectTransform*> children;  // in the layout's order
    RectTransform* late = nullptr;         // null without a late object
    Button* close = nullptr;               // null without a close button
};

// Builds the panel under parent (a canvas or a layer of it), closed: its own scale 0 from
// its creation, the background hidden.
Panel BuildSimplePanel(Transform* parent, const PanelLayout& layout);

}  // namespace PanelParts
