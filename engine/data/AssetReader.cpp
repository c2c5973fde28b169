#include "engine/data/AssetReader.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/io/PersistentData.h"

namespace {
std::string Kind(const nlohmann::json& j) {
    if (j.is_null()) return "null";
    if (j.is_string()) {
        std::string quoted(1, '"');
        quoted += j.get_ref<const std::string&>();
        quoted += '"';
        return quoted;
    }
    return j.dump();
}
}  // namespace

AssetNode AssetNode::Parse(const std::string& text, const std::string& fileLabel) {
    auto file = std::make_shared<const std::string>(fileLabel);
    std::shared_ptr<nlohmann::json> root;
    try {
        root = std::make_shared<nlohmann::json>(nlohmann::json::parse(text));
    } catch (const nlohmann::json::parse_error& e) {
        throw AssetError(fileLabel + ": not valid JSON (byte " + std::to_string(e.byte) + ")");
    }
    const nlohmann::json* node = root.get();
    return AssetNode(root, node, file, {});
}

AssetNode AssetNode::LoadFile(const std::string& path) {
    std::string label = std::filesystem::path(path).filename().string();
    auto text = engine::detail::ReadFile(path);
    if (!text) throw AssetError(label + ": cannot be read (" + path + ")");
    return Parse(*text, label);
}

std::string AssetNode::Describe() const {
    return _path.empty() ? *_file : *_file + ": " + _path;
}

void AssetNode::Fail(std::string_view message) const {
    throw AssetError(Describe() + ": " + std::string(message));
}

bool AssetNode::Has(std::string_view field) const {
    return _json->is_object() && _json->find(field) != _json->end();
}

AssetNode AssetNode::operator[](std::string_view field) const {
    if (!_json->is_object()) Fail("expected an object");
    auto it = _json->find(field);
    std::string path = _path.empty() ? std::string(field) : _path + "." + std::string(field);
    if (it == _json->end()) AssetNode(_root, _json, _file, path).Fail("is missing");
    return AssetNode(_root, &*it, _file, path);
}

AssetNode AssetNode::At(size_t index) const {
    if (!_json->is_array()) Fail("expected an array");
    std::string path = _path + "[" + std::to_string(index) + "]";
    if (index >= _json->size()) AssetNode(_root, _json, _file, path).Fail("is missing");
    return AssetNode(_root, &(*_json)[index], _file, path);
}

size_t AssetNode::size() const {
    return _json->is_array() ? _json->size() : 0;
}

AssetNode AssetNode::Labelled(const std::string& label) const {
    return AssetNode(_root, _json, _file, _path + " (" + label + ")");
}

int64_t AssetNode::AsInt64() const {
    if (_json->is_number_integer()) return _json->get<int64_t>();
    if (_json->is_number_float()) {
        double d = _json->get<double>();
        if (std::floor(d) == d && std::fabs(d) < 9e15) return static_cast<int64_t>(d);
    }
    Fail("expected a whole number, got " + Kind(*_json));
}

int AssetNode::AsInt() const {
    int64_t v = AsInt64();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        Fail("number " + std::to_string(v) + " is out of range");
    return static_cast<int>(v);
}

float AssetNode::AsFloat() const {
    if (!_json->is_number()) Fail("expected a number, got " + Kind(*_json));
    double d = _json->get<double>();
    if (!std::isfinite(d)) Fail("expected a finite number");
    return static_cast<float>(d);
}

bool AssetNode::AsBool() const {
    if (!_json->is_boolean()) Fail("expected true or false, got " + Kind(*_json));
    return _json->get<bool>();
}

std::string AssetNode::AsString() const {
    if (!_json->is_string()) Fail("expected a string, got " + Kind(*_json));
    return _json->get<std::string>();
}
