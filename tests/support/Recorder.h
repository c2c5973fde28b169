#pragma once
// A behaviour that writes each lifecycle callback it receives to a shared journal, as
// "<name>.<Callback>", for tests of the callback order.

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"

struct Journal {
    std::vector<std::string> lines;
    void Add(std::string s) { lines.push_back(std::move(s)); }
    // Lines that start with the prefix, in order.
    std::vector<std::string> With(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines)
            if (l == line) ++n;
        return n;
    }
    void Clear() { lines.clear(); }
};

class Recorder : public Behaviour {
public:
    Journal* journal = nullptr;
    std::string label;
    std::function<void(Recorder&, const std::string&)> onCallback;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const std::string& cb) {
        std::string who = label.empty() ? GetName() : label;
        if (journal) journal->Add(who + "." + cb);
        if (onCallback) onCallback(*this, cb);
    }
};

// Creates an object with a Recorder; inside a build scope the settings are in place
// before Awake.
inline Recorder* MakeRecorder(Journal& j, const std::string& name, Transform* parent = nullptr, bool active = true) {
    BuildScope scope;
    GameObject* go = GameObject::Create(name, parent);
    go->SetActive(active);
    auto* r = go->AddComponent<Recorder>();
    r->journal = &j;
    return r;
}
