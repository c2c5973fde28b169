#pragma once
// The meta view's three building sites as models: per building, per stage, three styles,
// each a foundation slab in the style's colour and a model of parts (more parts at each
// stage); building 0's roller coasters (a track with a cart running round it, one per
// stage) and a group of visitors at each site. Models and coasters start hidden.

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "park/Meta/MetaBlock.h"

class GameObject;
class Transform;

namespace MetaSites {

// Where the sites stand: the roller coaster, the shop, the statue.
inline constexpr Vector3 kSites[3] = {{-5, 0, 6}, {5, 0, 6}, {0, 0, 14}};

struct Sites {
    std::vector<MetaBlock> blocks;
    std::vector<Ref<GameObject>> rollerCoasters;
    std::vector<Ref<GameObject>> visitors;
    std::vector<Ref<Transform>> focus;  // what each site's camera looks at
};

Sites Build(const MaterialRef& regular);

}  // namespace MetaSites
