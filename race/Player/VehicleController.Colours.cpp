// The racers' colours: the player takes a colour from the wheel (or a colour button), and
// the computer racer that wore it takes the player's old one, so the four racers keep the
// four colours, one each. Bodies and progress markers follow.

#include "race/Player/VehicleController.h"
#include "engine/core/StringFormat.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AddOns/Debugger.h"
#include "race/Player/AIManager.h"
#include "race/UI/GameplayPanelHandler.h"
#include "race/UI/UIManager.h"

namespace {
GameplayPanelHandler* Hud() {
    UIManager* ui = UIManager::Instance.Get();
    return ui ? ui->gameplayPanelHandler.Get() : nullptr;
}

// A missing marker, or one without an Image, is passed over without an error.
void ShowSprite(RectTransform* marker, const std::string& sprite) {
    if (!marker) return;
    if (Image* image = marker->gameObject()->GetComponent<Image>()) image->sprite = sprite;
}

void Require(MaterialType type, const char* parameter) {
    // Valid values run from 0 to 3; a cast 4 throws with the parameter's name and the number.
    if (!IsValid(type)) throw ArgumentOutOfRangeException(parameter, text::Format("{0}", static_cast<int>(type)));
}
}  // namespace

// Gives the player a new colour and hands the old one to the computer racer that wore the new one.
// A Yellow player who picks Blue turns the Blue racer Yellow first and then becomes Blue. An
// invalid value throws before anything changes.
void VehicleController::ChangeMaterial(MaterialType materialType) {
    Require(materialType, "materialType");
    // Without this, choosing the worn colour again would search for a computer racer in it and log
    // an error when there is none.
    if (currentMaterialType == materialType) return;
    const MaterialType previous = currentMaterialType;
    ChangeAiMaterialAndSprite(previous, materialType);
    if (GameplayPanelHandler* hud = Hud()) ShowSprite(hud->playerCharacterIcon.Get(), GetSprite(materialType));
    currentMaterialType = materialType;
    ApplyMaterial(GetMaterial(materialType));
}

// Recolours the wearer's marker, body and recorded colour. Its index in AiControllers is also its
// index in aiCharacterIcons, so both lists must keep the same order.
void VehicleController::ChangeAiMaterialAndSprite(MaterialType playerPreviousMaterial,
                                                  MaterialType playerCurrentMaterial) {
    VehicleController* wearer = GetSpecificColorAI(playerCurrentMaterial);
    if (!wearer) {
        // An authoring slip (two racers in one colour): the player still takes the colour.
        AddOns::Debugger::LogError(
            text::Format("No computer racer wears {0}; no colour swap", ToString(playerCurrentMaterial)));
        return;
    }
    const auto& ais = AIManager::AiControllers;
    size_t k = 0;
    // The wearer was taken from this same list, so the loop stops at its index.
    while (k < ais.size() && ais[k].Get() != wearer)
        ++k;
    if (GameplayPanelHandler* hud = Hud()) {
        if (k < hud->aiCharacterIcons.size())
            ShowSprite(hud->aiCharacterIcons[k].Get(), GetSprite(playerPreviousMaterial));
        else
            AddOns::Debugger::LogError(text::Format("No progress marker for computer racer {0}", k));
    }
    // Runs without a HUD too: GetMaterial then gives null, the body keeps its look and only the
    // recorded colour changes.
    wearer->ApplyMaterial(GetMaterial(playerPreviousMaterial));
    wearer->currentMaterialType = playerPreviousMaterial;
}

// Returns the first match in list order, or null if no computer racer wears the colour.
VehicleController* VehicleController::GetSpecificColorAI(MaterialType playerMaterial) {
    Require(playerMaterial, "playerMaterial");
    for (const Ref<VehicleController>& racer : AIManager::AiControllers)
        if (racer && racer->currentMaterialType == playerMaterial) return racer.Get();
    return nullptr;
}

// The materials are held by the race HUD; null without one, which ApplyMaterial treats as no
// change.
MaterialRef VehicleController::GetMaterial(MaterialType playerMaterial) {
    Require(playerMaterial, "playerMaterial");
    GameplayPanelHandler* hud = Hud();
    if (!hud) return nullptr;
    switch (playerMaterial) {
        case MaterialType::Yellow:
            return hud->yellowMaterial;
        case MaterialType::Red:
            return hud->redMaterial;
        case MaterialType::Green:
            return hud->greenMaterial;
        case MaterialType::Blue:
            return hud->blueMaterial;
    }
    // No valid colour gets here, and Require has already thrown for the rest.
    return nullptr;
}

// Gives an empty string without a HUD; both calls above ask for the HUD first, so they do not
// blank a marker that way.
std::string VehicleController::GetSprite(MaterialType playerMaterial) {
    Require(playerMaterial, "playerMaterial");
    GameplayPanelHandler* hud = Hud();
    if (!hud) return {};
    switch (playerMaterial) {
        case MaterialType::Yellow:
            return hud->yellowSprite;
        case MaterialType::Red:
            return hud->redSprite;
        case MaterialType::Green:
            return hud->greenSprite;
        case MaterialType::Blue:
            return hud->blueSprite;
    }
    return {};
}

void VehicleController::ApplyMaterial(const MaterialRef& material) {
    if (!material) return;
    for (const Ref<SkinnedMeshRenderer>& renderer : skinnedMeshRenderers)
        if (renderer) renderer->SetSharedMaterial(material);
}
