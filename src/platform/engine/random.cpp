#include "platform/engine/random.h"

#include <random>

namespace engine {
namespace {

// Every stream is as good as another; PCG's published demo uses this one, so its output checks
// our generator.
constexpr uint64_t kStream = 54;
constexpr uint64_t kIncrement = (kStream << 1) | 1;
constexpr uint64_t kMultiplier = 6364136223846793005ULL;

}  // namespace

Random& Random::Shared() {
  static Random shared = [] {
    std::random_device entropy;
    return Random((uint64_t{entropy()} << 32) | entropy());
  }();
  return shared;
}

void Random::Seed(uint64_t seed) {
  // The reference seeding: mixes the seed through two steps so that nearby seeds diverge at once.
  state_ = 0;
  NextBits();
  state_ += seed;
  NextBits();
}

uint32_t Random::NextBits() {
  const uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto shuffled = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
  const auto rotation = static_cast<uint32_t>(old >> 59);
  return (shuffled >> rotation) | (shuffled << ((32 - rotation) & 31));
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<uint32_t>(int64_t{max} - min);
  // Lemire's multiply-and-reject: unbiased, and the same draws on every platform.
  uint64_t product = uint64_t{NextBits()} * span;
  if (static_cast<uint32_t>(product) < span) {
    const uint32_t threshold = (0u - span) % span;
    while (static_cast<uint32_t>(product) < threshold) product = uint64_t{NextBits()} * span;
  }
  return static_cast<int>(int64_t{min} + static_cast<int64_t>(product >> 32));
}

float Random::Range(float min, float max) {
  return MapUnitToRange(min, max, Value());
}

float Random::UnitFromBits(uint32_t bits) {
  constexpr float kLargest = (1u << 24) - 1;  // every value up to here is an exact float
  return static_cast<float>(bits >> 8) / kLargest;
}

float Random::MapUnitToRange(float min, float max, float unit) {
  if (unit >= 1.0f) return max;  // min + (max - min) need not round to max
  // Below 1 a unit falls short of 1 by more than the rounding of (max - min) adds, so the
  // result cannot pass max. Two statements so that no compiler fuses them into one
  // multiply-add, which would round differently on platforms that have the instruction.
  const float offset = (max - min) * unit;
  return min + offset;
}

}  // namespace engine
