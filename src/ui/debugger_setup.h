#pragma once

namespace game {

// The developer's tools behind the settings' password: the advert SDK's own test screen, shown
// once per run, and the record changes offered by the debug screen.
class DebuggerSetup {
 public:
  // The test screen has been shown during this run.
  static inline bool Init = false;

  static void Setup();

  // A new default record, saved, and the scene loaded again.
  static void ResetData();
  // Every weapon of the table owned, in table order, and saved.
  static void UnlockWeapons();
  // Every hat of the table owned (each once), and saved.
  static void UnlockHats();
  // Plays `chapter` next, from its first section, saved, and the scene loaded again.
  static void SwitchLevel(int chapter);
};

}  // namespace game
