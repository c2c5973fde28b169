// Velkaro: the race in a window when there is a display, else a headless session.

#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/ContentCheck.h"
#include "app/HeadlessSession.h"
#include "app/WindowSession.h"

// Parses the options, checks the content, then plays in a window or, failing that, headless, and
// turns the result into an exit code. A bad command line gives 2; broken assets, a screenshot
// without a window or nothing playable give 1; a window session gives its own code. Help is
// answered before the asset check, so it works with a broken content folder.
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
    // A broken shipped asset would leave every racer standing still; say so and stop.
    if (std::vector<std::string> problems = ContentProblems(options); !problems.empty()) {
        for (const std::string& problem : problems)
            std::fprintf(stderr, "velkaro: %s\n", problem.c_str());
        std::fprintf(stderr, "velkaro: the game cannot start without these assets (content folder %s)\n",
                     ContentFolder(options).c_str());
        return 1;
    }
    if (WantsWindow(options)) {
        int exitCode = 0;
        std::string summary;
        if (RunWindowSession(options, exitCode, summary)) {
            std::printf("%s\n", summary.c_str());
            return exitCode;
        }
        std::fprintf(stderr, "velkaro: no window could be opened; running headless\n");
    }
    // Reached both when no window was wanted and when opening one failed. Stopping here keeps a
    // headless run's 0 from passing for a saved picture.
    if (!options.screenshot.empty()) {
        std::fprintf(stderr, "velkaro: --screenshot needs a window (a display and no --headless)\n");
        return 1;
    }
    SessionReport report = RunHeadlessSession(options);
    std::printf("%s\n", report.summary.c_str());
    if (!report.unplayable.empty()) {
        std::fprintf(stderr, "velkaro: nothing could be played: %s\n", report.unplayable.c_str());
        return 1;
    }
    return 0;
}
