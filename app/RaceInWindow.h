#pragma once
// The race as a person plays it in the window: the race scene opens on its menu (after the
// splash on the first load); the play button (or the space bar) starts the level; the
// vehicle buttons (or the keys 1, 2 and 3) switch the player's shape; a power-up button
// shows a test ad whose card grants the power-up. A passed level shows an overlay whose
// tap builds the next level as the game does, the race scene anew. Escape quits.
// Nothing here needs the window: it reads Input and the UI taps, so tests drive it.

#include <string>

#include "app/AppOptions.h"
#include "app/TestAdCard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

class RaceInWindow {
public:
    enum class Phase { Menu, Playing, Passed };

    // The race scene must be registered. With autoplay the play button is pressed as soon
    // as the menu shows, the recommended vehicle is taken, a power-up now and then, a passed
    // level is followed by the next after a short pause, and the application quits after
    // the requested number of levels.
    explicit RaceInWindow(const AppOptions& options) : _autoplay(options.autoplay), _autoplayLevels(options.levels) {}

    // Builds the race scene, the level-end overlay and the test-ad card.
    void Load();
    // Presses the menu's play button; false while it cannot be pressed (the splash or the
    // loading screen covers the menu).
    bool PressPlay();
    // Reads what the player did during the frame just run.
    void AfterFrame();

    Phase phase() const { return _phase; }
    int levelsPassed() const { return _levelsPassed; }
    // The overlay's text, empty while it is hidden.
    std::string overlayText() const;
    const TestAdCard& adCard() const { return _adCard; }

private:
    void ShowOverlay(const std::string& text);

    bool _autoplay = false;
    int _autoplayLevels = 0;
    int _levelsPassed = 0;
    Phase _phase = Phase::Menu;
    float _passedAt = 0.0f;
    Ref<GameObject> _overlay;
    Ref<Text> _overlayLabel;
    bool _tapped = false;
    TestAdCard _adCard;
};
