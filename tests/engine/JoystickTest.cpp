/*
 * Builds a canvas with an on-screen stick and drives it with pointer events, keys and direct
 * holds, reading its direction after each frame. Input must be sent after BeginInputFrame and
 * before the engine steps, so that the stick sees it in that frame. A press inside its area shows
 * the background and makes that point the centre. Later moves are measured from there against the
 * radius.
 */
#include "engine/input/Joystick.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/support/SceneFixture.h"

using engine::detail::BeginInputFrame;
using engine::detail::InputKeyEvent;
using engine::detail::InputPointerEvent;
using engine::detail::InputPointerMoved;

namespace {
class Stick : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The canvas sizes its rectangle when it wakes, before the stick is placed in it.
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        // The scope delays waking until SetUp returns, so the stick wakes only after its
        // rectangle, background and handle are in place. The canvas above is created outside it
        // and wakes immediately.
        BuildScope scope;
        GameObject* area = GameObject::CreateUI("Joystick", canvas->transform());
        auto* rect = static_cast<RectTransform*>(area->transform());
        // The lower half of the screen.
        rect->SetAnchors({0, 0}, {1, 0.5f});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
        GameObject* bg = GameObject::CreateUI("Background", area->transform());
        // A background 200 wide gives a radius of 100, the length that counts as a full push in
        // the tests.
        static_cast<RectTransform*>(bg->transform())->SetSizeDelta({200, 200});
        GameObject::CreateUI("Handle", bg->transform());
        stick = area->AddComponent<Joystick>();
    }

    // Presses, drags or lifts the finger at a canvas point, then runs a frame.
    void Finger(Vector2 canvasPoint, bool down) {
        BeginInputFrame();
        // Input takes screen positions, while the tests think in canvas points, hence the
        // conversion.
        InputPointerEvent(EventSystem::CanvasToScreen(canvasPoint), 0, down);
        StepFrames(1);
    }
    void Drag(Vector2 canvasPoint) {
        BeginInputFrame();
        // A move carries no button state, so the finger stays as the last press or release left
        // it.
        InputPointerMoved(EventSystem::CanvasToScreen(canvasPoint));
        StepFrames(1);
    }

    Joystick* stick = nullptr;
};
}  // namespace

TEST_F(Stick, ADragInItsAreaGivesTheOffsetOverItsRadius) {
    EXPECT_FALSE(stick->background->gameObject()->activeSelf());
    Finger({400, 300}, true);
    EXPECT_TRUE(stick->pressed());
    EXPECT_TRUE(stick->background->gameObject()->activeSelf());
    EXPECT_EQ(stick->Direction(), (Vector2{0, 0}));
    // 50 points to the right of the press at 400, over a radius of 100, gives 0.5, and the handle
    // moves by the same 50.
    Drag({450, 300});
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(stick->Vertical(), 0.0f, 1e-4f);
    EXPECT_NEAR(stick->handle->anchoredPosition().x, 50.0f, 1e-3f);
    // Past the radius the stick stays at full length.
    Drag({400, 1000});
    // The finger is 700 points above the press, seven times the radius, yet the length is held at
    // 1.
    EXPECT_NEAR(stick->Vertical(), 1.0f, 1e-4f);
    EXPECT_NEAR(stick->Direction().magnitude(), 1.0f, 1e-4f);
    Finger({400, 1000}, false);
    EXPECT_FALSE(stick->pressed());
    EXPECT_EQ(stick->Direction(), (Vector2{0, 0}));
    EXPECT_FALSE(stick->background->gameObject()->activeSelf());
}

TEST_F(Stick, APressOutsideItsAreaIsNotItsOwn) {
    // This point lies above the lower half that the stick covers. The drag that follows must not
    // start it either.
    Finger({400, 1500}, true);
    Drag({600, 1500});
    EXPECT_FALSE(stick->pressed());
    EXPECT_EQ(stick->Direction(), (Vector2{0, 0}));
}

TEST_F(Stick, KeysPushItFullyAndTheDeadZoneCentresIt) {
    struct Case {
        char key;
        Vector2 direction;
    };
    for (const Case& c :
         {Case{'w', {0, 1}}, Case{Input::DownArrow, {0, -1}}, Case{'d', {1, 0}}, Case{Input::LeftArrow, {-1, 0}}}) {
        BeginInputFrame();
        InputKeyEvent(c.key, true);
        StepFrames(1);
        EXPECT_EQ(stick->Direction(), c.direction) << static_cast<int>(c.key);
        // Without this release the key would still be held in the next case and mix into its
        // direction.
        InputKeyEvent(c.key, false);
    }
    BeginInputFrame();
    InputKeyEvent('w', true);
    InputKeyEvent(Input::RightArrow, true);
    StepFrames(1);
    // Up and right together would have length 1.41. Scaled back to 1, each axis is about 0.707,
    // which is why the horizontal check uses 0.7.
    EXPECT_NEAR(stick->Direction().magnitude(), 1.0f, 1e-5f);
    EXPECT_GT(stick->Horizontal(), 0.7f);
    InputKeyEvent('w', false);
    InputKeyEvent(Input::RightArrow, false);

    stick->deadZone = 0.2f;
    // The length of this push is about 0.14, below the dead zone of 0.2, so it reads as centred.
    // The push of 0.5 that follows passes through unchanged and is not rescaled for the dead zone.
    stick->Hold({0.1f, 0.1f});
    StepFrames(1);
    EXPECT_EQ(stick->Direction(), (Vector2{0, 0}));
    stick->Hold({0, 0.5f});
    StepFrames(1);
    EXPECT_EQ(stick->Direction(), (Vector2{0, 0.5f}));
    stick->Release();
    StepFrames(1);
    EXPECT_EQ(stick->Direction(), (Vector2{0, 0}));
}
