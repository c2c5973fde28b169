/*
 * Keeps a card over the game while either ad network reports a full-screen test ad. Build makes
 * the card once, hidden; Update then compares it with the networks each frame and changes only
 * what differs. The close button acts on the network alone, and the card goes away at the next
 * Update that finds no ad showing.
 */
#include "app/TestAdCard.h"

#include "engine/Engine.h"
#include "sdk/admob/MobileAdsTesting.h"
#include "sdk/applovin/MaxSdkTesting.h"

namespace {
// Above the level-end overlay's 100, so an open ad covers that too.
constexpr int kCardSortingOrder = 200;

RectTransform* Place(GameObject* go, Vector2 position, Vector2 size) {
    auto* rect = static_cast<RectTransform*>(go->transform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// AdMob is asked first, here and in CloseShowingAd, so the ad named on the card is the one the
// button closes first.
std::string ShowingFormat() {
    if (sdk::admob::MobileAdsTesting::IsShowingFullScreenAd()) return sdk::admob::MobileAdsTesting::ShowingFormat();
    if (sdk::applovin::MaxSdkTesting::IsShowingFullScreenAd()) return sdk::applovin::MaxSdkTesting::ShowingFormat();
    return {};
}

void CloseShowingAd() {
    // AppLovin is tried only when AdMob reports that it closed nothing, so one press does not
    // close an ad in both.
    if (!sdk::admob::MobileAdsTesting::CloseFullScreenAd()) sdk::applovin::MaxSdkTesting::CloseFullScreenAd();
}
}  // namespace

void TestAdCard::Build() {
    BuildScope scope;
    GameObject* root = GameObject::CreateUI("TestAdCard");
    root->AddComponent<Canvas>()->sortingOrder = kCardSortingOrder;
    GameObject* card = GameObject::CreateUI("Card", root->transform());
    Place(card, {0, 0}, Canvas::kReferenceResolution);
    card->AddComponent<Image>()->color = {0.1f, 0.1f, 0.12f, 0.96f};
    GameObject* title = GameObject::CreateUI("Title", card->transform());
    Place(title, {0, 200}, {1000, 160});
    _title = title->AddComponent<Text>();
    _title->fontSize = 72.0f;
    _title->raycastTarget = false;
    GameObject* note = GameObject::CreateUI("Note", card->transform());
    Place(note, {0, 60}, {1000, 100});
    auto* noteText = note->AddComponent<Text>();
    noteText->fontSize = 40.0f;
    noteText->raycastTarget = false;
    noteText->SetText("A local test ad of the ad network");
    GameObject* close = GameObject::CreateUI("CloseButton", card->transform());
    Place(close, {0, -300}, {360, 130});
    close->AddComponent<Image>()->color = {0.9f, 0.9f, 0.92f, 1.0f};
    // The callback captures nothing, so it does not depend on the TestAdCard staying alive.
    close->AddComponent<Button>()->onClick.Add("CloseTestAd", [] { CloseShowingAd(); });
    GameObject* label = GameObject::CreateUI("Label", close->transform());
    Place(label, {}, {360, 130});
    auto* labelText = label->AddComponent<Text>();
    labelText->color = {0.1f, 0.1f, 0.15f, 1.0f};
    labelText->fontSize = 52.0f;
    labelText->raycastTarget = false;
    labelText->SetText("Close");
    root->SetActive(false);
    _root = root;
}

void TestAdCard::Update() {
    if (!_root) return;
    const bool showing =
        sdk::admob::MobileAdsTesting::IsShowingFullScreenAd() || sdk::applovin::MaxSdkTesting::IsShowingFullScreenAd();
    if (!showing) {
        if (_root->activeSelf()) _root->SetActive(false);
        return;
    }
    const std::string format = ShowingFormat();
    if (_title && !format.empty() && _title->text() != "Test ad: " + format) _title->SetText("Test ad: " + format);
    // The card is up exactly when there is a format to name; an ad showing with an empty format
    // leaves it hidden.
    if (_root->activeSelf() != !format.empty()) _root->SetActive(!format.empty());
}

bool TestAdCard::shown() const {
    return _root && _root->activeSelf();
}

std::string TestAdCard::title() const {
    return _title ? _title->text() : std::string();
}
