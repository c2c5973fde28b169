#pragma once
// Reads authored data assets (JSON). Every error names the file, the entry and the
// field, for example:
//   vehicles.json: vehicles[3] (Car).speeds[5].speed: expected a number, got "fast"
// Readers throw AssetError; loaders catch it, log it and fall back as their data says.

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

class AssetError : public std::runtime_error {
public:
    explicit AssetError(const std::string& what) : std::runtime_error(what) {}
};

class AssetNode {
public:
    // Parses a file; a missing or malformed file throws AssetError naming it.
    static AssetNode LoadFile(const std::string& path);
    static AssetNode Parse(const std::string& text, const std::string& fileLabel);

    bool Has(std::string_view field) const;
    bool IsNull() const { return _json->is_null(); }
    bool IsObject() const { return _json->is_object(); }
    bool IsArray() const { return _json->is_array(); }

    // A required field / element; missing ones throw.
    AssetNode operator[](std::string_view field) const;
    AssetNode At(size_t index) const;
    size_t size() const;  // elements of an array, 0 otherwise

    // Gives this node a readable label in later error paths ("vehicles[3] (Car)").
    AssetNode Labelled(const std::string& label) const;

    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    bool AsBool() const;
    std::string AsString() const;

    int Int(std::string_view field) const { return (*this)[field].AsInt(); }
    float Float(std::string_view field) const { return (*this)[field].AsFloat(); }
    bool Bool(std::string_view field) const { return (*this)[field].AsBool(); }
    std::string String(std::string_view field) const { return (*this)[field].AsString(); }
    int IntOr(std::string_view field, int fallback) const { return Has(field) ? Int(field) : fallback; }
    float FloatOr(std::string_view field, float fallback) const { return Has(field) ? Float(field) : fallback; }
    bool BoolOr(std::string_view field, bool fallback) const { return Has(field) ? Bool(field) : fallback; }
    std::string StringOr(std::string_view field, std::string fallback) const {
        return Has(field) ? String(field) : std::move(fallback);
    }

    const nlohmann::json& json() const { return *_json; }
    const std::string& file() const { return *_file; }
    const std::string& path() const { return _path; }

    [[noreturn]] void Fail(std::string_view message) const;

private:
    AssetNode(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* node,
              std::shared_ptr<const std::string> file, std::string path)
        : _root(std::move(root)), _json(node), _file(std::move(file)), _path(std::move(path)) {}
    std::string Describe() const;

    std::shared_ptr<const nlohmann::json> _root;
    const nlohmann::json* _json;
    std::shared_ptr<const std::string> _file;
    std::string _path;
};
