#pragma once
// Before the first level: the content folder the game reads and whether the assets it
// cannot run without are there and valid.

#include <string>
#include <vector>

#include "app/AppOptions.h"

// --content-dir when given, else the shipped data folder.
std::string ContentFolder(const AppOptions& options);
// One line per missing or invalid required asset, naming the file and the field.
std::vector<std::string> ContentProblems(const AppOptions& options);
