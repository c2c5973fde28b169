#pragma once
// The named variables a behaviour tree's tasks share: floats, ints, bools, vectors and
// scene objects (game objects or transforms, by handle). A variable is declared once
// with its type; reading or binding a name that is not declared, or with another type,
// logs an error and gives a variable of its own.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/ai/SharedVariable.h"

class Blackboard {
public:
    enum class Type { Float, Int, Bool, Vector3, GameObject, Transform };

    // Declares the variable (or, when it exists with the same type, sets its value).
    template <class T>
    SharedVariable<T> Declare(std::string name, T initial = T{});
    // A handle bound to the variable.
    template <class T>
    SharedVariable<T> Get(std::string_view name) const;
    template <class T>
    void Bind(SharedVariable<T>& variable, std::string_view name) const {
        variable = Get<T>(name);
    }

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    // The declared type, when there is such a variable.
    bool TypeOf(std::string_view name, Type& type) const;
    // Names in declaration order.
    std::vector<std::string> names() const;

    // Whose blackboard this is, for the error lines.
    std::string ownerName;

    template <class T>
    static constexpr Type TypeFor();

private:
    struct Entry {
        std::string name;
        Type type;
        std::shared_ptr<void> value;
    };
    const Entry* Find(std::string_view name) const;
    void LogMismatch(std::string_view name, const char* problem) const;

    std::vector<Entry> _entries;
};

template <class T>
constexpr Blackboard::Type Blackboard::TypeFor() {
    if constexpr (std::is_same_v<T, float>)
        return Type::Float;
    else if constexpr (std::is_same_v<T, int>)
        return Type::Int;
    else if constexpr (std::is_same_v<T, bool>)
        return Type::Bool;
    else if constexpr (std::is_same_v<T, ::Vector3>)
        return Type::Vector3;
    else if constexpr (std::is_same_v<T, Ref<::GameObject>>)
        return Type::GameObject;
    else if constexpr (std::is_same_v<T, Ref<::Transform>>)
        return Type::Transform;
    else
        static_assert(sizeof(T) == 0, "a blackboard holds float, int, bool, Vector3, Ref<GameObject>, Ref<Transform>");
}

template <class T>
SharedVariable<T> Blackboard::Declare(std::string name, T initial) {
    constexpr Type type = TypeFor<T>();
    for (Entry& e : _entries)
        if (e.name == name) {
            if (e.type != type) {
                LogMismatch(name, "is already declared with another type");
                return SharedVariable<T>(std::move(initial));
            }
            auto value = std::static_pointer_cast<T>(e.value);
            *value = std::move(initial);
            return SharedVariable<T>(value, e.name);
        }
    auto value = std::make_shared<T>(std::move(initial));
    _entries.push_back({name, type, value});
    return SharedVariable<T>(value, std::move(name));
}

template <class T>
SharedVariable<T> Blackboard::Get(std::string_view name) const {
    const Entry* e = Find(name);
    if (!e) {
        LogMismatch(name, "is not declared");
        return SharedVariable<T>();
    }
    if (e->type != TypeFor<T>()) {
        LogMismatch(name, "has another type");
        return SharedVariable<T>();
    }
    return SharedVariable<T>(std::static_pointer_cast<T>(e->value), e->name);
}
