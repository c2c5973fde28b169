/*
 * Manages material slots and blend-shape weights. The first slot stays shared until material()
 * swaps in a private copy; a flag remembers that, and both setters clear it, so a newly set
 * material is copied again at the next call.
 */
#include "engine/render/Renderer.h"

#include "engine/log/Debug.h"

void Renderer::SetSharedMaterials(std::vector<MaterialRef> materials) {
    _sharedMaterials = std::move(materials);
    _instanced = false;
}

void Renderer::SetSharedMaterial(MaterialRef material) {
    if (_sharedMaterials.empty())
        _sharedMaterials.push_back(std::move(material));
    else
        _sharedMaterials.front() = std::move(material);
    _instanced = false;
}

MaterialRef Renderer::material() {
    if (_sharedMaterials.empty()) return nullptr;
    if (!_instanced) {
        // A reference into the slot itself, so the name has to be read before the slot is
        // overwritten with the copy.
        const MaterialRef& shared = _sharedMaterials.front();
        if (shared) {
            auto copy = std::make_shared<Material>(*shared);
            copy->name = shared->name + " (Instance)";
            _sharedMaterials.front() = copy;
        }
        _instanced = true;
    }
    return _sharedMaterials.front();
}

void SkinnedMeshRenderer::SetSharedMesh(MeshRef mesh) {
    _mesh = std::move(mesh);
    // All weights go back to 0 and their count follows the new mesh; without a mesh every index is
    // out of range.
    _weights.assign(_mesh ? static_cast<size_t>(_mesh->blendShapeCount()) : 0u, 0.0f);
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= static_cast<int>(_weights.size())) {
        Debug::LogError("SkinnedMeshRenderer: blend shape index " + std::to_string(index) + " out of range on '" +
                        GetName() + "'");
        return;
    }
    _weights[static_cast<size_t>(index)] = weight;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || index >= static_cast<int>(_weights.size())) return 0.0f;
    return _weights[static_cast<size_t>(index)];
}
