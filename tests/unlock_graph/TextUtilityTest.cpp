// Text filters over UTF-16 code units, and the inspector's read-only marker.

#include <gtest/gtest.h>

#include <type_traits>

#include "unlock_graph/Utilities/ReadOnlyAttribute.h"
#include "unlock_graph/Utilities/TextUtility.h"

namespace {

using ZEL::Utilities::TextUtility;

TEST(TextUtility, WhitespaceIsExactlyTheUnicodeWhiteSpaceSet) {
    // Listed in ascending order because the scan below collects its hits in that order; a new
    // entry has to go in its sorted place or the strings differ.
    const std::u16string expected =
        u"\u0009\u000A\u000B\u000C\u000D\u0020\u0085\u00A0\u1680"
        u"\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A"
        u"\u2028\u2029\u202F\u205F\u3000";
    std::u16string found;
    // The counter is wider than char16_t on purpose: a 16-bit counter would wrap from 0xFFFF to 0
    // and the loop would never end.
    for (uint32_t c = 0; c <= 0xFFFF; ++c)
        if (TextUtility::IsWhitespace(static_cast<char16_t>(c))) found.push_back(static_cast<char16_t>(c));
    EXPECT_EQ(found, expected);
}

TEST(TextUtility, CharacterClassesOfRemoveSpecialCharacters) {
    struct Case {
        char16_t c;
        bool kept;
        const char* why;
    };
    for (Case c : {
             Case{u'a', true, "Ll"},
             Case{u'Z', true, "Lu"},
             Case{u'7', true, "Nd"},
             Case{u' ', true, "whitespace"},
             Case{u'\u00A0', true, "no-break space"},
             Case{u'\u00AA', true, "Lo: feminine ordinal"},
             Case{u'\u00B5', true, "Ll: micro sign"},
             Case{u'\u01C5', true, "Lt"},
             Case{u'\u02B0', true, "Lm"},
             Case{u'\u0660', true, "Nd: Arabic-Indic zero"},
             Case{u'\u4E00', true, "Lo: CJK"},
             Case{u'\uFF10', true, "Nd: full-width zero"},
             Case{u'\u00E9', true, "Ll: e acute"},
             Case{u'_', false, "Pc"},
             Case{u'!', false, "Po"},
             Case{u'-', false, "Pd"},
             Case{u'$', false, "Sc"},
             Case{u'\u00B2', false, "No: superscript two"},
             Case{u'\u2160', false, "Nl: Roman numeral one"},
             Case{u'\u0300', false, "Mn: combining grave"},
             Case{u'\u200B', false, "Cf: zero-width space"},
             Case{u'\u001F', false, "Cc that is not White_Space"},
             Case{u'\u180E', false, "no longer White_Space"},
             Case{char16_t(0xD83D), false, "a high surrogate"},
             Case{char16_t(0xDE00), false, "a low surrogate"},
             Case{u'\uFEFF', false, "Cf: byte order mark"},
             Case{u'\uFFFF', false, "a noncharacter"},
         }) {
        SCOPED_TRACE(c.why);
        // The input is a single code unit, so the length of the result, 1 or 0, tells whether it
        // was kept.
        EXPECT_EQ(TextUtility::RemoveSpecialCharacters(std::u16string(1, c.c)).size(), c.kept ? 1u : 0u);
    }
}

TEST(TextUtility, FiltersKeepTheOrderOfWhatStays) {
    EXPECT_EQ(TextUtility::RemoveSpecialCharacters(u"a-b c!"), u"ab c");
    // The combining acute after the first a is dropped, while the precomposed e acute stays
    // because it is one letter. The emoji is two surrogates and both go, which leaves the spaces
    // on either side of it next to each other. The ordinal sign before the 1 counts as a letter
    // and stays.
    EXPECT_EQ(TextUtility::RemoveSpecialCharacters(u"Ca\u0301f\u00E9 \U0001F600 n\u00BA1"), u"Caf\u00E9  n\u00BA1");
    EXPECT_EQ(TextUtility::RemoveWhitespaces(u"a\u00A0b\tc d\u3000"), u"abcd");
    // The counterpart of the first check: the same input loses its space here and keeps its
    // punctuation.
    EXPECT_EQ(TextUtility::RemoveWhitespaces(u"a-b c!"), u"a-bc!");
    EXPECT_EQ(TextUtility::RemoveWhitespaces(u""), u"");
}

// Both fields have a default that differs from zero, so a lost initializer would show in the test
// below.
struct Marked {
    READ_ONLY int currentLevel = 3;
    READ_ONLY float spent = 1.5f;
};

// The marker only speaks to the inspector: a marked field keeps its declared type (not
// const, not static, not a reference), so the park's records stay copyable and each
// object keeps its own value.
static_assert(std::is_same_v<decltype(Marked::currentLevel), int>);
static_assert(std::is_same_v<decltype(Marked::spent), float>);
// Const or reference members would delete the copy assignment, and with it b = a below.
static_assert(std::is_trivially_copyable_v<Marked> && std::is_copy_assignable_v<Marked>);

TEST(ReadOnlyAttribute, AMarkedFieldBelongsToItsObjectAndIsCopiedWithIt) {
    Marked a;
    Marked b;
    // Changed on one object only; if the marker made the field static, b would read 4 as well.
    a.currentLevel = 4;
    EXPECT_EQ(b.currentLevel, 3) << "each object has its own";
    b = a;
    EXPECT_EQ(b.currentLevel, 4);
    // Changed after the copy, to show that the two objects do not share storage: a keeps 1.5.
    b.spent = 2.0f;
    EXPECT_FLOAT_EQ(a.spent, 1.5f);
}

}  // namespace
