#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {
class Engine;
}

namespace bot {

// FNV-1a over the exact bits of every live world object's placement in the active scene, and
// the names of the interface elements shown, in hierarchy order: two runs that agree on it
// agree on everything a player can see. Where the layout pass last put an element is left
// out, so the hash does not depend on how often the interface was laid out or drawn.
[[nodiscard]] std::uint64_t StateHash(engine::Engine& engine);

// FNV-1a over the relative names and bytes of every file under `folder`, in name order; 0 for a
// missing folder.
[[nodiscard]] std::uint64_t ContentHash(const std::filesystem::path& folder);

}  // namespace bot
