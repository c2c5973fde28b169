// Draws the screen-space UI through Dear ImGui's background draw list: images as quads in
// their colour (a named sprite tints the quad and, on a large leaf image, shows its name,
// since the art is placeholder), filled images by their fill, texts inside their rectangle.

#include <backends/imgui_impl_opengl2.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/backend/Drawers.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {
// The font is rasterised large once and drawn scaled down.
constexpr float kFontPixels = 48.0f;
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Glyphs the Latin font lacks (the level text's Chinese) come from a CJK font merged in.
constexpr const char* kCjkFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr const char* kCjkGlyphs = "关卡";

// Smaller pictures (map markers, icons on the progress bar) are only tinted.
constexpr float kMinLabelledWidth = 150.0f;

int g_height = 0;

ImVec2 ToScreen(Vector3 canvasPoint) {
    Vector2 s = EventSystem::CanvasToScreen({canvasPoint.x, canvasPoint.y});
    return {s.x, static_cast<float>(g_height) - s.y};
}

ImU32 ToImColor(Color c, float alpha) {
    return ImGui::ColorConvertFloat4ToU32(
        {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), Mathf::Clamp01(c.a * alpha)});
}

ImVec2 Lerp(ImVec2 a, ImVec2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// A pale colour of its own for each sprite name, so that frames and icons differ.
Color SpriteTint(const std::string& sprite) {
    if (sprite.empty()) return Color::white();
    uint32_t h = 2166136261u;
    for (char c : sprite)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    auto channel = [&](int shift) { return 0.6f + 0.4f * static_cast<float>((h >> shift) & 0xFF) / 255.0f; };
    return {channel(0), channel(8), channel(16), 1.0f};
}

void DrawLabel(ImDrawList* dl, const std::string& label, ImVec2 min, ImVec2 max, float size, ImU32 color,
               Text::Alignment alignment) {
    if (label.empty() || size <= 0.5f) return;
    ImFont* font = ImGui::GetFont();
    ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, label.c_str());
    float x = alignment == Text::Alignment::Left    ? min.x
              : alignment == Text::Alignment::Right ? max.x - extent.x
                                                    : (min.x + max.x - extent.x) * 0.5f;
    float y = (min.y + max.y - extent.y) * 0.5f;
    dl->AddText(font, size, {x, y}, color, label.c_str());
}

// Line by line where the text's own layout puts them, so that what a tap finds under a
// point (a link) is what is drawn there.
void DrawText(ImDrawList* dl, const Text& text, ImVec2 min, ImVec2 max, float size, ImU32 color) {
    if (size <= 0.5f) return;
    const Rect r = text.rectTransform()->rect();
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    const std::string& visible = text.visibleText();
    for (const Text::Line& line : text.Layout()) {
        if (line.count == 0) continue;
        const float x = min.x + (line.topLeft.x - r.xMin()) / r.width * (max.x - min.x);
        const float y = min.y + (r.yMax() - line.topLeft.y) / r.height * (max.y - min.y);
        const char* begin = visible.data() + line.first;
        dl->AddText(ImGui::GetFont(), size, {x, y}, color, begin, begin + line.count);
        // Links are underlined, so a player sees what a tap opens.
        const float pixels = (max.x - min.x) / r.width;
        for (const Text::Link& link : text.links()) {
            const int from = std::max(link.firstCharacter, line.first);
            const int to = std::min(link.firstCharacter + link.characterCount, line.first + line.count);
            if (from >= to) continue;
            const std::string_view row(begin, static_cast<size_t>(line.count));
            const float x0 =
                x + Text::Measure(row.substr(0, static_cast<size_t>(from - line.first)), text.fontSize) * pixels;
            const float x1 =
                x + Text::Measure(row.substr(0, static_cast<size_t>(to - line.first)), text.fontSize) * pixels;
            dl->AddLine({x0, y + size * 0.95f}, {x1, y + size * 0.95f}, color, std::fmax(1.0f, size * 0.06f));
        }
    }
}

