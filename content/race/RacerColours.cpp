/*
 * Derives all racer colouring from one table of four paints: the shared materials, the marker
 * picture strings and the HUD's fields. DressHud reads each racer's current colour, so the racers
 * need theirs before it runs.
 */
#include "content/race/RacerColours.h"

#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AddOns/Extensions.h"
#include "race/Player/VehicleController.h"
#include "race/UI/GameplayPanelHandler.h"

namespace RacerColours {

namespace {
struct Paint {
    const char* name;
    Color color;
};
// In MaterialType order.
const std::array<Paint, kMaterialTypeCount> kPaints = {{
    {"Yellow", {1.0f, 0.82f, 0.12f}},
    {"Red", {0.9f, 0.16f, 0.14f}},
    {"Green", {0.2f, 0.72f, 0.3f}},
    {"Blue", {0.18f, 0.42f, 0.92f}},
}};

// An invalid type falls back to entry 0, yellow, so a lookup cannot run past the table.
size_t IndexOf(MaterialType type) {
    return IsValid(type) ? static_cast<size_t>(type) : 0;
}

void ShowMarker(RectTransform* marker, MaterialType colour) {
    if (!marker) return;
    Image* image = marker->gameObject()->GetComponent<Image>();
    // An Image is added only when the marker has none, so dressing the same HUD again reuses it.
    if (!image) image = marker->gameObject()->AddComponent<Image>();
    image->sprite = Sprite(colour);
}
}  // namespace

MaterialRef Material(MaterialType type) {
    // Materials are plain shared values: one per colour serves every scene of the run.
    static std::array<MaterialRef, kMaterialTypeCount> materials = [] {
        std::array<MaterialRef, kMaterialTypeCount> out;
        // The leading :: is needed because this namespace's function Material hides the class of
        // that name.
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = ::Material::Create(std::string("Racer") + kPaints[i].name, kPaints[i].color);
        return out;
    }();
    return materials[IndexOf(type)];
}

// Named by its colour, which is what the window draws for it.
std::string Sprite(MaterialType type) {
    return AddOns::Extensions::ToHexCode(kPaints[IndexOf(type)].color);
}

MaterialType StartColour(int racerIndex) {
    // Indices 0 to 3 give yellow, red, green and blue; others, such as -1 or 4, give yellow.
    return static_cast<MaterialType>(racerIndex >= 0 && racerIndex < kMaterialTypeCount ? racerIndex : 0);
}

void DressHud(GameplayPanelHandler& hud, const VehicleController& player,
              const std::vector<VehicleController*>& computers) {
    hud.yellowMaterial = Material(MaterialType::Yellow);
    hud.redMaterial = Material(MaterialType::Red);
    hud.greenMaterial = Material(MaterialType::Green);
    hud.blueMaterial = Material(MaterialType::Blue);
    hud.yellowSprite = Sprite(MaterialType::Yellow);
    hud.redSprite = Sprite(MaterialType::Red);
    hud.greenSprite = Sprite(MaterialType::Green);
    hud.blueSprite = Sprite(MaterialType::Blue);
    ShowMarker(hud.playerCharacterIcon.Get(), player.currentMaterialType);
    // Racers and icons are paired by index, and the shorter list ends the loop. A null racer is
    // skipped without shifting the pairs after it.
    for (size_t i = 0; i < computers.size() && i < hud.aiCharacterIcons.size(); ++i)
        if (computers[i]) ShowMarker(hud.aiCharacterIcons[i].Get(), computers[i]->currentMaterialType);
}

}  // namespace RacerColours
