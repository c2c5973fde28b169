/*
 * Checks the park's unlock pads against the price tables and the zone graphs, then runs frames to
 * see which pads a fresh park offers and how a pad grows and shrinks. Open marks the zones'
 * vehicles as unlocked before it loads the scene, so the zones are there to be offered. Pads,
 * prices and graph nodes are matched by the id strings that ParkPads builds, which makes those ids
 * the keys of the maps and sets used here.
 */
#include "content/park/ParkPads.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "content/park/PadPop.h"
#include "content/park/ParkScene.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "foundation/AddOns/Prefs.h"
#include "park/Camera/CameraManager.h"
#include "park/Data/DataManager.h"
#include "park/Gameplay/EntryGateHandler.h"
#include "park/Gameplay/RideHandler.h"
#include "park/Unlockers/Unlocker.h"
#include "tests/support/SceneFixture.h"
#include "unlock_graph/GTComponentGraph.h"

namespace {
class ParkPadsTest : public SceneFixture {
protected:
    // The unlock flags are written before the load, so that objects reading them as the scene
    // comes up find them set. Each key is the vehicle's name as ToString gives it.
    ParkScene::Scene& Open() {
        // The race unlocks its starting vehicles, and with them their ride zones.
        for (VehicleType v : ParkLayout::kZones)
            PlayerPrefs::SetInt(std::string(ToString(v)), 1);
        ParkScene::Options o;
        o.monetization = false;
        ParkScene::Register(o);
        SceneManager::LoadSceneImmediately(ParkScene::kSceneIndex);
        return ParkScene::Current();
    }
};
}  // namespace

// Every pad's levels are its item's price levels, and its zone's graph reaches each of them.
TEST_F(ParkPadsTest, EveryPadIsANodeOfAZoneGraphWithAllOfItsLevels) {
    ParkScene::Scene& park = Open();
    const Pricings prices = park.data->themeParkDataSo->themeParkData.pricings;
    // Each gate has two pads, its own and its keeper's, and each zone has four: ride, ride boy,
    // shop and decor. Three gates and five zones, for example, would make 2 * 3 + 4 * 5 = 26.
    ASSERT_EQ(park.pads.all.size(), 2 * park.layout.gates.size() + 4 * park.layout.zones.size());
    std::map<std::string, int> graphLevels;  // scene id -> levels in its graph
    // Node ids met so far. The set lives outside the zone loop, so it catches an id repeated in
    // another zone's graph as well as within one.
    std::set<std::string> seen;
    for (const ParkLayout::Zone& z : park.layout.zones) {
        ASSERT_TRUE(z.graph->NodeGraph()) << ToString(z.vehicle);
        for (const auto& node : z.graph->NodeGraph()->Nodes) {
            EXPECT_TRUE(seen.insert(node->ID).second) << node->ID << " is in two graphs";
            // Keeps the highest level seen for a scene id, whatever the order of the nodes. A new
            // id starts at 0 through operator[], so levels 2, 1, 3 leave 3.
            graphLevels[node->SceneID] = std::max(graphLevels[node->SceneID], node->Level);
        }
    }
    // A pad's level count is the number of prices in its record, so a longer price list calls for
    // more levels on the pad and more nodes in the graph.
    auto levelsOf = [](const PriceRecord& r) { return static_cast<int>(Length(r.pricingLevels)); };
    std::map<std::string, int> expected;
    for (size_t i = 0; i < park.layout.gates.size(); ++i) {
        expected[ParkPads::GateId(i)] = levelsOf(prices.entryGatePricings.At(i));
        expected[ParkPads::KeeperId(i)] = levelsOf(prices.entryGateKeeperPricing.At(i));
    }
    for (const ParkLayout::Zone& z : park.layout.zones) {
        const RideZonePricing p = prices.GetRideZonePricing(z.vehicle);
        expected[ParkPads::ZoneId(z.vehicle, "Ride")] = levelsOf(p.ridePricingRecord);
        expected[ParkPads::ZoneId(z.vehicle, "Rideboy")] = levelsOf(p.rideBoyPriceRecord);
        expected[ParkPads::ZoneId(z.vehicle, "Shop")] = levelsOf(p.shopPricingRecord);
        expected[ParkPads::ZoneId(z.vehicle, "Decor")] = levelsOf(p.decorPricingRecord);
    }
    for (const Unlocker* pad : park.pads.all) {
        SCOPED_TRACE(pad->NodeID());
        // Asked before expected[...] is read, since operator[] would quietly add an unknown id
        // with 0 levels and the failure would then blame the count instead of the id.
        ASSERT_TRUE(expected.count(pad->NodeID()));
        EXPECT_EQ(pad->NumberOfLevels(), expected[pad->NodeID()]) << "as built";
        // A pad that is in no graph reads 0 here and so fails as soon as it has any level.
        EXPECT_EQ(graphLevels[pad->NodeID()], pad->NumberOfLevels()) << "its graph reaches its last level";
        EXPECT_EQ(pad->unlockerSource, LevelUpSource::Cash);
        EXPECT_EQ(pad->upgraderSource, LevelUpSource::Dynamic);
    }
    // The log is read after a frame has run, so errors raised on the first frame are caught along
    // with those of the load.
    StepFrames(1);
    EXPECT_FALSE(log.Contains(LogType::Error, "names no bound scene node"));
    EXPECT_FALSE(log.Contains(LogType::Error, "is no node of the graph"));
    EXPECT_FALSE(log.Contains(LogType::Error, "could not be read"));
}

