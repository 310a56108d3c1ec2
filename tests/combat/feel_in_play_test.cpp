// The player's shake, haptics and motion choices, felt in a real fight.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "combat/effect_mgr.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/hit_effect.h"
#include "combat/player_controller.h"
#include "combat/swing_script.h"
#include "data/templates/template_components.h"
#include "flow/camera_controller.h"
#include "flow/game_manager.h"
#include "platform/camera/virtual_camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "save/save_mgr.h"
#include "support/game_harness.h"

namespace game {
namespace {

using test_support::GameHarness;

// A returning player in play against the first enemy, with `feel` chosen.
EnemyController& EnterPlayFeeling(GameHarness& harness, const FeelSettings& feel) {
  test_support::EnterPlay(harness);
  // The choice is set only once play has begun, so the way into the fight runs under the save's
  // own feel and the hits that follow run under `feel`.
  SaveMgr::SetFeel(feel);
  auto* enemy = harness.engine().activeScene().FindObjectOfType<EnemyController>();
  // Throws because a fatal gtest assertion needs a function returning void, and this one must
  // return a reference; gtest reports the exception as a failure of the test.
  if (!enemy) throw std::runtime_error("no enemy in play");
  return *enemy;
}

// Looked up afresh through the GameManager at each call, so it needs a harness in play and the
// result is not to be kept from one harness to the next.
engine::ImpulseShake& CameraShake() {
  return GameManager::Instance().CameraController->VirtualCamera->shake();
}

// Counts only full white, compared exactly: a renderer whose emission has faded to 0.9 is no
// longer flashing. So it must be asked right after the hit, before further frames run. Empty
// references are skipped.
bool AnyFlashing(const std::vector<engine::Ref<engine::MeshRenderer>>& skin) {
  return std::ranges::any_of(skin, [](const engine::Ref<engine::MeshRenderer>& renderer) {
    return renderer && renderer->material.emission() == glm::vec3(1);
  });
}

// How many hit effects in the scene have each of their two parts playing; one effect can count in
// both.
struct Bursts {
  int debris = 0;
  int flashes = 0;
};
Bursts PlayingHitBursts(GameHarness& harness) {
  Bursts bursts;
  for (HitEffect* effect : harness.engine().activeScene().FindObjectsOfType<HitEffect>()) {
    bursts.debris += effect->DebriParticles->isPlaying() ? 1 : 0;
    bursts.flashes += effect->FlashParticles->isPlaying() ? 1 : 0;
  }
  return bursts;
}

class ReducedMotionInPlay : public ::testing::TestWithParam<bool> {};

TEST_P(ReducedMotionInPlay, AStrikeShakesAndFlashesOnlyWithoutReducedMotion) {
  const bool reduced = GetParam();
  GameHarness harness;
  EnemyController& enemy = EnterPlayFeeling(harness, {.ReducedMotion = reduced});
  PlayerController& fighter = *GameManager::Instance().PlayerController;
  const int health = enemy.CurrentHealth;
  // Swinging ends once the enemy has lost health, so the checks below look at the moment of the
  // hit, while a flash would still be fully white.
  ASSERT_TRUE(test_support::SwingUntil(harness, [&] { return enemy.CurrentHealth < health; }));

  EXPECT_EQ(CameraShake().active(), !reduced);
  EXPECT_EQ(AnyFlashing(enemy.Renderer), !reduced);
  const Bursts bursts = PlayingHitBursts(harness);
  EXPECT_GE(bursts.debris, 1);  // the struck spot still shows
  EXPECT_EQ(bursts.flashes > 0, !reduced);

  // A second passes between the two blows, so that the shake looked for next comes from the one on
  // the fighter and is not left over from the strike.
  harness.StepSeconds(1);
  fighter.TakeDamage(5);
  EXPECT_EQ(CameraShake().active(), !reduced);
  // The fighter keeps no list like the enemy's `Renderer` used above, so the renderers are
  // gathered from its skin's object and children into the references AnyFlashing takes.
  std::vector<engine::Ref<engine::MeshRenderer>> fighterSkin;
  for (auto* renderer :
       fighter.PlayerSkin->gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
    fighterSkin.emplace_back(renderer);
  }
  EXPECT_EQ(AnyFlashing(fighterSkin), !reduced);
}

INSTANTIATE_TEST_SUITE_P(Motion, ReducedMotionInPlay, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Reduced" : "Full"; });

// The largest displacement of the camera over the shake of one hit on the enemy.
float PeakShakeOfAHit(FeelLevel shake) {
  // Each call plays a game of its own, so no level's shake carries over into the next measurement.
  GameHarness harness;
  EnemyController& enemy = EnterPlayFeeling(harness, {.ScreenShake = shake});
  harness.StepSeconds(1);
  // The damage is dealt directly instead of by a swing, so that every level is measured on the
  // same hit of 1.
  enemy.TakeDamage(1);
  float peak = 0;
  for (int frame = 0; frame < 30; ++frame) {
    harness.Step();
    // The length ignores direction: an offset of 0.03 across and 0.04 up counts as 0.05.
    peak = std::max(peak, glm::length(CameraShake().Offset()));
  }
  return peak;
}

TEST(ScreenShakeInPlay, LowShakesHalfAsFarAsFullAndOffNotAtAll) {
  const float full = PeakShakeOfAHit(FeelLevel::Full);
  // Without this guard a shake that never happened would pass, since half of 0 is also 0.
  ASSERT_GT(full, 0);
  // The tolerance scales with the peak: if Full reaches 0.2, Low must lie between 0.09998 and
  // 0.10002.
  EXPECT_NEAR(PeakShakeOfAHit(FeelLevel::Low), 0.5f * full, 1e-4f * full);
  EXPECT_EQ(PeakShakeOfAHit(FeelLevel::Off), 0);
}

struct HapticsCase {
  const char* name;
  FeelLevel level;
  // In the order the test makes its requests; empty when nothing may reach the device.
  std::vector<test_support::RecordingHaptics::Request>
      expected;  // heavy, medium, light, selection, plain
};

class HapticsInPlay : public ::testing::TestWithParam<HapticsCase> {};

TEST_P(HapticsInPlay, EachRequestPlaysAtTheChosenLevel) {
  using engine::HapticPreset;
  const HapticsCase& c = GetParam();
  GameHarness harness;
  EnemyController& enemy = EnterPlayFeeling(harness, {.Haptics = c.level});
  // Drops whatever was asked for on the way into play, so that the count and the positions below
  // match the five requests made here.
  harness.haptics().requests.clear();
  enemy.TakeDamage(1);  // a hit on the enemy asks for a heavy impact
  EffectMgr::HapticVibrate(VibrateType::Medium);
  EffectMgr::HapticVibrate(VibrateType::Light);
  EffectMgr::HapticVibrate(VibrateType::Selection);
  EffectMgr::Vibrate();
  const auto& got = harness.haptics().requests;
  // Fatal, because the loop indexes `expected` by the position in `got`.
  ASSERT_EQ(got.size(), c.expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].vibration, c.expected[i].vibration) << i;
    // A plain vibration has no meaningful preset, so the one written beside `true` in the table is
    // never compared.
    if (!got[i].vibration) {
      EXPECT_EQ(got[i].preset, c.expected[i].preset) << i;
    }
  }
}

using Preset = engine::HapticPreset;
// Low moves each request down a step: heavy becomes light, medium and light both become selection,
// and selection stays as it is. The plain vibration turns into a medium impact, so only Full
// yields a request with `vibration` set.
INSTANTIATE_TEST_SUITE_P(HapticsLevels, HapticsInPlay,
                         ::testing::Values(HapticsCase{"Off", FeelLevel::Off, {}},
                                           HapticsCase{"Low",
                                                       FeelLevel::Low,
                                                       {{false, Preset::kLightImpact},
                                                        {false, Preset::kSelection},
                                                        {false, Preset::kSelection},
                                                        {false, Preset::kSelection},
                                                        {false, Preset::kMediumImpact}}},
                                           HapticsCase{"Full",
                                                       FeelLevel::Full,
                                                       {{false, Preset::kHeavyImpact},
                                                        {false, Preset::kMediumImpact},
                                                        {false, Preset::kLightImpact},
                                                        {false, Preset::kSelection},
                                                        {true, Preset::kHeavyImpact}}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
