// The stored dictionary's contract: order, positions after removal, errors, and the
// stored form.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "unlock_graph/Utilities/CollectionUtility.h"
#include "unlock_graph/Utilities/SerializableDictionary.h"

namespace {

using ZEL::Utilities::ArgumentException;
using ZEL::Utilities::ArgumentNullException;
using ZEL::Utilities::CollectionUtility;
using ZEL::Utilities::KeyNotFoundException;
using ZEL::Utilities::SerializableDictionary;
using Dict = SerializableDictionary<std::string, int>;
using Pairs = std::vector<std::pair<std::string, int>>;

// Copies the entries out in iteration order, so one comparison checks keys, values and order
// together.
Pairs Entries(const Dict& d) {
    Pairs out;
    for (auto [key, value] : d)
        out.emplace_back(key, value);
    return out;
}

// The common starting point: a, b and c at positions 0, 1 and 2, with values 1, 2 and 3. It
// returns a new dictionary on each call, so no test or table row sees the changes of another.
Dict Abc() {
    Dict d;
    d.Add("a", 1);
    d.Add("b", 2);
    d.Add("c", 3);
    return d;
}

static_assert(std::is_base_of_v<SerializableDictionary<>, Dict>, "every dictionary shares the stored base");
static_assert(std::is_base_of_v<ISerializationCallbackReceiver, Dict>);

TEST(SerializableDictionary, OperationsKeepOneEntryPerKeyInInsertionOrder) {
    struct Case {
        const char* what;
        std::function<void(Dict&)> act;
        Pairs expected;
    };
    for (const Case& c : {
             Case{"adds go to the end", [](Dict&) {}, {{"a", 1}, {"b", 2}, {"c", 3}}},
             Case{"writing a known key keeps its place",
                  [](Dict& d) { d.Set("b", 20); },
                  {{"a", 1}, {"b", 20}, {"c", 3}}},
             Case{
                 "writing a new key appends", [](Dict& d) { d.Set("d", 4); }, {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}}},
             Case{"removing the first moves the rest up",
                  [](Dict& d) { EXPECT_TRUE(d.Remove("a")); },
                  {{"b", 2}, {"c", 3}}},
             Case{"removing the middle", [](Dict& d) { EXPECT_TRUE(d.Remove("b")); }, {{"a", 1}, {"c", 3}}},
             Case{"removing an unknown key",
                  [](Dict& d) { EXPECT_FALSE(d.Remove("z")); },
                  {{"a", 1}, {"b", 2}, {"c", 3}}},
             Case{"a pair is removed by its key alone",
                  [](Dict& d) {
                      // The stored value of c is 3, not 99, and the removal still succeeds.
                      EXPECT_TRUE(d.Remove(std::pair<std::string, int>{"c", 99}));
                  },
                  {{"a", 1}, {"b", 2}}},
             Case{"adding a pair",
                  [](Dict& d) {
                      d.Add(std::pair<std::string, int>{"e", 5});
                  },
                  {{"a", 1}, {"b", 2}, {"c", 3}, {"e", 5}}},
             Case{"removed then added again goes to the end",
                  [](Dict& d) { d.Remove("a"), d.Add("a", 7); },
                  {{"b", 2}, {"c", 3}, {"a", 7}}},
             Case{"clear", [](Dict& d) { d.Clear(); }, {}},
             Case{"clear then add", [](Dict& d) { d.Clear(), d.Add("z", 26); }, {{"z", 26}}},
         }) {
        SCOPED_TRACE(c.what);
        Dict d = Abc();
        c.act(d);
        EXPECT_EQ(Entries(d), c.expected);
        EXPECT_EQ(d.Count(), static_cast<int>(c.expected.size()));
        // Every key still reads its own value through the positions.
        for (const auto& [key, value] : c.expected) {
            EXPECT_TRUE(d.ContainsKey(key));
            // This catches positions that were not moved after a removal. Once a is gone, b sits
            // at index 0; a position still saying 1 would read the value 3 of c instead of 2.
            EXPECT_EQ(d[key], value);
        }
        std::vector<std::string> keys;
        std::vector<int> values;
        for (const auto& [key, value] : c.expected)
            keys.push_back(key), values.push_back(value);
        // Keys and Values have to come in the same order as the entries, so that the same index in
        // both lists belongs to one entry.
        EXPECT_EQ(d.Keys(), keys);
        EXPECT_EQ(d.Values(), values);
    }
}

