#pragma once
// The park as a person plays it in the window: the character walks by the on-screen
// joystick (drag with the mouse or a finger) or by the arrow keys and WASD; cash piles fill
// and are picked by standing in them; the Race button goes back to the race. With autoplay
// the character walks the route to the piles by itself. Escape quits.

#include "app/AppOptions.h"

class ParkInWindow {
public:
    explicit ParkInWindow(const AppOptions& options) : _autoplay(options.autoplay) {}

    // Builds the park scene (which must be registered).
    void Load();
    // Reads what the player did during the frame just run.
    void AfterFrame();

    int picks() const { return _picks; }

private:
    bool _autoplay = false;
    size_t _nextPile = 0;
    int _lastWallet = 0;
    int _picks = 0;
};
