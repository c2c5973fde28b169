// The level-end coin flight: the pool it keeps, the order and count of the arrivals, and
// an end that comes even when the pool is short.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Engine.h"
#include "race/UI/CurrencyCollector.h"
#include "race/UI/UIManager.h"
#include "tests/support/SceneFixture.h"

namespace {

// Fixture for the level-end coin flight. A test calls Build, steps one frame so that the collector
// fills its pool, then calls Collect and steps through the flight. Two listeners added in Build
// write what happens into arrivals, ends and arrivalsAtEnd, and the tests compare those with the
// state of the pooled coins.
class CoinFlight : public SceneFixture {
protected:
    // The prefab wraps a function that builds a new coin, so the same template serves both the
    // coins placed in the pool beforehand and those the collector makes itself.
    static Prefab CoinTemplate() {
        return Prefab("Coin", [] {
            GameObject* coin = GameObject::CreateUI("Coin");
            coin->AddComponent<Image>()->sprite = "Coin";
            return coin;
        });
    }

    // A collector whose pool starts with `children` coins; the arrivals and the end are
    // recorded.
    CurrencyCollector* Build(int children, int spawnCount, Prefab coin = CoinTemplate()) {
        BuildScope scope;
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        auto* start = static_cast<RectTransform*>(GameObject::CreateUI("Start", canvas->transform())->transform());
        start->SetAnchoredPosition({0, -300});
        auto* counter = static_cast<RectTransform*>(GameObject::CreateUI("Counter", canvas->transform())->transform());
        counter->SetAnchoredPosition({-400, 850});
        pool = GameObject::CreateUI("Pool", canvas->transform())->transform();
        // The coins are numbered in child order, which lets a test tell from the names which ones
        // a trim removed.
        for (int i = 0; i < children; ++i)
            Instantiate(CoinTemplate(), pool)->name = "Coin" + std::to_string(i);
        auto* c = canvas->AddComponent<CurrencyCollector>();
        c->startingPoint = start;
        c->endingPoint = counter;
        c->poolContainer = pool;
        c->currencyPfb = std::move(coin);
        c->spawnCount = spawnCount;
        c->onOneCurrencyMoved.Add("record", [this](int before) { arrivals.push_back(before); });
        // The number of arrivals is taken at the moment the end is reported. Comparing only the
        // final size of arrivals would not show a coin that lands after the end.
        c->onMovementComplete.Add("record", [this] {
            ++ends;
            arrivalsAtEnd = static_cast<int>(arrivals.size());
        });
        return c;
    }

