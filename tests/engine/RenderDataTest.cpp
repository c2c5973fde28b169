/*
 * Checks the data side of rendering: camera projection, the play state of particle systems,
 * material sharing and blend shape weights. The tests build objects in the fixture's scene and
 * read results back through component getters, so no image is compared. Expected camera values are
 * worked out from the field of view and the screen size.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/support/SceneFixture.h"

namespace {

class RenderDataTest : public SceneFixture {};

TEST_F(RenderDataTest, TheMainCameraMapsWorldPointsToViewportAndScreen) {
    Screen::SetSize(1080, 1920);
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    auto* cam = go->AddComponent<Camera>();
    // A second camera without the tag, so that main has to choose by tag.
    GameObject::Create("Other")->AddComponent<Camera>();
    ASSERT_EQ(Camera::main(), cam);
    Vector3 centre = cam->WorldToViewportPoint({0, 0, 10});
    EXPECT_NEAR(centre.x, 0.5f, 1e-6f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(centre.z, 10.0f);
    // Half the visible height at depth 10 for a 60 degree field: 10 * tan(30) is about 5.77, which
    // must land on the top edge, viewport y 1.
    float top = 10.0f * Mathf::Tan(30.0f * Mathf::Deg2Rad);
    EXPECT_NEAR(cam->WorldToViewportPoint({0, top, 10}).y, 1.0f, 1e-5f);
    Vector3 screen = cam->WorldToScreenPoint({0, top, 10});
    EXPECT_NEAR(screen.y, 1920.0f, 1e-2f);
    EXPECT_NEAR(screen.x, 540.0f, 1e-3f);
    // A negative z is how callers recognise a point behind the camera.
    EXPECT_LT(cam->WorldToViewportPoint({0, 0, -5}).z, 0.0f);
    Vector3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint({1, 2, 7}));
    EXPECT_NEAR(back.x, 1.0f, 1e-4f);
    EXPECT_NEAR(back.y, 2.0f, 1e-4f);
    EXPECT_NEAR(back.z, 7.0f, 1e-4f);
    // The field of view is vertical: at 90 degrees the top edge lies as high as it is far.
    cam->fieldOfView = 90.0f;
    EXPECT_NEAR(cam->WorldToViewportPoint({0, 10, 10}).y, 1.0f, 1e-5f);
    // The horizontal extent follows from the aspect ratio: 10 * 1080 / 1920 = 5.625 reaches the
    // right edge.
    EXPECT_NEAR(cam->WorldToViewportPoint({10.0f * 1080.0f / 1920.0f, 0, 10}).x, 1.0f, 1e-5f);
    go->SetActive(false);
    // The other camera is still active but untagged, so it does not step in.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderDataTest, ParticleSystemsPlayStopAndEndUnlessTheyLoop) {
    GameObject* go = GameObject::Create("burst");
    auto* burst = go->AddComponent<ParticleSystem>();
    burst->loop = false;
    burst->duration = 0.1f;
    auto* child = GameObject::Create("sparks", go->transform())->AddComponent<ParticleSystem>();
    burst->Play();
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_TRUE(child->isPlaying());
    // 8 frames are 0.16 s, beyond the 0.1 s duration of the system that does not loop.
    StepFrames(8);
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_TRUE(child->isPlaying());  // loops
    child->Stop(false);
    EXPECT_FALSE(child->isPlaying());
    child->SetEmissionRate(-3);
    // A negative rate is clamped to zero.
    EXPECT_FLOAT_EQ(child->emissionRate(), 0.0f);
    child->Play();
    go->SetActive(false);
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(RenderDataTest, RenderersShareMaterialsUntilOneAsksForItsOwn) {
    MaterialRef red = Material::Create("Red", Color::red());
    auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(red);
    b->SetSharedMaterials({red, red});
    // The first request gives this renderer its own copy and later ones return that same copy, so
    // recolouring it leaves the shared material, and the other renderer, untouched.
    MaterialRef own = a->material();
    own->color = Color::blue();
    EXPECT_EQ(own->name, "Red (Instance)");
    EXPECT_EQ(red->color, Color::red());
    EXPECT_EQ(b->sharedMaterials()[1], red);
    EXPECT_EQ(a->material(), own);

    // Works on a copy, so the blend shape name is not added to the mesh that Primitive returned.
    auto mesh = std::make_shared<Mesh>(*Mesh::Primitive(PrimitiveType::Cube));
    mesh->blendShapeNames = {"Flat"};
    auto* skin = GameObject::Create("car")->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    skin->SetBlendShapeWeight(0, 40);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(0), 40.0f);
    // The mesh has one blend shape, so index 3 is out of range: the call logs an error and the
    // weight reads as zero.
    skin->SetBlendShapeWeight(3, 10);
    EXPECT_FLOAT_EQ(skin->GetBlendShapeWeight(3), 0.0f);
    EXPECT_TRUE(log.Contains(LogType::Error, "blend shape index 3"));
    Vector3 lo, hi;
    Mesh::Primitive(PrimitiveType::Cube)->GetBounds(lo, hi);
    EXPECT_EQ(hi, (Vector3{0.5f, 0.5f, 0.5f}));
}

}  // namespace
