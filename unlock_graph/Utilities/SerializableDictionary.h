#pragma once
// A dictionary that scenes and data assets can store. Its stored form is the list of
// entries, one per key, in insertion order; lookups go through a map from key to
// position that is built on first use, so loading one costs nothing until it is read.
// SerializableDictionary<> is the empty base that every such dictionary shares.
//
// Stored as JSON: { "list": [ { "Key": k, "Value": v }, ... ] }.

#include <cstdint>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/data/ISerializationCallbackReceiver.h"
#include "unlock_graph/Utilities/DictionaryErrors.h"

namespace ZEL::Utilities {

class CollectionUtility;

// Anything whose entries unpack into a key and a value: std::map, a list of pairs, another
// SerializableDictionary.
template <class D>
concept EnumerableDictionary = requires(const D& d) {
    d.begin();
    d.end();
};

template <class TKey = void, class TValue = void>
class SerializableDictionary;

template <>
class SerializableDictionary<void, void> {
public:
    virtual ~SerializableDictionary() = default;
};

template <class TKey, class TValue>
class SerializableDictionary : public SerializableDictionary<>, public ISerializationCallbackReceiver {
public:
    // One stored entry.
    struct SerializableKeyValuePair {
        TKey Key;
        TValue Value;
        SerializableKeyValuePair(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
        void SetValue(TValue value) { Value = std::move(value); }
    };
    using KeyValuePair = std::pair<TKey, TValue>;

    // Walks the entries in order as (key, value) pairs of references.
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = KeyValuePair;
        using difference_type = std::ptrdiff_t;
        using reference = std::pair<const TKey&, const TValue&>;
        using pointer = void;

        const_iterator() = default;
        reference operator*() const { return {_it->Key, _it->Value}; }
        const_iterator& operator++() {
            ++_it;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator old = *this;
            ++_it;
            return old;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        friend class SerializableDictionary;
        explicit const_iterator(typename std::vector<SerializableKeyValuePair>::const_iterator it) : _it(it) {}
        typename std::vector<SerializableKeyValuePair>::const_iterator _it;
    };

    SerializableDictionary() = default;
    // Adds every pair of the given dictionary in its order; a null one is refused.
    template <EnumerableDictionary Dictionary>
    explicit SerializableDictionary(const Dictionary* dictionary) {
        if (!dictionary) throw ArgumentNullException("The passed dictionary is null.", "dictionary");
        for (const auto& [key, value] : *dictionary)
            Add(key, value);
    }
    template <EnumerableDictionary Dictionary>
    explicit SerializableDictionary(const Dictionary& dictionary) : SerializableDictionary(&dictionary) {}

    // Reading an unknown key raises KeyNotFoundException.
    virtual const TValue& operator[](const TKey& key) const {
        const auto& positions = Positions();
        auto it = positions.find(key);
        if (it == positions.end()) throw KeyNotFoundException();
        return list[it->second].Value;
    }
    // Writing: a known key keeps its place, a new one goes to the end.
    virtual void Set(const TKey& key, TValue value) {
        auto& positions = Positions();
        auto it = positions.find(key);
        if (it != positions.end())
            list[it->second].SetValue(std::move(value));
        else
            Append(key, std::move(value));
    }
    virtual std::vector<TKey> Keys() const {
        Positions();
        std::vector<TKey> keys;
        keys.reserve(list.size());
        for (const auto& entry : list)
            keys.push_back(entry.Key);
        return keys;
    }
    virtual std::vector<TValue> Values() const {
        Positions();
        std::vector<TValue> values;
        values.reserve(list.size());
        for (const auto& entry : list)
            values.push_back(entry.Value);
        return values;
    }
    virtual bool ContainsKey(const TKey& key) const { return Positions().count(key) > 0; }
    virtual void Add(const TKey& key, TValue value) {
        if (ContainsKey(key)) throw ArgumentException("An element with the same key already exists in the dictionary.");
        Append(key, std::move(value));
    }
    // Later entries move up one place.
    virtual bool Remove(const TKey& key) {
        auto& positions = Positions();
        auto it = positions.find(key);
        if (it == positions.end()) return false;
        uint32_t position = it->second;
        positions.erase(it);
        list.erase(list.begin() + position);
        for (size_t i = position; i < list.size(); ++i)
            positions[list[i].Key] = static_cast<uint32_t>(i);
        return true;
    }
    virtual bool TryGetValue(const TKey& key, TValue& value) const {
        const auto& positions = Positions();
        auto it = positions.find(key);
        if (it == positions.end()) {
            value = TValue{};
            return false;
        }
        value = list[it->second].Value;
        return true;
    }
    virtual int Count() const {
        Positions();
        return static_cast<int>(list.size());
    }
    virtual bool IsReadOnly() const { return false; }
    virtual void Add(const KeyValuePair& pair) { Add(pair.first, pair.second); }
    virtual void Clear() {
        list.clear();
        _keyPositions.emplace();
    }
    // By key only: the value is not compared.
    virtual bool Contains(const KeyValuePair& pair) const { return ContainsKey(pair.first); }
    virtual void CopyTo(std::span<KeyValuePair> array, int arrayIndex) const {
        int count = Count();
        if (arrayIndex < 0 || static_cast<long long>(array.size()) - arrayIndex < count)
            throw ArgumentException(
                "The array has fewer places from arrayIndex on than the dictionary has entries. (Parameter "
                "'arrayIndex')",
                "arrayIndex");
        for (int i = 0; i < count; ++i)
            array[static_cast<size_t>(arrayIndex + i)] = {list[i].Key, list[i].Value};
    }
    // By key only: the value is not compared.
    virtual bool Remove(const KeyValuePair& pair) { return Remove(pair.first); }

