/*
 * Builds the walk-in unlock pads: two for each entry gate and four for each ride zone. Build makes
 * one canvas that all the labels share, then does the gates before the zones, because the car and
 * boat zones take gate pads into their unlock graphs. Pad puts a single pad together from trigger,
 * ground look, label and animator, and wires the pieces into the unlocker's fields. The pointers
 * handed back refer to components in the scene and own nothing.
 */
#include "content/park/ParkPads.h"

#include <memory>

#include "content/Shapes.h"
#include "content/park/PadLabel.h"
#include "content/park/PadPop.h"
#include "content/race/RaceParts.h"
#include "engine/Engine.h"
#include "foundation/AddOns/Debugger.h"
#include "park/Data/Pricings.h"
#include "park/Gameplay/DecorHandler.h"
#include "park/Gameplay/EntryGateHandler.h"
#include "park/Gameplay/RideHandler.h"
#include "park/Gameplay/ShopHandler.h"
#include "park/Unlockers/DecorUnlocker.h"
#include "park/Unlockers/EntryGateUnlocker.h"
#include "park/Unlockers/GateKeeperAIUnlocker.h"
#include "park/Unlockers/RideUnlocker.h"
#include "park/Unlockers/RideboyUnlocker.h"
#include "park/Unlockers/ShopUnlocker.h"
#include "unlock_graph/Data/GTNodeGraphSO.h"
#include "unlock_graph/GTComponentGraph.h"

namespace ParkPads {

namespace {
using ZEL::GT::GTComponentNode;

// [pads] A pad is a square on the ground the character stands in.
constexpr float kPadSide = 2.4f;
const Color kPadGround{0.15f, 0.15f, 0.2f};
// Shared by the bar on the ground and the bar on the label, so the two read as one fill.
const Color kPadFill{0.95f, 0.8f, 0.2f};

// A record with three pricing levels gives a pad of three levels; the price data alone decides how
// often a pad can be paid.
int32_t LevelsOf(const PriceRecord& r) {
    return static_cast<int32_t>(Length(r.pricingLevels));
}

using Shapes::Block;

using RaceParts::UiChild;

// How a pad is paid for, first unlock and upgrades apart. The calls in Build pass an empty list,
// so these defaults hold for the pads made there.
struct Sources {
    LevelUpSource unlock = LevelUpSource::Cash;
    LevelUpSource upgrade = LevelUpSource::Dynamic;
};

// Makes one pad of unlocker type T under owner, centred on the world position, with its label on
// the shared canvas. T must convert to Unlocker and carry the fields set below. The id names the
// pad object, its label and its stored node, so it has to be unique among the pads.
template <class T>
T* Pad(Transform* owner, const std::string& sceneId, Vector3 world, int32_t levels, Sources sources, Transform* canvas,
       Pads& pads) {
    GameObject* go = GameObject::Create("Pad " + sceneId, owner);
    go->transform()->SetPosition(world);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    T* pad = go->AddComponent<T>();
    // The node gets its id and level count here, before it is handed to a zone's graph.
    ZEL::GT::GTStoredNodeLoader::Restore(*pad, {sceneId, levels, 0, false});
    pad->unlockerSource = sources.unlock;
    pad->upgraderSource = sources.upgrade;
    pad->boxCollider = box;
    UnlockerSize size;
    // Relative to the owner, not the world, so it can be read only once SetPosition has placed the
    // pad.
    size.position = go->transform()->localPosition();
    size.width = -kPadSide * 100.0f;
    size.height = kPadSide * 100.0f;
    // The trigger box is given no size directly; its extent travels in this record. With the
    // centre 1 up and a height of 2, it reaches from the pad's ground level to 2 above it.
    size.colliderSize = {kPadSide, 2.0f, kPadSide};
    size.colliderCenter = {0, 1, 0};
    pad->ulockingUnlockerSize = size;
    // Unlocking and upgrading get the same record, so the pad keeps its place and extent after the
    // first unlock.
    pad->upgradeUnlockerSize = size;

    // On the ground: the square and the bar that fills along it, under one look that pops.
    GameObject* look = GameObject::Create("Look", go->transform());
    look->transform()->SetPosition(world);
    Block("Ground", look->transform(), world + Vector3{0, 0.03f, 0}, {kPadSide, 0.04f, kPadSide}, kPadGround);
    // The bar's holder spans the pad, so the bar's unit length is the pad's side.
    GameObject* barHolder = GameObject::Create("Fill", look->transform());
    // The bar lies 2.4 * 0.35 = 0.84 from the pad's centre. With its depth of 0.4 it ends at 1.04,
    // inside the edge at 1.2. At 0.07 up it stands clear of the ground block, whose top is at
    // 0.05.
    barHolder->transform()->SetPosition(world + Vector3{0, 0.07f, kPadSide * 0.35f});
    barHolder->transform()->SetLocalScale({kPadSide, 1, 1});
    GameObject* bar = GameObject::Create("FillBar", barHolder->transform());
    // Zero width is an empty bar; a width of 1 would fill the holder, which is stretched to the
    // pad's 2.4.
    bar->transform()->SetLocalScale({0, 0.05f, 0.4f});
    bar->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(PrimitiveType::Cube);
    bar->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create("FillBar", kPadFill));

