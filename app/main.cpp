// Velkaro: a headless session (this build has no window front end yet).

#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/HeadlessSession.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = ParseAppOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "velkaro: %s\n%s", parsed.error.c_str(), AppUsage().c_str());
        return 2;
    }
    const AppOptions& options = *parsed.options;
    if (options.help) {
        std::printf("%s", AppUsage().c_str());
        return 0;
    }
    if (!options.headless) std::fprintf(stderr, "velkaro: this build has no window front end; running headless\n");
    SessionReport report = RunHeadlessSession(options);
    std::printf("%s\n", report.summary.c_str());
    return 0;
}
