#pragma once
// Text forms of values and "{0}"-style formatting, as the game's messages are written.
//
// Format("{0} of {1}", a, b) replaces each {N} with the text form of argument N.
// Supported specifiers: {N:X2} (upper-case hex, padded), {N:D3} (integer, zero padded),
// {N:F2} (fixed decimals). Unknown placeholders are left as written.

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace text {

// Shortest text that reads back as the same float ("0.1", "3", "-2.5").
std::string FloatText(double v, bool isSingle);

template <class T>
std::string ToText(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return v ? "True" : "False";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return v;
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(std::string_view(v));
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, v);
    } else if constexpr (std::is_floating_point_v<T>) {
        return FloatText(static_cast<double>(v), std::is_same_v<T, float>);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(v);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(v));
    } else {
        return v.ToString();
    }
}

struct FormatArg {
    std::string text;
    bool isNumber = false;
    bool isInteger = false;
    long long integer = 0;
    double real = 0.0;
};

template <class T>
FormatArg MakeArg(const T& v) {
    FormatArg a;
    a.text = ToText(v);
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) {
        a.isNumber = a.isInteger = true;
        a.integer = static_cast<long long>(v);
        a.real = static_cast<double>(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        a.isNumber = true;
        a.real = static_cast<double>(v);
        a.integer = static_cast<long long>(v);
    } else if constexpr (std::is_enum_v<T>) {
        a.isNumber = a.isInteger = true;
        a.integer = static_cast<long long>(v);
        a.real = static_cast<double>(a.integer);
    }
    return a;
}

std::string FormatArgs(std::string_view pattern, const std::vector<FormatArg>& args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatArgs(pattern, std::vector<FormatArg>{MakeArg(args)...});
}

// Concatenates the text forms of its arguments.
template <class... Args>
std::string Concat(const Args&... args) {
    std::string out;
    ((out += ToText(args)), ...);
    return out;
}

std::string ToLower(std::string_view s);
std::string ToUpper(std::string_view s);
std::string Trim(std::string_view s);

}  // namespace text
