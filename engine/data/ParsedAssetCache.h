#pragma once
// Parsed data assets kept across scene builds. A scene that is built for every level
// reads the same files each time; a loader through this cache still reads the file's
// text each time, and when it is the text it parsed last from that path it takes a
// copy of what it made of it then, without parsing again. Main thread only.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/AssetReader.h"
#include "engine/io/PersistentData.h"

template <class T>
class ParsedAssetCache {
public:
    // What `read` makes of the file (given as an AssetNode), or a copy (by `copy`) of what
    // it made from the same text before. A file that cannot be read throws AssetError as
    // AssetNode::LoadFile does; what `read` throws is not kept.
    template <class Read, class Copy>
    T Load(const std::string& path, Read read, Copy copy) {
        std::optional<std::string> text = engine::detail::ReadFile(path);
        if (!text) return read(AssetNode::LoadFile(path));
        for (const Entry& e : _entries)
            if (e.path == path && e.text == *text) return copy(e.value);
        T value = read(AssetNode::Parse(*text, std::filesystem::path(path).filename().string()));
        T kept = copy(value);
        for (Entry& e : _entries)
            if (e.path == path) {
                e.text = std::move(*text);
                e.value = std::move(kept);
                return value;
            }
        _entries.push_back({path, std::move(*text), std::move(kept)});
        return value;
    }
    template <class Read>
    T Load(const std::string& path, Read read) {
        return Load(path, read, [](const T& v) { return v; });
    }

private:
    struct Entry {
        std::string path;
        std::string text;
        T value;
    };
    std::vector<Entry> _entries;
};
