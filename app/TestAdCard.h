#pragma once
// The window's picture of a test ad: while either ad network shows a full-screen test ad,
// a card covers the game with the ad's format and a close button that closes it, as the
// player's close button of a real ad would (a rewarded ad's reward comes as its script
// says: before or after the close).

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

class TestAdCard {
public:
    // Builds the card (hidden) on a canvas of its own, over everything of the scene.
    void Build();
    // Shows or hides the card for the ad on screen; call once a frame.
    void Update();

    bool shown() const;
    std::string title() const;

private:
    Ref<GameObject> _root;
    Ref<Text> _title;
};
