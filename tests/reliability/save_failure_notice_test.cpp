// A save that cannot be written is visible in play: a small notice at the foot of the screen
// while saving fails, gone once a save works again.
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/ui/text.h"
#include "save/save_mgr.h"
#include "support/game_harness.h"
#include "ui/save_failure_notice.h"

namespace game {
namespace {

TEST(SaveFailureNotice, ShowsWhileSavingFailsAndGoesWhenItWorksAgain) {
  test_support::GameHarness harness;
  harness.Boot();
  harness.Step(5);
  auto* shown = harness.engine().activeScene().FindObjectOfType<SaveFailureNotice>();
  ASSERT_NE(shown, nullptr);
  engine::GameObject* notice = shown->Line.get();
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(notice->activeInHierarchy());
  EXPECT_EQ(notice->GetComponent<engine::Text>()->text, "Progress could not be saved");

  // A folder where the next write's temporary file must go blocks every save.
  const std::filesystem::path blocker =
      harness.dataFolder() / (std::string(SaveMgr::kFileName) + ".tmp");
  std::filesystem::create_directories(blocker / "blocked");
  SaveMgr::Save();
  harness.Step();
  EXPECT_TRUE(notice->activeInHierarchy());

  std::filesystem::remove_all(blocker);
  SaveMgr::Save();
  harness.Step();
  EXPECT_FALSE(notice->activeInHierarchy());
}

}  // namespace
}  // namespace game
