#pragma once
// The errors SerializableDictionary raises: a bad argument (with the parameter's name)
// and a key that is not in the dictionary.

#include <stdexcept>
#include <string>

namespace ZEL::Utilities {

class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message, std::string paramName = {})
        : std::invalid_argument(message), _paramName(std::move(paramName)) {}
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

class ArgumentNullException : public ArgumentException {
public:
    ArgumentNullException(const std::string& message, std::string paramName)
        : ArgumentException(message, std::move(paramName)) {}
};

class KeyNotFoundException : public std::out_of_range {
public:
    KeyNotFoundException() : std::out_of_range("The given key was not present in the dictionary.") {}
};

}  // namespace ZEL::Utilities
