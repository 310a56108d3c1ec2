#pragma once

#include <cstdint>

namespace engine {

// A small, fast generator (PCG32, XSH-RR) with range mappings of our own, so that one seed gives
// the same numbers on every platform and standard library.
class Random {
 public:
  explicit Random(uint64_t seed) { Seed(seed); }

  // The process-wide source the game draws from; seeded from the system's entropy until Seed()
  // is called. Main thread only.
  static Random& Shared();

  void Seed(uint64_t seed);

  // 32 uniformly distributed bits.
  uint32_t NextBits();
  // Uniform in [min, max): max is never returned; min when max <= min.
  int Range(int min, int max);
  // Uniform in [min, max], both ends reachable.
  float Range(float min, float max);
  // Uniform in [0, 1], both ends reachable.
  float Value() { return UnitFromBits(NextBits()); }

  // The pure mappings behind Value() and Range(float, float), public so that their ends can be
  // checked exactly rather than by luck.
  // Bits to one of 2^24 evenly spaced values from 0 to 1 inclusive.
  static float UnitFromBits(uint32_t bits);
  // unit 0 gives min and unit 1 gives max exactly; never outside them.
  static float MapUnitToRange(float min, float max, float unit);

 private:
  uint64_t state_ = 0;
};

}  // namespace engine
