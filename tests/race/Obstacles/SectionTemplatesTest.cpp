// The section templates the level generator chains: one per kind, found by name.

#include <string>

#include "content/race/TrackSections.h"
#include "engine/Engine.h"
#include "tests/support/SceneFixture.h"

namespace {

class SectionTemplates : public SceneFixture {};

TEST_F(SectionTemplates, EveryKindIsRegisteredUnderItsNameWithItsPoints) {
    TrackSections::RegisterTemplates();
    for (int k = 0; k < kObstacleTypeCount; ++k) {
        auto kind = static_cast<ObstacleType>(k);
        std::string name(ToString(kind));
        SCOPED_TRACE(name);
        ASSERT_TRUE(PrefabRegistry::Has(name));
        Vector3 at{3.0f, 1.0f, 50.0f};
        GameObject* section = Instantiate(PrefabRegistry::Get(name), at, Quaternion::identity());
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->name, name);
        Transform* start = section->transform()->Find("Start");
        Transform* end = section->transform()->Find("End");
        ASSERT_NE(start, nullptr);
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(start->position(), at);
        EXPECT_GT(end->position().z, at.z + 5.0f);
        Transform* bg = section->transform()->Find("BG");
        ASSERT_NE(bg, nullptr);
        ASSERT_EQ(bg->childCount(), 3);
        EXPECT_EQ(bg->GetChild(0)->gameObject()->name, "Green");
        EXPECT_EQ(bg->GetChild(1)->gameObject()->name, "Snow");
        EXPECT_EQ(bg->GetChild(2)->gameObject()->name, "Desert");
        EXPECT_EQ(section->transform()->Find("Player_Start_Position") != nullptr, TrackSections::CanComeFirst(kind));
        EXPECT_EQ(section->transform()->Find("Final_Point") != nullptr, kind == ObstacleType::FinishPoint);
    }
}

}  // namespace
