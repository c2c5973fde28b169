// The coin effect that plays when its object is enabled: the burst into a ring, the dip,
// the flight to the target, the count-down from the level's reward, and the end.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "race/UI/CoinsCollector.h"
#include "race/UI/UIManager.h"
#include "tests/support/SceneFixture.h"

namespace {

class CoinsEffect : public SceneFixture {
protected:
    // The effect, built inactive as a scene holds it until something enables it.
    CoinsCollector* Build(int coins, int reward) {
        BuildScope scope;
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        ui = canvas->AddComponent<UIManager>();
        ui->levelCompleteReward = reward;
        GameObject* effect = GameObject::CreateUI("CoinsEffect", canvas->transform());
        static_cast<RectTransform*>(effect->transform())->SetAnchoredPosition({0, -200});
        auto* c = effect->AddComponent<CoinsCollector>();
        auto* target = static_cast<RectTransform*>(GameObject::CreateUI("Target", canvas->transform())->transform());
        target->SetAnchoredPosition({-380, 860});
        c->targetPos = target;
        c->winCashText = GameObject::CreateUI("WinCash", canvas->transform())->AddComponent<Text>();
        c->cashImage = GameObject::CreateUI("CashImage", canvas->transform());
        for (int i = 0; i < coins; ++i)
            c->SpawnedCoinsRects.push_back(
                static_cast<RectTransform*>(GameObject::CreateUI("Coin" + std::to_string(i))->transform()));
        effect->SetActive(false);
        return c;
    }

    static int Shown(const CoinsCollector& c) { return std::stoi(c.winCashText->text()); }

    static bool AnyCoinActive(const CoinsCollector& c) {
        for (const auto& coin : c.SpawnedCoinsRects)
            if (coin->gameObject()->activeSelf()) return true;
        return false;
    }

    UIManager* ui = nullptr;
};

TEST_F(CoinsEffect, WithoutCoinsItTurnsItselfOff) {
    CoinsCollector* c = Build(0, 500);
    c->gameObject()->SetActive(true);
    EXPECT_FALSE(c->gameObject()->activeSelf());
    EXPECT_TRUE(c->cashImage->activeSelf());
    EXPECT_EQ(c->winCashText->text(), "");
}

TEST_F(CoinsEffect, CoinsBurstIntoARingThenDipAndFlyHome) {
    CoinsCollector* c = Build(5, 750);
    c->gameObject()->SetActive(true);
    for (const auto& coin : c->SpawnedCoinsRects) {
        EXPECT_EQ(coin->parent(), c->transform()) << "the coins are the effect's children";
        EXPECT_TRUE(coin->gameObject()->activeSelf());
        EXPECT_EQ(coin->localScale(), Vector3::one() * 1.5f);
        EXPECT_EQ(coin->localPosition(), Vector3::zero());
    }
    EXPECT_FALSE(c->cashImage->activeSelf());
    EXPECT_GE(c->duration, c->minSpawnGap);
    EXPECT_LE(c->duration, c->maxSpawnGap);

    // Each burst point lies on the ring, moved by up to the scatter on x and y.
    const Vector3 centre = c->transform()->position();
    for (size_t i = 0; i < 5; ++i) {
        Vector3 off = c->spawnedCoinsPos()[i] - centre;
        float r = std::sqrt(off.x * off.x + off.y * off.y);
        EXPECT_LE(r, 150.0f + 200.0f * std::sqrt(2.0f) + 1e-3f);
        EXPECT_GE(c->movingTime()[i], 1950.0f);
        EXPECT_LE(c->movingTime()[i], 2100.0f);
    }

    // The burst: straight at the burst speed, landing on the points (at most 550 units away).
    int frames = 0;
    while (!c->readyToMove && frames < 100) {
        StepFrames(1);
        ++frames;
    }
    ASSERT_TRUE(c->readyToMove);
    EXPECT_LE(frames, 16);
    EXPECT_TRUE(c->allReached);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_LT(Vector3::Distance(c->SpawnedCoinsRects[i]->position(), c->spawnedCoinsPos()[i]), 1e-3f);

    // The first coin dips toward its lower left before anything flies.
    Vector3 before = c->SpawnedCoinsRects[0]->position();
    StepFrames(1);
    Vector3 dipped = c->SpawnedCoinsRects[0]->position();
    EXPECT_LT(dipped.x, before.x);
    EXPECT_LT(dipped.y, before.y);
    EXPECT_GE(dipped.x, before.x - c->cashBounce - 1e-3f);
    for (size_t i = 1; i < 5; ++i)
        EXPECT_EQ(c->SpawnedCoinsRects[i]->position(), c->spawnedCoinsPos()[i]) << "waits its turn";

    // Then every coin flies to the target and goes out there; the effect ends itself.
    Vector3 target = c->targetPos->position();
    frames = 0;
    while (c->gameObject()->activeSelf() && frames < 200) {
        for (const auto& coin : c->SpawnedCoinsRects)
            if (!coin->gameObject()->activeSelf()) {
                EXPECT_LT(Vector3::Distance(coin->position(), target), 0.02f) << "out only at the target";
            }
        StepFrames(1);
        ++frames;
    }
    EXPECT_FALSE(c->gameObject()->activeSelf());
    EXPECT_FALSE(AnyCoinActive(*c));
    EXPECT_TRUE(c->cashImage->activeSelf());
    EXPECT_FALSE(c->readyToMove);
    for (const auto& coin : c->SpawnedCoinsRects)
        EXPECT_NEAR(coin->localScale().x, 1.0f, 1e-3f) << "settled from the burst size";

    // Each enabling plays it again.
    c->gameObject()->SetActive(true);
    EXPECT_FALSE(c->readyToMove);
    EXPECT_FALSE(c->cashImage->activeSelf());
    StepSeconds(4.0f);
    EXPECT_FALSE(c->gameObject()->activeSelf());
}

TEST_F(CoinsEffect, TheCashCountsDownFromTheLevelsReward) {
    struct Case {
        int reward;
    };
    for (Case k : {Case{750}, Case{300}, Case{0}}) {
        SCOPED_TRACE(k.reward);
        ResetEngine();
        CoinsCollector* c = Build(5, k.reward);
        c->gameObject()->SetActive(true);
        EXPECT_EQ(Shown(*c), k.reward);
        StepFrames(2);
        EXPECT_LE(Shown(*c), k.reward);
        EXPECT_GE(Shown(*c), k.reward * 9 / 10) << "the count starts at the reward";
        StepSeconds(c->duration * 5.0f + 0.05f);
        EXPECT_EQ(c->winCashText->text(), "0");
    }
}

}  // namespace
