#pragma once
// Renderers keep what is drawn: a mesh and its material slots. Headless they hold the
// state for tests; the window draws them.

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

class Renderer : public Behaviour {
public:
    // The shared materials, one per slot.
    const std::vector<MaterialRef>& sharedMaterials() const { return _sharedMaterials; }
    void SetSharedMaterials(std::vector<MaterialRef> materials);
    MaterialRef sharedMaterial() const { return _sharedMaterials.empty() ? nullptr : _sharedMaterials.front(); }
    void SetSharedMaterial(MaterialRef material);
    // This renderer's own copy of the first slot, made on first use (named "<name> (Instance)").
    MaterialRef material();
    void SetMaterial(MaterialRef material) { SetSharedMaterial(std::move(material)); }

private:
    std::vector<MaterialRef> _sharedMaterials;
    bool _instanced = false;
};

// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
public:
    MeshRef sharedMesh;
};

class MeshRenderer : public Renderer {};

// A mesh with blend-shape weights (0..100 each, by the mesh's blend-shape index).
class SkinnedMeshRenderer : public Renderer {
public:
    MeshRef sharedMesh() const { return _mesh; }
    void SetSharedMesh(MeshRef mesh);
    // Out-of-range indices are ignored (and read 0).
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;

private:
    MeshRef _mesh;
    std::vector<float> _weights;
};
