// Draws every active renderer with the fixed-function pipeline: one directional light and
// a flat normal per triangle, which is all the primitive art needs.

#include <epoxy/gl.h>

#include <unordered_map>
#include <vector>

#include "engine/backend/Drawers.h"
#include "engine/core/GameObject.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace {
// A mesh unrolled into one vertex per triangle corner, each with its face's normal.
struct FlatMesh {
    MeshRef mesh;  // keeps the address the cache is keyed by from being reused
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
};

std::unordered_map<const Mesh*, FlatMesh>& Cache() {
    static std::unordered_map<const Mesh*, FlatMesh> cache;
    return cache;
}

// Faces point away from the mesh's centre; a flat mesh (plane, quad) faces up, or towards
// a camera behind it when it stands upright.
Vector3 OutwardNormal(Vector3 a, Vector3 b, Vector3 c, Vector3 centre) {
    Vector3 n = Vector3::Cross(b - a, c - a).normalized();
    float side = Vector3::Dot(n, (a + b + c) / 3.0f - centre);
    if (side < -1e-4f) return n * -1.0f;
    if (side > 1e-4f) return n;
    if (n.y < -1e-4f || (n.y < 1e-4f && n.z > 0.0f)) return n * -1.0f;
    return n;
}

const FlatMesh& Flatten(const MeshRef& mesh) {
    auto [it, added] = Cache().try_emplace(mesh.get());
    FlatMesh& flat = it->second;
    if (!added) return flat;
    flat.mesh = mesh;
    Vector3 min, max;
    mesh->GetBounds(min, max);
    Vector3 centre = (min + max) * 0.5f;
    const auto& v = mesh->vertices;
    const auto& t = mesh->triangles;
    const int count = static_cast<int>(v.size());
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        if (t[i] < 0 || t[i + 1] < 0 || t[i + 2] < 0 || t[i] >= count || t[i + 1] >= count || t[i + 2] >= count)
            continue;
        Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        Vector3 n = OutwardNormal(a, b, c, centre);
        for (Vector3 p : {a, b, c}) {
            flat.positions.push_back(p);
            flat.normals.push_back(n);
        }
    }
    return flat;
}

MeshRef MeshOf(Renderer& r) {
    if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&r)) return skinned->sharedMesh();
    if (auto* filter = r.gameObject()->GetComponent<MeshFilter>()) return filter->sharedMesh;
    return nullptr;
}

void LoadMatrix(const Matrix4x4& m) {
    glLoadMatrixf(&m.m[0][0]);
}

void SetUpLight(const Matrix4x4& view) {
    LoadMatrix(view);
    // From above, a little from the left and from behind the camera.
    const GLfloat direction[4] = {-0.35f, 1.0f, -0.55f, 0.0f};
    const GLfloat diffuse[4] = {0.7f, 0.7f, 0.7f, 1.0f};
    const GLfloat ambient[4] = {0.38f, 0.38f, 0.42f, 1.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, direction);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_NORMALIZE);  // scaled objects keep unit normals
    glShadeModel(GL_FLAT);
}

struct Item {
    Renderer* renderer;
    const FlatMesh* mesh;
    Color color;
};
}  // namespace

namespace engine::detail {

void DrawScene(const Camera& camera, int width, int height) {
    std::vector<Item> opaque, transparent;
    for (Renderer* r : FindObjectsOfType<Renderer>()) {
        if (!r->enabled()) continue;
        MeshRef mesh = MeshOf(*r);
        if (!mesh || mesh->triangles.empty()) continue;
        Color color = r->sharedMaterial() ? r->sharedMaterial()->color : Color{0.7f, 0.7f, 0.7f};
        if (color.a <= 0.0f) continue;
        (color.a < 1.0f ? transparent : opaque).push_back({r, &Flatten(mesh), color});
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glMatrixMode(GL_PROJECTION);
    float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    LoadMatrix(Matrix4x4::Perspective(camera.fieldOfView, aspect, camera.nearClipPlane, camera.farClipPlane));
    glMatrixMode(GL_MODELVIEW);
    const Matrix4x4 view = camera.transform()->worldToLocalMatrix();
    SetUpLight(view);

    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    auto draw = [&](const Item& item) {
        LoadMatrix(view * item.renderer->transform()->localToWorldMatrix());
        glColor4f(item.color.r, item.color.g, item.color.b, item.color.a);
        glVertexPointer(3, GL_FLOAT, sizeof(Vector3), item.mesh->positions.data());
        glNormalPointer(GL_FLOAT, sizeof(Vector3), item.mesh->normals.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(item.mesh->positions.size()));
    };
    for (const Item& item : opaque)
        draw(item);
    // See-through objects last, without writing depth, so they never hide what is behind.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Item& item : transparent)
        draw(item);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
}

void ForgetSceneMeshes() {
    Cache().clear();
}

}  // namespace engine::detail
