#pragma once
// Statics that outlive a test register a reset here; Engine::ResetForTests runs them
// all (in registration order) so each test starts from a fresh process state.
//
//   static StaticReset resetFlags([] { UIManager::SoundAllowed = true; });

#include <functional>

class StaticReset {
public:
    explicit StaticReset(std::function<void()> reset);
    static void RunAll();
};
