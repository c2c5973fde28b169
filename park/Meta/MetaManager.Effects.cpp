// The meta view's animations: parts that hop up into place one after another or hop away,
// and the roller coasters of building 0's stages.

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "park/Meta/MetaManager.h"

namespace {
constexpr float kHopScale = 1.1f;
constexpr float kHopHeight = 0.68f;
// The share of a hop spent rising and growing past full size; the rest settles.
constexpr float kHopRise = 0.66f;
// Seconds one part's hop takes; a collapse hop is half as long as a build-up hop.
constexpr float kBuildUpHop = 0.22f;
constexpr float kCollapseHop = 0.11f;
constexpr float kPopDownTime = 0.6f;

// Packs the slot index into the upper 32 bits and the generation into the lower, so two ids that
// share an index but not a generation get different keys in _hops.
uint64_t HopKey(const Transform* t) {
    const ObjectId id = t->id();
    return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

void Paint(const std::vector<Ref<Transform>>& parts, const MaterialRef& material) {
    for (const Ref<Transform>& part : parts)
        if (part)
            if (auto* r = part->GetComponent<MeshRenderer>()) r->SetSharedMaterial(material);
}
}  // namespace

// Returns a pointer into blocks, or null for any index out of range, so callers can pass -1 for
// "nothing built". All three indexes are zero-based. The pointer holds only while those vectors
// are not resized.
BlockVariant* MetaManager::Variant(int building, int stage, int variant) {
    if (building < 0 || stage < 0 || variant < 0 || static_cast<size_t>(building) >= blocks.size()) return nullptr;
    auto& stages = blocks[static_cast<size_t>(building)].blockStructures;
    if (static_cast<size_t>(stage) >= stages.size() || stages[static_cast<size_t>(stage)].blockLevels.empty())
        return nullptr;
    auto& variants = stages[static_cast<size_t>(stage)].blockLevels.front().buildingVariants;
    return static_cast<size_t>(variant) < variants.size() ? &variants[static_cast<size_t>(variant)] : nullptr;
}

// With withBase false the foundation keeps its state; callers pass true for building 0 only.
void MetaManager::SetVariant(BlockVariant& v, bool shown, bool withBase) {
    if (v.variant) v.variant->SetActive(shown);
    if (withBase && v.variantBase) v.variantBase->SetActive(shown);
}

Coroutine MetaManager::BuildUp(int building, int stage, int variant, float startDelay, float step) {
    // Half the delay matches the quicker collapse stagger: four old parts give a start of 4 x 0.15
    // = 0.6 s, their hops are staggered over 4 x 0.0725 = 0.29 s, and the build-up begins after
    // 0.3 s.
    if (startDelay > 0.0f) co_await WaitForSeconds(startDelay / 2.0f);
    BlockVariant* e = Variant(building, stage, variant);
    if (!e) co_return;
    // Scaled to nothing before the model is switched on, or the parts would stand at full size
    // until their own hop begins.
    for (const Ref<Transform>& part : e->variantChildren)
        if (part) part->SetLocalScale(Vector3::zero());
    if (e->variant) e->variant->SetActive(true);
    Paint(e->variantChildren, regularMaterial);
    // Part k waits k steps. With five parts and a step of 0.15 the last one starts at 0.6 s and
    // lands about 0.22 s later.
    for (size_t k = 0; k < e->variantChildren.size(); ++k)
        StartCoroutine(Hop(e->variantChildren[k], static_cast<float>(k) * step, kBuildUpHop, true));
}

Coroutine MetaManager::Collapse(int building, int stage, int variant, float startDelay, float step) {
    if (startDelay > 0.0f) co_await WaitForSeconds(startDelay);
    BlockVariant* e = Variant(building, stage, variant);
    if (!e) co_return;
    // The stored order turns round, so the next build-up of this variant runs the other way.
    std::reverse(e->variantChildren.begin(), e->variantChildren.end());
    // Each part starts from full size, whatever an earlier hop left behind, because Hop shrinks
    // from the current scale.
    for (const Ref<Transform>& part : e->variantChildren)
        if (part) part->SetLocalScale(Vector3::one());
    // Replaces a hologram's material, so a previewed variant collapses in its regular look.
    Paint(e->variantChildren, regularMaterial);
    for (size_t k = 0; k < e->variantChildren.size(); ++k)
        StartCoroutine(Hop(e->variantChildren[k], static_cast<float>(k) * step, kCollapseHop, false));
    // The Ref is taken before the wait and checked after it, so a model destroyed meanwhile is
    // left alone.
    const Ref<GameObject> model = e->variant;
    co_await WaitForSeconds(startDelay + step * static_cast<float>(e->variantChildren.size()));
    if (GameObject* m = model.Get()) m->SetActive(false);
}

// Moves one part up and back to its resting place while it grows in or shrinks away. Several hops
// may be started on the same part: _hops keeps its true resting position and the token of the
// newest hop, and older ones end at their next frame.
Coroutine MetaManager::Hop(Ref<Transform> part, float delay, float duration, bool buildUp) {
    if (delay > 0.0f) co_await WaitForSeconds(delay);
    Transform* t = part.Get();
    if (!t) co_return;
    const uint64_t key = HopKey(t);
    auto [it, fresh] = _hops.try_emplace(key);
    // Only the first of overlapping hops reads the position. A later one would find the part in
    // mid-air and take that height as its resting place.
    if (fresh) it->second.rest = t->localPosition();
    // Taking a new token is what makes a hop already running on this part give way.
    const uint64_t token = it->second.token = ++_hopTokens;
    const Vector3 rest = it->second.rest;
    const Vector3 from = buildUp ? Vector3::zero() : t->localScale();
    const Vector3 to = buildUp ? Vector3::one() : Vector3::zero();
    // A finished collapse leaves the part inactive, so a build-up has to switch it on again.
    if (buildUp) t->gameObject()->SetActive(true);
    // For a build-up of 0.22 s the rise takes 0.145 s and the settling the remaining 0.075 s.
    const float rise = kHopRise * duration;
    const float settle = duration - rise;
    float elapsed = 0.0f;
    auto ours = [this, key, token] {
        auto found = _hops.find(key);
        return found != _hops.end() && found->second.token == token;
    };
    while (elapsed < duration) {
        co_yield nullptr;
        // The part may have been destroyed during the frame's wait, so it is fetched again before
        // use.
        t = part.Get();
        // A later hop of the same part has taken over.
        if (!t || !ours()) co_return;
        elapsed += Time::deltaTime();
        float height = 0.0f;
        // Halfway up a build-up the scale is 0.55 and the height 0.34; at the top they reach 1.1
        // and 0.68, where the settling branch takes over and runs the height back to 0.
        if (elapsed < rise) {
            const float u = elapsed / rise;
            t->SetLocalScale(Vector3::Lerp(from, Vector3::one() * kHopScale, u));
            height = kHopHeight * u;
        } else {
            const float u = settle > 0.0f ? std::min(1.0f, (elapsed - rise) / settle) : 1.0f;
            t->SetLocalScale(Vector3::Lerp(Vector3::one() * kHopScale, to, u));
            height = kHopHeight * (1.0f - u);
        }
        // The height is added to the remembered rest, not to the current position, so it does not
        // pile up from frame to frame.
        t->SetLocalPosition(rest + Vector3{0, height, 0});
    }
    // With a duration of 0 the loop is skipped and these lines alone set the final state.
    t->SetLocalScale(to);
    t->SetLocalPosition(rest);
    t->gameObject()->SetActive(buildUp);
    // Only the newest hop gets here, so the entry it removes is its own; the next hop reads the
    // resting position afresh.
    _hops.erase(key);
}

Coroutine MetaManager::RollerCoasters(float delay, bool status, int stageId) {
    if (delay > 0.0f) co_await WaitForSeconds(delay);
    SetRollerCoasters(status, stageId);
}

void MetaManager::SetRollerCoasters(bool status, int stageId) {
    for (size_t i = 0; i < rollerCoasters.size(); ++i) {
        GameObject* coaster = rollerCoasters[i].Get();
        if (!coaster) continue;
        // An id of -1 gives every coaster the same status. Otherwise the named one gets status and
        // the others its opposite: (true, 1) shows coaster 1 and hides the rest.
        if (stageId == -1)
            coaster->SetActive(status);
        else
            coaster->SetActive(static_cast<int>(i) == stageId ? status : !status);
    }
}

void MetaManager::CallPopUpEffect(Transform* popUpTransform, float startingDelay, float duration) {
    if (popUpTransform) StartCoroutine(Hop(popUpTransform, startingDelay, duration, true));
}

// Starts at once from the current scale and leaves the object inactive when it ends.
void MetaManager::CallPopDownEffect(Transform* popDownTransform) {
    if (popDownTransform) StartCoroutine(Hop(popDownTransform, 0.0f, kPopDownTime, false));
}

// The object stays active. Hop does not touch the scale until its delay is over, so calling this
// first keeps an object unseen while its pop-up waits.
void MetaManager::CallScaleZero(Transform* popUpTransform) {
    if (popUpTransform) popUpTransform->SetLocalScale(Vector3::zero());
}
