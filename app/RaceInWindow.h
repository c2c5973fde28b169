#pragma once
// The race as a person plays it in the window: the race scene opens on its menu (after the
// splash on the first load); the play button (or the space bar) starts the level; the
// vehicle buttons (or the keys 1, 2 and 3) switch the player's shape; a power-up button
// shows a test ad whose card grants the power-up. A passed level goes on to the game's own
// level end: its panels are answered with the mouse, and the game loads the next level (or
// the park) itself. Escape quits. Nothing here needs the window: it reads Input and the UI
// taps, so tests drive it.

#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/LevelEndAutoplay.h"
#include "app/TestAdCard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

class UIManager;

class RaceInWindow {
public:
    // Passed: the level end, from the finish until the next race scene stands.
    enum class Phase { Menu, Playing, Passed };

    // The race scene must be registered. With autoplay the play button is pressed as soon
    // as the menu shows, the recommended vehicle is taken, a power-up now and then, the
    // level end is answered as the headless autoplay answers it, and the application quits
    // once the requested number of levels has been played through.
    explicit RaceInWindow(const AppOptions& options) : _autoplay(options.autoplay), _autoplayLevels(options.levels) {}

    // Builds the race scene and the test-ad card.
    void Load();
    // Presses the menu's play button; false while it cannot be pressed (the splash or the
    // loading screen covers the menu).
    bool PressPlay();
    // Reads what the player did during the frame just run.
    void AfterFrame();

    Phase phase() const { return _phase; }
    int levelsPassed() const { return _levelsPassed; }
    const TestAdCard& adCard() const { return _adCard; }

private:
    // A race scene other than the one last seen: built by the game after a level end, or
    // on the way back from the park.
    void SceneBuilt();

    bool _autoplay = false;
    int _autoplayLevels = 0;
    int _levelsPassed = 0;
    Phase _phase = Phase::Menu;
    Ref<UIManager> _sceneUi;
    std::unique_ptr<LevelEndAutoplay::LevelEndPlayer> _levelEnd;
    TestAdCard _adCard;
};
