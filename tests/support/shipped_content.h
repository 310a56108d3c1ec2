#pragma once

#include "data/content/content_loader.h"

namespace test_support {

// The content the game ships, loaded once per test program.
inline const game::GameContent& ShippedContent() {
  static const game::GameContent content =
      game::LoadContent(game::FolderSource(engine::ContentFolder(RIPOSTE_CONTENT_DIR))).value();
  return content;
}

}  // namespace test_support
