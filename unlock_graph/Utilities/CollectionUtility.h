#pragma once
// Helpers for dictionaries whose values are lists.

#include <type_traits>
#include <vector>

#include "unlock_graph/Utilities/SerializableDictionary.h"

namespace ZEL::Utilities {

class CollectionUtility {
public:
    // Appends the value to the key's list, starting the list when the key is new.
    template <class TKey, class TValue>
    static void AddItem(SerializableDictionary<TKey, std::vector<TValue>>& dictionary,
                        const std::type_identity_t<TKey>& key, std::type_identity_t<TValue> value) {
        if (std::vector<TValue>* items = dictionary.Find(key)) {
            items->push_back(std::move(value));
            return;
        }
        std::vector<TValue> items;
        items.push_back(std::move(value));
        dictionary.Add(key, std::move(items));
    }
};

}  // namespace ZEL::Utilities
