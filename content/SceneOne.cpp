/*
 * Maps a scene choice to and from its name, and registers the matching builder under one shared
 * scene index while remembering which was chosen.
 */
#include "content/SceneOne.h"

#include "content/meta/MetaScene.h"
#include "content/park/ParkScene.h"
#include "engine/core/StaticReset.h"

namespace SceneOne {

namespace {
Kind g_registered = Kind::Park;
StaticReset resetChoice([] { g_registered = Kind::Park; });
}  // namespace

// The match is exact and case-sensitive: "Park" gives nullopt.
std::optional<Kind> Parse(std::string_view name) {
    if (name == "park") return Kind::Park;
    if (name == "meta") return Kind::Meta;
    return std::nullopt;
}

const char* Name(Kind kind) {
    return kind == Kind::Meta ? "meta" : "park";
}

void Register(Kind kind, const std::string& contentDir) {
    // Either scene must fill the same slot, so a differing index stops the build.
    static_assert(ParkScene::kSceneIndex == kSceneIndex && MetaScene::kSceneIndex == kSceneIndex);
    if (kind == Kind::Meta) {
        MetaScene::Options options;
        // An empty folder leaves the default in the options untouched.
        if (!contentDir.empty()) options.contentDir = contentDir;
        MetaScene::Register(options);
    } else {
        ParkScene::Options options;
        if (!contentDir.empty()) options.contentDir = contentDir;
        ParkScene::Register(options);
    }
    g_registered = kind;
}

Kind Registered() {
    return g_registered;
}

}  // namespace SceneOne