TEST(SerializableDictionary, ErrorsCarryTheirTexts) {
    Dict d = Abc();
    // Written as try and catch because the text is checked too. ADD_FAILURE reports the case where
    // nothing is thrown, which would otherwise pass unnoticed.
    try {
        d.Add("b", 5);
        ADD_FAILURE() << "a second add of a key is refused";
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "An element with the same key already exists in the dictionary.");
    }
    // The refused Add must leave the old value 2 in place, not the 5 that was passed.
    EXPECT_EQ(d[std::string("b")], 2);
    // Reading an unknown key throws, unlike operator[] of std::map, which would insert a default
    // value. The cast to void only discards the result.
    EXPECT_THROW((void)d[std::string("zz")], KeyNotFoundException);

    // A typed null pointer, so that the constructor taking a pointer to a map is the one called.
    const std::map<std::string, int>* none = nullptr;
    try {
        Dict fromNothing(none);
        ADD_FAILURE() << "a null dictionary is refused";
    } catch (const ArgumentNullException& e) {
        EXPECT_STREQ(e.what(), "The passed dictionary is null.");
        EXPECT_EQ(e.ParamName(), "dictionary");
    }
}

TEST(SerializableDictionary, TryGetValueContainsAndTheConstructorFromADictionary) {
    // std::map iterates in key order, which is why x comes before y in the dictionary.
    const std::map<std::string, int> source{{"x", 1}, {"y", 2}};
    Dict d(source);
    EXPECT_EQ(Entries(d), (Pairs{{"x", 1}, {"y", 2}})) << "in the source's order";
    Dict fromPointer(&source);
    EXPECT_EQ(fromPointer.Count(), 2);

    // Starts at a value that neither lookup gives, so both writes show: 2 for the key that is
    // found, then 0 for the missing one. A failed lookup overwrites the output, so a caller cannot
    // keep a fallback in it.
    int value = -1;
    EXPECT_TRUE(d.TryGetValue("y", value));
    EXPECT_EQ(value, 2);
    EXPECT_FALSE(d.TryGetValue("q", value));
    EXPECT_EQ(value, 0) << "the default value";
    EXPECT_TRUE(d.Contains({"x", 999})) << "the value is not compared";
    EXPECT_FALSE(d.Contains({"q", 1}));
    EXPECT_FALSE(d.IsReadOnly());
}

TEST(SerializableDictionary, CopyToNeedsRoomFromTheStartIndexOn) {
    Dict d = Abc();
    struct Case {
        size_t size;
        int index;
        bool fits;
    };
    // The three entries need size minus index to be at least 3. Five places from index 2 leave
    // exactly 3 and fit; four places from 2 leave only 2. In the last row the start lies beyond
    // the end, where 3 - 4 in unsigned arithmetic would wrap to a huge number and wrongly look
    // like plenty of room.
    for (Case c : {Case{3, 0, true}, Case{5, 2, true}, Case{4, 2, false}, Case{2, 0, false}, Case{5, -1, false},
                   Case{3, 4, false}}) {
        SCOPED_TRACE(testing::Message() << c.size << " places from " << c.index);
        // The filler key shows which places CopyTo has left alone.
        Pairs array(c.size, {"-", 0});
        if (!c.fits) {
            try {
                d.CopyTo(array, c.index);
                ADD_FAILURE() << "refused";
            } catch (const ArgumentException& e) {
                // The index is the parameter named in the error even when the start is 0 and the
                // array itself is too short.
                EXPECT_EQ(e.ParamName(), "arrayIndex");
                EXPECT_NE(std::string(e.what()).find("arrayIndex"), std::string::npos);
            }
            continue;
        }
        d.CopyTo(array, c.index);
        for (int i = 0; i < c.index; ++i)
            EXPECT_EQ(array[i].first, "-");
        // First and last entry: a lands on the start index and c two places further, which for
        // five places from index 2 is the last place, 4.
        EXPECT_EQ(array[c.index], (std::pair<std::string, int>{"a", 1}));
        EXPECT_EQ(array[c.index + 2], (std::pair<std::string, int>{"c", 3}));
    }
}

