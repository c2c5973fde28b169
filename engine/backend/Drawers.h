#pragma once
// The window's drawing passes (engine side; they expect the window's GL context current).

class Camera;

namespace engine::detail {
// The active renderers seen from the camera, flat-shaded by one directional light.
void DrawScene(const Camera& camera, int width, int height);
void ForgetSceneMeshes();

// The screen-space UI trees drawn as coloured quads and texts through Dear ImGui.
bool InitUiDrawing();
void DrawUi(int width, int height, float deltaTime);
void ShutdownUiDrawing();
}  // namespace engine::detail