    // Over it: the caption, the price or the ad, and the fill.
    GameObject* label = UiChild("PadLabel " + sceneId, canvas, {}, {260, 150});
    auto* bg = label->AddComponent<Image>();
    bg->color = {0.1f, 0.1f, 0.15f, 0.7f};
    // Labels are for reading only, so a tap on the background passes through to what lies behind
    // it.
    bg->raycastTarget = false;
    pad->bgRT = static_cast<RectTransform*>(label->transform());
    auto* caption = UiChild("Caption", label->transform(), {0, 45}, {250, 50})->AddComponent<Text>();
    caption->fontSize = 34.0f;
    caption->raycastTarget = false;
    pad->captionText = caption;
    GameObject* price = UiChild("Price", label->transform(), {0, -10}, {250, 60});
    auto* priceText = price->AddComponent<Text>();
    priceText->fontSize = 48.0f;
    priceText->raycastTarget = false;
    pad->priceDisplayer = price;
    pad->priceText = priceText;
    // Takes the same spot and size as the price, so only one of the two can show at a time; it is
    // switched off below and the price shows first.
    GameObject* ad = UiChild("Ad", label->transform(), {0, -10}, {250, 60});
    GameObject* adIcon = UiChild("AdIcon", ad->transform(), {}, {120, 60});
    auto* adText = adIcon->AddComponent<Text>();
    adText->SetText("AD");
    adText->fontSize = 48.0f;
    adText->raycastTarget = false;
    GameObject* spinner = UiChild("Loading", ad->transform(), {}, {50, 50});
    spinner->AddComponent<Image>()->color = {1, 1, 1, 0.8f};
    pad->adDisplayer = ad;
    pad->adIcon = adIcon;
    pad->loadingAdIconRT = static_cast<RectTransform*>(spinner->transform());
    ad->SetActive(false);
    auto* fill = UiChild("FillBar", label->transform(), {0, -60}, {240, 20})->AddComponent<Image>();
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->color = kPadFill;
    fill->raycastTarget = false;
    fill->SetFillAmount(0.0f);
    pad->unlockFillImg = fill;

    auto* animator = go->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(PadPop::Controller());
    // Gets both the ground look and the label, which hang under different parents: the look under
    // the pad, the label under the canvas.
    auto* pop = go->AddComponent<PadPop>();
    pop->look = look->transform();
    pop->label = static_cast<RectTransform*>(label->transform());
    pad->unlockingCanvasAnimator = animator;

    auto* shown = go->AddComponent<PadLabel>();
    shown->label = static_cast<RectTransform*>(label->transform());
    shown->fillBar = bar->transform();
    // The list grows in call order, which makes it Gate0, Gate0.Keeper, Gate1, Gate1.Keeper and so
    // on, then four pads for each zone.
    pads.all.push_back(pad);
    return pad;
}

// Loads the zone's graph asset from a file named after its vehicle. A file that cannot be read is
// logged and gives null.
std::shared_ptr<const ZEL::GT::ScriptableObjects::GTNodeGraphSO> ZoneGraph(const std::string& contentDir,
                                                                           VehicleType v) {
    const std::string path = contentDir + "/unlock_graphs/zone_" + std::string(ToString(v)) + ".json";
    auto graph = ZEL::GT::ScriptableObjects::GTNodeGraphSO::LoadFile(path);
    if (!graph) AddOns::Debugger::LogError("The unlock graph " + path + " could not be read");
    return graph;
}
}  // namespace

// Counts from zero, so the first gate is "Gate0".
std::string GateId(size_t gate) {
    return "Gate" + std::to_string(gate);
}
// Built on GateId, so a keeper's id follows its gate's: "Gate0.Keeper".
std::string KeeperId(size_t gate) {
    return GateId(gate) + ".Keeper";
}
std::string ZoneId(VehicleType zone, const char* item) {
    return std::string(ToString(zone)) + "." + item;
}