TEST(SerializableDictionary, TheStoredFormIsTheEntryListAndLoadsBackLazily) {
    Dict d = Abc();
    // Removing the first entry before storing shows that the list is written without a gap and
    // that no positions are stored with it.
    d.Remove("a");
    nlohmann::json stored = d;
    // The whole text is compared, so renaming list, Key or Value fails here; data that is already
    // stored would no longer match the new names.
    EXPECT_EQ(stored.dump(), R"({"list":[{"Key":"b","Value":2},{"Key":"c","Value":3}]})");

    Dict loaded = Abc();  // a load replaces what was there, positions included
    stored.get_to(loaded);
    EXPECT_EQ(Entries(loaded), (Pairs{{"b", 2}, {"c", 3}}));
    // The old content had a at position 0. If the load kept the old positions, a would still seem
    // to be present.
    EXPECT_FALSE(loaded.ContainsKey("a"));
    // c moves from index 2 to index 1 with the load; its old position would point past the two
    // loaded entries.
    EXPECT_EQ(loaded[std::string("c")], 3);
}

// The stored list is a=1, b=2, a=3, c=4. The first a is dropped and the second keeps its own
// place, which gives b=2, a=3, c=4 and a count of 3, not 4.
TEST(SerializableDictionary, AKeyStoredTwiceKeepsItsLaterEntryAndATrueCount) {
    auto stored = nlohmann::json::parse(
        R"({"list":[{"Key":"a","Value":1},{"Key":"b","Value":2},{"Key":"a","Value":3},{"Key":"c","Value":4}]})");
    Dict d = stored.get<Dict>();
    EXPECT_EQ(d[std::string("a")], 3);
    EXPECT_EQ(d.Count(), 3);
    EXPECT_EQ(Entries(d), (Pairs{{"b", 2}, {"a", 3}, {"c", 4}}));
    EXPECT_TRUE(d.Remove("a"));
    EXPECT_FALSE(d.ContainsKey("a")) << "no stale entry is left behind";
    EXPECT_EQ(Entries(d), (Pairs{{"b", 2}, {"c", 4}}));

    // A second dictionary is needed because the reads above may already have settled the repeated
    // key in d. Here Count has to do that without an earlier lookup.
    Dict counted = stored.get<Dict>();
    EXPECT_EQ(counted.Count(), 3) << "also when Count is the first use";

    nlohmann::json storedAgain = stored.get<Dict>();  // stored again before any use
    EXPECT_EQ(storedAgain.dump(), R"({"list":[{"Key":"b","Value":2},{"Key":"a","Value":3},{"Key":"c","Value":4}]})");
}

TEST(SerializableDictionary, AfterDeserializeRebuildsThePositions) {
    Dict d = Abc();
    EXPECT_EQ(d[std::string("a")], 1);
    // Calls the two serialization hooks by hand, with no JSON in between, so the entries stay and
    // only the positions are at stake.
    d.OnBeforeSerialize();
    d.OnAfterDeserialize();
    EXPECT_EQ(d[std::string("c")], 3);
    d.Remove("a");
    // The rebuilt positions must also follow a removal: b goes from index 1 to index 0 and still
    // reads 2.
    EXPECT_EQ(d[std::string("b")], 2);
}

// The first item for a key creates its list and later ones are appended to it. The keys stay in
// order of first use, so the second item for even does not move it behind odd.
TEST(CollectionUtility, AddItemAppendsOrStartsTheKeysList) {
    SerializableDictionary<std::string, std::vector<int>> lists;
    CollectionUtility::AddItem(lists, "even", 2);
    CollectionUtility::AddItem(lists, "odd", 1);
    CollectionUtility::AddItem(lists, "even", 4);
    EXPECT_EQ(lists.Keys(), (std::vector<std::string>{"even", "odd"}));
    EXPECT_EQ(lists[std::string("even")], (std::vector<int>{2, 4}));
    EXPECT_EQ(lists[std::string("odd")], (std::vector<int>{1}));
}

}  // namespace
