#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A mono sound held in memory, samples in [-1, 1].
struct AudioClip {
  std::string name;
  int sampleRate = 48000;
  std::vector<float> samples;

  [[nodiscard]] float seconds() const {
    return static_cast<float>(samples.size()) / static_cast<float>(sampleRate);
  }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
