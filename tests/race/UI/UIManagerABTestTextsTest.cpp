// The race controller's A/B debug texts.

#include <gtest/gtest.h>

#include "content/monetization/MonetizationObjects.h"
#include "foundation/AddOns/Prefs.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "race/UI/UIManager.h"
#include "tests/support/SceneFixture.h"

namespace {

using AddOns::Prefs;
using VantrelMonetization::EventsTracking::AdCallLocation;

class UIManagerABTexts : public SceneFixture {
protected:
    // The number of texts is the caller's choice, because the tests need a list longer than, equal
    // to and shorter than the ten values.
    UIManager* MakeUI(int texts) {
        BuildScope scope;
        auto* ui = GameObject::Create("UI")->AddComponent<UIManager>();
        for (int i = 0; i < texts; ++i)
            ui->playerPrefValueText.push_back(GameObject::CreateUI("t")->AddComponent<Text>());
        return ui;
    }
};

TEST_F(UIManagerABTexts, WritesTheTenValues) {
    // AI difficulty, audio ads and meta gameplay are left unset on purpose: their lines must read
    // False from the defaults.
    Prefs::SetABTest_Short_Levels(true);
    Prefs::SetAB_InterstitialAdGap(35);
    Prefs::SetABTest_Faster_Unlock_Progression(2);
    Prefs::SetABTest_Ads_Introduction(3);
    Prefs::SetABTest_Vehicle_Order(1);
    Prefs::SetABTest_Interstitial_Location(AdCallLocation::VehicleUnlock);
    BuildMonetizationObjects();
    VantrelMonetization::AdsManagement::AdsManager::Instance->adGapTimer = 12.5f;
    // Two texts more than there are values, so the check on index 10 shows that the surplus stays
    // empty.
    UIManager* ui = MakeUI(12);
    ui->UpdateABTestTexts();
    const char* expected[] = {"Short Levels: True",    "AI Difficulty: False",
                              "Audio Ads: False",      "Ads Interval: 35",
                              "Faster Progression: 2", "Ads Gap Timer: 12.5",
                              "Ads Intro: 3",          "Vehicle Order: 1",
                              "Meta Gameplay: False",  "Interstitial Loc: VehicleUnlock"};
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(ui->playerPrefValueText[i]->text(), expected[i]) << i;
    EXPECT_EQ(ui->playerPrefValueText[10]->text(), "");
}

TEST_F(UIManagerABTexts, MissingTextsAndAnUnlistedPlaceAreSafe) {
    // No enumerator is listed for 42, so the line must fall back to the plain number.
    Prefs::SetABTest_Interstitial_Location(static_cast<AdCallLocation>(42));
    UIManager* ui = MakeUI(10);
    // The list keeps its length but entry 1 now refers to a destroyed object. The update has to
    // step over it and still reach index 9.
    Object::Destroy(ui->playerPrefValueText[1].Get()->gameObject());
    StepFrames(1);
    ui->UpdateABTestTexts();
    EXPECT_EQ(ui->playerPrefValueText[9]->text(), "Interstitial Loc: 42");
    EXPECT_EQ(ui->playerPrefValueText[5]->text(), "") << "without the ad controller its text is left alone";
    // With three texts the update must stop at the end of the list, having written the values that
    // fit.
    UIManager* few = MakeUI(3);
    few->UpdateABTestTexts();
    EXPECT_EQ(few->playerPrefValueText[2]->text(), "Audio Ads: False");
}

}  // namespace
