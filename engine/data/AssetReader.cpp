/*
 * Turns JSON text into a tree and hands out nodes that read it with checks. Parse drives a SAX
 * builder that fills the tree while tracking the current path, so a refused value can be reported
 * by field. Each node shares ownership of the tree and the file label, and carries its own path,
 * which the lookups extend as they descend. The typed readers check kind and range before
 * converting, and a mismatch leaves through Fail as an AssetError.
 */
#include "engine/data/AssetReader.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

#include "engine/io/PersistentData.h"

namespace {
using json = nlohmann::json;

// A value as an error message shows it: short, whatever the value holds.
std::string Kind(const json& j) {
    constexpr size_t kShown = 40;
    switch (j.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::object:
            return "an object";
        case json::value_t::array:
            return "a list";
        case json::value_t::string: {
            const std::string& s = j.get_ref<const std::string&>();
            return "\"" + (s.size() > kShown ? s.substr(0, kShown) + "..." : s) + "\"";
        }
        // Booleans and numbers are short in their JSON form, so they are shown whole.
        default:
            return j.dump();
    }
}

// Deeper than any authored asset goes; copying or printing a value recurses once per
// level, so a hostile file nested a hundred thousand deep would overflow the stack.
constexpr size_t kMaxDepth = 256;

// Builds the document like nlohmann's own parser while keeping the path of the value
// being read, so that a number no double can hold is reported at its field.
class PathTrackingBuilder : public json::json_sax_t {
public:
    explicit PathTrackingBuilder(json& root) : _root(root) {}

