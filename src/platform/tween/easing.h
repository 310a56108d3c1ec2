#pragma once

namespace engine {

// The shapes a tween's progress can follow. Every tween eases out-quad unless told otherwise.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Maps linear progress t in [0,1] to eased progress; 0 and 1 map to themselves exactly.
float Evaluate(Ease ease, float t);

}  // namespace engine
