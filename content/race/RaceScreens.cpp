/*
 * Builds the splash and the debug panel under the race canvas and hands their parts to the
 * UIManager while doing so. The panel and its texts are made whatever debugTools says, since the
 * UIManager is given those texts. The operation buttons, the ad buttons and the toggle follow only
 * when the tools are asked for and the build is not a release build.
 */
#include "content/race/RaceScreens.h"

#include <string>

#include "content/race/RaceParts.h"
#include "content/race/UiPieces.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "monetization/AdsManagement/AdTesting.h"
#include "race/UI/SplashScreenManager.h"
#include "race/UI/UIManager.h"

using RaceParts::UiChild;
using UiPieces::Label;
using UiPieces::LabelledButton;
using UiPieces::Picture;

namespace RaceScreens {

namespace {
constexpr Color kSplashBlue{0.12f, 0.2f, 0.38f, 1.0f};
constexpr Color kBarBack{0.05f, 0.08f, 0.15f, 1.0f};
constexpr Color kBarFill{0.45f, 0.85f, 0.5f, 1.0f};
// Serves as the frame's size, the fill's size and the fill's starting offset, so a change here
// keeps the three in step.
constexpr Vector2 kBarSize{720, 44};
// The A/B values, the two status lines and the audio ads' status.
constexpr int kDebugTexts = 12;

// A loading bar whose fill slides in from the left inside its masked frame; the fill.
RectTransform* LoadingBar(Transform* parent, Vector2 position) {
    Image* frame = Picture("LoadingBar", parent, "", position, kBarSize, kBarBack);
    frame->gameObject()->AddComponent<RectMask2D>();
    // The fill is as wide as the frame and starts a full width to the left, where the mask hides
    // all of it. At x = -360 the left half of the bar is filled, at x = 0 the whole.
    Image* fill = Picture("Fill", frame->transform(), "", {-kBarSize.x, 0}, kBarSize, kBarFill);
    return fill->rectTransform();
}

Text* WhiteLabel(const std::string& name, Transform* parent, const std::string& text, Vector2 position, Vector2 size,
                 float fontSize) {
    Text* label = Label(name, parent, text, position, size, fontSize);
    label->color = Color::white();
    return label;
}
}  // namespace

SplashScreenManager* BuildSplash(UIManager& ui, Transform* canvas) {
    GameObject* root = UiPieces::FullScreen("SplashScreen", canvas);
    // The backdrop goes with the splash; without a splash both are removed at once.
    Image* backdrop =
        Picture("DummySplashScreen", root->transform(), "", {}, Canvas::kReferenceResolution, kSplashBlue);
    ui.dummySplashScreen = backdrop->gameObject();
    WhiteLabel("Title", root->transform(), "Velkaro", {0, 200}, {800, 200}, 140.0f);
    WhiteLabel("Loading", root->transform(), "Loading...", {0, -520}, {600, 80}, 48.0f);
    auto* splash = root->AddComponent<SplashScreenManager>();
    // LoadingBar returns the fill and not the frame, because the fill is the part that moves.
    splash->loadingFillRT = LoadingBar(root->transform(), {0, -600});
    ui.splashScreenManager = splash;
    return splash;
}

DebugObjects BuildDebugPanel(UIManager& ui, Transform* canvas, bool debugTools) {
    DebugObjects d;
    GameObject* panel = UiPieces::FullScreen("DebugPanel", canvas);
    panel->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.75f};
    Transform* t = panel->transform();
    for (int i = 0; i < kDebugTexts; ++i) {
        // Each row is 62 below the last: row 0 at 860, row 11 at 860 - 682 = 178. The status lines
        // are fixed at 100 and 40, so a thirteenth row, at 116 and 56 high, would overlap the
        // first of them.
        Text* line = WhiteLabel("Value" + std::to_string(i), t, "", {-170, 860.0f - 62.0f * static_cast<float>(i)},
                                {700, 56}, 34.0f);
        line->alignment = Text::Alignment::Left;
        ui.playerPrefValueText.push_back(line);
    }
    ui.byteBrewStatusText = WhiteLabel("ByteBrewStatus", t, "", {-170, 100}, {700, 56}, 34.0f);
    ui.remoteConfigsStatusText = WhiteLabel("RemoteConfigStatus", t, "", {-170, 40}, {700, 56}, 34.0f);
    d.panel = panel;
    panel->SetActive(false);
    // Without the tools toggle stays null, as it does in a release build, where the block below is
    // left out; callers have to allow for that.
    if (!debugTools) return d;

#ifndef VELKARO_RELEASE_BUILD
    struct Operation {
        const char* label;
        void (UIManager::*call)();
    };
    // To add an operation, add a row here: the loop makes its button and binds the method to ui.
    // Rows are 110 apart and buttons 90 high, so the fifth sits at -120 - 440 = -560.
    const Operation operations[] = {{"Add cash", &UIManager::AddCash},
                                    {"Clear values", &UIManager::ClearValues},
                                    {"Next level", &UIManager::NextLevel},
                                    {"Previous level", &UIManager::PreviousLevel},
                                    {"Restart", &UIManager::RestartScene}};
    for (size_t i = 0; i < std::size(operations); ++i) {
        Button* b = LabelledButton(std::string("Debug") + operations[i].label, t, "DebugButton", operations[i].label,
                                   {-300, -120.0f - 110.0f * static_cast<float>(i)}, {400, 90});
        b->onClick.Add(&ui, operations[i].call);
    }
    using VantrelMonetization::AdsManagement::AdTesting;
    // The ad buttons call methods of this component, so it must exist before they are wired. It
    // sits on the panel and goes away with it.
    auto* ads = panel->AddComponent<AdTesting>();
    struct AdOperation {
        const char* label;
        void (AdTesting::*call)();
    };
    const AdOperation adOperations[] = {{"Banner", &AdTesting::ShowBanner},
                                        {"Hide banner", &AdTesting::Hide},
                                        {"Interstitial", &AdTesting::ShowInterstitial},
                                        {"Rewarded", &AdTesting::ShowRewarded},
                                        {"MREC", &AdTesting::ShowMrec},
                                        {"Hide MREC", &AdTesting::HideMrec}};
    // This column shares its row heights with the operations. The columns are 550 apart and the
    // buttons 400 wide, which leaves a gap of 150.
    for (size_t i = 0; i < std::size(adOperations); ++i) {
        Button* b = LabelledButton(std::string("Ads") + adOperations[i].label, t, "DebugButton", adOperations[i].label,
                                   {250, -120.0f - 110.0f * static_cast<float>(i)}, {400, 90});
        b->onClick.Add(ads, adOperations[i].call);
    }
    // The toggle is a child of the canvas, not of the panel; inside the panel it would be hidden
    // along with it and could not open it again.
    d.toggle =
        LabelledButton("DebugButton", canvas, "DebugButton", "Debug", {-440, 740}, {180, 80}, {0.8f, 0.3f, 0.3f, 1.0f});
    // The listener keeps a handle instead of the raw pointer, so a press after the panel has been
    // destroyed does nothing.
    Ref<GameObject> shown = panel;
    d.toggle->onClick.Add(&ui, "ToggleDebugPanel", [shown] {
        if (shown) shown->SetActive(!shown->activeSelf());
    });
#endif
    return d;
}

}  // namespace RaceScreens
