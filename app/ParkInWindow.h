#pragma once
// The park as a person plays it in the window: the character walks by the on-screen
// joystick (drag with the mouse or a finger) or by the arrow keys and WASD; customers
// come through the gates, ride, shop and look at the decorations; standing on a ride's
// spot serves its customers, the warehouse hands packages to the character and a shop's
// counter takes them, and cash piles are picked by standing in them; the Race button goes
// back to the race. With autoplay the scripted character plays by itself. Escape quits.

#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/ParkAutoplay.h"

class ParkInWindow {
public:
    explicit ParkInWindow(const AppOptions& options) : _autoplay(options.autoplay), _contentDir(options.contentDir) {}

    // Builds the park scene (which must be registered).
    void Load();
    // Reads what the player did during the frame just run; with autoplay, steers the
    // scripted character for the next.
    void AfterFrame();

    int picks() const { return _picks; }

private:
    bool _autoplay = false;
    std::string _contentDir;
    std::unique_ptr<ParkAutoplay::Script> _script;
    int _lastWallet = 0;
    int _picks = 0;
};
