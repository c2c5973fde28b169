/*
 * Builds the snack stand and a vendor who shows and hides two props in time with a looping clip.
 * The clip fires named events, PropClipEvents looks each name up in its cue table, and the
 * matching entry tells PropTrigger which prop to bring out or put away. The event names in
 * VendorController and in the cue table must therefore stay the same, as must the prop types in
 * the cues and in propData.
 */
#include "content/park/HandProps.h"

#include <memory>
#include <string>

#include "content/Shapes.h"
#include "content/park/AmbientWalkers.h"
#include "content/park/PropClipEvents.h"
#include "engine/Engine.h"
#include "park/Animation/CharacterIdleHandler.h"
#include "park/Animation/PropTrigger.h"

namespace HandProps {

namespace {
using Shapes::Shape;

// One serving round of six seconds: the tray comes out and goes back, then the coffee.
AnimatorControllerRef VendorController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Vendor";
    c->parameters = {{"IdleIndex", AnimatorControllerParameterType::Float}};
    AnimatorLayerDef base;
    base.name = "Base";
    base.defaultState = "Serve";
    // The tray is out from 0.5 to 2.5 seconds and the coffee from 3.0 to 5.5. The half second
    // between them is longer than the tray's 0.25 disappearing time, so the two do not overlap.
    // The state loops, so the last half second leaves the hands empty before the next round.
    base.states = {{"Serve",
                    6.0f,
                    true,
                    1.0f,
                    {{0.5f, "ShowTray"}, {2.5f, "HideTray"}, {3.0f, "ShowCoffee"}, {5.5f, "HideCoffee"}}}};
    c->layers = {base};
    return c;
}

PropData Prop(PropType type, std::vector<GameObject*> objects, float appear, float disappear) {
    PropData d;
    d.propType = type;
    for (GameObject* o : objects) {
        // Props start hidden, so the vendor's hands are empty until the first cue; otherwise tray
        // and coffee would both show from the start.
        o->SetActive(false);
        d.prop.push_back(o);
    }
    d.propAppearingTimer = appear;
    d.propDisappearingTimer = disappear;
    return d;
}
}  // namespace

Built Build() {
    Built b;
    GameObject* stand = GameObject::Create("SnackStand");
    // The stand is placed as a whole: everything below is parented to it, directly or through the
    // vendor, and moves and turns with it.
    stand->transform()->SetPosition(AmbientWalkers::kSnackStand);
    stand->transform()->SetEulerAngles({0, -90, 0});
    Shape("Counter", stand->transform(), {0, 0.5f, 0.9f}, {2.4f, 1.0f, 0.7f}, PrimitiveType::Cube, {0.9f, 0.6f, 0.3f});
    Shape("Awning", stand->transform(), {0, 2.6f, 0.6f}, {2.8f, 0.15f, 1.4f}, PrimitiveType::Cube, {0.9f, 0.2f, 0.3f});

    GameObject* vendor = GameObject::Create("Vendor", stand->transform());
    vendor->transform()->SetLocalPosition({0, 0, 0.1f});
    vendor->transform()->SetLocalEulerAngles({0, 180, 0});
    GameObject* body = Shape("Body", vendor->transform(), {0, 0.9f, 0}, {0.7f, 0.9f, 0.7f}, PrimitiveType::Capsule,
                             {0.95f, 0.95f, 0.95f});
    Shape("Head", body->transform(), {0, 1.25f, 0}, {0.6f, 0.45f, 0.6f}, PrimitiveType::Sphere, {0.95f, 0.82f, 0.68f});
    GameObject* tray = Shape("Tray", vendor->transform(), {0, 1.2f, 0.55f}, {0.7f, 0.05f, 0.45f}, PrimitiveType::Cube,
                             {0.7f, 0.7f, 0.75f});
    // The snack inherits the tray's flat scale, hence the odd numbers: a height of 3.0 x 0.05
    // gives 0.15, and an offset of 2.0 x 0.05 puts it 0.1 above the tray's centre.
    Shape("TraySnack", tray->transform(), {0, 2.0f, 0}, {0.4f, 3.0f, 0.4f}, PrimitiveType::Cylinder,
          {0.95f, 0.8f, 0.3f});
    GameObject* cup = Shape("Coffee", vendor->transform(), {0.35f, 1.1f, 0.45f}, {0.18f, 0.25f, 0.18f},
                            PrimitiveType::Cylinder, {0.45f, 0.28f, 0.15f});

    // The animator sits on the vendor's root rather than on the body, beside the components that
    // answer its clip events.
    vendor->AddComponent<Animator>()->SetRuntimeAnimatorController(VendorController());
    vendor->AddComponent<CharacterIdleHandler>();
    b.vendor = vendor->AddComponent<PropTrigger>();
    // The last two numbers are the appearing and disappearing times. Keep the disappearing time
    // below the clip's gap before the next prop.
    b.vendor->propData = {Prop(PropType::Tray, {tray}, 0.3f, 0.25f), Prop(PropType::Coffee, {cup}, 0.2f, 0.2f)};
    auto* cues = vendor->AddComponent<PropClipEvents>();
    // Needs the PropTrigger made above, since it passes the cues on to it.
    cues->props = b.vendor;
    cues->cues = {{"ShowTray", PropType::Tray, true},
                  {"HideTray", PropType::Tray, false},
                  {"ShowCoffee", PropType::Coffee, true},
                  {"HideCoffee", PropType::Coffee, false}};
    return b;
}

}  // namespace HandProps
