#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/content/content_result.h"
#include "data/content/game_content.h"

namespace game {

// Reads one content file's whole text by its name ("chapters.json"); a file that cannot be
// read is a fault naming it.
using ContentSource = std::function<ContentResult<std::string>(std::string_view name)>;

// Reads every content file, checks each one and the references between them, and returns the
// loaded content or the first fault found.
ContentResult<GameContent> LoadContent(const ContentSource& source);

}  // namespace game
