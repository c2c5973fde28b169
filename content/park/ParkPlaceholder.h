#pragma once
// Scene 1 until the park stands: a "park" label and a button back to the race, so the
// race's hand-over to the park can be played and tested. Entering it counts as having
// played the park; the way back asks for the mode switch's interstitial and loads the race.

class Button;
class Text;

namespace ParkPlaceholder {

inline constexpr int kSceneIndex = 1;
inline constexpr const char* kSceneName = "Park";

struct Scene {
    Text* label = nullptr;
    Button* backToRace = nullptr;
};

// Builds the scene into the active scene (opens its own build scope).
Scene Build();
// The scene last built (its pointers live as long as the scene).
Scene& Current();
// Registers the builder as scene 1 with the SceneManager.
void Register();

}  // namespace ParkPlaceholder
