/*
 * Resolves the content folder, falling back to RaceScene's default when the option is empty, and
 * checks the required assets there.
 */
#include "app/ContentCheck.h"

#include "content/race/RaceScene.h"
#include "content/race/RequiredAssets.h"

std::string ContentFolder(const AppOptions& options) {
    return options.contentDir.empty() ? RaceScene::Options{}.contentDir : options.contentDir;
}

std::vector<std::string> ContentProblems(const AppOptions& options) {
    return RequiredAssets::Problems(ContentFolder(options));
}
