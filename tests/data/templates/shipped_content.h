#pragma once

#include "data/content/content_loader.h"

namespace game::test {

// The content the game ships, loaded once for the template tests.
inline const GameContent& Shipped() {
  static const GameContent content =
      LoadContent(FolderSource(engine::ContentFolder(RIPOSTE_CONTENT_DIR))).value();
  return content;
}

}  // namespace game::test
