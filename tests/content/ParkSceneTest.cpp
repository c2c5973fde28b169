/*
 * Compares the shipped price and stat tables with the editor's table, then plays the park: the
 * character walks into a cash pile and the wallet counts up, and cash left lying is found again
 * after a reload. Both play tests write a save before Open, so that the park comes up with a gate
 * keeper who lets customers in. They step frames until the first gate's pile holds cash, with an
 * upper limit, instead of trusting a fixed waiting time.
 */
#include "content/park/ParkScene.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "park/Camera/CameraManager.h"
#include "park/CashSystem/CashContainerHandler.h"
#include "park/Data/DataManager.h"
#include "park/Data/ParkJsonTables.h"
#include "park/Data/ParkSaveFile.h"
#include "park/Data/ThemeParkDataSO.h"
#include "park/Player/PlayerController.h"
#include "park/UI/HI_UIManager.h"
#include "tests/support/SceneFixture.h"

namespace {
class ParkSceneTest : public SceneFixture {
protected:
    ParkScene::Scene& Open() {
        ParkScene::Options o;
        o.monetization = false;
        ParkScene::Register(o);
        SceneManager::LoadSceneImmediately(ParkScene::kSceneIndex);
        return ParkScene::Current();
    }
    // A park whose first gate keeper has been bought: customers are let in without the
    // character.
    static void SaveParkWithKeeper() {
        ThemePark park;
        // One entry is enough, as the tests use the first gate alone. The gate and its keeper are
        // both at level 1, so the gate is open and staffed.
        park.entryGates = MakeArray<EntryGate>(1);
        (*park.entryGates)[0].levelUpData.level = 1;
        (*park.entryGates)[0].gateKeeperLevelUpData.level = 1;
        // The name is the shipped table's FileName, "ThemeParkData", with ".dat" added.
        ParkSaveFile::Save("ThemeParkData.dat", park);
    }
};

// Copies a shared array into a plain vector so that gtest compares and prints the values, not the
// handles. A null array becomes an empty vector, so null and empty count as equal.
template <class T>
std::vector<T> Items(const SharedArray<T>& a) {
    return a ? *a : std::vector<T>{};
}
}  // namespace

TEST_F(ParkSceneTest, TheShippedTablesAreWholeAndMatchTheEditorTable) {
    auto asset = ThemeParkDataSO::Load(std::string(VELKARO_CONTENT_DIR) + "/park_data.json");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->FileName(), "ThemeParkData");
    EXPECT_TRUE(asset->themeParkData.ValidateData(asset->name));
    EXPECT_EQ(log.Count(LogType::Error), 0);
    Pricings p;
    Stats s;
    ParkJsonTables::Import(JsonTable::LoadFile(std::string(VELKARO_SOURCE_DIR) + "/GameJsonFiles/park_tables.json"), p,
                           s);
    const Pricings& a = asset->themeParkData.pricings;
    // Flattens the records into one list of prices per record. A single comparison then covers the
    // number of records, the number of levels in each and the prices themselves.
    auto levels = [](const PricingRecords& r) {
        std::vector<std::vector<int32_t>> out;
        for (int i = 0; i < r.RecordsCount(); ++i)
            out.push_back(Items(r.At(static_cast<size_t>(i)).pricingLevels));
        return out;
    };
    EXPECT_EQ(levels(p.entryGatePricings), levels(a.entryGatePricings));
    EXPECT_EQ(levels(p.entryGateKeeperPricing), levels(a.entryGateKeeperPricing));
    EXPECT_EQ(levels(p.workerAIPricings), levels(a.workerAIPricings));
    // The lengths have to match before the loop, which indexes both arrays by the asset's length.
    ASSERT_EQ(Length(p.rideZonePricings), Length(a.rideZonePricings));
    for (size_t i = 0; i < Length(a.rideZonePricings); ++i) {
        const RideZonePricing &x = (*p.rideZonePricings)[i], &y = (*a.rideZonePricings)[i];
        EXPECT_EQ(x.vehicleType, y.vehicleType);
        EXPECT_EQ(Items(x.ridePricingRecord.pricingLevels), Items(y.ridePricingRecord.pricingLevels)) << i;
        EXPECT_EQ(Items(x.shopPricingRecord.pricingLevels), Items(y.shopPricingRecord.pricingLevels)) << i;
        EXPECT_EQ(Items(x.decorPricingRecord.pricingLevels), Items(y.decorPricingRecord.pricingLevels)) << i;
        EXPECT_EQ(Items(x.rideBoyPriceRecord.pricingLevels), Items(y.rideBoyPriceRecord.pricingLevels)) << i;
    }
    const Stats& b = asset->themeParkData.stats;
    ASSERT_EQ(Length(s.rideZoneStats), Length(b.rideZoneStats));
    for (size_t i = 0; i < Length(b.rideZoneStats); ++i) {
        EXPECT_EQ(Items((*s.rideZoneStats)[i].rideTimeRecord.statsLevels),
                  Items((*b.rideZoneStats)[i].rideTimeRecord.statsLevels));
        EXPECT_EQ(Items((*s.rideZoneStats)[i].shopIncomeRecord.statsLevels),
                  Items((*b.rideZoneStats)[i].shopIncomeRecord.statsLevels));
    }
    // Asserted for the same reason as the zones: a shorter table would be read past its end.
    ASSERT_EQ(Length(s.entryGateStats), Length(b.entryGateStats));
    for (size_t i = 0; i < Length(b.entryGateStats); ++i) {
        EXPECT_EQ((*s.entryGateStats)[i].processingTime, (*b.entryGateStats)[i].processingTime);
        EXPECT_EQ((*s.entryGateStats)[i].incomePerCustomer, (*b.entryGateStats)[i].incomePerCustomer);
    }
}

