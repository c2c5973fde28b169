// The racers' colours: the player takes a colour and the computer racer wearing it takes
// the player's old one (bodies and progress markers), authoring slips are logged, and the
// colour wheel's quadrants, its paid spin and its free window.

#include <set>

#include "race/Player/AIManager.h"
#include "race/Player/VehicleController.h"
#include "race/UI/CircleRotation.h"
#include "race/UI/GameplayPanelHandler.h"
#include "tests/race/UI/LevelEndFixture.h"

namespace {

using M = MaterialType;

class RacerColours : public LevelEndFixture {
protected:
    VehicleController* Player() const { return race.racers.player; }
    VehicleController* Ai(size_t k) const { return race.racers.computers[k]; }
    static std::string MarkerOf(RectTransform* marker) { return marker->gameObject()->GetComponent<Image>()->sprite; }
    std::string PlayerMarker() const { return MarkerOf(race.hud->playerCharacterIcon.Get()); }
    std::string AiMarker(size_t k) const { return MarkerOf(race.hud->aiCharacterIcons[k].Get()); }
    // Every coloured part of the racer wears the material.
    static bool Wears(const VehicleController& racer, const MaterialRef& material) {
        if (racer.skinnedMeshRenderers.empty()) return false;
        for (const Ref<SkinnedMeshRenderer>& r : racer.skinnedMeshRenderers)
            if (r->sharedMaterial() != material) return false;
        return true;
    }
    std::vector<M> Colours() const {
        std::vector<M> out{Player()->currentMaterialType};
        for (VehicleController* ai : race.racers.computers)
            out.push_back(ai->currentMaterialType);
        return out;
    }
};

TEST_F(RacerColours, TheFourRacersStartInTheFourColours) {
    Build();
    EXPECT_EQ(Colours(), (std::vector<M>{M::Yellow, M::Red, M::Green, M::Blue}));
    EXPECT_TRUE(Wears(*Player(), race.hud->yellowMaterial));
    EXPECT_TRUE(Wears(*Ai(2), race.hud->blueMaterial));
    EXPECT_EQ(PlayerMarker(), race.hud->yellowSprite);
    EXPECT_EQ(AiMarker(0), race.hud->redSprite);
    // Four colours, four pictures.
    const std::set<std::string> sprites = {race.hud->yellowSprite, race.hud->redSprite, race.hud->greenSprite,
                                           race.hud->blueSprite};
    EXPECT_EQ(sprites.size(), 4u);
    EXPECT_NE(race.hud->yellowMaterial, race.hud->redMaterial);
}

TEST_F(RacerColours, TheComputerRacerWearingTheColourTakesThePlayersOldOne) {
    struct Case {
        M taken;
        size_t wearer;  // the computer racer that wore it
        std::vector<M> after;
    };
    const Case cases[] = {
        {M::Red, 0, {M::Red, M::Yellow, M::Green, M::Blue}},
        {M::Green, 1, {M::Green, M::Red, M::Yellow, M::Blue}},
        {M::Blue, 2, {M::Blue, M::Red, M::Green, M::Yellow}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.taken));
        Fresh();
        Build();
        Player()->ChangeMaterial(c.taken);
        EXPECT_EQ(Colours(), c.after);
        EXPECT_TRUE(Wears(*Player(), VehicleController::GetMaterial(c.taken)));
        EXPECT_TRUE(Wears(*Ai(c.wearer), race.hud->yellowMaterial));
        EXPECT_EQ(PlayerMarker(), VehicleController::GetSprite(c.taken));
        EXPECT_EQ(AiMarker(c.wearer), race.hud->yellowSprite);
    }
    // The colour already worn changes nothing; a second swap hands the colours on again.
    Player()->ChangeMaterial(M::Blue);
    EXPECT_EQ(Colours(), (std::vector<M>{M::Blue, M::Red, M::Green, M::Yellow}));
    ui->ChangePlayerMaterial(static_cast<int>(M::Red));
    EXPECT_EQ(Colours(), (std::vector<M>{M::Red, M::Blue, M::Green, M::Yellow}));
    EXPECT_EQ(AiMarker(0), race.hud->blueSprite);
}

// Authoring slips: nobody else in the colour (two racers in one), a value outside the four.
TEST_F(RacerColours, AColourNobodyElseWearsOrOutsideTheFourIsHandled) {
    Build();
    Ai(1)->currentMaterialType = M::Red;  // green is worn by nobody
    Player()->ChangeMaterial(M::Green);
    EXPECT_TRUE(log.Contains(LogType::Error, "No computer racer wears Green"));
    EXPECT_EQ(Colours(), (std::vector<M>{M::Green, M::Red, M::Red, M::Blue}));
    EXPECT_EQ(PlayerMarker(), race.hud->greenSprite);

    auto param = [](auto&& call) {
        try {
            call();
        } catch (const ArgumentOutOfRangeException& e) {
            return e.ParamName();
        }
        return std::string("nothing thrown");
    };
    EXPECT_EQ(param([&] { Player()->ChangeMaterial(static_cast<M>(4)); }), "materialType");
    EXPECT_EQ(param([&] { VehicleController::GetSpecificColorAI(static_cast<M>(-1)); }), "playerMaterial");
    EXPECT_EQ(param([&] { VehicleController::GetMaterial(static_cast<M>(9)); }), "playerMaterial");
    EXPECT_EQ(param([&] { VehicleController::GetSprite(static_cast<M>(4)); }), "playerMaterial");
    EXPECT_EQ(Player()->currentMaterialType, M::Green);
}

