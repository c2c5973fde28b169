/*
 * Gives each test an engine of its own on a throwaway data folder. SetUp creates the folder and
 * keeps its path in dataDir. ResetEngine, Restart and TearDown hand that same path back to the
 * engine, and TearDown removes the folder last.
 */
#include "tests/support/SceneFixture.h"

#include <cstdlib>
#include <filesystem>

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "velkaro-test-XXXXXX").string();
    char* made = ::mkdtemp(tmpl.data());
    _path = made ? made : tmpl;
}

TempDir::~TempDir() {
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

namespace {
std::string MakeDataDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "velkaro-data-XXXXXX").string();
    char* made = ::mkdtemp(tmpl.data());
    return made ? made : tmpl;
}
}  // namespace

void SceneFixture::SetUp() {
    dataDir = MakeDataDir();
    EngineOptions o;
    o.dataDir = dataDir;
    Engine::ResetForTests(o);
    log.Clear();
}

void SceneFixture::TearDown() {
    EngineOptions o;
    o.dataDir = dataDir;
    Engine::ResetForTests(o);
    PersistentData::Reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

void SceneFixture::StepFrames(int n, float dt) {
    Engine::StepFrames(n, dt);
}

void SceneFixture::StepSeconds(float seconds, float dt) {
    // The 1e-5 s slack keeps float rounding in the clock from costing an extra frame.
    float end = Time::time() + seconds - 1e-5f;
    while (Time::time() < end)
        Engine::StepFrame(dt);
}

void SceneFixture::ResetEngine() {
    EngineOptions o;
    o.dataDir = dataDir;
    Engine::ResetForTests(o);
}

void SceneFixture::Restart() {
    Engine::Shutdown();
    EngineOptions o;
    o.dataDir = dataDir;
    Engine::ResetForTests(o);
}
