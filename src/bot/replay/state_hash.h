#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {
class Engine;
}

namespace bot {

// FNV-1a over the exact bits of every live object's world placement in the active scene, in
// hierarchy order: two runs that agree on it agree on everything a player can see.
[[nodiscard]] std::uint64_t StateHash(engine::Engine& engine);

// FNV-1a over the relative names and bytes of every file under `folder`, in name order; 0 for a
// missing folder.
[[nodiscard]] std::uint64_t ContentHash(const std::filesystem::path& folder);

}  // namespace bot
