// Draws the screen-space UI through Dear ImGui's background draw list: images as quads in
// their colour (a named sprite tints the quad and, on a large leaf image, shows its name,
// since the art is placeholder), filled images by their fill, texts inside their rectangle,
// each clipped by the rect masks above it and faded by its canvas groups.
//
// A few placeholder pictures are drawn as what they show: "ToggleOn" and "ToggleOff" as a
// switch, "StarLit" and "StarUnlit" as a star. The focused text field shows a caret.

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
#include "engine/ui/Selectable.h"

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

// The switch picture: a rounded track, green when on, with the knob at its end.
void DrawSwitch(ImDrawList* dl, ImVec2 min, ImVec2 max, bool on, float alpha) {
    const float h = max.y - min.y;
    const float trackH = h * 0.6f;
    const ImVec2 a{min.x, min.y + (h - trackH) * 0.5f};
    const ImVec2 b{max.x, a.y + trackH};
    const Color track = on ? Color{0.3f, 0.75f, 0.35f, 1.0f} : Color{0.55f, 0.55f, 0.58f, 1.0f};
    dl->AddRectFilled(a, b, ToImColor(track, alpha), trackH * 0.5f);
    const float r = trackH * 0.45f;
    const float cx = on ? b.x - trackH * 0.5f : a.x + trackH * 0.5f;
    dl->AddCircleFilled({cx, (a.y + b.y) * 0.5f}, r, ToImColor(Color::white(), alpha));
}

// A five-pointed star filling the square in the rectangle's middle.
void DrawStar(ImDrawList* dl, ImVec2 min, ImVec2 max, bool lit, float alpha) {
    const ImVec2 c{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
    const float outer = std::fmin(max.x - min.x, max.y - min.y) * 0.5f;
    const float inner = outer * 0.45f;
    const ImU32 color = ToImColor(lit ? Color{1.0f, 0.8f, 0.1f, 1.0f} : Color{0.6f, 0.6f, 0.62f, 1.0f}, alpha);
    ImVec2 points[10];
    for (int i = 0; i < 10; ++i) {
        const float angle = Mathf::PI * static_cast<float>(i) / 5.0f;
        const float radius = i % 2 == 0 ? outer : inner;
        points[i] = {c.x + radius * std::sin(angle), c.y - radius * std::cos(angle)};
    }
    // A fan from the centre keeps the concave outline filled.
    for (int i = 0; i < 10; ++i)
        dl->AddTriangleFilled(c, points[i], points[(i + 1) % 10], color);
}

bool DrawsAsPicture(const Image& image, ImDrawList* dl, ImVec2 min, ImVec2 max, float alpha) {
    if (image.sprite == "ToggleOn" || image.sprite == "ToggleOff") {
        DrawSwitch(dl, min, max, image.sprite == "ToggleOn", alpha * image.color.a);
        return true;
    }
    if (image.sprite == "StarLit" || image.sprite == "StarUnlit") {
        DrawStar(dl, min, max, image.sprite == "StarLit", alpha * image.color.a);
        return true;
    }
    return false;
}

// The focused field's text component, or none.
const InputField* FocusedFieldShowing(const Text& text) {
    const InputField* field = InputField::Focused();
    return field && field->textComponent.Get() == &text ? field : nullptr;
}

// A caret after the typed text of the focused field, where the text's layout ends.
void DrawCaret(ImDrawList* dl, const Text& text, ImVec2 min, ImVec2 max, float size, ImU32 color) {
    const Rect r = text.rectTransform()->rect();
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    const bool empty = text.visibleText() == InputField::kEmptyText || text.Layout().empty();
    float x = text.alignment == Text::Alignment::Left    ? min.x
              : text.alignment == Text::Alignment::Right ? max.x
                                                         : (min.x + max.x) * 0.5f;
    float y = (min.y + max.y - size) * 0.5f;
    if (!empty) {
        const Text::Line& line = text.Layout().back();
        const std::string_view row = std::string_view(text.visibleText())
                                         .substr(static_cast<size_t>(line.first), static_cast<size_t>(line.count));
        x = min.x + (line.topLeft.x - r.xMin()) / r.width * (max.x - min.x) +
            Text::Measure(row, text.fontSize) * (max.x - min.x) / r.width;
        y = min.y + (r.yMax() - line.topLeft.y) / r.height * (max.y - min.y);
    }
    dl->AddLine({x + 2.0f, y}, {x + 2.0f, y + size}, color, 2.0f);
}

// The screen rectangle the rect masks above a graphic leave it; false when none clips it.
bool MaskedArea(const Graphic& g, ImVec2& clipMin, ImVec2& clipMax) {
    bool masked = false;
    for (const Transform* t = g.transform()->parent(); t; t = t->parent()) {
        auto* mask = t->gameObject()->GetComponent<RectMask2D>();
        auto* rect = dynamic_cast<const RectTransform*>(t);
        if (!mask || !mask->enabled() || !rect) continue;
        Vector3 corners[4];
        rect->GetWorldCorners(corners);
        ImVec2 a = ToScreen(corners[0]), b = ToScreen(corners[2]);
        ImVec2 lo{std::fmin(a.x, b.x), std::fmin(a.y, b.y)}, hi{std::fmax(a.x, b.x), std::fmax(a.y, b.y)};
        if (!masked) {
            clipMin = lo;
            clipMax = hi;
        } else {
            clipMin = {std::fmax(clipMin.x, lo.x), std::fmax(clipMin.y, lo.y)};
            clipMax = {std::fmin(clipMax.x, hi.x), std::fmin(clipMax.y, hi.y)};
        }
        masked = true;
    }
    // Masks that do not overlap leave nothing.
    clipMax = {std::fmax(clipMax.x, clipMin.x), std::fmax(clipMax.y, clipMin.y)};
    return masked;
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
    // A graphic scaled to nothing (a closed panel) shows nothing; a text pops with its scale.
    const Vector3 lossy = g.transform()->lossyScale();
    if (std::fabs(lossy.x) < 1e-4f || std::fabs(lossy.y) < 1e-4f) return;
    const float scale = Canvas::scaleFactor() * std::fabs(lossy.y);
    ImVec2 min{std::fmin(c[0].x, c[2].x), std::fmin(c[0].y, c[2].y)};
    ImVec2 max{std::fmax(c[0].x, c[2].x), std::fmax(c[0].y, c[2].y)};

    if (auto* text = dynamic_cast<Text*>(&g)) {
        const ImU32 color = ToImColor(text->color, alpha);
        // An empty field's zero-width space is not drawn (the font may show it as a box).
        if (text->visibleText() != InputField::kEmptyText) DrawText(dl, *text, min, max, text->fontSize * scale, color);
        if (FocusedFieldShowing(*text)) DrawCaret(dl, *text, min, max, text->fontSize * scale, color);
        return;
    }
    auto* image = dynamic_cast<Image*>(&g);
    if (!image) return;
    if (DrawsAsPicture(*image, dl, min, max, alpha)) return;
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
    for (Graphic* g : EventSystem::GraphicsInDrawOrder()) {
        ImVec2 clipMin, clipMax;
        const bool masked = MaskedArea(*g, clipMin, clipMax);
        if (masked) dl->PushClipRect(clipMin, clipMax, true);
        DrawGraphic(dl, *g);
        if (masked) dl->PopClipRect();
    }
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
