#pragma once
// A material: a name and a colour (the art is simple; the window draws flat colours).
// Materials are shared between renderers; a renderer's material() makes its own copy.

#include <memory>
#include <string>

#include "engine/math/Color.h"

class Material {
public:
    Material() = default;
    Material(std::string name_, Color color_) : name(std::move(name_)), color(color_) {}

    std::string name;
    Color color = Color::white();

    static std::shared_ptr<Material> Create(std::string name, Color color) {
        return std::make_shared<Material>(std::move(name), color);
    }
};

using MaterialRef = std::shared_ptr<Material>;
