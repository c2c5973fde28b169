// The race controller's review prompt and internet check, and the panels its start-up opens.

#include "race/UI/UIManager.h"

#include "engine/core/GameObject.h"
#include "foundation/AddOns/Prefs.h"
#include "monetization/VT_Extensions.h"
#include "race/UI/SimplePanelManager.h"
#include "race/UI/StoreReviewManager.h"

using AddOns::Prefs;

namespace {
// The prompt comes at level 6 and every ten levels after.
constexpr int kFirstReviewLevel = 6;
constexpr int kReviewLevelPeriod = 10;
// Four stars and more go on to the store; fewer are thanked for in the panel.
constexpr int kStoreReviewStars = 4;
}  // namespace

// [review]

void UIManager::CheckReviewPanelOpening() {
    const int level = Prefs::UserLev();
    if (!Prefs::UserReviewed() && level >= kFirstReviewLevel && (level - kFirstReviewLevel) % kReviewLevelPeriod == 0)
        OpenUserReviewPanel();
}

void UIManager::OpenUserReviewPanel() {
    if (Prefs::UserReviewed()) return;
    if (feedbackThanks) feedbackThanks->SetActive(false);
    if (reviewStarHolder) reviewStarHolder->SetActive(true);
    if (userReviewPanel) userReviewPanel->OpenPanel();
}

void UIManager::RateUs(int starCount) {
    if (Prefs::UserReviewed()) return;
    Prefs::SetUserReviewed(true);
    for (int i = 0; i < starCount && i < static_cast<int>(rateUsStarImages.size()); ++i)
        if (Image* star = rateUsStarImages[static_cast<size_t>(i)].Get()) star->sprite = yellowStarSprite;
    if (starCount < kStoreReviewStars) {
        if (feedbackThanks) feedbackThanks->SetActive(true);
        if (reviewStarHolder) reviewStarHolder->SetActive(false);
        return;
    }
    if (StoreReviewManager* review = GetComponent<StoreReviewManager>())
        review->StartCoroutine(review->StartTheReview());
    if (userReviewPanel) userReviewPanel->ClosePanel();
}

// [internet]

Coroutine UIManager::CheckInternet() {
    co_await WaitForSecondsRealtime(internetCheckTime);
    if (!Prefs::ABTest_ShowNoInternetPanel()) co_return;
    InternetPanelCheck();
    StartCoroutine("CheckInternet");
}

void UIManager::InternetPanelCheck() {
    if (DisplayingSplashScreen) return;
    if (SimplePanelManager* panel = noInternetPanel.Get())
        panel->ShowOnlyWhile(!VantrelMonetization::VT_Extensions::InternetAvailable());
}

// [upgrade panel]

void UIManager::OpenUpgradePanel(GameObject& panel) {
    if (SimplePanelManager* manager = panel.GetComponent<SimplePanelManager>()) manager->OpenPanel();
    SetupUpgradesPanel();
}
