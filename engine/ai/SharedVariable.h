#pragma once
// A task's setting that may be shared: on its own it holds its value; bound to a named
// variable of a tree's blackboard it reads and writes that variable, so every task
// bound to the name sees the same value. Copies share the value they were copied from.
//
//   SharedFloat moveDistance{2.0f};                      // its own value
//   follow->target = tree->blackboard().Get<Ref<GameObject>>("targetPoint");  // bound

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class GameObject;
class Transform;

template <class T>
class SharedVariable {
public:
    SharedVariable() : _value(std::make_shared<T>()) {}
    SharedVariable(T value) : _value(std::make_shared<T>(std::move(value))) {}

    const T& value() const { return *_value; }
    void SetValue(T v) { *_value = std::move(v); }
    // The blackboard variable it is bound to; empty when it holds its own value.
    const std::string& name() const { return _name; }
    bool isShared() const { return !_name.empty(); }

private:
    friend class Blackboard;
    SharedVariable(std::shared_ptr<T> value, std::string name) : _value(std::move(value)), _name(std::move(name)) {}

    std::shared_ptr<T> _value;
    std::string _name;
};

using SharedFloat = SharedVariable<float>;
using SharedInt = SharedVariable<int>;
using SharedBool = SharedVariable<bool>;
using SharedVector3 = SharedVariable<Vector3>;
// Scene objects are held by handle: a destroyed one reads null.
using SharedGameObject = SharedVariable<Ref<GameObject>>;
using SharedTransform = SharedVariable<Ref<Transform>>;
