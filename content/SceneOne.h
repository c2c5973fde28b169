#pragma once
// Which scene stands at index 1, where the race's level end and its park button lead:
// the arcade-idle park, or the lighter meta view of buildings in its place.

#include <optional>
#include <string>
#include <string_view>

namespace SceneOne {

inline constexpr int kSceneIndex = 1;

enum class Kind { Park, Meta };

// "park" or "meta".
std::optional<Kind> Parse(std::string_view name);
const char* Name(Kind kind);

// Registers the chosen scene's builder as scene 1 (the content folder empty: the shipped one).
void Register(Kind kind, const std::string& contentDir = {});
// The kind registered last (the park until a choice is made).
Kind Registered();

}  // namespace SceneOne
