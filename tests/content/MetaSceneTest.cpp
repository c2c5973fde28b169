// The meta view as the scene builds it: the shipped prices, every site's models, the
// buttons bound to the view's operations, and scene 1 chosen between the park and it.

#include "content/meta/MetaScene.h"

#include <gtest/gtest.h>

#include "content/SceneOne.h"
#include "content/park/ParkScene.h"
#include "engine/Engine.h"
#include "foundation/AddOns/Prefs.h"
#include "park/Meta/MetaCameraManager.h"
#include "park/Meta/MetaManager.h"
#include "park/UI/HI_UIManager.h"
#include "tests/support/SceneFixture.h"

namespace {

using AddOns::Prefs;

class MetaSceneTest : public SceneFixture {
protected:
    // The view shows saved state from the start, so a test that needs cash or an earlier visit
    // sets Prefs before calling this.
    MetaScene::Scene& Open() {
        MetaScene::Options o;
        o.monetization = false;
        MetaScene::Register(o);
        SceneManager::LoadSceneImmediately(MetaScene::kSceneIndex);
        StepFrames(1);
        return MetaScene::Current();
    }
    // Five comma-separated numbers, all 0 until something is bought. Buying style 1 of the first
    // building's first stage gives 2,0,0,0,1.
    static std::string Stored() { return PlayerPrefs::GetString(MetaManager::Key); }
};

TEST_F(MetaSceneTest, TheShippedPricesHoldThreeBuildingsOfThreeStagesOfThreeStyles) {
    auto data = MetaGameplayData::Load(std::string(VELKARO_CONTENT_DIR) + "/" + MetaScene::kDataFile);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->buildings.size(), 3u);
    for (size_t b = 0; b < 3; ++b) {
        const auto& levels = data->buildings[b].buildingLevels;
        ASSERT_EQ(levels.size(), 9u);
        // Stages count from 1, while buildings and styles count from 0, so the nine entries are
        // stages 1 to 3 times styles 0 to 2.
        for (int stage = 1; stage <= 3; ++stage) {
            // Two styles for cash, dearer at each stage, and one for an ad that every purse covers.
            const BuildingLevel* first = data->StageEntry(static_cast<int>(b), stage, 0);
            const BuildingLevel* ad = data->StageEntry(static_cast<int>(b), stage, 2);
            ASSERT_TRUE(first && ad);
            EXPECT_FALSE(first->isRewardedAdBased);
            EXPECT_TRUE(ad->isRewardedAdBased);
            EXPECT_EQ(ad->price, 0);
            // Stage 1 has nothing before it to compare with. From stage 2 on, the first cash style
            // must cost more than the second cash style of the stage before; for the coaster's
            // stage 2 that means more than 450.
            if (stage > 1) {
                EXPECT_GT(first->price, data->StageEntry(static_cast<int>(b), stage - 1, 1)->price);
            }
            for (int v = 0; v < 3; ++v)
                EXPECT_FALSE(data->StageEntry(static_cast<int>(b), stage, v)->sprite.empty());
        }
    }
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(MetaSceneTest, ABrokenPriceTableIsRefusedNamingTheField) {
    // An accepted table for one building, with the stages in the order 1,1,1,2,2,2,3,3,3. The
    // later refusals each alter one value in it.
    const std::string nine =
        R"([{"price":1,"level":1},{"price":1,"level":1},{"price":1,"level":1},{"price":1,"level":2},)"
        R"({"price":1,"level":2},{"price":1,"level":2},{"price":1,"level":3},{"price":1,"level":3},{"price":1,"level":3}])";
    const std::string one = R"({"buildingLevels":)" + nine + "}";
    for (const char* json : {R"({"buildings": []})", R"({"buildings": [1, 2, 3]})",
                             R"({"buildings": [{"buildingLevels": []}, {}, {}]})", R"({"levels": []})"})
        EXPECT_THROW(MetaGameplayData::FromAsset(AssetNode::Parse(json, "meta_buildings.json")), AssetError) << json;
    // The unaltered table has to pass, which shows that the refusals after it come from the
    // altered value and not from the rest of the text.
    EXPECT_NO_THROW(MetaGameplayData::FromAsset(
        AssetNode::Parse(R"({"buildings": [)" + one + "," + one + "," + one + "]}", "meta_buildings.json")));
    std::string wrongStage = one;
    // The first level 2 is in entry 3, and both strings are 9 characters long. The stages then run
    // 1,1,1,1,2,2,3,3,3, and as this table is used for the second building, the error has to point
    // at buildings[1].buildingLevels[3].level.
    wrongStage.replace(wrongStage.find(R"("level":2)"), 9, R"("level":1)");
    // EXPECT_THROW would only prove that something was refused; catching the error by hand lets
    // its text be checked for the field.
    try {
        MetaGameplayData::FromAsset(
            AssetNode::Parse(R"({"buildings": [)" + one + "," + wrongStage + "," + one + "]}", "meta_buildings.json"));
        ADD_FAILURE() << "a stage out of order is taken";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("buildings[1].buildingLevels[3].level"), std::string::npos) << e.what();
    }
    std::string negative = one;
    negative.replace(negative.find(R"("price":1)"), 9, R"("price":-5)");
    EXPECT_THROW(MetaGameplayData::FromAsset(AssetNode::Parse(
                     R"({"buildings": [)" + negative + "," + one + "," + one + "]}", "meta_buildings.json")),
                 AssetError);
}

