/*
 * Checks the order in which a queue hands out its points and how it moves up when the head leaves.
 * InitialPoint takes the first free point, and MoveQueue gives every point the place of the one
 * before it and puts the old head, now free, at the end.
 */
#include "park/Gameplay/QueueSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "tests/support/SceneFixture.h"

namespace {
class Queues : public SceneFixture {
protected:
    QueueSystem* Line(int points) {
        BuildScope scope;
        GameObject* go = GameObject::Create("Queue");
        // The queue object stands at z 20, apart from its points, so its own placement cannot be
        // mistaken for one of them.
        go->transform()->SetPosition({0, 0, 20});
        for (int i = 0; i < points; ++i) {
            Transform* p = GameObject::Create("P" + std::to_string(i), go->transform())->transform();
            p->SetPosition({0, 0, -2.5f * static_cast<float>(i)});
            // Every point gets a different turn, so a rotation carried along with a position would
            // show.
            p->SetEulerAngles({0, 10.0f * static_cast<float>(i), 0});
        }
        return go->AddComponent<QueueSystem>();
    }
};
}  // namespace

TEST_F(Queues, PointsAreTakenHeadFirstAndAFullQueueGivesItsOwnPlacement) {
    QueueSystem* q = Line(3);
    Transform* root = q->transform();
    std::vector<Transform*> taken;
    for (int i = 0; i < 3; ++i)
        taken.push_back(q->InitialPoint());
    EXPECT_EQ(taken, (std::vector<Transform*>{root->GetChild(0), root->GetChild(1), root->GetChild(2)}));
    EXPECT_EQ(q->AvailablePoints(), 0);
    EXPECT_FALSE(q->PointAvailable());
    // A full queue still returns a usable transform, its own, and not null; the error in the log
    // is the sign that no point was taken.
    EXPECT_EQ(q->InitialPoint(), root);
    EXPECT_TRUE(log.ContainsExactly(LogType::Error, "CRITICAL: No Point is available in queue"));
    EXPECT_EQ(q->AvailablePoints(), 0);
}

TEST_F(Queues, WhenTheHeadLeavesEveryPointMovesUpAndTheOldHeadBecomesTheFreeTail) {
    QueueSystem* q = Line(3);
    Transform* p0 = q->transform()->GetChild(0);
    Transform* p1 = q->transform()->GetChild(1);
    Transform* p2 = q->transform()->GetChild(2);
    const Vector3 at0 = p0->position(), at1 = p1->position(), at2 = p2->position();
    const Quaternion turn1 = p1->rotation();
    for (int i = 0; i < 3; ++i)
        q->InitialPoint();
    EXPECT_TRUE(q->CheckFirstInQueue(p0));
    // The order p0, p1, p2 becomes p1, p2, p0. The list and the positions change together: p1 now
    // stands where p0 stood, and p0 goes to the old tail.
    q->MoveQueue();
    ASSERT_EQ(q->queuePoints().size(), 3u);
    EXPECT_EQ(q->queuePoints()[0].point.Get(), p1);
    EXPECT_EQ(q->queuePoints()[1].point.Get(), p2);
    EXPECT_EQ(q->queuePoints()[2].point.Get(), p0);
    EXPECT_EQ(p1->position(), at0);
    EXPECT_EQ(p2->position(), at1);
    EXPECT_EQ(p0->position(), at2);
    EXPECT_EQ(p1->rotation(), turn1);  // only positions move
    EXPECT_FALSE(q->queuePoints()[0].isAvailable);
    EXPECT_TRUE(q->queuePoints()[2].isAvailable);
    EXPECT_EQ(q->AvailablePoints(), 1);
    EXPECT_TRUE(q->CheckFirstInQueue(p1));
    EXPECT_FALSE(q->CheckFirstInQueue(p0));
    // The next customer takes the freed tail.
    EXPECT_EQ(q->InitialPoint(), p0);
}