// A fresh park: the first gate is open but waits for its keeper, and the graphs offer the
// first gate's keeper and each zone's ride; nothing else shows.
TEST_F(ParkPadsTest, AFreshParkOffersTheFirstKeeperAndEachZonesRide) {
    ParkScene::Scene& park = Open();
    // The pads are not all offered at once after the load, so the park is given 12 seconds before
    // the shown ones are gathered.
    StepSeconds(12.0f);
    std::set<std::string> shown;
    for (const Unlocker* pad : park.pads.all)
        if (pad->gameObject()->activeSelf()) shown.insert(pad->NodeID());
    std::set<std::string> expected{ParkPads::KeeperId(0)};
    for (VehicleType v : ParkLayout::kZones)
        expected.insert(ParkPads::ZoneId(v, "Ride"));
    // Whole sets are compared, so a missing pad and an extra one both fail, and the message lists
    // the two.
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(park.layout.gates[0]->level, 1);
    EXPECT_EQ(park.layout.gates[0]->aiLevel, 0);
    for (const ParkLayout::Zone& z : park.layout.zones)
        EXPECT_EQ(z.ride->level, 0) << ToString(z.vehicle);
}

// The pad's animator plays its canvas: an offered pad grows from nothing with its label,
// and "PopDown" shrinks both away before the pad is switched off; the trigger volume keeps
// its size all along.
TEST_F(ParkPadsTest, AnOfferedPadGrowsFromNothingAndItsPopDownShrinksItAway) {
    ParkScene::Scene& park = Open();
    Unlocker* keeper = nullptr;
    for (Unlocker* pad : park.pads.all)
        if (pad->NodeID() == ParkPads::KeeperId(0)) keeper = pad;
    ASSERT_NE(keeper, nullptr);
    const PadPop* pop = keeper->GetComponent<PadPop>();
    ASSERT_NE(pop, nullptr);
    // The pop down is triggered through unlockingCanvasAnimator while the state is polled on the
    // pad's own Animator, so the two have to be the same object.
    ASSERT_EQ(keeper->unlockingCanvasAnimator.Get(), keeper->GetComponent<Animator>());
    const Animator* animator = keeper->GetComponent<Animator>();
    auto popping = [&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("PoppingUp"); };
    // Goes one frame at a time to stop on the first frame of the pop; a longer step could run past
    // the growth. The limit is 720 frames, and the ASSERT below tells a timeout from a hit.
    for (int frame = 0; frame < 12 * 60 && !popping(); ++frame)
        StepFrames(1);
    ASSERT_TRUE(popping());
    ASSERT_TRUE(keeper->gameObject()->activeSelf());
    StepFrames(1);
    const float early = pop->look->localScale().x;
    // Measured one frame into the pop. A pad that appeared at full size would read 1 and fail.
    EXPECT_LT(early, 0.9f) << "still growing";
    StepSeconds(0.6f);
    EXPECT_NEAR(pop->look->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(pop->label->localScale().x, 1.0f, 1e-4f);
    // The pad's root stays at scale 1 while look and label change, which is what keeps the trigger
    // volume's size.
    EXPECT_NEAR(keeper->transform()->localScale().x, 1.0f, 1e-6f);

    keeper->unlockingCanvasAnimator->SetTrigger(Unlocker::PopDown);
    StepSeconds(0.6f);
    EXPECT_NEAR(pop->look->localScale().x, 0.0f, 1e-4f);
    EXPECT_NEAR(pop->label->localScale().x, 0.0f, 1e-4f);
    EXPECT_NEAR(keeper->transform()->localScale().x, 1.0f, 1e-6f);
}
