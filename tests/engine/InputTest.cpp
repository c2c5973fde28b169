/*
 * Feeds key and pointer events straight into the engine's input state and reads them back through
 * Input, without stepping the engine. BeginInputFrame marks the frame boundary: a press counts as
 * down only until the next call, while held buttons, held keys and the pointer position carry
 * over.
 */
#include <gtest/gtest.h>

#include "tests/support/SceneFixture.h"

using engine::detail::BeginInputFrame;
using engine::detail::InputKeyEvent;
using engine::detail::InputPointerEvent;

class InputState : public SceneFixture {};

TEST_F(InputState, APressCountsForOneFrameAndAHoldUntilRelease) {
    BeginInputFrame();
    InputKeyEvent('1', true);
    EXPECT_TRUE(Input::GetKeyDown('1'));
    EXPECT_TRUE(Input::GetKey('1'));
    EXPECT_FALSE(Input::GetKeyDown('2'));

    BeginInputFrame();
    InputKeyEvent('1', true);  // the system's key repeat
    EXPECT_FALSE(Input::GetKeyDown('1')) << "a held key is not pressed again";
    EXPECT_TRUE(Input::GetKey('1'));

    BeginInputFrame();
    InputKeyEvent('1', false);
    // The release clears the held state at once, so the press that follows in the same frame finds
    // the key up and counts as new, unlike the key repeat above.
    EXPECT_FALSE(Input::GetKey('1'));
    InputKeyEvent('1', true);
    EXPECT_TRUE(Input::GetKeyDown('1')) << "released and pressed again within one frame";
}

TEST_F(InputState, PointerButtonsAndPosition) {
    BeginInputFrame();
    InputPointerEvent({120, 40}, 0, true);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{120, 40}));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(7)) << "unknown buttons read as up";
    InputPointerEvent({0, 0}, 9, true);
    EXPECT_EQ(Input::mousePosition(), (Vector2{0, 0})) << "an unknown button still moves the pointer";

    BeginInputFrame();
    // No event is sent in this frame, so only the held state is left.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputState, TheResetBetweenTestsReleasesEverything) {
    InputKeyEvent(' ', true);
    InputPointerEvent({5, 5}, 0, true);
    ResetEngine();
    EXPECT_FALSE(Input::GetKey(' '));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{0, 0}));
}
