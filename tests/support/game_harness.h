#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "flow/game_session.h"
#include "platform/engine/clock.h"
#include "platform/input/scripted_input.h"
#include "platform/render/null_renderer.h"
#include "save/save_data.h"
#include "support/fakes/recording_audio_device.h"
#include "support/fakes/recording_haptics.h"
#include "support/fakes/recording_services.h"
#include "support/temp_folder.h"

namespace test_support {

// The whole game, headless, as a test drives it: a fresh temporary data folder, the shipped
// content, a seeded random source, a settable clock, scripted input and recording fakes for
// sound, haptics and every SDK. Frames are 1/60 s.
class GameHarness {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  static constexpr float kScreenWidth = 540;
  static constexpr float kScreenHeight = 960;

  // Draws nothing unless given a renderer (a GL one, for pictures).
  explicit GameHarness(engine::Renderer* renderer = nullptr);
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // Writes `json` as the saved record before the game starts (call before Boot).
  void WriteSaveFile(const std::string& json);
  // Loads the content and starts in `scene` ("Splash" or "GameScene"); the game scene is
  // loaded the way a launch would, the saved record read first.
  void Boot(const std::string& scene = "GameScene");

  void Step(int frames = 1);
  void StepSeconds(double seconds);
  // Steps until `done` holds, at most `limitSeconds` of game time; whether it came true.
  template <class Predicate>
  bool StepUntil(Predicate done, double limitSeconds = 30.0) {
    const int limit = static_cast<int>(limitSeconds / kFrameSeconds);
    for (int i = 0; i < limit && !done(); ++i) Step();
    return done();
  }

  // Pointer and keys, in window pixels (origin bottom-left), happening in the next frame.
  void Press(glm::vec2 position);
  void Move(glm::vec2 position);
  void Release();
  void Tap(glm::vec2 position);
  void Key(const std::string& name);
  // Presses and releases over the centre of the first active button whose object is named
  // `name`; false when there is none.
  bool ClickButton(const std::string& name);

  [[nodiscard]] engine::Engine& engine() { return session_->engine(); }
  [[nodiscard]] game::GameSession& session() { return *session_; }
  [[nodiscard]] game::SaveData& save();
  [[nodiscard]] std::string SavedFileText() const;
  [[nodiscard]] const std::filesystem::path& dataFolder() const { return dataFolder_.path(); }
  [[nodiscard]] engine::SettableClock& clock() { return *clock_; }
  [[nodiscard]] RecordingServices& services() { return services_; }
  [[nodiscard]] RecordingAudioDevice& audio() { return audio_; }
  [[nodiscard]] RecordingHaptics& haptics() { return haptics_; }

 private:
  std::int64_t NextFrame();

  TempFolder dataFolder_;
  std::shared_ptr<engine::SettableClock> clock_;
  std::shared_ptr<engine::ScriptedInput> input_;
  engine::NullRenderer nullRenderer_;
  engine::Renderer& renderer_;
  RecordingAudioDevice audio_;
  RecordingHaptics haptics_;
  RecordingServices services_;
  std::unique_ptr<game::GameSession> session_;
};

}  // namespace test_support
