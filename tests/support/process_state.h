#pragma once

#include <cstdint>

namespace test_support {

// The seed of the shared random source at the start of every test.
inline constexpr std::uint64_t kTestSeed = 1;

// Puts the platform's process-wide state back as a new process has it, with a seeded random
// source: the system clock is current again and Random::Shared() restarts from kTestSeed.
void ResetEngineState();

// ResetEngineState, then the game's process-wide state: GameManager's and LineDraw's statics,
// the record and its data folder, the SDK settings, and every remembered singleton and panel
// instance. Game tests only.
void ResetProcessState();

// Runs `reset` when the program starts, before and after every test and when it ends, so that
// no test sees what another left behind, in any order (--gtest_shuffle). Call it once per test
// program, from a namespace-scope initialiser.
bool ResetAroundEveryTest(void (*reset)());

}  // namespace test_support
