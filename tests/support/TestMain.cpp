// Test entry point: quiet console (VELKARO_TEST_LOG=1 brings the log back).

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/log/Debug.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const char* verbose = std::getenv("VELKARO_TEST_LOG");
    Debug::SetConsoleOutput(verbose && *verbose == '1');
    return RUN_ALL_TESTS();
}