float MeasureWithFont(std::string_view text, float fontSize) {
    ImGuiIO& io = ImGui::GetIO();
    if (io.Fonts->Fonts.empty()) return 0.0f;
    return io.Fonts->Fonts[0]->CalcTextSizeA(fontSize, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
}

void DrawFilled(ImDrawList* dl, const Image& image, const ImVec2 c[4], ImU32 color) {
    const float fill = image.fillAmount();
    if (fill <= 0.0f) return;
    switch (image.fillMethod) {
        case Image::FillMethod::Horizontal:
            dl->AddQuadFilled(c[0], c[1], Lerp(c[1], c[2], fill), Lerp(c[0], c[3], fill), color);
            return;
        case Image::FillMethod::Vertical:
            dl->AddQuadFilled(c[0], Lerp(c[0], c[1], fill), Lerp(c[3], c[2], fill), c[3], color);
            return;
        default: {
            // Radial fills sweep clockwise from the top as a pie of small wedges.
            ImVec2 centre = Lerp(c[0], c[2], 0.5f);
            float radius = std::fmin(std::fabs(c[2].x - c[0].x), std::fabs(c[2].y - c[0].y)) * 0.5f;
            const int wedges = 48;
            const int drawn = static_cast<int>(std::ceil(fill * wedges));
            for (int i = 0; i < drawn; ++i) {
                float a0 = Mathf::PI * 2.0f * static_cast<float>(i) / wedges;
                float a1 = Mathf::PI * 2.0f * std::fmin(fill, static_cast<float>(i + 1) / wedges);
                dl->AddTriangleFilled(centre, {centre.x + radius * std::sin(a0), centre.y - radius * std::cos(a0)},
                                      {centre.x + radius * std::sin(a1), centre.y - radius * std::cos(a1)}, color);
            }
            return;
        }
    }
}

bool HasChildGraphics(const Graphic& g) {
    for (const Transform* child : g.transform()->children())
        if (child->gameObject()->activeInHierarchy() && child->gameObject()->GetComponentInChildren<Graphic>())
            return true;
    return false;
}

void DrawGraphic(ImDrawList* dl, Graphic& g) {
    Vector3 corners[4];
    g.rectTransform()->GetWorldCorners(corners);
    ImVec2 c[4];
    for (int i = 0; i < 4; ++i)
        c[i] = ToScreen(corners[i]);
    const float alpha = EventSystem::GroupAlpha(g);
    const float scale = Canvas::scaleFactor();
    ImVec2 min{std::fmin(c[0].x, c[2].x), std::fmin(c[0].y, c[2].y)};
    ImVec2 max{std::fmax(c[0].x, c[2].x), std::fmax(c[0].y, c[2].y)};

    if (auto* text = dynamic_cast<Text*>(&g)) {
        DrawText(dl, *text, min, max, text->fontSize * scale, ToImColor(text->color, alpha));
        return;
    }
    auto* image = dynamic_cast<Image*>(&g);
    if (!image) return;
    Color tint = SpriteTint(image->sprite);
    Color color{image->color.r * tint.r, image->color.g * tint.g, image->color.b * tint.b, image->color.a};
    ImU32 fill = ToImColor(color, alpha);
    if (image->type == Image::Type::Filled)
        DrawFilled(dl, *image, c, fill);
    else
        dl->AddQuadFilled(c[0], c[1], c[2], c[3], fill);
    if (!image->sprite.empty() && max.x - min.x >= kMinLabelledWidth * scale && !HasChildGraphics(*image))
        DrawLabel(dl, image->sprite, min, max, 30.0f * scale, ToImColor({0.1f, 0.1f, 0.15f}, alpha),
                  Text::Alignment::Center);
}
}  // namespace

namespace engine::detail {

bool InitUiDrawing() {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing is written to the working directory
    io.LogFilename = nullptr;
    std::error_code ec;
    if (std::filesystem::exists(kFontFile, ec)) io.Fonts->AddFontFromFileTTF(kFontFile, kFontPixels);
    if (io.Fonts->Fonts.empty()) io.Fonts->AddFontDefault();
    if (std::filesystem::exists(kCjkFontFile, ec)) {
        static ImVector<ImWchar> ranges;  // read by the atlas until it is built
        ImFontGlyphRangesBuilder builder;
        builder.AddText(kCjkGlyphs);
        builder.BuildRanges(&ranges);
        ImFontConfig merge;
        merge.MergeMode = true;
        io.Fonts->AddFontFromFileTTF(kCjkFontFile, kFontPixels, &merge, ranges.Data);
    }
    // Built now, so that texts measure with the font before the first frame draws.
    io.Fonts->Build();
    Text::SetGlyphMeasure(MeasureWithFont);
    return ImGui_ImplOpenGL2_Init();
}

void DrawUi(int width, int height, float deltaTime) {
    g_height = height;
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(width), static_cast<float>(height)};
    io.DeltaTime = deltaTime > 0.0f ? deltaTime : 1.0f / 60.0f;
    ImGui_ImplOpenGL2_NewFrame();
    ImGui::NewFrame();
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    for (Graphic* g : EventSystem::GraphicsInDrawOrder())
        DrawGraphic(dl, *g);
    ImGui::Render();
    ImGui_ImplOpenGL2_RenderDrawData(ImGui::GetDrawData());
}

void ShutdownUiDrawing() {
    Text::SetGlyphMeasure(nullptr);
    if (!ImGui::GetCurrentContext()) return;
    // The renderer backend is there only when its set-up went through.
    if (ImGui::GetIO().BackendRendererUserData) ImGui_ImplOpenGL2_Shutdown();
    ImGui::DestroyContext();
}

}  // namespace engine::detail
