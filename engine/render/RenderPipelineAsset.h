#pragma once
// The render pipeline's settings as a scene holds them. The window's flat drawing needs
// none of them; the game states what it requires of the pipeline (a depth texture for its
// effects), and the drawing that would need it reads it from here.

class RenderPipelineAsset {
public:
    bool supportsCameraDepthTexture = false;
};
