#pragma once
// A fresh engine per test: virtual clock, a temporary persistent data folder, every
// static reset, and a capture of the log.

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"

class SceneFixture : public ::testing::Test {
protected:
    // One frame lasts one fixed step unless a test says otherwise.
    static constexpr float kFrame = 0.02f;

    void SetUp() override;
    void TearDown() override;

    void StepFrames(int n, float dt = kFrame);
    // Steps frames of dt until at least the given game seconds have passed.
    void StepSeconds(float seconds, float dt = kFrame);
    // Restarts the engine on the same data folder, as a new run of the game would.
    void Restart();
    // A fresh engine (objects, statics, preferences in memory) on the same data folder.
    void ResetEngine();

    std::string dataDir;
    LogCapture log;
};

// A temporary folder removed when the object dies.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return _path; }

private:
    std::string _path;
};
