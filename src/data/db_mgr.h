#pragma once

#include "core/singleton.h"
#include "data/content/game_content.h"
#include "data/templates/template_library.h"

namespace game {

// The scene's way to the authored data: the tables as loaded at start-up and the templates
// built from them. Both are owned by the running session and outlive every scene.
class DbMgr : public Singleton<DbMgr> {
 public:
  const GameContent* Content = nullptr;
  const TemplateLibrary* Templates = nullptr;

  [[nodiscard]] const DataTables& Tables() const { return Content->Tables; }
};

}  // namespace game
