#pragma once
// Text filters. Texts are UTF-16, filtered code unit by code unit, so a character outside
// the Basic Multilingual Plane (a surrogate pair) never counts as a letter.

#include <string>
#include <string_view>

namespace ZEL::Utilities {

class TextUtility {
public:
    // The Unicode White_Space characters: U+0009..U+000D, U+0020, U+0085, U+00A0, U+1680,
    // U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000.
    static bool IsWhitespace(char16_t c);
    static std::u16string RemoveWhitespaces(std::u16string_view text);
    // Keeps letters (Lu, Ll, Lt, Lm, Lo), decimal digits (Nd) and whitespace.
    static std::u16string RemoveSpecialCharacters(std::u16string_view text);

private:
    static bool IsLetterOrDigit(char16_t c);
};

}  // namespace ZEL::Utilities