    bool null() override { return Put(json(nullptr)); }
    bool boolean(bool v) override { return Put(json(v)); }
    bool number_integer(number_integer_t v) override { return Put(json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return Put(json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return Put(json(v)); }
    bool string(string_t& v) override { return Put(json(std::move(v))); }
    bool binary(binary_t&) override { return false; }  // JSON text holds none
    bool start_object(std::size_t) override {
        if (TooDeep()) return false;
        json* made = Place(json::object());
        _stack.push_back({made, false, {}});
        return true;
    }
    // Arrives before its value. The key stays in the level after the value is placed, so Path can
    // still name it while a nested container is being read.
    bool key(string_t& k) override {
        _stack.back().key = k;
        return true;
    }
    bool end_object() override {
        _stack.pop_back();
        return true;
    }
    // The depth test comes before Place, so on refusal the parent does not yet hold this list and
    // Path names the position it would have taken.
    bool start_array(std::size_t) override {
        if (TooDeep()) return false;
        json* made = Place(json::array());
        _stack.push_back({made, true, {}});
        return true;
    }
    bool end_array() override {
        _stack.pop_back();
        return true;
    }
    // Id 406 is nlohmann's error for a number too large for a double; its token is the number's
    // text. Other ids are treated as plain syntax errors and reported by byte. Returning false
    // ends the parse.
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) override {
        _errorByte = position;
        _overflow = e.id == 406;
        _token = token;
        return false;
    }

    // Where the parse stopped: the path of the value being read ("a.b[2].c").
    std::string Path() const {
        // For {"a":{"b":[1,2,{"c":1e999}]}} the list already holds three elements and is not
        // innermost, so its index is 3 - 1 = 2 and the result is a.b[2].c. For [1,1e999] the list
        // is innermost and the refused number was never added, so its size, 1, is the index.
        std::string out;
        for (size_t i = 0; i < _stack.size(); ++i) {
            const Level& l = _stack[i];
            if (l.isArray) {
                // Below the innermost level the element being read is already in place.
                size_t index = l.value->size() - (i + 1 < _stack.size() ? 1 : 0);
                out += "[" + std::to_string(index) + "]";
            } else {
                if (!out.empty()) out += '.';
                out += l.key;
            }
        }
        return out;
    }
    size_t errorByte() const { return _errorByte; }
    bool tooDeep() const { return _tooDeep; }
    bool overflow() const { return _overflow; }
    const std::string& token() const { return _token; }

private:
    struct Level {
        // Points into the tree under _root. It stays valid because only the innermost open
        // container grows; a parent list gets its next element after this level is popped.
        json* value;
        bool isArray;
        std::string key;  // of an object: the key of the value being read
    };
    bool TooDeep() {
        // With 256 containers open, the next one is refused. No parse_error call follows, so this
        // flag is the only sign of the cause.
        _tooDeep = _stack.size() >= kMaxDepth;
        return _tooDeep;
    }
    bool Put(json&& v) {
        Place(std::move(v));
        return true;
    }
    json* Place(json&& v) {
        if (_stack.empty()) {
            _root = std::move(v);
            return &_root;
        }
        Level& l = _stack.back();
        if (l.isArray) {
            l.value->push_back(std::move(v));
            return &l.value->back();
        }
        // A repeated key overwrites the earlier value: {"a":1,"a":2} gives 2.
        json& slot = (*l.value)[l.key];
        slot = std::move(v);
        return &slot;
    }

    json& _root;
    std::vector<Level> _stack;
    size_t _errorByte = 0;
    bool _overflow = false;
    bool _tooDeep = false;
    std::string _token;
};
}  // namespace

// On failure the partly filled tree is dropped with root; callers get either a complete document
// or an AssetError.
AssetNode AssetNode::Parse(const std::string& text, const std::string& fileLabel) {
    auto file = std::make_shared<const std::string>(fileLabel);
    auto root = std::make_shared<nlohmann::json>();
    bool ok = false;
    PathTrackingBuilder builder(*root);
    try {
        ok = nlohmann::json::sax_parse(text, &builder);
    } catch (const std::exception& e) {
        throw AssetError(fileLabel + ": cannot be read (" + e.what() + ")");
    }
    if (!ok) {
        if (builder.tooDeep()) {
            std::string path = builder.Path();
            throw AssetError(fileLabel + ": " + (path.empty() ? "" : path + ": ") + "nested deeper than " +
                             std::to_string(kMaxDepth) + " levels");
        }
        if (builder.overflow()) {
            std::string path = builder.Path();
            std::string token = builder.token().substr(0, 40);
            throw AssetError(fileLabel + ": " + (path.empty() ? "" : path + ": ") + "number " + token +
                             " is out of range");
        }
        throw AssetError(fileLabel + ": not valid JSON (byte " + std::to_string(builder.errorByte()) + ")");
    }
    // The raw pointer is valid as long as some node holds root, so a child node may outlive the
    // one it came from.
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

// A field holding null counts as present, so IntOr and its kin then fail on the null instead of
// taking the fallback.
bool AssetNode::Has(std::string_view field) const {
    return _json->is_object() && _json->find(field) != _json->end();
}

AssetNode AssetNode::operator[](std::string_view field) const {
    if (!_json->is_object()) Fail("expected an object");
    auto it = _json->find(field);
    std::string path = _path.empty() ? std::string(field) : _path + "." + std::string(field);
    // This temporary node exists only to carry the missing field's path into the message.
    if (it == _json->end()) AssetNode(_root, _json, _file, path).Fail("is missing");
    return AssetNode(_root, &*it, _file, path);
}

AssetNode AssetNode::At(size_t index) const {
    if (!_json->is_array()) Fail("expected an array");
    std::string path = _path + "[" + std::to_string(index) + "]";
    if (index >= _json->size()) AssetNode(_root, _json, _file, path).Fail("is missing");
    return AssetNode(_root, &(*_json)[index], _file, path);
}

// A loop up to size() simply does nothing on a value that is not a list.
size_t AssetNode::size() const {
    return _json->is_array() ? _json->size() : 0;
}

AssetNode AssetNode::Labelled(const std::string& label) const {
    return AssetNode(_root, _json, _file, _path + " (" + label + ")");
}

// is_number_integer is also true for unsigned values, so the unsigned case must come first;
// otherwise a value above the int64_t maximum would be converted without the range check.
int64_t AssetNode::AsInt64() const {
    if (_json->is_number_unsigned()) {
        if (_json->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            Fail("number " + Kind(*_json) + " is out of range");
        return static_cast<int64_t>(_json->get<uint64_t>());
    }
    if (_json->is_number_integer()) return _json->get<int64_t>();
    if (_json->is_number_float()) {
        // Integers too long for 64 bits also arrive as doubles: 99999999999999999999 is whole,
        // about 1e20, and is reported as out of range. 1e3 gives 1000, while 2.5 falls through to
        // the last error.
        double d = _json->get<double>();
        if (std::floor(d) == d) {
            // Whole numbers written with an exponent or a fraction part; 2^63 is the first outside.
            if (std::fabs(d) < 9223372036854775808.0) return static_cast<int64_t>(d);
            Fail("number " + Kind(*_json) + " is out of range");
        }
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
    // Written as a negated comparison so that NaN fails too. 1e39 fits a double but is refused
    // here.
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max())))
        Fail("number " + Kind(*_json) + " is out of range for a float");
    return static_cast<float>(d);
}

// No conversion is made: 0, 1 and "true" are all refused.
bool AssetNode::AsBool() const {
    if (!_json->is_boolean()) Fail("expected true or false, got " + Kind(*_json));
    return _json->get<bool>();
}

std::string AssetNode::AsString() const {
    if (!_json->is_string()) Fail("expected a string, got " + Kind(*_json));
    return _json->get<std::string>();
}
