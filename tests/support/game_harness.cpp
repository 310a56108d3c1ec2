/*
 * Runs the whole game inside a test, one fixed frame at a time. Construction clears the process's
 * statics and builds a session on the chosen renderer and recording devices; Boot then loads the
 * content, the saved record and a scene, in that order. Pointer and key calls only queue an event
 * for the coming frame, so nothing happens until the next Step.
 */
#include "support/game_harness.h"

#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "save/save_mgr.h"
#include "support/process_state.h"

namespace test_support {

GameHarness::GameHarness(engine::Renderer* renderer)
    : clock_(std::make_shared<engine::SettableClock>(
          *engine::DateTime::FromCalendar({2026, 12, 23, 10, 0, 0}, engine::DateTimeKind::Local))),
      input_(std::make_shared<engine::ScriptedInput>()),
      renderer_(renderer ? *renderer : nullRenderer_),
      services_(MakeRecordingServices()) {
  ResetProcessState();
  // The reset above makes the system clock current again, so the settable clock has to be
  // installed after it.
  engine::Clock::SetCurrent(clock_);
  session_ = std::make_unique<game::GameSession>(game::SessionDevices{renderer_, audio_, haptics_});
}

GameHarness::~GameHarness() {
  // The session ends before the reset, so statics touched by its teardown are cleared too.
  session_.reset();
  ResetProcessState();
}

void GameHarness::WriteSaveFile(const std::string& json) {
  WriteRawFile(dataFolder() / game::SaveMgr::kFileName, json);
}

void GameHarness::Boot(const std::string& scene) {
  const engine::Result<> loaded =
      session_->Load({dataFolder(), RIPOSTE_CONTENT_DIR}, true, services_.services);
  if (!loaded.ok()) throw std::runtime_error(loaded.error());
  engine().input().SetSource(input_);
  game::SaveMgr::Load();
  engine().scenes().Load(scene);
}

void GameHarness::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine().Tick(kFrameSeconds);
}

void GameHarness::StepSeconds(double seconds) {
  // Rounds to the nearest frame: 0.01 s is 0.6 of a frame and steps once, 0.005 s is 0.3 and does
  // not step.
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
  // Without this frame the press and the release would be queued for the same frame number.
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
    // True means the tap was made, not that the button reacted: interactable is not checked.
    return true;
  }
  return false;
}

game::SaveData& GameHarness::save() {
  return *game::SaveMgr::SaveData;
}

std::string GameHarness::SavedFileText() const {
  // Reads the disk, not the record in memory; a missing file gives an empty string.
  return ReadRawFile(dataFolder_.path() / game::SaveMgr::kFileName);
}

}  // namespace test_support
