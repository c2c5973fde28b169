#pragma once
// Base of everything that lives in a scene (game objects and their components).
// Every object has a generation-checked id; Ref<T> handles resolve through it and
// read null once the object is destroyed.

#include <cstdint>
#include <stdexcept>
#include <string>

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 means null

    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const ObjectId&) const = default;
};

// Thrown when game code reaches through a handle whose object is gone. The callback
// dispatcher catches it and logs it, so one missing reference never stops the frame.
class NullReferenceException : public std::runtime_error {
public:
    explicit NullReferenceException(const std::string& what) : std::runtime_error(what) {}
};

// Thrown by a switch over an enumeration for a value it does not list.
class ArgumentOutOfRangeException : public std::out_of_range {
public:
    explicit ArgumentOutOfRangeException(const std::string& paramName, const std::string& detail = {})
        : std::out_of_range("Specified argument was out of the range of valid values. (Parameter '" + paramName + "')" +
                            (detail.empty() ? "" : " " + detail)),
          _paramName(paramName) {}
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return _id; }
    // Stable for the object's lifetime; never reused while the process runs.
    int64_t GetInstanceID() const { return _instanceId; }
    virtual std::string GetName() const = 0;

    // Deferred: the object stays usable until the end of the frame (or until the delay
    // has passed, then the end of that frame). Destroying twice is harmless.
    static void Destroy(Object* obj, float delay = 0.0f);

    // The live object behind an id, or null.
    static Object* Resolve(ObjectId id);

protected:
    friend class World;
    virtual void RequestDestroy() = 0;

private:
    ObjectId _id;
    int64_t _instanceId;
};