TEST_F(MetaSceneTest, EverySiteHasThreeStagesOfThreeStylesAndTheViewItsParts) {
    MetaScene::Scene& s = Open();
    MetaManager* meta = s.meta;
    ASSERT_TRUE(meta && meta->metaGameplayData);
    ASSERT_EQ(meta->blocks.size(), 3u);
    for (size_t b = 0; b < 3; ++b) {
        ASSERT_EQ(meta->blocks[b].blockStructures.size(), 3u);
        for (size_t stage = 0; stage < 3; ++stage) {
            const auto& variants = meta->blocks[b].blockStructures[stage].blockLevels.at(0).buildingVariants;
            ASSERT_EQ(variants.size(), 3u);
            for (const BlockVariant& v : variants) {
                EXPECT_TRUE(v.variantBase && v.variant);
                // Here stage counts from 0, so the three stages have 3, 5 and 7 parts.
                EXPECT_EQ(v.variantChildren.size(), 2 * stage + 3);
                for (const Ref<Transform>& part : v.variantChildren)
                    EXPECT_TRUE(part && part->GetComponent<MeshRenderer>());
                EXPECT_FALSE(v.variant->activeSelf()) << "nothing stands before it is bought";
            }
        }
    }
    EXPECT_EQ(meta->rollerCoasters.size(), 3u);
    EXPECT_EQ(meta->visitors.size(), 3u);
    EXPECT_EQ(meta->tutorials.size(), 3u);
    EXPECT_EQ(meta->progressBarImages.size(), 9u);
    EXPECT_EQ(meta->buttons.size(), 3u);
    ASSERT_EQ(s.cameras->cameras.size(), 4u);
    // This is the camera the close button goes back to; the first building's button switches to
    // cameras[1].
    EXPECT_EQ(s.cameras->cameras[0]->priority, 20);
    // The first visit: its tutorial, no way back yet.
    EXPECT_TRUE(meta->tutorials[0]->activeSelf());
    EXPECT_FALSE(s.raceButton->gameObject()->activeSelf());
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(MetaSceneTest, AVisitThroughTheScenesButtonsBuysAStageAndGoesBackToTheRace) {
    int raceBuilds = 0;
    // Scene 0 only counts its builds, so the button's effect is seen without building the race.
    SceneManager::RegisterScene(0, "Race", [&] { ++raceBuilds; });
    Prefs::SetUserCash(1000);
    // One earlier visit makes this the second. On a first visit the view opens with a tutorial and
    // the race button hidden.
    Prefs::SetArcadeIdlePlayedCount(1);
    MetaScene::Scene& s = Open();
    EXPECT_EQ(s.meta->cashText->text(), "1000");
    ASSERT_TRUE(s.buildingButtons[0]->Click());
    EXPECT_EQ(s.cameras->currentCam.Get(), s.cameras->cameras[1].Get());
    StepSeconds(1.0f);
    // The coaster's first stage: 300 and 450 for cash, FREE for an ad.
    EXPECT_EQ(s.meta->metaUpgradeButtons[0].priceText->text(), "300");
    EXPECT_EQ(s.meta->metaUpgradeButtons[2].priceText->text(), "FREE");
    ASSERT_TRUE(s.choiceButtons[1]->Click());
    // No frame is stepped between the click and these two checks, so the purchase must be saved
    // and paid for at once: 1000 - 450 = 550. The building and the coaster have the next 3 seconds
    // to appear.
    EXPECT_EQ(Stored(), "2,0,0,0,1");
    EXPECT_EQ(Prefs::UserCash(), 550);
    StepSeconds(3.0f);
    EXPECT_TRUE(s.meta->blocks[0].blockStructures[0].blockLevels[0].buildingVariants[1].variant->activeSelf());
    EXPECT_TRUE(s.meta->rollerCoasters[0]->activeSelf());
    // The way back shows 4 s into the second visit.
    StepSeconds(1.5f);
    ASSERT_TRUE(s.raceButton->gameObject()->activeSelf());
    ASSERT_TRUE(s.raceButton->Click());
    StepFrames(1);
    EXPECT_EQ(raceBuilds, 1);
}

TEST_F(MetaSceneTest, TheCloseButtonTakesThePreviewAwayAndTheFirstVisitLeadsOnToTheNext) {
    int metaBuilds = 0;
    MetaScene::Scene& s = Open();
    ASSERT_TRUE(s.buildingButtons[1]->Click());
    StepSeconds(2.0f);
    // Opening a building shows the first style of its first stage before anything is bought. The
    // reference is kept to check that the same object is switched off by the close button.
    const BlockVariant& preview = s.meta->blocks[1].blockStructures[0].blockLevels[0].buildingVariants[0];
    EXPECT_TRUE(preview.variant->activeSelf());
    ASSERT_TRUE(s.closeButton->Click());
    EXPECT_FALSE(preview.variant->activeSelf());
    EXPECT_EQ(s.cameras->currentCam.Get(), s.cameras->cameras[0].Get());
    StepSeconds(0.5f);
    EXPECT_TRUE(s.buildingButtons[1]->gameObject()->activeSelf());
    // A preview must leave no trace in the saved progress.
    EXPECT_EQ(Stored(), "0,0,0,0,0");

    // Has to follow Open, which registers the real builder under the same index. From here on a
    // load of that index only adds to the count, which shows that Continue asks for the same scene
    // again.
    SceneManager::RegisterScene(MetaScene::kSceneIndex, "Meta", [&] { ++metaBuilds; });
    ASSERT_TRUE(s.continueButton->Click());
    StepFrames(1);
    EXPECT_EQ(metaBuilds, 1);
}

TEST_F(MetaSceneTest, SceneOneIsTheParkOrTheMetaViewAsChosen) {
    for (SceneOne::Kind kind : {SceneOne::Kind::Meta, SceneOne::Kind::Park}) {
        SCOPED_TRACE(SceneOne::Name(kind));
        // Objects left over from the meta round would let the park round find a MetaManager and
        // fail its check for absence.
        ResetEngine();
        SceneOne::Register(kind);
        EXPECT_EQ(SceneOne::Registered(), kind);
        SceneManager::LoadSceneImmediately(SceneOne::kSceneIndex);
        StepFrames(1);
        EXPECT_EQ(FindObjectOfType<MetaManager>() != nullptr, kind == SceneOne::Kind::Meta);
        EXPECT_EQ(FindObjectOfType<HI_UIManager>() != nullptr, kind == SceneOne::Kind::Park);
    }
    EXPECT_EQ(SceneOne::Parse("meta"), SceneOne::Kind::Meta);
    EXPECT_EQ(SceneOne::Parse("park"), SceneOne::Kind::Park);
    // An unknown word gives an empty result instead of falling back to one of the two scenes.
    EXPECT_FALSE(SceneOne::Parse("race"));
}

}  // namespace
