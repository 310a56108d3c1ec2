#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/content/game_content.h"
#include "platform/storage/content_folder.h"
#include "platform/storage/result.h"

// Loading the authored content. A fault is one line, "<file>: <json path>: <fault>", carried
// as the result's failure; start-up prints it and exits with kContentFaultExitStatus. Nothing
// is thrown.
namespace game {

inline constexpr int kContentFaultExitStatus = 3;

// Reads one content file's whole text by its name ("chapters.json"); its failure is already a
// fault line naming the file.
using ContentSource = std::function<engine::Result<std::string>(std::string_view name)>;

// The files of a content folder.
ContentSource FolderSource(const engine::ContentFolder& folder);

// Reads every content file, checks each one and the references between them, and returns the
// loaded content or the first fault found.
engine::Result<GameContent> LoadContent(const ContentSource& source);

}  // namespace game
