/*
 * Follows the game from launch to the menu and through scene loads, using the full harness. The
 * loads requested through SceneLoader finish only as frames pass, so most tests step the engine
 * before they look at the result.
 */
#include <gtest/gtest.h>

#include "flow/game_init.h"
#include "flow/game_state_mgr.h"
#include "flow/scene_loader.h"
#include "platform/engine/trace.h"
#include "save/save_mgr.h"
#include "support/game_harness.h"

namespace game {
namespace {

TEST(StartUpTest, AFirstLaunchCountsItselfAndWritesTheRecordAtOnce) {
  test_support::GameHarness harness;
  harness.Boot("Splash");
  harness.Step();
  EXPECT_EQ(harness.save().LaunchCount, 1);
  EXPECT_EQ(harness.save().TotalLevel, 1);
  EXPECT_NE(harness.SavedFileText().find("\"LaunchCount\":1"), std::string::npos);
}

TEST(StartUpTest, TheSplashLoadsTheGameSceneWhichEntersTheMenu) {
  test_support::GameHarness harness;
  harness.Boot("Splash");
  ASSERT_TRUE(harness.StepUntil(
      [&] { return harness.engine().scenes().activeName() == "GameScene"; }, 2.0));
  harness.Step(3);
  // States are compared by address, as each is one shared static object.
  EXPECT_EQ(GameStateMgr::Instance().CurrentState, &GameStateMgr::MenuState);
  // GameInit survived the load, and only one exists.
  EXPECT_EQ(harness.engine().persistentScene().FindObjectsOfType<GameInit>().size(), 1u);
}

TEST(StartUpTest, RestartPressedTwiceLoadsOnceAndOneSceneLoaderSurvives) {
  // Capturing begins before the boot, so the boot's own scene load is part of the count below.
  engine::Trace::Capture trace;
  test_support::GameHarness harness;
  harness.Boot();
  harness.Step();
  SceneLoader::Instance().ReloadLevel();
  // Asked for again with no frame in between, while the first load is still pending; it must not
  // add a second one.
  SceneLoader::Instance().ReloadLevel();
  harness.StepSeconds(0.5);
  const auto events = trace.events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "SceneLoaded"), 2);  // boot, then one reload
  EXPECT_FALSE(SceneLoader::Instance().DidStartLevelLoad);

  // A loader built into the scene as well leaves exactly one alive after another load.
  harness.engine().activeScene().CreateObject("extra").AddComponent<SceneLoader>();
  SceneLoader::Instance().ReloadLevel();
  harness.StepSeconds(0.5);
  int alive = 0;
  // Both scenes are searched, since a surviving loader may live in either the active or the
  // persistent one.
  for (auto* scene : {&harness.engine().activeScene(), &harness.engine().persistentScene()}) {
    alive += static_cast<int>(scene->FindObjectsOfType<SceneLoader>().size());
  }
  EXPECT_EQ(alive, 1);
}

TEST(StartUpTest, LoadLevelRestoresTheTimeScaleThatSettingsPaused) {
  test_support::GameHarness harness;
  harness.Boot();
  harness.Step();
  harness.engine().time().SetTimeScale(0.0f);
  SceneLoader::Instance().LoadLevel("GameScene");
  // Checked without a step, so LoadLevel itself must restore the scale and not the load that
  // follows.
  EXPECT_EQ(harness.engine().time().timeScale(), 1.0f);
}

TEST(StartUpTest, TheKKeySkipsToTheNextChapter) {
  test_support::GameHarness harness;
  harness.Boot();
  harness.Step();
  harness.Key("k");
  harness.StepSeconds(0.5);
  EXPECT_EQ(harness.save().CurrentLevel, 1);
  EXPECT_EQ(harness.engine().scenes().activeName(), "GameScene");
}

}  // namespace
}  // namespace game
