#pragma once

#include <vector>

#include "core/singleton.h"
#include "core/ui_panel.h"

namespace game {

// The interface root: initialises every panel beneath it when the scene is created, before
// any component's first frame, so that panels subscribe to the level's events in time.
class UIController : public Singleton<UIController> {
 public:
  void Awake() override;

  // Closes every panel, open or not, in hierarchy order.
  static void ReturnToGame();
  // Whether the pointer is over any element of an open panel that receives pointer hits.
  [[nodiscard]] static bool IsPointerOverUIObject();

 private:
  std::vector<IUIPanel*> _UIPanels;
};

}  // namespace game
