// The scene builders of the panels, the coin effects, the package's loading screens and
// the rewarded-ad button: what they build works as a scene holds it.

#include <gtest/gtest.h>

#include "content/monetization/AdButtonParts.h"
#include "content/monetization/LoadingScreens.h"
#include "content/race/CoinParts.h"
#include "content/race/PanelParts.h"
#include "engine/Engine.h"
#include "monetization/AdsManagement/MrecLoadingScreen.h"
#include "monetization/AdsManagement/RewardedAdButton.h"
#include "monetization/AdsManagement/SplashScreenManager.h"
#include "race/UI/CoinsCollector.h"
#include "race/UI/CurrencyCollector.h"
#include "race/UI/SimplePanelManager.h"
#include "race/UI/UIManager.h"
#include "tests/support/SceneFixture.h"

namespace {

using VantrelMonetization::AdsManagement::MrecLoadingScreen;
using VantrelMonetization::AdsManagement::SplashScreenManager;

class SceneParts : public SceneFixture {
protected:
    // Makes a new canvas on each call. The component type needs the leading :: because inside this
    // class Canvas names the method.
    Transform* Canvas() {
        GameObject* c = GameObject::CreateUI("Canvas");
        c->AddComponent<::Canvas>();
        return c->transform();
    }
};

TEST_F(SceneParts, APanelIsBuiltClosedAndOpensAndClosesAsAScenePanel) {
    PanelParts::Panel p;
    {
        BuildScope scope;
        PanelParts::PanelLayout layout;
        layout.name = "NoInternetPanel";
        layout.category = PanelType::NoInternetPanel;
        layout.children = {{"Title", {0, 400}}, {"Message", {0, 100}}, {"Retry", {0, -300}}};
        layout.hasLateObject = true;
        p = PanelParts::BuildSimplePanel(Canvas(), layout);
    }
    StepFrames(1);
    EXPECT_EQ(p.manager->panelCategory, PanelType::NoInternetPanel);
    // A closed panel has zero scale and its background switched off; the same zero scale is looked
    // for again after the close button.
    EXPECT_EQ(p.root->transform()->localScale(), Vector3::zero());
    EXPECT_FALSE(p.background->gameObject()->activeSelf());
    ASSERT_EQ(p.children.size(), 3u);
    ASSERT_EQ(p.manager->sequentialPopupRTs.size(), 3u);
    // The manager's popup list must follow the order of the layout, index by index.
    EXPECT_EQ(p.manager->sequentialPopupRTs[2].Get(), p.children[2]);
    EXPECT_TRUE(p.manager->haveLatePopObject());
    ASSERT_NE(p.close, nullptr);

    p.manager->OpenPanel();
    StepSeconds(2.5f);
    EXPECT_TRUE(p.manager->isActive);
    EXPECT_NEAR(p.background->color.a, 0.3f, 1e-4f);
    for (RectTransform* child : p.children)
        EXPECT_NEAR(child->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(p.late->localScale().x, 1.0f, 1e-4f);
    ASSERT_TRUE(p.close->Click());
    StepSeconds(1.0f);
    EXPECT_FALSE(p.manager->isActive);
    EXPECT_EQ(p.root->transform()->localScale(), Vector3::zero());
}

TEST_F(SceneParts, TheCoinFlightFillsItsPoolAndFliesToTheCounter) {
    CoinParts::CoinFlight f;
    {
        BuildScope scope;
        f = CoinParts::BuildCoinFlight(Canvas(), {-380, 860}, {0, -200});
    }
    EXPECT_EQ(f.pool->childCount(), 0);
    // The pool is still empty after building, so Collect needs this frame to pass before there are
    // units to move.
    StepFrames(1);
    EXPECT_EQ(f.pool->childCount(), 20) << "the pool is filled on the first frame";
    int ends = 0;
    // Counts the calls, so an event raised for each of the 20 coins would show up as more than one
    // end.
    f.collector->onMovementComplete.Add("t", [&] { ++ends; });
    f.collector->Collect();
    StepSeconds(2.3f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(f.collector->movedCurrencyUnits(), 20);
    // Being counted as moved isn't enough: every unit must also stand on the counter icon, to
    // within 0.001 units.
    for (const CurrencyUnit& u : f.collector->currencyUnits())
        EXPECT_LT(Vector3::Distance(u.rt->position(), f.counterIcon->position()), 1e-3f);
}

TEST_F(SceneParts, TheCoinBurstWaitsToBeEnabledAndPlaysToItsEnd) {
    CoinsCollector* c = nullptr;
    GameObject* cashImage = nullptr;
    {
        BuildScope scope;
        Transform* canvas = Canvas();
        // The burst takes its total from the UI manager, so the 650 set here is what winCashText
        // shows once the collector is enabled.
        canvas->gameObject()->AddComponent<UIManager>()->levelCompleteReward = 650;
        CoinParts::CoinFlight f = CoinParts::BuildCoinFlight(canvas, {-380, 860}, {0, -200});
        cashImage = f.counterIcon->gameObject();
        c = CoinParts::BuildCoinsCollector(canvas, {0, 0}, f.counterIcon, f.cashText, cashImage, 8);
    }
    // Frames pass first to show that the burst doesn't start by itself. SetActive is the trigger,
    // and its effects are checked before another frame is stepped.
    StepFrames(2);
    EXPECT_FALSE(c->gameObject()->activeSelf());
    c->gameObject()->SetActive(true);
    EXPECT_FALSE(cashImage->activeSelf());
    EXPECT_EQ(c->winCashText->text(), "650");
    // By then the shown total has gone from 650 to 0, and the counter icon, hidden during the
    // burst, is back.
    StepSeconds(4.0f);
    EXPECT_FALSE(c->gameObject()->activeSelf()) << "it turned itself off at the end";
    EXPECT_TRUE(cashImage->activeSelf());
    EXPECT_EQ(c->winCashText->text(), "0");
}

TEST_F(SceneParts, ThePackagesSplashRunsItsBarOnALaunch) {
    SplashScreenManager* splash = nullptr;
    {
        BuildScope scope;
        splash = LoadingScreens::BuildPackageSplash(Canvas());
    }
    RectTransform* fill = splash->loadingFillRT.Get();
    ASSERT_NE(fill, nullptr);
    // The fill starts one bar width to the left and moves towards 0, so an x above -0.1 widths
    // means more than nine tenths of the way.
    EXPECT_FLOAT_EQ(fill->anchoredPosition().x, -LoadingScreens::kBarWidth);
    // The Ref turns false once the object is destroyed, which a raw pointer can't show. This is
    // how the test sees the splash remove itself between 6.0 and 6.7 seconds.
    Ref<SplashScreenManager> live = splash;
    StepSeconds(6.0f);
    ASSERT_TRUE(live);
    EXPECT_GT(fill->anchoredPosition().x, -LoadingScreens::kBarWidth * 0.1f);
    StepSeconds(0.7f);
    EXPECT_FALSE(live);
    EXPECT_FALSE(SplashScreenManager::isLoading);
}

TEST_F(SceneParts, TheMrecLoadingScreenWaitsForTheRaceControllerToShowIt) {
    MrecLoadingScreen* screen = nullptr;
    {
        BuildScope scope;
        screen = LoadingScreens::BuildMrecLoadingScreen(Canvas());
    }
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_FALSE(MrecLoadingScreen::isLoading);
    // Time spent switched off must not use up the screen's life: after these 3 seconds it can
    // still be shown, and it is gone within 6.7 seconds of SetActive.
    StepSeconds(3.0f);
    screen->gameObject()->SetActive(true);
    EXPECT_TRUE(MrecLoadingScreen::isLoading);
    EXPECT_TRUE(screen->showMrec);
    Ref<MrecLoadingScreen> live = screen;
    StepSeconds(6.7f);
    EXPECT_FALSE(live);
}

TEST_F(SceneParts, TheRewardedAdButtonTurnsItsIconWithoutAnAd) {
    AdButtonParts::RewardedButton b;
    int presses = 0;
    {
        BuildScope scope;
        b = AdButtonParts::BuildRewardedAdButton(Canvas(), "HoverBoardButton", {0, 0}, {400, 140}, "Hover board");
        // Added after the button is built, to show that the decoration's own handling of a click
        // leaves the scene's listeners in place.
        b.button->onClick.Add("grant", [&] { ++presses; });
    }
    StepFrames(1);
    EXPECT_EQ(b.label->text(), "Hover board");
    EXPECT_EQ(b.decoration->adIconImage.Get(), b.icon);
    ASSERT_TRUE(b.button->Click());
    EXPECT_EQ(presses, 1) << "the scene's own press still runs";
    EXPECT_TRUE(b.decoration->canShowLoadingIcon());
    // The icon turns frame by frame, so its angle is read after stepping and not straight after
    // the click.
    StepFrames(2);
    EXPECT_NE(b.icon->rectTransform()->localEulerAngles().z, 0.0f) << "no ad controller: nothing is ready";
}

}  // namespace