    const_iterator begin() const {
        Positions();
        return const_iterator(list.cbegin());
    }
    const_iterator end() const {
        Positions();
        return const_iterator(list.cend());
    }

    // The entry list is already the stored form.
    void OnBeforeSerialize() override {}
    // The positions are rebuilt from the loaded entries on next use.
    void OnAfterDeserialize() override { _keyPositions.reset(); }

    friend void to_json(nlohmann::json& j, const SerializableDictionary& d) {
        d.Positions();  // a loaded list that held a key twice is stored with one entry per key
        nlohmann::json entries = nlohmann::json::array();
        for (const auto& entry : d.list)
            entries.push_back({{"Key", entry.Key}, {"Value", entry.Value}});
        j = {{"list", std::move(entries)}};
    }
    friend void from_json(const nlohmann::json& j, SerializableDictionary& d) {
        std::vector<SerializableKeyValuePair> loaded;
        for (const auto& entry : j.at("list"))
            loaded.emplace_back(entry.at("Key").template get<TKey>(), entry.at("Value").template get<TValue>());
        d.list = std::move(loaded);
        d.OnAfterDeserialize();
    }

private:
    friend class CollectionUtility;
    using PositionMap = std::unordered_map<TKey, uint32_t>;

    // The positions, built from the entries on first use. A stored list that holds a key
    // twice (edited by hand, or merged) keeps only the later entry, so that there is one
    // entry per key and Count, Keys and the order all agree with the lookups.
    PositionMap& Positions() const {
        if (_keyPositions) return *_keyPositions;
        PositionMap last;
        for (size_t i = 0; i < list.size(); ++i)
            last[list[i].Key] = static_cast<uint32_t>(i);
        if (last.size() != list.size()) {
            std::vector<SerializableKeyValuePair> kept;
            kept.reserve(last.size());
            for (size_t i = 0; i < list.size(); ++i)
                if (last[list[i].Key] == i) kept.push_back(std::move(list[i]));
            list = std::move(kept);
            for (size_t i = 0; i < list.size(); ++i)
                last[list[i].Key] = static_cast<uint32_t>(i);
        }
        _keyPositions = std::move(last);
        return *_keyPositions;
    }
    void Append(const TKey& key, TValue value) {
        Positions().emplace(key, static_cast<uint32_t>(list.size()));
        list.emplace_back(key, std::move(value));
    }
    TValue* Find(const TKey& key) {
        auto& positions = Positions();
        auto it = positions.find(key);
        return it == positions.end() ? nullptr : &list[it->second].Value;
    }

    // Mutable because the first lookup resolves a freshly loaded list, also from a reader.
    mutable std::vector<SerializableKeyValuePair> list;
    mutable std::optional<PositionMap> _keyPositions;
};

}  // namespace ZEL::Utilities
