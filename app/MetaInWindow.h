#pragma once
// The meta view as a person plays it in the window: tap a building's button, pick one of
// the panel's styles (the third for an ad), close the panel with X, and from the second
// visit on go back with the Race button. With autoplay the view buys by itself. Escape quits.

#include "app/AppOptions.h"
#include "app/MetaAutoplay.h"

class MetaInWindow {
public:
    explicit MetaInWindow(const AppOptions& options) : _autoplay(options.autoplay) {}

    // Builds the meta view (which must be registered as scene 1).
    void Load();
    void AfterFrame();

private:
    bool _autoplay = false;
    MetaPlayer _player;
};
