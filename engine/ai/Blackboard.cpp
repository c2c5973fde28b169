/*
 * Holds the lookups that don't depend on a variable's type, and the error line the typed templates
 * share. Names are searched in declaration order.
 */
#include "engine/ai/Blackboard.h"

#include "engine/log/Debug.h"

const Blackboard::Entry* Blackboard::Find(std::string_view name) const {
    // The returned pointer reaches into the vector, so a later Declare that adds an entry can
    // invalidate it.
    for (const Entry& e : _entries)
        if (e.name == name) return &e;
    return nullptr;
}

bool Blackboard::TypeOf(std::string_view name, Type& type) const {
    const Entry* e = Find(name);
    if (e) type = e->type;
    return e != nullptr;
}

std::vector<std::string> Blackboard::names() const {
    std::vector<std::string> out;
    for (const Entry& e : _entries)
        out.push_back(e.name);
    return out;
}

void Blackboard::LogMismatch(std::string_view name, const char* problem) const {
    Debug::LogError("Behaviour tree '" + ownerName + "': the variable '" + std::string(name) + "' " + problem);
}
