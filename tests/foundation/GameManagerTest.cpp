// The race scene's game manager: the vehicle asset every racer reaches, the saved
// vehicle levels read at creation, and the low-level ad blocks.

#include <gtest/gtest.h>

#include "content/race/VehicleAssets.h"
#include "engine/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/AddOns/Prefs.h"
#include "foundation/GameManager.h"
#include "park/UI/HI_UIManager.h"
#include "race/SO/VehicleData.h"
#include "tests/support/SceneFixture.h"

namespace {

class GameManagerTest : public SceneFixture {
protected:
    // The flag is static, so it would outlive the fixture. The ad-block test ends on a park row
    // with the flag at true, and a later test would start in park mode without this reset.
    void TearDown() override {
        HI_UIManager::isArcadeIdleGameplay = false;
        SceneFixture::TearDown();
    }
    // The build scope is still open when the asset is assigned, so the manager reads the saved
    // levels into the asset passed in. Null is allowed and gives a manager without data.
    GameManager* Create(std::shared_ptr<VehicleData> data) {
        BuildScope scope;
        auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->vehicleData = std::move(data);
        return gm;
    }
};

TEST_F(GameManagerTest, ReadsTheSavedVehicleLevelsAtCreationAndTheLatestIsTheInstance) {
    // Saved before the manager exists, because the levels are read only as it is created. The 4
    // then turns up as the Drill's currentUpgradeLevel.
    PlayerPrefs::SetInt("Drill", 4);
    auto first = VehicleAssets::Load();
    GameManager* a = Create(first);
    EXPECT_EQ(GameManager::Instance.Get(), a);
    EXPECT_EQ(first->Find(VehicleType::Drill)->currentUpgradeLevel, 4);
    EXPECT_EQ(PlayerPrefs::GetInt("Car", 0), 1);  // a starter, unlocked on the first start
    EXPECT_EQ(&VehicleData::Live(), first.get());

    auto second = VehicleAssets::Load();
    GameManager* b = Create(second);
    EXPECT_EQ(GameManager::Instance.Get(), b);
    EXPECT_EQ(&VehicleData::Live(), second.get());

    // Without a live manager every vehicle reads as locked.
    Object::Destroy(b->gameObject());
    // Both managers have to go, and the frame step completes the destruction. Live() can still be
    // called afterwards and answers with locked vehicles and stats that have no speed table.
    Object::Destroy(a->gameObject());
    StepFrames(1);
    EXPECT_FALSE(VehicleData::Live().IsVehicleUnlocked(VehicleType::Car));
    EXPECT_FALSE(VehicleData::Live().GetCurrentVehicleStats(VehicleType::Car).hasSpeedTable());
}

TEST_F(GameManagerTest, AManagerWithoutVehicleDataSaysSo) {
    Create(nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "GameManager has no vehicle data"));
    EXPECT_FALSE(VehicleData::Live().IsVehicleUnlocked(VehicleType::Human));
}

TEST_F(GameManagerTest, AdsAreBlockedOnTheFirstLevelsOfTheRaceOnly) {
    struct Case {
        int level, blockTill;
        bool park;
        bool blockAd, blockBanner;
    };
    // The rows pin two different limits. With blockTill 2, BlockAd() holds at level 3 but not at
    // 4, so it reaches one level past the setting, while the banner block holds at 2 and ends at
    // 3. Park mode lifts the first block only: level 2 with blockTill 2 still blocks the banner
    // there.
    for (Case c : {Case{1, 0, false, true, false}, Case{2, 0, false, false, false}, Case{3, 2, false, true, false},
                   Case{2, 2, false, true, true}, Case{4, 2, false, false, false}, Case{1, 0, true, false, false},
                   Case{2, 2, true, false, true}}) {
        SCOPED_TRACE(std::to_string(c.level) + " / " + std::to_string(c.blockTill) + (c.park ? " park" : ""));
        AddOns::Prefs::SetUserLev(c.level);
        AddOns::Prefs::SetABTestBlockAdsTillLevel(c.blockTill);
        HI_UIManager::isArcadeIdleGameplay = c.park;
        EXPECT_EQ(GameManager::BlockAd(), c.blockAd);
        EXPECT_EQ(GameManager::BlockAdsForBanner(), c.blockBanner);
    }
}

}  // namespace
