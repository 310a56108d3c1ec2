/*
 * Builds a two-part hit effect by hand and checks that one Play call colours and starts both
 * particle systems.
 */
#include "combat/hit_effect.h"

#include "combat/combat_fixture.h"
#include "platform/render/particle_system.h"

namespace game {
namespace {

class HitEffectTest : public test_support::CombatScene {};

TEST_F(HitEffectTest, PlayTintsTheDebrisSolidAndTheFlashFaintThenBursts) {
  Load();
  engine::GameObject& root = engine::CreateGameObject("HitEffect");
  auto& debris = root.AddComponent<engine::ParticleSystem>();
  // Neither system may start by itself, or the isPlaying checks would pass without Play.
  debris.main.playOnAwake = false;
  engine::GameObject& flashObject = engine::CreateGameObject("Flash", &root.transform());
  auto& flash = flashObject.AddComponent<engine::ParticleSystem>();
  flash.main.playOnAwake = false;
  auto& effect = root.AddComponent<HitEffect>();
  effect.DebriParticles = &debris;
  effect.FlashParticles = &flash;

  // The alpha of 0.1 passed in must not survive: the debris gets 1 and the flash kFlashAlpha.
  effect.Play(Color(0.2f, 0.4f, 0.6f, 0.1f), Side::Enemy);
  EXPECT_EQ(debris.main.startColor, glm::vec4(0.2f, 0.4f, 0.6f, 1));
  EXPECT_EQ(flash.main.startColor, glm::vec4(0.2f, 0.4f, 0.6f, HitEffect::kFlashAlpha));
  EXPECT_TRUE(debris.isPlaying());
  EXPECT_TRUE(flash.isPlaying());  // as the debris system's child
}

}  // namespace
}  // namespace game
