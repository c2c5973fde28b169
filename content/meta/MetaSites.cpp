/*
 * Builds the models for the three building sites up front, with models, coasters and visitors
 * hidden. Each site gets an anchor object, a focus point, nine models (three stages of three
 * styles) and a group of visitors; site 0 also gets one coaster per stage. Lists are filled in
 * building, stage and style order, so a model is found by its indices. Parts are placed relative
 * to their site, so they follow a change in kSites.
 */
#include "content/meta/MetaSites.h"

#include <cmath>
#include <string>

#include "content/Shapes.h"
#include "engine/Engine.h"

namespace MetaSites {

namespace {
constexpr float kPi = 3.14159265f;

const Color kStyleColours[3] = {{0.85f, 0.35f, 0.3f}, {0.3f, 0.5f, 0.9f}, {0.95f, 0.78f, 0.25f}};
const PrimitiveType kStyleShapes[3] = {PrimitiveType::Cube, PrimitiveType::Cylinder, PrimitiveType::Capsule};

using Shapes::Shape;

// A model of 2 x stage + 3 parts: tiers that narrow as they rise, with towers beside them.
// The building's kind sets the proportions; the style the shape of every part.
BlockVariant Model(int building, int stage, int style, Transform* site, const MaterialRef& regular) {
    const std::string name = "Building" + std::to_string(building) + "_Stage" + std::to_string(stage + 1) + "_Style" +
                             std::to_string(style + 1);
    BlockVariant v;
    // The slab hangs from the site, not from the model, so the two can be shown separately.
    GameObject* base = Shape(name + "_Base", site, {0, 0.1f, 0}, {5.5f, 0.2f, 5.5f}, PrimitiveType::Cube,
                             Material::Create(name + "_Base", kStyleColours[style]));
    base->SetActive(false);
    v.variantBase = base;
    GameObject* model = GameObject::Create(name, site);
    const PrimitiveType shape = kStyleShapes[style];
    const float width = building == 2 ? 1.6f : 3.2f;
    const float tier = building == 1 ? 1.4f : 1.1f;
    int part = 0;
    auto add = [&](Vector3 at, Vector3 size) {
        GameObject* p = Shape(name + "_Part" + std::to_string(++part), model->transform(), at, size, shape, regular);
        v.variantChildren.push_back(p->transform());
    };
    // Makes stage + 2 tiers, stacked from the slab's top at 0.2: with a tier of 1.1 the first is
    // centred at 0.75 and the next at 1.85. Each loses 18% of the bottom width, so the factor is
    // 0.46 at t = 3 and would turn negative at t = 6.
    for (int t = 0; t <= stage + 1; ++t) {
        const float w = width * (1.0f - 0.18f * static_cast<float>(t));
        add({0, 0.2f + tier * (static_cast<float>(t) + 0.5f), 0}, {w, tier, w});
    }
    for (int t = 0; t < stage + 1; ++t) {
        const float side = t % 2 == 0 ? 1.0f : -1.0f;
        // A tower is centred half its height above the slab: 1.8 high at 1.1, 3.6 high at 2.0. It
        // stands 0.6 out from the lowest tier's side, which leaves a gap of 0.3 after its own half
        // width.
        add({side * (width * 0.5f + 0.6f), 0.2f + 0.9f * static_cast<float>(t + 1), -0.8f * side},
            {0.6f, 1.8f * static_cast<float>(t + 1), 0.6f});
    }
    model->SetActive(false);
    v.variant = model;
    return v;
}

// A ring of track around building 0 with a cart that runs it for good.
GameObject* Coaster(int stage, Transform* site) {
    GameObject* coaster = GameObject::Create("RollerCoaster" + std::to_string(stage + 1), site);
    const float radius = 3.0f + 0.6f * static_cast<float>(stage);
    const float height = 0.8f + 1.2f * static_cast<float>(stage);
    const MaterialRef rail = Material::Create("CoasterRail", {0.55f, 0.55f, 0.6f});
    std::vector<Vector3> loop;
    constexpr int kPoints = 12;
    // Twelve points in steps of 30 degrees sample three waves, so the heights go middle, high,
    // middle, low: 0.8, 1.4, 0.8 and 0.2 at stage 0. The start is not repeated at the end, because
    // SetClosed joins the last point to the first.
    for (int i = 0; i < kPoints; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / kPoints;
        const Vector3 at{radius * std::cos(a), height + 0.6f * std::sin(3.0f * a), radius * std::sin(a)};
        loop.push_back(at);
        Shape("Rail" + std::to_string(i), coaster->transform(), at, {0.5f, 0.15f, 0.5f}, PrimitiveType::Cube, rail);
    }
    auto* spline = coaster->AddComponent<Spline>();
    spline->SetPoints(loop);
    spline->SetClosed(true);
    GameObject* cart = Shape("Cart", coaster->transform(), loop[0], {0.7f, 0.5f, 1.0f}, PrimitiveType::Cube,
                             Material::Create("Cart", {0.9f, 0.2f, 0.25f}));
    auto* follower = cart->AddComponent<SplineFollower>();
    follower->spline = spline;
    follower->followSpeed = 4.0f + static_cast<float>(stage);
    follower->wrapMode = SplineFollower::Wrap::Loop;
    coaster->SetActive(false);
    return coaster;
}

GameObject* Visitors(int building, Transform* site) {
    GameObject* group = GameObject::Create("Visitors" + std::to_string(building + 1), site);
    const MaterialRef clothes = Material::Create("Visitor", {0.45f, 0.3f, 0.7f});
    // The row stands in front of the slab, whose edge is at z -2.75, with the middle visitor 0.4
    // further out than the others.
    for (int i = 0; i < 3; ++i)
        Shape("Visitor" + std::to_string(i + 1), group->transform(),
              {-1.2f + 1.2f * static_cast<float>(i), 0.6f, -3.6f - 0.4f * static_cast<float>(i % 2)},
              {0.45f, 0.6f, 0.45f}, PrimitiveType::Capsule, clothes);
    group->SetActive(false);
    return group;
}
}  // namespace

Sites Build(const MaterialRef& regular) {
    Sites s;
    for (int b = 0; b < 3; ++b) {
        GameObject* site = GameObject::Create("Site" + std::to_string(b + 1));
        site->transform()->SetPosition(kSites[b]);
        GameObject* focus = GameObject::Create("Focus", site->transform());
        // The camera aims 2.5 above the ground, at the body of a building rather than its foot.
        focus->transform()->SetLocalPosition({0, 2.5f, 0});
        s.focus.push_back(focus->transform());
        MetaBlock block;
        for (int stage = 0; stage < 3; ++stage) {
            BlockLevel level;
            for (int style = 0; style < 3; ++style)
                level.buildingVariants.push_back(Model(b, stage, style, site->transform(), regular));
            // Each stage becomes a structure of its own that wraps one level, whose three variants
            // are in style order.
            block.blockStructures.push_back({{level}});
        }
        s.blocks.push_back(std::move(block));
        if (b == 0)
            for (int stage = 0; stage < 3; ++stage)
                s.rollerCoasters.push_back(Coaster(stage, site->transform()));
        s.visitors.push_back(Visitors(b, site->transform()));
    }
    return s;
}

}  // namespace MetaSites
