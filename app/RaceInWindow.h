#pragma once
// The race as a person plays it in the window: a tap overlay ("Tap to start") over the
// race scene; a tap on it or the space bar starts the level; the vehicle buttons or the
// keys 1, 2 and 3 switch the player's shape; a passed level shows the overlay again and
// its tap builds the next level as the game does, the race scene anew. Escape quits.
// Nothing here needs the window: it reads Input and the UI taps, so tests drive it.

#include <string>

#include "app/AppOptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

class RaceInWindow {
public:
    enum class Phase { Waiting, Playing, Passed };

    // The race scene must be registered. With autoplay the levels start by themselves,
    // the recommended vehicle is taken, a passed level is followed by the next after a
    // short pause, and the application quits after the requested number of levels.
    explicit RaceInWindow(const AppOptions& options) : _autoplay(options.autoplay), _autoplayLevels(options.levels) {}

    // Builds the race scene and the overlay.
    void Load();
    void Start();
    // Reads what the player did during the frame just run.
    void AfterFrame();

    Phase phase() const { return _phase; }
    int levelsPassed() const { return _levelsPassed; }
    // The overlay's text, empty while it is hidden.
    std::string overlayText() const;

private:
    void ShowOverlay(const std::string& text);

    bool _autoplay = false;
    int _autoplayLevels = 0;
    int _levelsPassed = 0;
    Phase _phase = Phase::Waiting;
    float _passedAt = 0.0f;
    Ref<GameObject> _overlay;
    Ref<Text> _overlayLabel;
    bool _tapped = false;
};