TEST_F(ParkSceneTest, TheCharacterWalksIntoAPileAndTheWalletCountsUp) {
    SaveParkWithKeeper();
    ParkScene::Scene& park = Open();
    StepFrames(2);
    EXPECT_TRUE(HI_UIManager::isArcadeIdleGameplay);
    EXPECT_TRUE(DataManager::Updated);
    EXPECT_EQ(park.hud->cashCountText->text(), "0");
    // The camera rig follows the character.
    Transform* control = park.cameras->controlPoint();
    park.player->transform()->SetPosition({0, 0, 2});
    // The rig catches up as frames run, so the distance is measured after two of them and not
    // straight after the move.
    StepFrames(2);
    EXPECT_NEAR(Vector3::Distance(control->position(), park.player->transform()->position()), 0.0f, 0.1f);
    // The first customers let in at the gate pay into its pile; walk there and stand in it
    // until its cash is picked.
    CashContainerHandler* gate = park.piles[0];
    // Ends as soon as a customer has paid, or after 3000 frames; the ASSERT then tells the two
    // apart.
    for (int i = 0; i < 3000 && gate->CashValue() == 0; ++i)
        StepFrames(1);
    ASSERT_GT(gate->CashValue(), 0);
    const Vector3 spot = gate->transform()->position();
    // Aims anew on each frame from where the character stands, and stops on the first cash that
    // reaches the wallet or after 600 frames.
    for (int i = 0; i < 600 && DataManager::UserCash == 0; ++i) {
        const Vector3 at = park.player->transform()->position();
        // Height is dropped, so a pile lying higher or lower than the character does not bend the
        // way or keep its length above the stopping distance.
        const Vector3 way{spot.x - at.x, 0, spot.z - at.z};
        const float yaw = CameraManager::MainCamera()->transform()->eulerAngles().y * Mathf::Deg2Rad;
        // Turns the world direction into the camera's frame, because the joystick steers relative
        // to the view. With a yaw of 90 degrees the way (1, 0, 0) becomes (0, 0, 1): the pile lies
        // straight ahead of the camera, so the stick is pushed up.
        Vector3 local{way.x * std::cos(yaw) - way.z * std::sin(yaw), 0, way.x * std::sin(yaw) + way.z * std::cos(yaw)};
        // Within half a unit the stick is let go and the character stands in the pile. This also
        // avoids normalizing a vector close to zero.
        if (way.magnitude() < 0.5f)
            park.joystick->Release();
        else
            park.joystick->Hold(Vector2{local.x, local.z}.normalized());
        StepFrames(1);
    }
    EXPECT_GT(DataManager::UserCash, 0);
    // Compared with whatever the wallet holds now, since the amount picked up by this frame is not
    // fixed.
    EXPECT_EQ(park.hud->cashCountText->text(), std::to_string(DataManager::UserCash));
    EXPECT_TRUE(park.player->IsGrounded());
    // The main camera shows the character from behind and above.
    const Vector3 toPlayer =
        park.player->transform()->position() - CameraManager::MainCamera()->transform()->position();
    // Both vectors have length 1, so the product is the cosine of the angle between the view
    // direction and the character; 0.95 allows about 18 degrees.
    EXPECT_GT(Vector3::Dot(toPlayer.normalized(), CameraManager::MainCamera()->transform()->forward()), 0.95f);
}

TEST_F(ParkSceneTest, CashLeftInThePilesIsThereAtFullHeightOnTheNextVisit) {
    SaveParkWithKeeper();
    Open();
    ParkScene::Scene& park = ParkScene::Current();
    // Waits until the pile holds cash and is no longer adding, so the amount noted below is a
    // settled one.
    for (int i = 0; i < 3000 && (park.piles[0]->CashValue() == 0 || park.piles[0]->isAdding()); ++i)
        StepFrames(1);
    const int lying = park.piles[0]->CashValue();
    ASSERT_GT(lying, 0);
    // Pausing is the test's one step between the lying cash and the reset, so the amount has to
    // reach the save here.
    Application::SetPaused(true);
    StepFrames(1);
    Application::SetPaused(false);
    // From here on the first scene's reference is not used any more. The amount was copied into a
    // plain int and outlives the reset.
    ResetEngine();
    ParkScene::Scene& again = Open();
    StepFrames(1);
    // The save written at the start held no cash and is not written again by the test, so this
    // amount comes from the first visit. A single frame has run, which leaves new customers hardly
    // any time to add to it.
    EXPECT_EQ(again.piles[0]->CashValue(), lying);
    EXPECT_FALSE(again.piles[0]->isAdding());
    // The stack itself has to be back, not just the number, and the check above shows that it is
    // not being piled up again.
    EXPECT_GT(again.piles[0]->cashHolders[0].height(), 0.0f);
}
