#include "unlock_graph/Utilities/TextUtility.h"

namespace ZEL::Utilities {

bool TextUtility::IsWhitespace(char16_t c) {
    switch (c) {
        case 0x0009: case 0x000A: case 0x000B: case 0x000C: case 0x000D:
        case 0x0020: case 0x0085: case 0x00A0: case 0x1680:
        case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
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
