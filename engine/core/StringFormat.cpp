/*
 * Turns numbers into text and fills placeholders in patterns. FormatArgs scans the pattern once,
 * parses each placeholder's index and optional specifier, and hands the matching argument to
 * ApplySpec, which picks its ready-made text or formats its stored integer or real value. What
 * can't be applied falls back to plain text instead of raising an error.
 */
#include "engine/core/StringFormat.h"

#include <cctype>
#include <cstdio>
#include <limits>

namespace text {

std::string FloatText(double v, bool isSingle) {
    if (v != v) return "NaN";
    if (v == std::numeric_limits<double>::infinity()) return "Infinity";
    if (v == -std::numeric_limits<double>::infinity()) return "-Infinity";
    char buf[64];
    // A float arrives widened to double and must be narrowed again to get its own shortest digits:
    // 0.1f would otherwise print as 0.10000000149011612.
    std::to_chars_result r = isSingle ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v))
                                      : std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

namespace {
// Falls back to the argument's plain text for non-numbers, unknown letters and specifiers with
// anything but digits after the letter.
std::string ApplySpec(const FormatArg& a, std::string_view spec) {
    if (spec.empty() || !a.isNumber) return a.text;
    char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(spec[0])));
    int width = 0;
    bool hasWidth = spec.size() > 1;
    for (size_t i = 1; i < spec.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(spec[i]))) return a.text;
        width = width * 10 + (spec[i] - '0');
        // Clamping at each digit also keeps the multiplication from overflowing on a long run of
        // digits, and bounds the padding to what buf can hold.
        if (width > 64) width = 64;  // a padded number never needs more
    }
    char buf[128];
    switch (kind) {
        case 'X': {
            bool lower = spec[0] == 'x';
            std::snprintf(buf, sizeof buf, lower ? "%0*llx" : "%0*llX", width,
                          static_cast<unsigned long long>(a.integer));
            return buf;
        }
        case 'D':
            if (a.integer < 0) {
                // The sign is written outside the padding, so -5 with D3 gives "-005".
                std::snprintf(buf, sizeof buf, "-%0*lld", width, -a.integer);
            } else {
                std::snprintf(buf, sizeof buf, "%0*lld", width, a.integer);
            }
            return buf;
        case 'F':
        case 'N':
            // hasWidth separates F from F0: 3.14159 gives "3.14" with F and "3" with F0.
            std::snprintf(buf, sizeof buf, "%.*f", hasWidth ? width : 2, a.real);
            return buf;
        default:
            return a.text;
    }
}
}  // namespace

// Inserted text goes straight to the output and is not scanned again, so braces inside an argument
// stay literal.
std::string FormatArgs(std::string_view pattern, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // Doubled braces are tested before placeholders: "{{0}}" yields "{0}" without looking at
        // any argument.
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = pattern.find('}', i);
            if (close != std::string_view::npos) {
                std::string_view body = pattern.substr(i + 1, close - i - 1);
                std::string_view spec;
                size_t colon = body.find(':');
                std::string_view indexText = body;
                if (colon != std::string_view::npos) {
                    indexText = body.substr(0, colon);
                    spec = body.substr(colon + 1);
                }
                size_t index = 0;
                auto [ptr, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
                // The whole index text must be a number within range. For "{0:F2}" the index is 0
                // and the specifier "F2"; for "{1x}" the test fails, only the brace is copied
                // below, and the scan carries on through the rest as ordinary text.
                if (ec == std::errc() && ptr == indexText.data() + indexText.size() && !indexText.empty() &&
                    index < args.size()) {
                    out += ApplySpec(args[index], spec);
                    i = close;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

// Works byte by byte; the cast to unsigned char is required because the C character functions are
// undefined for negative values other than EOF.
std::string ToLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string ToUpper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The second loop stops at b, so text made only of spaces gives an empty string.
std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return std::string(s.substr(b, e - b));
}

}  // namespace text
