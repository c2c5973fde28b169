#include "content/park/ParkTutorial.h"

#include <string>

#include "content/Shapes.h"
#include "content/park/ParkLayout.h"
#include "content/race/RaceParts.h"
#include "content/race/UiPieces.h"
#include "engine/Engine.h"
#include "foundation/AddOns/Prefs.h"
#include "park/CashSystem/CashContainerHandler.h"
#include "park/Gameplay/EntryGateHandler.h"
#include "park/Gameplay/RideHandler.h"
#include "park/Player/PlayerController.h"
#include "park/ScreenArrowHandler.h"
#include "park/TutorialManager.h"
#include "park/UI/HI_UIManager.h"

namespace ParkTutorial {

namespace {
using RaceParts::UiChild;

// The tutorial's pile lies ahead of the character's start, off the avenue's middle where
// customers walk, and farther than the first step's walk: a character heading straight
// for it has passed the walking step before it picks the cash, so the picking step counts
// and buying the first ride moves the tutorial on.
constexpr Vector3 kPileOffset{4.0f, 0.0f, 11.0f};
// The arrow floats over a place at about head height of the art around it.
constexpr float kArrowHeight = 3.0f;
const Color kCash{0.35f, 0.8f, 0.35f};
const Color kArrow{1.0f, 0.85f, 0.1f};

using Shapes::Block;

// Four columns of bills in a trigger the character stands in, as the other piles.
void Pile(Transform* parent, Vector3 at) {
    GameObject* go = GameObject::Create("TutorialCash", parent);
    go->transform()->SetPosition(at);
    for (int i = 0; i < 4; ++i) {
        GameObject* column = GameObject::Create("Column" + std::to_string(i + 1), go->transform());
        column->transform()->SetLocalPosition(
            {-0.3f + 0.6f * static_cast<float>(i % 2), 0.0f, -0.2f + 0.4f * static_cast<float>(i / 2)});
        Block("Bills", column->transform(), {}, {0.5f, 1.0f, 0.3f}, kCash)->transform()->SetLocalPosition({0, 0.5f, 0});
    }
    auto* box = go->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetCenter({0, 1, 0});
    box->SetSize({2.0f, 2.0f, 1.8f});
    go->AddComponent<CashContainerHandler>();
}

// A missing place leaves its point over the park's origin.
Vector3 Above(const Transform* t) {
    return t ? t->position() + Vector3{0, kArrowHeight, 0} : Vector3{0, kArrowHeight, 0};
}

Vector3 Above(const Ref<GameObject>& go) {
    return Above(go ? go->transform() : nullptr);
}
}  // namespace

TutorialManager* Create() {
    auto* tutorial = GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    tutorial->movementDetectionTime = 1.5f;
    return tutorial;
}

void Fit(TutorialManager& tutorial, const ParkLayout::Layout& layout, const PlayerController& player, Transform* canvas,
         HI_UIManager& hud) {
    Transform* root = tutorial.transform();
    const Vector3 start = player.transform()->position();
    Pile(root, start + kPileOffset);

    const ParkLayout::Zone* first = layout.zones.empty() ? nullptr : &layout.zones.front();
    const RideHandler* ride = first ? first->ride : nullptr;
    const EntryGateHandler* gate = layout.gates.empty() ? nullptr : layout.gates.front();
    GameObject* points = GameObject::Create("IndicationPoints", root);
    // In TutorialPoints order.
    const Vector3 at[] = {Above(player.transform()), start + kPileOffset + Vector3{0, kArrowHeight, 0},
                          Above(ride ? ride->transform() : nullptr),
                          Above(gate ? gate->playerProcessingSpot : Ref<GameObject>{}),
                          Above(ride ? ride->playerProcessingSpot : Ref<GameObject>{})};
    for (const Vector3& p : at)
        GameObject::Create("Point", points->transform())->transform()->SetPosition(p);
    tutorial.indicationPointsContainer = points->transform();

    GameObject* arrow = GameObject::Create("TutorialArrow");
    Block("Shaft", arrow->transform(), {0, 0.6f, 0}, {0.3f, 1.0f, 0.3f}, kArrow);
    Block("Head", arrow->transform(), {0, 0, 0}, {0.7f, 0.35f, 0.7f}, kArrow);
    tutorial.arrowIndicator = arrow->transform();

    // Over the joystick: drag to walk.
    GameObject* hand = UiChild("InfinityHand", canvas, {0, -420}, {360, 120});
    auto* hint = UiPieces::Label("Text", hand->transform(), "Drag to walk", {}, {360, 110}, 52.0f);
    hint->raycastTarget = false;
    hand->SetActive(false);
    tutorial.infinityHand = hand;

    GameObject* pointerGo = UiChild("ScreenArrow", canvas, {}, {10, 10});
    auto* head = UiChild("Arrow", pointerGo->transform(), {}, {120, 60})->AddComponent<Image>();
    head->color = kArrow;
    head->raycastTarget = false;
    head->transform()->SetLocalScale(Vector3::zero());
    tutorial.screenArrowHandler = pointerGo->AddComponent<ScreenArrowHandler>();

    GameObject* prompt = UiChild("SwitchToRacePrompt", canvas, {0, 300}, {860, 520});
    prompt->AddComponent<Image>()->color = {1.0f, 0.95f, 0.8f, 0.95f};
    UiPieces::Label("Text", prompt->transform(), "The race is one tap away: your park keeps its progress.", {0, 110},
                    {800, 220}, 46.0f);
    TutorialManager* t = &tutorial;
    HI_UIManager* h = &hud;
    Button* go = UiPieces::LabelledButton("PromptRaceButton", prompt->transform(), "RaceButton", "Race", {-190, -150},
                                          {320, 130}, {0.9f, 0.45f, 0.2f});
    go->onClick.Add(h, "SwitchToHyperCasualGameplay", [h] { h->SwitchToHyperCasualGameplay(); });
    Button* stay = UiPieces::LabelledButton("PromptStayButton", prompt->transform(), "StayButton", "Stay", {190, -150},
                                            {320, 130}, {0.4f, 0.7f, 0.4f});
    stay->onClick.Add(t, "DestroyHyperCasualSwitchingTutorial", [t] { t->DestroyHyperCasualSwitchingTutorial(); });
    prompt->SetActive(false);
    tutorial.hyperCasualSwitchingTutorial = prompt;
}

void RaceButtonTapped(TutorialManager* tutorial, HI_UIManager& hud) {
    GameObject* prompt = tutorial ? tutorial->hyperCasualSwitchingTutorial.Get() : nullptr;
    // Only the first visit asks: by then the player has seen the park once.
    if (prompt && !prompt->activeSelf() && AddOns::Prefs::ArcadeIdlePlayedCount() <= 1) {
        tutorial->ShowSwitchHyperCasualTutorial();
        return;
    }
    hud.SwitchToHyperCasualGameplay();
}

}  // namespace ParkTutorial
