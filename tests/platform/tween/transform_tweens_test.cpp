/*
 * Runs tweens of transforms, floats and ints through a shared table check, then tests rotation
 * wrap-around, paths and pausing on their own. A table row holds a start number, an end number and
 * a lambda that starts a 0.5 s tween and returns a reader. ExpectEasedAndEnded in the fixture
 * ticks the engine and calls that reader at half time, at the end and once more after it.
 */
#include "platform/tween/transform_tweens.h"

#include "platform/tween/catmull_rom_path.h"
#include "platform/tween/value_tweens.h"
#include "tween_fixture.h"

namespace engine {
namespace {

using test_support::TweenFixture;
using test_support::TweenKindCase;
using test_support::TweenKindName;
using test_support::TweenKinds;

// The readers below capture this reference, so the object has to stay alive until its case has
// finished reading.
Transform& NewTransform() {
  return CreateGameObject("target").transform();
}

// Only x is read. It runs from 1 to 5, so half time gives 3 with Linear and 1 + 4 * 0.75 = 4 with
// the default OutQuad.
const TweenKindCase kMove{"Move", 1, 5, [](Ease ease) {
                            Transform& t = NewTransform();
                            t.SetPosition({1, 2, 3});
                            TweenMove(t, {5, 6, 7}, 0.5f).SetEase(ease);
                            return [&t] { return t.position().x; };
                          }};
const TweenKindCase kMoveY{"MoveY", 0, 0.89f, [](Ease ease) {
                             Transform& t = NewTransform();
                             TweenMoveY(t, 0.89f, 0.5f).SetEase(ease);
                             return [&t] { return t.position().y; };
                           }};
// The parent stands at y = 100, so mixing up world and local space would show: the local value has
// to run from 2 to 52 whatever the parent's position.
const TweenKindCase kLocalMoveY{"LocalMoveY", 2, 52, [](Ease ease) {
                                  Transform& parent = NewTransform();
                                  parent.SetPosition({0, 100, 0});
                                  Transform& t = CreateGameObject("child", &parent).transform();
                                  t.SetLocalPosition({0, 2, 0});
                                  TweenLocalMoveY(t, 52, 0.5f).SetEase(ease);
                                  return [&t] { return t.localPosition().y; };
                                }};
// The object's own position is the first point of the path, so x runs from 0 through 2 to 4. With
// even spacing on a straight line, x grows in step with distance and shows the ease directly.
const TweenKindCase kLocalPath{"LocalPath", 0, 4, [](Ease ease) {
                                 Transform& t = NewTransform();
                                 TweenLocalPath(t, {{2, 0, 0}, {4, 0, 0}}, 0.5f).SetEase(ease);
                                 return [&t] { return t.localPosition().x; };
                               }};
const TweenKindCase kRotate{"Rotate", 0, 90, [](Ease ease) {
                              Transform& t = NewTransform();
                              TweenRotate(t, {0, 90, 0}, 0.5f).SetEase(ease);
                              return [&t] { return t.eulerAngles().y; };
                            }};
// The end is exactly 0, where an angle that slipped slightly below zero would read back as nearly
// 360 and fail the check.
const TweenKindCase kLocalRotate{"LocalRotate", 10, 0, [](Ease ease) {
                                   Transform& t = NewTransform();
                                   t.SetLocalEulerAngles({0, 0, 10});
                                   TweenLocalRotate(t, {0, 0, 0}, 0.5f).SetEase(ease);
                                   return [&t] { return t.localEulerAngles().z; };
                                 }};
const TweenKindCase kScale{"Scale", 1, 1.25f, [](Ease ease) {
                             Transform& t = NewTransform();
                             TweenScale(t, 1.25f, 0.5f).SetEase(ease);
                             return [&t] { return t.localScale().z; };
                           }};
// Setter and reader share ownership of the number, because the locals of this lambda are gone
// before the first tick writes to it.
const TweenKindCase kFloat{
    "Float", 3, 1.75f, [](Ease ease) {
      auto value = std::make_shared<float>(3.0f);
      TweenFloat(3, 1.75f, 0.5f, [value](float v) { *value = v; }).SetEase(ease);
      return [value] { return *value; };
    }};
// The half-time values, 1500 with Linear and 2250 with OutQuad, are whole numbers, so the integer
// has to match them exactly to stay within the 1e-3 tolerance.
const TweenKindCase kInt{"Int", 0, 3000, [](Ease ease) {
                           auto value = std::make_shared<int>(0);
                           TweenInt(0, 3000, 0.5f, [value](int v) { *value = v; }).SetEase(ease);
                           return [value] { return static_cast<float>(*value); };
                         }};

TEST_P(TweenKinds, ReachEndValueAtDurationAlongTheirEase) {
  ExpectEasedAndEnded();
}

// Nine kinds with two eases make 18 tests. TweenKindName joins both parts, as in MoveDefault and
// MoveLinear, which gives each test the unique name that gtest requires.
INSTANTIATE_TEST_SUITE_P(TransformAndValue, TweenKinds,
                         testing::Combine(testing::Values(kMove, kMoveY, kLocalMoveY, kLocalPath,
                                                          kRotate, kLocalRotate, kScale, kFloat,
                                                          kInt),
                                          testing::Values(kDefaultEase, Ease::Linear)),
                         TweenKindName);

using TransformTweens = TweenFixture;

TEST_F(TransformTweens, HalfTurnsReadBackExactly) {
  Transform& fighter = NewTransform();
  TweenRotate(fighter, {0, 90, 0}, 0.1f);
  Seconds(0.1);
  EXPECT_EQ(fighter.eulerAngles(), glm::vec3(0, 90, 0));
  // -180 and 180 are the same orientation, and the angle reads back as the positive one.
  TweenRotate(fighter, {0, -180, 0}, 0.1f);
  Seconds(0.1);
  EXPECT_EQ(fighter.eulerAngles().y, 180.0f);
}

TEST_F(TransformTweens, RockingBadgeTurnsTheShortWayThroughZero) {
  Transform& badge = NewTransform();
  badge.SetLocalEulerAngles({0, 0, 10});
  TweenLocalRotate(badge, {0, 0, -10}, 0.5f).SetEase(Ease::Linear).SetLoopsYoyo();
  Seconds(0.25);
  const float z = badge.localEulerAngles().z;
  // Half time between 10 and -10 is 0, and rounding may leave the angle just below it, which reads
  // as nearly 360, so both sides pass. Turning the long way round would give 180 here.
  EXPECT_TRUE(z < 0.01f || z > 359.99f) << z;
  Seconds(0.25);
  EXPECT_NEAR(badge.localEulerAngles().z, 350.0f, 1e-3f);
}

TEST_F(TransformTweens, PathPassesThroughEveryPointAtConstantSpeed) {
  const std::vector<glm::vec3> points{{0.4f, 1.0f, -0.2f}, {1.1f, 0.6f, 0.3f}, {0.8f, -0.2f, 0.5f}};
  Transform& hand = NewTransform();
  hand.SetLocalPosition({0, 0.5f, 0});
  const float duration = 0.9f;
  TweenLocalPath(hand, points, duration).SetEase(Ease::Linear);

  std::vector<glm::vec3> through{hand.localPosition()};
  through.insert(through.end(), points.begin(), points.end());
  // The tween starts its path at the hand's own position, so the same list is built here. This
  // reference path then tells when each point is due.
  const CatmullRomPath path(through, 5);
  double now = 0;
  for (int i = 1; i < static_cast<int>(through.size()); ++i) {
    // Frames that end exactly when the constant-speed walk reaches point i.
    const double reached = duration * path.DistanceToPoint(i) / path.length();
    // Tick takes the length of a step and not a point in time, hence the difference. The last
    // point lies at the full length, so the steps add up to the duration.
    engine.Tick(reached - now);
    now = reached;
    EXPECT_LE(glm::distance(hand.localPosition(), through[i]), 1e-3f) << "point " << i;
  }

  // Equal times, equal distances.
  TweenLocalPath(hand, points, duration).SetEase(Ease::Linear);
  // The first tween left the hand on the last point, so the second path starts there and is a
  // different curve from `path`. Only the lengths of its steps are compared.
  std::vector<float> steps;
  glm::vec3 previous = hand.localPosition();
  for (int frame = 0; frame < 180; ++frame) {
    engine.Tick(duration / 180);
    steps.push_back(glm::distance(previous, hand.localPosition()));
    previous = hand.localPosition();
  }
  const auto [shortest, longest] = std::minmax_element(steps.begin(), steps.end());
  EXPECT_LT(*longest - *shortest, *longest * 0.02f);
}

TEST_F(TransformTweens, PathCanBePausedAndResumed) {
  Transform& hand = NewTransform();
  TweenHandle pass = TweenLocalPath(hand, {{1, 0, 0}, {2, 0, 0}}, 1.0f).SetEase(Ease::Linear);
  Seconds(0.5);
  pass.Pause();
  const glm::vec3 held = hand.localPosition();
  // This is longer than the half second the tween has left, so it would have finished if pausing
  // did not stop its time.
  Seconds(1);
  EXPECT_EQ(hand.localPosition(), held);
  pass.Play();
  Seconds(0.5);
  EXPECT_EQ(hand.localPosition(), glm::vec3(2, 0, 0));
  EXPECT_FALSE(pass.IsActive());
}

}  // namespace
}  // namespace engine
