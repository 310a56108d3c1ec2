/*
 * Drives particle bursts and trails through engine ticks and reads the result from the frame the
 * render system collected, so no real drawing is needed. Component state, such as particle counts
 * and trail points, is checked beside the draw lists. A tick must come between a change and a look
 * at the frame, while Play, Clear and activation show in the component at once.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/render/null_render_fixture.h"
#include "platform/render/null_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_system.h"
#include "platform/render/trail_renderer.h"

namespace engine {
namespace {

using test_support::NullRenderFixture;

using EffectsTest = NullRenderFixture;

TEST_F(EffectsTest, BurstPlaysOnActivationAndAPooledOneSwitchesItselfOff) {
  GameObject& effect = CreateGameObject("YellowHit");
  // Inactive before the component is added, so the burst waits for the activation below instead of
  // starting here.
  effect.SetActive(false);
  ParticleSystem& burst = effect.AddComponent<ParticleSystem>(
      ParticleBurstSettings{.count = 12, .startLifetime = 0.5f, .deactivateWhenDone = true});
  EXPECT_FALSE(burst.isPlaying());

  effect.SetActive(true);  // handed out by the pool
  EXPECT_EQ(burst.particleCount(), 12);
  engine.Tick(kFrame);
  EXPECT_EQ(system.lastFrame().particles.size(), 12u);
  // Longer than the 0.5 s lifetime, so every particle has died and the object can switch itself
  // off.
  Run(0.6);
  EXPECT_FALSE(burst.isPlaying());
  EXPECT_FALSE(effect.activeSelf());  // ready to be handed out and replayed
}

TEST_F(EffectsTest, PlayingAParentPlaysItsChildrenWithTheirOwnColours) {
  GameObject& hit = CreateGameObject("HitEffect");
  ParticleSystem& debris =
      hit.AddComponent<ParticleSystem>(ParticleBurstSettings{.count = 8, .playOnAwake = false});
  GameObject& flash = CreateGameObject("Flash", &hit.transform());
  ParticleSystem& flashBurst =
      flash.AddComponent<ParticleSystem>(ParticleBurstSettings{.count = 3, .playOnAwake = false});
  // Neither burst has played yet, so the colours set here apply to all of their particles.
  debris.main.startColor = {1, 0, 0, 1};
  flashBurst.main.startColor = {1, 0, 0, 0.35f};

  debris.Play();
  EXPECT_EQ(debris.particleCount(), 8);
  EXPECT_EQ(flashBurst.particleCount(), 3);
  engine.Tick(kFrame);
  int faint = 0;
  for (const ParticleDraw& particle : system.lastFrame().particles) {
    // Both bursts share one draw list and are told apart by alpha: the three flash particles start
    // at 0.35, while the eight debris ones start at 1 and have barely faded after one frame.
    if (particle.color.a <= 0.35f) ++faint;
  }
  EXPECT_EQ(faint, 3);
  debris.Stop();
  EXPECT_FALSE(flashBurst.isPlaying());
}

TEST_F(EffectsTest, ParticlesFallUnderGravityAndFadeOut) {
  GameObject& effect = CreateGameObject("debris");
  // With almost no start speed and no drag, gravity alone decides the height: about 0.4 units of
  // fall in 0.3 s. The 1 s lifetime keeps the particles alive but partly faded.
  ParticleSystem& burst = effect.AddComponent<ParticleSystem>(ParticleBurstSettings{
      .count = 30, .startSpeed = 0.001f, .startLifetime = 1, .gravityModifier = 1, .drag = 0});
  burst.Play();
  Run(0.3);
  for (const ParticleDraw& particle : system.lastFrame().particles) {
    EXPECT_LT(particle.position.y, -0.2f);
    EXPECT_LT(particle.color.a, 1);
  }
}

TEST_F(EffectsTest, TrailFollowsItsTransformForgetsOldPointsAndClears) {
  GameObject& tip = CreateGameObject("Tip");
  TrailRenderer& trail = tip.AddComponent<TrailRenderer>();
  trail.time = 0.25f;
  trail.startColor = {1, 0, 0, 0.25f};
  for (int i = 0; i < 10; ++i) {
    tip.transform().SetPosition({i * 0.1f, 0, 0});
    engine.Tick(kFrame);
  }
  const RenderFrame& frame = system.lastFrame();
  ASSERT_EQ(frame.trails.size(), 1u);
  const TrailDraw& ribbon = frame.trails[0];
  EXPECT_GE(ribbon.pointCount, 10);
  // All trails share one point array, and each names its own range in it. Points run from oldest
  // to newest, so the head is the last of the range.
  const TrailPoint& head = frame.trailPoints[ribbon.firstPoint + ribbon.pointCount - 1];
  EXPECT_NEAR(head.position.x, 0.9f, 1e-5);
  EXPECT_EQ(head.color, trail.startColor);
  EXPECT_FLOAT_EQ(head.width, trail.startWidth);

  Run(0.3);  // standing still: the old path ages out
  // One point may remain, because the head stays with the transform even when it stands still.
  EXPECT_LE(trail.positionCount(), 1);

  tip.transform().SetPosition({5, 0, 0});
  engine.Tick(kFrame);
  trail.Clear();
  EXPECT_EQ(trail.positionCount(), 0);
  tip.SetActive(false);  // no emission while inactive
  tip.transform().SetPosition({6, 0, 0});
  engine.Tick(kFrame);
  EXPECT_EQ(trail.positionCount(), 0);
  EXPECT_TRUE(system.lastFrame().trails.empty());
}

// Cloning copies the settings, such as the width, but not the recorded points; otherwise the copy
// would draw a streak along a path it never took.
TEST_F(EffectsTest, ClonedTrailStartsWithoutTheTemplatesPath) {
  GameObject& tip = CreateGameObject("Tip");
  TrailRenderer& trail = tip.AddComponent<TrailRenderer>();
  trail.startWidth = 0.2f;
  engine.Tick(kFrame);
  ASSERT_EQ(trail.positionCount(), 1);
  GameObject& copy = Instantiate(tip);
  TrailRenderer* copied = copy.GetComponent<TrailRenderer>();
  EXPECT_EQ(copied->positionCount(), 0);
  EXPECT_FLOAT_EQ(copied->startWidth, 0.2f);
}

}  // namespace
}  // namespace engine
