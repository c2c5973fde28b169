#include "content/park/ParkPlaceholder.h"

#include "engine/core/BuildScope.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/AddOns/Prefs.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "park/UI/HI_UIManager.h"

namespace ParkPlaceholder {

namespace {
using AddOns::Prefs;
using VantrelMonetization::AdsManagement::AdsManager;
using VantrelMonetization::EventsTracking::AdCallLocation;

// Must stay the index under which the race scene is registered.
constexpr int kRaceScene = 0;

// Its pointers are null until the first Build, and each Build replaces them.
Scene g_current;

GameObject* UiChild(const char* name, Transform* parent, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::CreateUI(name, parent);
    auto* rect = static_cast<RectTransform*>(go->transform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

// The park's side of the switch: the mode flag on, the visit counted (the race offers its
// park button only to a player who has been here), the way back.
class ParkStandIn : public HI_UIManager {
public:
    void BackToRace() {
        // The ad is asked for before the scene changes. With no ads manager the race loads all the
        // same.
        if (AdsManager* ads = AdsManager::Instance.Get()) ads->PlayInterstitialAd(AdCallLocation::SwitchMode);
        SceneManager::LoadScene(kRaceScene);
    }

protected:
    void Awake() override {
        // The base class's Awake is not called, so none of its set-up runs here; the mode flag and
        // the visit count are set by hand.
        isArcadeIdleGameplay = true;
        Prefs::SetArcadeIdlePlayedCount(Prefs::ArcadeIdlePlayedCount() + 1);
    }
};
}  // namespace

Scene Build() {
    BuildScope scope;
    Scene s;
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    auto* park = canvas->AddComponent<ParkStandIn>();
    UiChild("Ground", canvas->transform(), {}, {1080, 1920})->AddComponent<Image>()->color = {0.45f, 0.7f, 0.4f, 1.0f};
    s.label = UiChild("Label", canvas->transform(), {0, 200}, {600, 160})->AddComponent<Text>();
    s.label->fontSize = 120.0f;
    s.label->SetText("park");
    GameObject* back = UiChild("BackToRace", canvas->transform(), {0, -300}, {520, 140});
    back->AddComponent<Image>()->sprite = "GreenButton";
    auto* label = UiChild("Label", back->transform(), {}, {500, 120})->AddComponent<Text>();
    label->fontSize = 52.0f;
    label->SetText("Back to the race");
    s.backToRace = back->AddComponent<Button>();
    s.backToRace->onClick.Add(park, "BackToRace", [park] { park->BackToRace(); });
    g_current = s;
    return s;
}

Scene& Current() {
    return g_current;
}

// Uses the same scene index as ParkScene::Register, so a run should register one of the two.
void Register() {
    SceneManager::RegisterScene(kSceneIndex, kSceneName, [] { Build(); });
}

}  // namespace ParkPlaceholder
