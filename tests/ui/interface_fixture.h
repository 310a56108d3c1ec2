#pragma once

#include <cmath>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "data/content/game_content.h"
#include "data/db_mgr.h"
#include "flow/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "save/save_mgr.h"
#include "support/fakes/test_input.h"
#include "support/temp_folder.h"
#include "ui/interface_builder.h"

namespace test_support {

// A chapter of `sections` fights, with power-up rooms at the given indices.
inline game::LevelData Chapter(int sections, std::initializer_list<int> powerUpRooms = {}) {
  game::LevelData chapter;
  chapter.Sections.resize(sections, game::Section{game::StageType::Dungeon_Cell, {}});
  for (int room : powerUpRooms) chapter.Sections[room].Stage = game::StageType::PowerUp;
  return chapter;
}

// The game scene's interface on a 540x960 window (half the reference layout), over a scene
// holding a GameManager whose fields the tests set, a DbMgr with a chapter of 6 and one of 9
// sections and upgrade prices of 10, 20, 40, and a new saved record.
class InterfaceFixture : public ::testing::Test {
 protected:
  static constexpr glm::vec2 kScreen{540, 960};

  InterfaceFixture()
      : ui(engine.AddSystem<engine::UiSystem>()), pointer(std::make_shared<TestInput>()) {
    engine.AddSystem<engine::TweenSystem>();
    ui.SetScreenSize(kScreen);
    engine.input().SetSource(pointer);
    content.Tables.LevelDb.Data = {Chapter(6, {2}), Chapter(9)};
    content.Tables.UpgradeCostDb.Data = {10, 20, 40};
    // The screens' timers keep their due times in the preference store.
    game::SaveMgr::Bind(storage, preferences, game::SaveBounds{});
    game::SaveMgr::SaveData = game::SaveData{};
    Build();
  }

  // Builds the scene as a scene load would: one batch, so that every create hook runs after
  // the whole scene exists.
  void Build() {
    engine.scenes().Register("GameScene", [this](engine::Scene& scene) {
      manager = &scene.CreateObject("GameManager").AddComponent<game::GameManager>();
      manager->SetEnabled(false);  // the tests set the flow's fields by hand
      scene.CreateObject("DbMgr").AddComponent<game::DbMgr>().Content = &content;
      root = &game::BuildInterface(scene).root;
    });
    engine.scenes().Load("GameScene");
  }

  void Frame() { engine.Tick(1.0 / 60.0); }
  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) Frame();
  }
  // Whole frames of 1/60 s, at least `seconds` of them.
  void Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds * 60 - 1e-6))); }

  // A window pixel of a reference-layout point measured from the screen's centre.
  static glm::vec2 Pixel(glm::vec2 reference) { return kScreen * 0.5f + reference * 0.5f; }
  // The centre of an element, in window pixels.
  static glm::vec2 CentreOf(const engine::Component& element) {
    const engine::UiRect bounds =
        element.gameObject().GetComponent<engine::RectTransform>()->ScreenBounds();
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
  }
  void PointAt(glm::vec2 pixel) {
    pointer->MoveTo(pixel);
    Frame();
  }

  TempFolder folder;
  engine::Storage storage{folder.path()};
  engine::PreferenceStore preferences{storage};
  engine::Engine engine;
  engine::UiSystem& ui;
  std::shared_ptr<TestInput> pointer;
  game::GameContent content;
  game::GameManager* manager = nullptr;
  engine::GameObject* root = nullptr;
};

}  // namespace test_support
