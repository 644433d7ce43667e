#pragma once

namespace mg {

// Parses the command line and runs the game windowed, headless or under a QA script.
// Returns the process exit code.
int runApplication(int argc, char** argv);

}  // namespace mg
