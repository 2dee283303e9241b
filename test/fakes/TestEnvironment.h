#pragma once

#include <string>

// Shared set-up for the tests: the English language pack loaded from the
// source tree, and the application context back at its defaults.
namespace testenv {

// Loads the English pack once; returns false when it cannot be read.
bool LoadEnglish();
// Resets the application context (tester type KM7100, ...).
void ResetApp();
// Path of a file under test/data.
std::string DataPath(const std::string &name);

} // namespace testenv
