/*
 * Assembles the vehicle-upgrade panel as a tree of UI objects and wires it to the controller in
 * both directions. The controller receives the panel object and a list of entry records, while the
 * buttons call back into it with their entry's index. A SimplePanelManager on the panel is given
 * the frame and the entries for the opening animation. Prices, stars and icons get only
 * placeholder states here, so they have to be filled in through the stored records.
 */
#include "content/race/UpgradePanel.h"

#include <string>

#include "content/race/RaceParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "race/UI/SimplePanelManager.h"
#include "race/UI/UIManager.h"

namespace UpgradePanel {

namespace {
using RaceParts::UiChild;

constexpr float kEntryWidth = 300.0f;
constexpr Color kBuyGreen{0.35f, 0.8f, 0.4f, 1.0f};
constexpr Color kAdBlue{0.45f, 0.65f, 0.95f, 1.0f};
constexpr Color kInk{0.15f, 0.15f, 0.2f, 1.0f};
constexpr float kEntryGap = 30.0f;

Text* Label(const std::string& name, Transform* parent, const std::string& value, Vector2 at, Vector2 size,
            float fontSize) {
    auto* text = UiChild(name, parent, at, size)->AddComponent<Text>();
    text->fontSize = fontSize;
    text->color = kInk;
    text->raycastTarget = false;
    text->SetText(value);
    return text;
}

// A star: its outline, child 0 (a glow the drawing keeps hidden) and child 1, the fill.
Transform* Star(Transform* parent, int index) {
    // Five stars sit 48 apart around the middle: index 0 gives -96, index 2 gives 0 and index 4
    // gives 96. At 44 wide, neighbours keep a gap of 4.
    const float x = -96.0f + 48.0f * static_cast<float>(index);
    GameObject* star = UiChild("Star" + std::to_string(index + 1), parent, {x, 0}, {44, 44});
    star->AddComponent<Image>()->sprite = "StarUnlit";
    GameObject* glow = UiChild("Glow", star->transform(), {}, {52, 52});
    glow->AddComponent<Image>()->sprite = "StarGlow";
    glow->SetActive(false);
    GameObject* fill = UiChild("Fill", star->transform(), {}, {44, 44});
    auto* image = fill->AddComponent<Image>();
    image->sprite = "StarLit";
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Horizontal;
    // A star starts empty and its fill hidden, so showing progress takes both an active fill
    // object and an amount above zero.
    image->SetFillAmount(0.0f);
    fill->SetActive(false);
    return star->transform();
}
}  // namespace

GameObject* Build(UIManager& ui, Transform* parent) {
    // Three entries and two gaps make 3 * 300 + 2 * 30 = 960. The 3 and 2 here, and the centring
    // in the loop, are written for three entries and must change along with kEntries.
    const Vector2 size{3 * kEntryWidth + 2 * kEntryGap, 440};
    GameObject* panel = UiChild("UpgradeVehicles", parent, {0, 30}, size);
    ui.upgradeVehicles = panel;
    // It opens with the simple panels' pop: the frame, then the entries one after another.
    auto* manager = panel->AddComponent<SimplePanelManager>();
    manager->panelCategory = PanelType::UpgradeVehicles;
    GameObject* frame = UiChild("Frame", panel->transform(), {}, size);
    frame->AddComponent<Image>()->color = {1.0f, 1.0f, 1.0f, 0.25f};
    manager->mainPanelParent = static_cast<RectTransform*>(frame->transform());
    Label("Title", frame->transform(), "Upgrades", {0, 190}, {600, 60}, 44.0f);
    // Emptied first so that an entry's position in the list equals the index its buttons send,
    // even if the controller already held entries.
    ui.UpgradeButtons.clear();
    for (int i = 0; i < kEntries; ++i) {
        // The middle entry lands on 0 and the outer ones on -330 and 330, so their outer edges
        // meet the frame's at -480 and 480.
        const float x = (static_cast<float>(i) - 1.0f) * (kEntryWidth + kEntryGap);
        GameObject* entry =
            UiChild("Upgrade" + std::to_string(i + 1), frame->transform(), {x, -20}, {kEntryWidth, 380});
        manager->sequentialPopupRTs.push_back(static_cast<RectTransform*>(entry->transform()));
        UpgradeButton b;
        b.mainButton = entry;
        b.mainButtonIcon = entry->AddComponent<Image>();
        b.mainButtonIcon->color = {0.93f, 0.9f, 0.98f, 1.0f};
        b.buttonIcon = UiChild("Icon", entry->transform(), {0, 90}, {200, 150})->AddComponent<Image>();
        GameObject* stars = UiChild("Stars", entry->transform(), {0, -20}, {250, 50});
        for (int s = 0; s < kStars; ++s)
            b.startImages.push_back(Star(stars->transform(), s));
        b.priceText = Label("Price", entry->transform(), "0", {0, -75}, {240, 50}, 40.0f);
        // Buy and watch sit in one place; the panel shows the one the cash allows.
        GameObject* buy = UiChild("Buy", entry->transform(), {0, -140}, {240, 80});
        buy->AddComponent<Image>()->color = kBuyGreen;
        // The index is captured by value because the loop variable is gone by the time of a click.
        // The controller is captured by address, so it must still exist when the button is
        // pressed.
        buy->AddComponent<Button>()->onClick.Add(&ui, "UpdateVehicleLevel", [u = &ui, i] { u->UpdateVehicleLevel(i); });
        Label("Label", buy->transform(), "Upgrade", {0, 0}, {220, 70}, 36.0f);
        b.buyButton = buy;
        GameObject* ad = UiChild("WatchAd", entry->transform(), {0, -140}, {240, 80});
        ad->AddComponent<Image>()->color = kAdBlue;
        ad->AddComponent<Button>()->onClick.Add(&ui, "UpdateVehicleLevelByAd",
                                                [u = &ui, i] { u->UpdateVehicleLevelByAd(i); });
        Label("Label", ad->transform(), "Free (ad)", {0, 0}, {220, 70}, 36.0f);
        // Both buttons share the same spot, so the entry starts with buy alone showing.
        ad->SetActive(false);
        b.adWatchButton = ad;
        // The list stores a copy of the record, so each field has to be set before this point.
        ui.UpgradeButtons.push_back(b);
    }
    return panel;
}

}  // namespace UpgradePanel
