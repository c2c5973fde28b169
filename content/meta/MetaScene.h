#pragma once
// The meta view (the alternative scene 1): a small park of three building sites (the
// roller coaster, the shop and the statue), each bought in three stages of three styles,
// under an overview camera and one camera per site; the race cash at the top with the
// progress bar, a button per building at the bottom, the upgrade panel with its three
// choices (two for cash, the third for a rewarded ad), the first visits' tutorials and the
// way back to the race. Prices and icons come from "meta_buildings.json".

#include <string>
#include <vector>

#include "content/monetization/MonetizationObjects.h"

class Button;
class GameObject;
class MetaCameraManager;
class MetaManager;

namespace MetaScene {

inline constexpr int kSceneIndex = 1;
inline constexpr const char* kSceneName = "Meta";
inline constexpr const char* kDataFile = "meta_buildings.json";

struct Options {
    std::string contentDir = VELKARO_CONTENT_DIR;
    bool monetization = true;
};

struct Scene {
    MetaManager* meta = nullptr;
    MetaCameraManager* cameras = nullptr;
    std::vector<Button*> buildingButtons;  // one per building
    std::vector<Button*> choiceButtons;    // the upgrade panel's three
    Button* closeButton = nullptr;
    Button* raceButton = nullptr;
    Button* continueButton = nullptr;  // the first visit's tutorial
    MonetizationObjects monetization;
};

// Builds the scene into the active scene (opens its own build scope).
Scene Build(const Options& options = {});
// The scene last built (its pointers live as long as the scene).
Scene& Current();
// Registers the builder as scene 1 with the SceneManager.
void Register(const Options& options = {});

}  // namespace MetaScene
