#pragma once
// Event<Args...>: a multicast notification with handler identity.
//
// A handler is identified by its owner and a key (a member function or a name), so it
// can be removed again; adding the same handler twice registers it twice and removing
// it once removes one copy, as multicast delegates do. Dispatch works on a snapshot:
// handlers may add or remove handlers, themselves included, while it runs. A handler
// whose owner is a scene object that has been destroyed is skipped. An exception thrown
// by one handler is logged and the others still run.

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine::detail {
void LogHandlerException(const char* what);
}

struct HandlerKey {
    const void* owner = nullptr;
    std::array<unsigned char, 24> bytes{};
    bool operator==(const HandlerKey&) const = default;

    template <class M>
    static HandlerKey ForMember(const void* owner, M method) {
        static_assert(sizeof(M) <= sizeof(bytes), "member pointer too large");
        HandlerKey k;
        k.owner = owner;
        std::memcpy(k.bytes.data(), &method, sizeof(M));
        k.bytes[sizeof(bytes) - 1] = 1;  // member keys never equal name keys
        return k;
    }
    static HandlerKey ForName(const void* owner, std::string_view name) {
        HandlerKey k;
        k.owner = owner;
        // FNV-1a of the name fills the key; the last byte marks a name key.
        uint64_t h = 1469598103934665603ull;
        for (char c : name)
            h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        std::memcpy(k.bytes.data(), &h, sizeof h);
        uint64_t len = name.size();
        std::memcpy(k.bytes.data() + 8, &len, sizeof len);
        k.bytes[sizeof(bytes) - 1] = 2;
        return k;
    }
};

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    // Constrained rather than asserted, so that Add("key", fn) reaches the free handler.
    template <class T, class M>
    requires std::is_member_function_pointer_v<M>
    void Add(T* owner, M method) {
        AddEntry(HandlerKey::ForMember(owner, method), OwnerId(owner),
                 [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); });
    }
    template <class T>
    void Add(T* owner, std::string_view key, Fn fn) {
        AddEntry(HandlerKey::ForName(owner, key), OwnerId(owner), std::move(fn));
    }
    // A free handler without an owner, identified by its key alone.
    void Add(std::string_view key, Fn fn) { AddEntry(HandlerKey::ForName(nullptr, key), {}, std::move(fn)); }

    template <class T, class M>
    requires std::is_member_function_pointer_v<M>
    bool Remove(T* owner, M method) { return RemoveEntry(HandlerKey::ForMember(owner, method)); }
    template <class T>
    bool Remove(T* owner, std::string_view key) {
        return RemoveEntry(HandlerKey::ForName(owner, key));
    }
    bool Remove(std::string_view key) { return RemoveEntry(HandlerKey::ForName(nullptr, key)); }
    // Removes every handler of the owner.
    void RemoveAll(const void* owner) {
        auto next = std::make_shared<std::vector<Entry>>();
        for (const Entry& e : *Handlers())
            if (e.key.owner != owner) next->push_back(e);
        _handlers = next;
    }
    void Clear() { _handlers.reset(); }

    int Count() const { return static_cast<int>(Handlers()->size()); }
    template <class T, class M>
    requires std::is_member_function_pointer_v<M>
    int CountOf(T* owner, M method) const { return CountKey(HandlerKey::ForMember(owner, method)); }
    template <class T>
    int CountOf(T* owner, std::string_view key) const {
        return CountKey(HandlerKey::ForName(owner, key));
    }
    bool empty() const { return Count() == 0; }

    void Invoke(Args... args) const {
        std::shared_ptr<const std::vector<Entry>> snapshot = _handlers;
        if (!snapshot) return;
        for (const Entry& e : *snapshot) {
            if (!e.ownerObject.IsNull() && !Object::Resolve(e.ownerObject)) continue;
            try {
                e.fn(args...);
            } catch (const std::exception& ex) {
                engine::detail::LogHandlerException(ex.what());
            } catch (...) {
                engine::detail::LogHandlerException("unknown exception");
            }
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        HandlerKey key;
        ObjectId ownerObject;
        Fn fn;
    };

    template <class T>
    static ObjectId OwnerId(T* owner) {
        if constexpr (std::is_base_of_v<Object, T>)
            return owner ? static_cast<const Object*>(owner)->id() : ObjectId{};
        else
            return {};
    }

    std::shared_ptr<const std::vector<Entry>> Handlers() const {
        static const auto empty = std::make_shared<const std::vector<Entry>>();
        return _handlers ? _handlers : empty;
    }
    void AddEntry(HandlerKey key, ObjectId ownerId, Fn fn) {
        auto next = std::make_shared<std::vector<Entry>>(*Handlers());
        next->push_back({key, ownerId, std::move(fn)});
        _handlers = next;
    }
    bool RemoveEntry(const HandlerKey& key) {
        auto current = Handlers();
        // The last one added goes first, as with delegates.
        for (size_t i = current->size(); i-- > 0;) {
            if ((*current)[i].key == key) {
                auto next = std::make_shared<std::vector<Entry>>(*current);
                next->erase(next->begin() + static_cast<long>(i));
                _handlers = next;
                return true;
            }
        }
        return false;
    }
    int CountKey(const HandlerKey& key) const {
        int n = 0;
        for (const Entry& e : *Handlers())
            if (e.key == key) ++n;
        return n;
    }

    std::shared_ptr<const std::vector<Entry>> _handlers;
};

// A single callback that carries an identity, so two callbacks can be compared
// (a bare std::function cannot be).
template <class... Args>
class Callback {
public:
    Callback() = default;
    template <class T, class M>
    requires std::is_member_function_pointer_v<M> Callback(T* owner, M method)
        : _key(HandlerKey::ForMember(owner, method)),
          _fn([owner, method](Args... a) { (owner->*method)(std::forward<Args>(a)...); }) {}
    Callback(std::string_view key, std::function<void(Args...)> fn)
        : _key(HandlerKey::ForName(nullptr, key)), _fn(std::move(fn)) {}
    // An anonymous callback: equal only to itself and its copies.
    Callback(std::function<void(Args...)> fn) : _fn(std::move(fn)) {
        static uint64_t next = 0;
        _key = HandlerKey::ForName(nullptr, {});
        uint64_t n = ++next;
        std::memcpy(_key.bytes.data() + 16, &n, sizeof n);
    }

    explicit operator bool() const { return static_cast<bool>(_fn); }
    void operator()(Args... a) const {
        if (_fn) _fn(std::forward<Args>(a)...);
    }
    bool operator==(const Callback& o) const {
        return static_cast<bool>(_fn) == static_cast<bool>(o._fn) && _key == o._key;
    }

private:
    HandlerKey _key;
    std::function<void(Args...)> _fn;
};
