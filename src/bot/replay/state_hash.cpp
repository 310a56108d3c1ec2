/*
 * Boils a running scene, or a folder of files, down to one 64-bit number by folding values in one
 * after another. Each step depends on the one before, so the order counts: the same objects or
 * files taken in another order give another hash.
 */
#include "bot/replay/state_hash.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/ui/rect_transform.h"

namespace bot {
namespace {

constexpr std::uint64_t kFnvOffset = 1469598103934665603ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

void MixBytes(std::uint64_t& hash, const std::string& bytes) {
  // Unsigned, as a negative char would be sign-extended and flip the upper bits too.
  for (unsigned char byte : bytes) hash = (hash ^ byte) * kFnvPrime;
}

}  // namespace

std::uint64_t StateHash(engine::Engine& engine) {
  std::uint64_t hash = kFnvOffset;
  const auto mix = [&hash](float value) {
    // The bits are folded in as they are, with no tolerance: even 0.0 and -0.0 hash differently.
    hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * kFnvPrime;
  };
  engine.activeScene().VisitAll(false, [&hash, &mix](const engine::GameObject& object) {
    // An interface element's placement is the layout pass's output, redone whenever the
    // interface is drawn or pressed: that it is shown is the state, not where the pass put it.
    if (object.GetComponent<engine::RectTransform>()) {
      MixBytes(hash, object.name());
      return true;
    }
    const glm::vec3 position = object.transform().position();
    const glm::quat rotation = object.transform().rotation();
    for (float value :
         {position.x, position.y, position.z, rotation.w, rotation.x, rotation.y, rotation.z}) {
      mix(value);
    }
    return true;
  });
  return hash;
}

std::uint64_t ContentHash(const std::filesystem::path& folder) {
  std::error_code error;
  // A path to a plain file also gives 0, while an empty folder gives kFnvOffset.
  if (!std::filesystem::is_directory(folder, error)) return 0;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // The iterator promises no order, so without sorting the same content could hash differently
  // elsewhere.
  std::sort(files.begin(), files.end());
  std::uint64_t hash = kFnvOffset;
  for (const std::filesystem::path& file : files) {
    // Relative and with forward slashes, so moving the folder keeps the hash but renaming a file
    // in it does not.
    MixBytes(hash, std::filesystem::relative(file, folder).generic_string());
    std::ifstream in(file, std::ios::binary);
    MixBytes(hash, std::string(std::istreambuf_iterator<char>(in), {}));
  }
  return hash;
}

}  // namespace bot
