#pragma once

namespace app {

// The whole program: reads the command line, picks the backends, registers the scenes and runs
// the frame loop. Returns the process exit status: 0, or 2 for a bad command line or input
// script, 3 for bad content.
int Run(int argc, char** argv);

}  // namespace app