Pads Build(ParkLayout::Layout& layout, const Pricings& pricings, const std::string& contentDir) {
    Pads pads;
    GameObject* canvasGo = GameObject::CreateUI("PadCanvas");
    // Below the HUD canvas, which ParkScene sorts at 10, so the wallet and buttons draw over the
    // pad labels.
    canvasGo->AddComponent<Canvas>()->sortingOrder = 5;
    Transform* canvas = canvasGo->transform();

    // Gates: the gate's pad in front of it inside the park, the keeper's farther in, where
    // the character starts.
    for (size_t i = 0; i < layout.gates.size(); ++i) {
        EntryGateHandler* gate = layout.gates[i];
        const Vector3 g = gate->transform()->position();
        // Price records are looked up by the gate's index, so the layout's gates and both gate
        // price tables must keep the same order.
        pads.gates.push_back(Pad<EntryGateUnlocker>(gate->transform(), GateId(i), g + Vector3{0, 0, 3.5f},
                                                    LevelsOf(pricings.entryGatePricings.At(i)), {}, canvas, pads));
        pads.keepers.push_back(Pad<GateKeeperAIUnlocker>(gate->transform(), KeeperId(i), g + Vector3{-3.5f, 0, 9.5f},
                                                         LevelsOf(pricings.entryGateKeeperPricing.At(i)), {}, canvas,
                                                         pads));
    }

    for (ParkLayout::Zone& z : layout.zones) {
        const RideZonePricing p = pricings.GetRideZonePricing(z.vehicle);
        // The zone's frame: its places lie on the far side from the avenue (x = 0).
        const Vector3 ride = z.ride->transform()->position();
        // Points from the ride towards the avenue. A ride at x = -12 gives side 1 and a pad row at
        // x = -4.5; one at x = 12 gives side -1 and a row at 4.5.
        const float side = ride.x < 0.0f ? 1.0f : -1.0f;
        const Vector3 row{ride.x + side * 7.5f, 0, ride.z - 2.0f};
        std::vector<Ref<GTComponentNode>> nodes;
        // Along the row the pads sit at 7.6, 4.6, -0.8 and -3.6. The closest two are 2.8 apart,
        // which leaves 0.4 between squares 2.4 wide; moved nearer than 2.4 they would overlap and
        // the character could stand in both.
        nodes.emplace_back(Pad<RideUnlocker>(z.ride->transform(), ZoneId(z.vehicle, "Ride"), row + Vector3{0, 0, 4.6f},
                                             LevelsOf(p.ridePricingRecord), {}, canvas, pads));
        nodes.emplace_back(Pad<RideboyUnlocker>(z.ride->transform(), ZoneId(z.vehicle, "Rideboy"),
                                                row + Vector3{0, 0, -0.8f}, LevelsOf(p.rideBoyPriceRecord), {}, canvas,
                                                pads));
        nodes.emplace_back(Pad<ShopUnlocker>(z.shop->transform(), ZoneId(z.vehicle, "Shop"), row + Vector3{0, 0, -3.6f},
                                             LevelsOf(p.shopPricingRecord), {}, canvas, pads));
        nodes.emplace_back(Pad<DecorUnlocker>(z.decor->transform(), ZoneId(z.vehicle, "Decor"),
                                              row + Vector3{0, 0, 7.6f}, LevelsOf(p.decorPricingRecord), {}, canvas,
                                              pads));
        // The first gate and its keeper, and the second gate, open from the car zone; the
        // third from the boat zone.
        if (z.vehicle == VehicleType::Car)
            for (size_t i = 0; i < 2 && i < pads.gates.size(); ++i) {
                // With two gates or more, the car zone's graph holds its own four nodes plus these
                // four, eight in all.
                nodes.emplace_back(pads.gates[i]);
                nodes.emplace_back(pads.keepers[i]);
            }
        // Checking the gates is enough for the keepers too, since the loop above adds one of each
        // per gate. Gates after the third join no zone's graph here.
        if (z.vehicle == VehicleType::Boat && pads.gates.size() > 2) {
            nodes.emplace_back(pads.gates[2]);
            nodes.emplace_back(pads.keepers[2]);
        }
        z.graph->SetStoredNodeGraph(ZoneGraph(contentDir, z.vehicle));
        z.graph->gtComponentNodes = nodes;
    }
    return pads;
}

}  // namespace ParkPads