    Transform* pool = nullptr;
    std::vector<int> arrivals;
    int ends = 0;
    // Starts at -1 so that an end that never came differs from an end with no arrivals, which
    // would store 0.
    int arrivalsAtEnd = -1;
};

TEST_F(CoinFlight, ThePoolIsFilledOrTrimmedToTheCountOnTheFirstFrame) {
    struct Case {
        int children;
        int spawnCount;
        int destroyed;
    };
    // The four ways to reach the count: 25 children lose 5 to leave 20, 5 gain 15 from the
    // template, 20 stay as they are, and an empty pool gets its 3 from the template alone.
    for (Case c : {Case{25, 20, 5}, Case{5, 20, 0}, Case{20, 20, 0}, Case{0, 3, 0}}) {
        SCOPED_TRACE(testing::Message() << c.children << " children, spawnCount " << c.spawnCount);
        ResetEngine();
        // Without this the deletion message of the 25-child case could still be found in the later
        // cases, which expect it to be absent.
        log.Clear();
        CurrencyCollector* collector = Build(c.children, c.spawnCount);
        EXPECT_EQ(CurrencyCollector::instance.Get(), collector);
        StepFrames(1);
        ASSERT_EQ(pool->childCount(), c.spawnCount);
        ASSERT_EQ(collector->currencyUnits().size(), static_cast<size_t>(c.spawnCount));
        // Checked in both directions: the message must be there when five coins go and must be
        // missing in the other cases.
        EXPECT_EQ(log.ContainsExactly(LogType::Log, "Deleting 5 extra pre spawned prefabs"), c.destroyed == 5);
        if (c.destroyed > 0) {
            EXPECT_EQ(pool->GetChild(0)->gameObject()->name, "Coin" + std::to_string(c.destroyed))
                << "the first children are the ones that go";
        }
        for (const CurrencyUnit& u : collector->currencyUnits()) {
            ASSERT_TRUE(u.rt);
            EXPECT_EQ(u.rt->parent(), pool);
            // A unit's index is its coin's place in the pool after the trim, so with Coin0 to
            // Coin4 gone, index 0 belongs to Coin5.
            EXPECT_EQ(u.rt.Get(), pool->GetChild(u.index));
            EXPECT_FALSE(u.rt->gameObject()->activeSelf()) << "hidden until a flight";
            EXPECT_TRUE(u.point1.x >= -530 && u.point1.x <= 530) << u.point1.x;
            EXPECT_TRUE(u.point1.y >= -280 && u.point1.y <= 450) << u.point1.y;
        }
        StepFrames(1);
        EXPECT_EQ(pool->childCount(), c.spawnCount) << "the trimmed coins are gone, not hidden";
    }
}

TEST_F(CoinFlight, AnEmptyPoolWithoutATemplateIsLogged) {
    // With no children and an empty prefab there is nothing to copy, so the collector reports the
    // error and keeps no units.
    CurrencyCollector* collector = Build(0, 20, Prefab{});
    StepFrames(1);
    EXPECT_TRUE(log.Contains(LogType::Error, "Pool Container doesn't have any prefabs to get!"));
    EXPECT_TRUE(collector->currencyUnits().empty());
}

TEST_F(CoinFlight, CoinsArriveOneByOneAndTheFlightEndsAfterTheLast) {
    CurrencyCollector* collector = Build(20, 20);
    StepFrames(1);
    // Copied now, because the last check compares these points with the units' points after a
    // second flight.
    std::vector<Vector2> scatter;
    for (const CurrencyUnit& u : collector->currencyUnits())
        scatter.push_back(u.point1);

    collector->Collect();
    EXPECT_TRUE(collector->moving());
    for (const CurrencyUnit& u : collector->currencyUnits()) {
        EXPECT_TRUE(u.rt->gameObject()->activeSelf());
        EXPECT_EQ(u.rt->position(), collector->startingPoint->position());
    }
    StepSeconds(0.29f);
    EXPECT_TRUE(arrivals.empty()) << "the take-off alone lasts 0.3 s at least";
    // If this call started another flight, the checks below would see more than 20 arrivals or a
    // second end.
    collector->Collect();  // ignored: a flight is running
    StepSeconds(2.3f);     // take-off, stay and flight are at most 0.7 + 0.5 + 1 s

    // The listener receives the number of coins that landed before this one, so 20 coins report 0
    // to 19 in order.
    std::vector<int> expected(20);
    for (int i = 0; i < 20; ++i)
        expected[i] = i;
    EXPECT_EQ(arrivals, expected) << "each arrival counts the ones before it, once";
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(arrivalsAtEnd, 20) << "the end comes after the twentieth arrival";
    EXPECT_FALSE(collector->moving());
    for (const CurrencyUnit& u : collector->currencyUnits()) {
        EXPECT_FALSE(u.rt->gameObject()->activeSelf());
        EXPECT_LT(Vector3::Distance(u.rt->position(), collector->endingPoint->position()), 1e-3f);
    }

    // A second claim flies again, from the same scatter.
    collector->Collect();
    // Longer than the 2.2 s a flight can take. The records are not cleared between the claims, so
    // the totals become 20 + 20 arrivals and 2 ends.
    StepSeconds(2.3f);
    EXPECT_EQ(arrivals.size(), 40u);
    EXPECT_EQ(ends, 2);
    for (size_t i = 0; i < scatter.size(); ++i)
        EXPECT_EQ(collector->currencyUnits()[i].point1, scatter[i]);
}

TEST_F(CoinFlight, AShortPoolStillEnds) {
    // A template that builds nothing leaves the pool short of spawnCount.
    Prefab broken("Broken", [] { return static_cast<GameObject*>(nullptr); });
    struct Case {
        int children;
        float endsWithin;
    };
    for (Case c : {Case{3, 2.3f}, Case{0, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.children << " coins in the pool");
        ResetEngine();
        // These records belong to the fixture, not to the engine, so each case clears them itself.
        arrivals.clear();
        ends = 0;
        CurrencyCollector* collector = Build(c.children, 20, broken);
        StepFrames(1);
        ASSERT_EQ(pool->childCount(), c.children);
        collector->Collect();
        // With no coins the time is 0 and no frame is stepped, so the end must already have come
        // inside Collect.
        if (c.endsWithin > 0.0f) StepSeconds(c.endsWithin);
        EXPECT_EQ(static_cast<int>(arrivals.size()), c.children);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(collector->moving()) << "a stuck flight would refuse every later claim";
    }
}

TEST_F(CoinFlight, TheRaceControllerStartsTheFlight) {
    CurrencyCollector* collector = Build(4, 4);
    UIManager* ui = nullptr;
    {
        BuildScope scope;
        ui = GameObject::Create("UI")->AddComponent<UIManager>();
        ui->CashCollector = collector;
    }
    // The collector sets up its pool on this frame, which has to pass before the flight is
    // started.
    StepFrames(1);
    ui->CashCollection(LevelupCashCollectionAction::Start);
    EXPECT_TRUE(collector->moving());
    StepSeconds(2.3f);
    EXPECT_EQ(ends, 1);
    // The cast makes a value the action switch does not accept, and it must throw rather than be
    // ignored.
    EXPECT_THROW(ui->CashCollection(static_cast<LevelupCashCollectionAction>(7)), ArgumentOutOfRangeException);
}

}  // namespace
