#include "unlock_graph/Utilities/TextUtility.h"

namespace ZEL::Utilities {

bool TextUtility::IsWhitespace(char16_t c) {
    return (c >= 0x0009 && c <= 0x000D) || c == 0x0020 || c == 0x0085 || c == 0x00A0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::u16string TextUtility::RemoveWhitespaces(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char16_t c : text)
        if (!IsWhitespace(c)) out.push_back(c);
    return out;
}

std::u16string TextUtility::RemoveSpecialCharacters(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char16_t c : text)
        if (IsLetterOrDigit(c) || IsWhitespace(c)) out.push_back(c);
    return out;
}

}  // namespace ZEL::Utilities