// A scene with fewer progress markers than computer racers: the racer without one still
// hands its colour over and takes the player's old one; only its marker is missing.
TEST_F(RacerColours, AComputerRacerWithoutAProgressMarkerStillSwapsColours) {
    struct Case {
        size_t markers;  // the first markers the scene keeps
        M taken;
        size_t wearer;
        bool hasMarker;
    };
    const Case cases[] = {
        {0, M::Red, 0, false},
        {2, M::Blue, 2, false},
        {2, M::Green, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.markers << " markers, " << ToString(c.taken) << " taken");
        Fresh();
        Build();
        std::vector<Ref<RectTransform>>& markers = race.hud->aiCharacterIcons;
        markers = std::vector<Ref<RectTransform>>(markers.begin(), markers.begin() + c.markers);
        Player()->ChangeMaterial(c.taken);
        EXPECT_EQ(Player()->currentMaterialType, c.taken);
        EXPECT_EQ(PlayerMarker(), VehicleController::GetSprite(c.taken));
        EXPECT_EQ(Ai(c.wearer)->currentMaterialType, M::Yellow);
        EXPECT_TRUE(Wears(*Ai(c.wearer), race.hud->yellowMaterial));
        const std::string missing = "No progress marker for computer racer " + std::to_string(c.wearer);
        EXPECT_EQ(log.ContainsExactly(LogType::Error, missing), !c.hasMarker);
        if (c.hasMarker) EXPECT_EQ(AiMarker(c.wearer), race.hud->yellowSprite);
    }
}

TEST_F(RacerColours, TheWheelsQuadrantsGiveTheirColours) {
    struct Case {
        float degrees;
        int quadrant;
        M colour;
    };
    const Case cases[] = {
        {0, 1, M::Blue},        {45, 1, M::Blue},   {89.99f, 1, M::Blue},  {90, 2, M::Red},
        {95, 2, M::Red},        {180, 3, M::Green}, {269.9f, 3, M::Green}, {270, 4, M::Yellow},
        {359.9f, 4, M::Yellow}, {360, 1, M::Blue},  {-10, 4, M::Yellow},   {455, 2, M::Red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const CircleRotation::Stop stop = CircleRotation::StopAt(c.degrees);
        EXPECT_EQ(stop.quadrant, c.quadrant);
        EXPECT_EQ(stop.colour, c.colour);
    }
}

// A paid spin, a free one 20 s later (which restarts the window), and one 35 s after that,
// which asks for an ad again; each stop gives the player the colour under it.
TEST_F(RacerColours, ASpinIsPaidByAnAdAndThenFreeForThirtySeconds) {
    // The menu shows the wheel from the end of level 2 on.
    AddOns::Prefs::SetUserLev(3);
    Build();
    ASSERT_TRUE(race.colourWheel->gameObject()->activeInHierarchy());
    CircleRotation& wheel = *race.colourWheel;
    // A steady 95 degrees over the three seconds of a spin: the stop is red.
    wheel.InitialMinMaxSpeed = wheel.FinalMinMaxSpeed = {95.0f / 3.0f, 95.0f / 3.0f};
    // The scene's own window runs out first: spins cost an ad.
    StepSeconds(CircleRotation::kFreeWindowSeconds);
    EXPECT_TRUE(wheel.adIconImage->gameObject()->activeSelf());
    EXPECT_TRUE(log.ContainsExactly(LogType::Log, "Timer reached 0 seconds."));

    const int ads = RewardedShows();
    wheel.StartRotation();
    EXPECT_EQ(RewardedShows(), ads + 1);
    FinishAd();
    EXPECT_TRUE(wheel.isRotating);
    EXPECT_TRUE(wheel._isAdWatched);
    EXPECT_FALSE(wheel.adIconImage->gameObject()->activeSelf());
    StepSeconds(3.2f);
    EXPECT_FALSE(wheel.isRotating);
    EXPECT_EQ(wheel.selectedQuadrant, 2);
    EXPECT_TRUE(log.ContainsExactly(LogType::Log, "Circle stopped in quadrant: 2"));
    EXPECT_TRUE(log.ContainsExactly(LogType::Log, "Circle stopped in Material: Red"));
    EXPECT_EQ(Colours(), (std::vector<M>{M::Red, M::Yellow, M::Green, M::Blue}));
    const auto bought = TrackedEvents("itemPurchased");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].value("itemID", ""), "ColorSwitch");
    EXPECT_EQ(bought[0].value("itemSystem", ""), "rewardedAd");

    // 20 s after the paid spin began: free, and the window starts again.
    StepSeconds(20.0f - 3.2f - 0.05f);
    // Every spin starts from the wheel's zero: 190 degrees this time, green.
    wheel.InitialMinMaxSpeed = wheel.FinalMinMaxSpeed = {190.0f / 3.0f, 190.0f / 3.0f};
    wheel.StartRotation();
    EXPECT_EQ(RewardedShows(), ads + 1);
    EXPECT_TRUE(wheel.isRotating);
    StepSeconds(3.2f);
    // The computer racer in green takes red.
    EXPECT_EQ(Colours(), (std::vector<M>{M::Green, M::Yellow, M::Red, M::Blue}));

    StepSeconds(35.0f - 3.2f);
    EXPECT_TRUE(wheel.adIconImage->gameObject()->activeSelf());
    wheel.StartRotation();
    EXPECT_EQ(RewardedShows(), ads + 2);
    EXPECT_FALSE(wheel.isRotating);
}

}  // namespace
