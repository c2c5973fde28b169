/*
 * Checks how taps find buttons and in what order graphics are drawn. The fixture sets up a small
 * screen and one canvas; tests place buttons in canvas units, convert a canvas point to screen
 * pixels and pass it to EventSystem::Tap. The result tells whether a press happened, and the
 * counters tell which button got it.
 */
#include <gtest/gtest.h>

#include "tests/support/SceneFixture.h"

// Taps on a portrait screen of half the reference size, so canvas units are two pixels.
class UiTaps : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Screen::SetSize(540, 960);
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
    }

    // A button of 200 x 200 canvas units centred at a canvas point, counting its presses.
    Button* MakeButton(const char* name, Vector2 centre, int& presses, Transform* parent = nullptr) {
        GameObject* go = GameObject::CreateUI(name, parent ? parent : canvas->transform());
        auto* rect = static_cast<RectTransform*>(go->transform());
        // Both anchors sit on the canvas corner (0, 0), so the anchored position below is measured
        // from that corner and equals the canvas point.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetSizeDelta({200, 200});
        rect->SetAnchoredPosition(centre);
        go->AddComponent<Image>();
        auto* button = go->AddComponent<Button>();
        // The counter is captured by reference, so it must outlive every tap on this button.
        button->onClick.Add(button, "count", [&presses] { ++presses; });
        return button;
    }

    static Vector2 ScreenOf(Vector2 canvasPoint) { return EventSystem::CanvasToScreen(canvasPoint); }

    GameObject* canvas = nullptr;
};

TEST_F(UiTaps, TheReferenceAreaIsCentredAndScaled) {
    EXPECT_EQ(EventSystem::CanvasToScreen({1080, 1920}), (Vector2{540, 960}));
    // The scale is 960 / 1920 = 0.5, so the area is 540 pixels wide and leaves (1080 - 540) / 2 =
    // 270 on each side. Back again, pixel (540, 480) gives ((540 - 270) / 0.5, 480 / 0.5) = (540,
    // 960).
    Screen::SetSize(1080, 960);  // a wide window: the area keeps its height, centred across
    EXPECT_EQ(EventSystem::CanvasToScreen({0, 0}), (Vector2{270, 0}));
    EXPECT_EQ(EventSystem::ScreenToCanvas({270 + 270, 480}), (Vector2{540, 960}));
}

TEST_F(UiTaps, ATapPressesTheTopmostButtonUnderIt) {
    int below = 0, above = 0, apart = 0;
    // Below spans x from 400 to 600 and Above from 450 to 650, so x = 520 hits both while x = 420
    // hits Below alone.
    MakeButton("Below", {500, 500}, below);
    MakeButton("Above", {550, 500}, above);
    MakeButton("Apart", {900, 1500}, apart);

    EXPECT_TRUE(EventSystem::Tap(ScreenOf({520, 500})));
    EXPECT_EQ(above, 1) << "drawn later, so on top";
    EXPECT_EQ(below, 0);
    EXPECT_TRUE(EventSystem::Tap(ScreenOf({420, 500})));
    EXPECT_EQ(below, 1);
    EXPECT_TRUE(EventSystem::Tap(ScreenOf({900, 1500})));
    EXPECT_EQ(apart, 1);
    EXPECT_FALSE(EventSystem::Tap(ScreenOf({50, 1800}))) << "nothing there";
}

TEST_F(UiTaps, GraphicsInFrontBlockOrPassTaps) {
    int presses = 0;
    Button* button = MakeButton("Play", {540, 960}, presses);
    // A child picture covers the button: the tap reaches the button through its parent.
    GameObject* icon = GameObject::CreateUI("Icon", button->transform());
    icon->AddComponent<Image>();
    EXPECT_TRUE(EventSystem::Tap(ScreenOf({540, 960})));
    EXPECT_EQ(presses, 1);

    // A separate panel on a later canvas blocks it, unless it is not a raycast target.
    GameObject* front = GameObject::CreateUI("Front");
    front->AddComponent<Canvas>()->sortingOrder = 5;
    auto* cover = GameObject::CreateUI("Cover", front->transform())->AddComponent<Image>();
    static_cast<RectTransform*>(cover->transform())->SetSizeDelta({1080, 1920});
    EXPECT_FALSE(EventSystem::Tap(ScreenOf({540, 960})));
    cover->raycastTarget = false;
    EXPECT_TRUE(EventSystem::Tap(ScreenOf({540, 960})));
    cover->raycastTarget = true;
    front->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_TRUE(EventSystem::Tap(ScreenOf({540, 960})));
    // One press with the icon on top, one with the cover not a raycast target, and one with its
    // group letting rays through; the blocked tap added none.
    EXPECT_EQ(presses, 3);

    // With the front canvas gone, the refusals that follow come from the button's own state.
    front->SetActive(false);
    button->interactable = false;
    EXPECT_FALSE(EventSystem::Tap(ScreenOf({540, 960}))) << "a locked button takes the tap and does nothing";
    button->gameObject()->SetActive(false);
    EXPECT_FALSE(EventSystem::Tap(ScreenOf({540, 960})));
    EXPECT_EQ(presses, 3);
}

TEST_F(UiTaps, DrawingOrderFollowsSortingOrderThenHierarchy) {
    GameObject* late = GameObject::CreateUI("Late");
    late->AddComponent<Canvas>()->sortingOrder = -1;
    auto* first = GameObject::CreateUI("First", late->transform())->AddComponent<Image>();
    auto* a = GameObject::CreateUI("A", canvas->transform())->AddComponent<Image>();
    auto* b = GameObject::CreateUI("B", a->transform())->AddComponent<Text>();
    auto* hidden = GameObject::CreateUI("Hidden", canvas->transform())->AddComponent<Image>();
    hidden->SetEnabled(false);
    GameObject* world = GameObject::CreateUI("World");
    world->AddComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    GameObject::CreateUI("InWorld", world->transform())->AddComponent<Image>();

    // Late was created after the main canvas but sorts below it, so its graphic comes first. A
    // parent precedes its child, and both the disabled image and the one on the world-space canvas
    // are left out.
    EXPECT_EQ(EventSystem::GraphicsInDrawOrder(), (std::vector<Graphic*>{first, a, b}));
    canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
    a->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // B has no group of its own: the alphas of the groups above it multiply, 0.5 x 0.5.
    EXPECT_FLOAT_EQ(EventSystem::GroupAlpha(*b), 0.25f);
}
