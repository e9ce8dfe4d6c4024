#pragma once

namespace app {

/// The whole program: parses the command line and runs the chosen host. Returns the exit code.
int runProgram(int argc, const char* const* argv);

}  // namespace app
