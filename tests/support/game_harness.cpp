#include "support/game_harness.h"

#include <fstream>
#include <random>
#include <sstream>

#include "data/sdk_settings.h"
#include "platform/engine/random.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "save/save_mgr.h"

namespace game::testing {
namespace {

std::filesystem::path MakeTemporaryFolder() {
  std::random_device entropy;
  const auto base = std::filesystem::temp_directory_path();
  for (;;) {
    auto folder = base / ("riposte-test-" + std::to_string(entropy()));
    if (std::filesystem::create_directory(folder)) return folder;
  }
}

}  // namespace

GameHarness::GameHarness(engine::Renderer* renderer)
    : dataFolder_(MakeTemporaryFolder()),
      clock_(std::make_shared<engine::SettableClock>(
          *engine::DateTime::FromCalendar({2026, 12, 23, 10, 0, 0}, engine::DateTimeKind::Local))),
      input_(std::make_shared<engine::ScriptedInput>()),
      renderer_(renderer ? *renderer : nullRenderer_),
      services_(engine::MakeRecordingServices()) {
  engine::Clock::SetCurrent(clock_);
  engine::Random::Shared().Seed(1);
  SaveMgr::SaveData.reset();
  session_ = std::make_unique<GameSession>(SessionDevices{renderer_, audio_, haptics_});
}

GameHarness::~GameHarness() {
  session_.reset();
  SaveMgr::SaveData.reset();
  SDKSettings::Settings.reset();
  engine::Clock::SetCurrent(nullptr);
  std::error_code ignored;
  std::filesystem::remove_all(dataFolder_, ignored);
}

void GameHarness::WriteSaveFile(const std::string& json) {
  std::ofstream(dataFolder_ / std::string(SaveMgr::kFileName)) << json;
}

void GameHarness::Boot(const std::string& scene) {
  const engine::Result<> loaded =
      session_->Load({dataFolder_, RIPOSTE_CONTENT_DIR}, true, services_.services);
  if (!loaded.ok()) throw std::runtime_error(loaded.error());
  engine().input().SetSource(input_);
  SaveMgr::Load();
  engine().scenes().Load(scene);
}

void GameHarness::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine().Tick(kFrameSeconds);
}

void GameHarness::StepSeconds(double seconds) {
  Step(static_cast<int>(seconds / kFrameSeconds + 0.5));
}

std::int64_t GameHarness::NextFrame() {
  return engine().time().frameCount() + 1;
}

void GameHarness::Press(glm::vec2 position) {
  input_->Press(NextFrame(), position);
}
void GameHarness::Move(glm::vec2 position) {
  input_->Move(NextFrame(), position);
}
void GameHarness::Release() {
  input_->Release(NextFrame());
}
void GameHarness::Key(const std::string& name) {
  input_->Key(NextFrame(), name);
}

void GameHarness::Tap(glm::vec2 position) {
  Press(position);
  Step();
  Release();
  Step();
}

bool GameHarness::ClickButton(const std::string& name) {
  for (engine::Button* button : engine().activeScene().FindObjectsOfType<engine::Button>()) {
    if (button->gameObject().name() != name) continue;
    auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
    if (!rect) continue;
    const engine::UiRect bounds = rect->ScreenBounds();
    Tap({bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f});
    return true;
  }
  return false;
}

SaveData& GameHarness::save() {
  return *SaveMgr::SaveData;
}

std::string GameHarness::SavedFileText() const {
  std::ifstream file(dataFolder_ / std::string(SaveMgr::kFileName));
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace game::testing
