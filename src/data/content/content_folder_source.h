#pragma once

#include <string>

#include "data/content/content_loader.h"

namespace game {

// Content files read from a folder on disk.
ContentSource ContentFolderSource(std::string folder);

}  // namespace game
