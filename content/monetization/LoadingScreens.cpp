/*
 * Builds two full-screen loading screens from one shared layout and attaches to each the component
 * that drives it. BuildScreen makes the backdrop, title and masked bar, and returns the fill's
 * transform, which each builder passes on as loadingFillRT. That transform is the link between the
 * layout and the component: moving it is what shows progress.
 */
#include "content/monetization/LoadingScreens.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "monetization/AdsManagement/MrecLoadingScreen.h"
#include "monetization/AdsManagement/SplashScreenManager.h"

using VantrelMonetization::AdsManagement::MrecLoadingScreen;
using VantrelMonetization::AdsManagement::SplashScreenManager;

namespace LoadingScreens {

namespace {
// The cast is unchecked: it relies on CreateUI giving the object a RectTransform, so an object
// made another way must not be sent through here.
GameObject* Child(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::CreateUI(name, parent);
    auto* rect = static_cast<RectTransform*>(go->transform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return go;
}

// The backdrop (it takes every tap while it shows), a title and the bar; gives the fill.
RectTransform* BuildScreen(GameObject* screen, const std::string& backdropSprite, const std::string& title) {
    auto* backdrop = screen->AddComponent<Image>();
    backdrop->sprite = backdropSprite;
    // Full alpha, so nothing behind the screen shows through while it loads.
    backdrop->color = Color{0.09f, 0.12f, 0.2f, 1.0f};
    auto* text = Child("Title", screen->transform(), {0, 300}, {900, 160})->AddComponent<Text>();
    text->richText = false;
    text->fontSize = 72.0f;
    text->SetText(title);
    GameObject* bar = Child("LoadingBar", screen->transform(), {0, -600}, {kBarWidth, 48});
    bar->AddComponent<Image>()->color = Color{0.2f, 0.2f, 0.25f, 1.0f};
    // The fill waits left of the bar; only what has slid into the bar is drawn.
    bar->AddComponent<RectMask2D>();
    // The fill is a child of the masked bar and as wide as it. The bar spans -380 to 380 and the
    // fill starts at -1140 to -380, just out of sight. Moved to x = -190 it reaches 190, so 570 of
    // 760 is drawn, or three quarters.
    GameObject* fill = Child("Fill", bar->transform(), {-kBarWidth, 0}, {kBarWidth, 48});
    fill->AddComponent<Image>()->color = Color{0.98f, 0.78f, 0.2f, 1.0f};
    return static_cast<RectTransform*>(fill->transform());
}
}  // namespace

SplashScreenManager* BuildPackageSplash(Transform* canvas) {
    GameObject* screen = Child("PackageSplash", canvas, {}, Canvas::kReferenceResolution);
    RectTransform* fill = BuildScreen(screen, "SplashBackdrop", "Velkaro");
    auto* splash = screen->AddComponent<SplashScreenManager>();
    splash->loadingFillRT = fill;
    return splash;
}

MrecLoadingScreen* BuildMrecLoadingScreen(Transform* canvas, bool showMrec) {
    GameObject* screen = Child("MrecLoadingScreen", canvas, {}, Canvas::kReferenceResolution);
    RectTransform* fill = BuildScreen(screen, "LoadingBackdrop", "Loading");
    auto* loading = screen->AddComponent<MrecLoadingScreen>();
    loading->loadingFillRT = fill;
    loading->showMrec = showMrec;
    // Switched off only after the fill and showMrec are set, so whoever activates the screen finds
    // it fully wired.
    screen->SetActive(false);
    return loading;
}

}  // namespace LoadingScreens
