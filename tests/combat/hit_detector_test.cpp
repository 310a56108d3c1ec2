/*
 * Checks what a weapon tip does when it touches a body, another tip or a loose object: the damage,
 * combo, cooldown, knock-back and burst that follow. SetUp puts a fighter and one enemy in a
 * started section, and most tests then hand a made-up contact straight to a detector with Touch
 * and read the outcome at once. Frames and GameSeconds run the scene on to see colliders come
 * back. One test instead holds two tips together in the physics world. The colliders' enabled
 * flags are the state shared by hits, parries, transitions and death, so many checks are about who
 * may switch them back on.
 */
#include "combat/hit_detector.h"

#include "combat/combat_fixture.h"
#include "combat/enemies/enemy_standard.h"
#include "combat/enemies/enemy_templates.h"
#include "combat/enemies/follow_recorded_attack.h"
#include "combat/hit_effect.h"
#include "combat/time_warp.h"
#include "combat/unit_vector.h"
#include "platform/anim/ik_chain.h"
#include "platform/engine/trace.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/render/particle_system.h"

namespace game {
namespace {

// Fighter and enemies stand at this one depth and at the same height, so they differ in x alone
// and a push between them runs along x.
constexpr float kLane = EnemyController::kSpawnDepth;

class HitDetectorTest : public test_support::CombatScene {
 protected:
  void SetUp() override {
    // The templates have to be built before anything is spawned, because Spawn looks up the
    // swordsman among them.
    BuildEnemyTemplates(test_support::ShippedContent(), templates_, engine_.templates());
    Load([this](engine::Scene& scene) { fighter_ = &AddFighter(scene, {0, 0.9f, kLane}); });
    // Set before the enemy is spawned, so that its tip counts as a mid-section arrival and is
    // armed without waiting for OnSectionStart.
    Manager().LevelStarted = true;
    fighter_->SetupPlayer();
    enemy_ = &Spawn({4, 0.9f, kLane});
    Frames(1);
  }

  EnemyStandard& Spawn(glm::vec3 at) {
    auto& enemy =
        *engine::Instantiate(*templates_.FindEnemy("Swordsman")).GetComponent<EnemyStandard>();
    enemy.HandleSpawn(at, SpawnArea::Right);
    enemy.Rb->SetKinematic(true);  // placed by the tests alone
    return enemy;
  }

  // Dereferences the lookup unchecked, so it may only be given a tip whose object carries a
  // HitDetector.
  static HitDetector& DetectorOf(engine::Transform& tip) {
    return *tip.gameObject().GetComponent<HitDetector>();
  }
  HitDetector& FighterTip() { return DetectorOf(*fighter_->Tip); }
  // The enemy's HitDetector member is the tip's Transform, not the detector component, which is
  // why it goes through DetectorOf as the fighter's Tip does.
  HitDetector& EnemyTip(EnemyStandard& enemy) { return DetectorOf(*enemy.HitDetector); }

  // The contact the physics reports to `tip` when it touches `hit` at `point`.
  static void Touch(HitDetector& tip, engine::GameObject& hit, glm::vec3 point) {
    engine::Collision contact;
    contact.gameObject = &hit;
    contact.collider = hit.GetComponent<engine::Collider>();
    contact.thisCollider = tip.Collider.get();
    contact.rigidbody = hit.GetComponent<engine::Rigidbody>();
    contact.point = point;
    // The handler is called through the component base and runs here and now, so a test can read
    // the result on its next line without stepping the physics.
    static_cast<engine::Component&>(tip).OnCollisionEnter(contact);
  }

  PlayerController* fighter_ = nullptr;
  EnemyStandard* enemy_ = nullptr;
};

TEST_F(HitDetectorTest, EveryTipCarriesADetectorWithItsOwnersDamage) {
  EXPECT_FALSE(FighterTip().IsEnemy);
  EXPECT_EQ(FighterTip().Damage, fighter_->Damage);
  EXPECT_TRUE(EnemyTip(*enemy_).IsEnemy);
  EXPECT_EQ(EnemyTip(*enemy_).Damage, enemy_->Damage);
  fighter_->Damage = 37;
  // The detector has a Damage of its own; this call carries the fighter's changed value over to
  // it.
  fighter_->UpdateDamage();
  EXPECT_EQ(FighterTip().Damage, 37);
}

TEST_F(HitDetectorTest, ATipIsHarmlessUntilTheSectionStarts) {
  // Undoes what SetUp set, and must come before the spawn so that the enemy arrives in a section
  // that has not begun.
  Manager().LevelStarted = false;
  EnemyStandard& early = Spawn({6, 0.9f, kLane});
  // 40 frames are about 0.67 s, more than the half second after which a silenced weapon is
  // switched back on during play, so waiting alone must not arm this tip.
  Frames(40);
  EXPECT_FALSE(EnemyTip(early).Collider->enabled());
  Manager().LevelStarted = true;
  Manager().OnSectionStart.Raise();
  EXPECT_TRUE(EnemyTip(early).Collider->enabled());
  // Mid-section arrivals are armed at once.
  EnemyStandard& late = Spawn({6, 0.9f, kLane});
  Frames(1);
  EXPECT_TRUE(EnemyTip(late).Collider->enabled());
}

// Who strikes whom, and what each side loses.
struct StrikeCase {
  const char* name;
  bool byEnemy;     // the striking tip is the enemy's
  bool onEnemy;     // the struck body is an enemy's (else the fighter's)
  bool otherEnemy;  // the struck enemy is a second one
  int enemyLoss;    // health the first enemy loses
  // Health the second enemy loses: 0 in each case here, as enemies do not hurt one another.
  int otherLoss;
  int playerLoss;
  // How far HitCombo climbs from the 0 it is reset to before the blow.
  int comboRise;
};

class StrikeRulesTest : public HitDetectorTest, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(StrikeRulesTest, OnlyOpponentsAreHurtAndOnlyThePlayersHitsCount) {
  const StrikeCase& c = GetParam();
  EnemyStandard& other = Spawn({6, 0.9f, kLane});
  Frames(1);
  // The two tips get different damage, so a loss of 12 or 7 also tells whose weapon caused it.
  FighterTip().Damage = 12;
  EnemyTip(*enemy_).Damage = 7;
  Manager().HitCombo = 0;
  const int enemyHealth = enemy_->CurrentHealth;
  const int otherHealth = other.CurrentHealth;
  const int playerHealth = fighter_->CurrentHealth;
  // onEnemy is looked at first, so otherEnemy matters only when an enemy is the one struck.
  engine::GameObject& struck = !c.onEnemy     ? fighter_->gameObject()
                               : c.otherEnemy ? other.gameObject()
                                              : enemy_->gameObject();
  HitDetector& tip = c.byEnemy ? EnemyTip(*enemy_) : FighterTip();
  Touch(tip, struck, struck.transform().position());
  EXPECT_EQ(enemyHealth - enemy_->CurrentHealth, c.enemyLoss);
  EXPECT_EQ(otherHealth - other.CurrentHealth, c.otherLoss);
  EXPECT_EQ(playerHealth - fighter_->CurrentHealth, c.playerLoss);
  EXPECT_EQ(Manager().HitCombo, c.comboRise);
}

// In EnemyOnPlayer, for example, the enemy's tip with its 7 damage touches the fighter: the player
// loses 7, both enemies lose nothing and the combo stays at 0.
INSTANTIATE_TEST_SUITE_P(
    Strikes, StrikeRulesTest,
    ::testing::Values(StrikeCase{"PlayerOnEnemy", false, true, false, 12, 0, 0, 1},
                      StrikeCase{"PlayerOnOwnBody", false, false, false, 0, 0, 0, 0},
                      StrikeCase{"EnemyOnPlayer", true, false, false, 0, 0, 7, 0},
                      StrikeCase{"EnemyOnItself", true, true, false, 0, 0, 0, 0},
                      StrikeCase{"EnemyOnAnotherEnemy", true, true, true, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HitDetectorTest, AHitSilencesTheWeaponAndTheStruckBodyForTheCooldown) {
  const int health = enemy_->CurrentHealth;
  Touch(FighterTip(), enemy_->gameObject(), enemy_->transform().position());
  EXPECT_FALSE(FighterTip().Collider->enabled());
  EXPECT_FALSE(enemy_->Collider->enabled());
  GameSeconds(0.2);  // a second contact finds the weapon off
  // Touch reaches the handler even though the collider is off, so the detector itself has to turn
  // the contact down; the total loss stays at one blow's damage.
  Touch(FighterTip(), enemy_->gameObject(), enemy_->transform().position());
  EXPECT_EQ(health - enemy_->CurrentHealth, FighterTip().Damage);
  // 0.2 s and 13 frames make about 0.417 s, one frame beyond the cooldown.
  GameSeconds(13.0 / 60.0);  // past 0.4 s
  EXPECT_TRUE(FighterTip().Collider->enabled());
  EXPECT_TRUE(enemy_->Collider->enabled());
}

// The hit's own stop adds frames but next to no game time: the cooldown lasts its 0.4 s of
// game time all the same, neither cut short by the stop nor lengthened by more than a frame.
TEST_F(HitDetectorTest, AHitStopLeavesTheCooldownItsWholeLengthOfGameTime) {
  const double struckAt = engine_.time().timeSeconds();
  Touch(FighterTip(), enemy_->gameObject(), enemy_->transform().position());
  ASSERT_EQ(engine_.time().timeScale(), TimeWarp::kFreezeScale);
  int frames = 0;
  // The limit of 120 frames ends the loop even if the collider never comes back; the time check
  // below then fails.
  for (; !FighterTip().Collider->enabled() && frames < 120; ++frames) {
    Frames(1);
    // Weapon and struck body must come back in the same frame, so they are compared after every
    // step.
    EXPECT_EQ(enemy_->Collider->enabled(), FighterTip().Collider->enabled());
  }
  EXPECT_NEAR(engine_.time().timeSeconds() - struckAt, HitDetector::kCooldownSeconds, 1.0 / 60.0);
  // 0.4 s at 60 frames a second is 24 frames; at least two more must have passed while time was
  // all but stopped.
  EXPECT_GE(frames, 24 + 2) << "the stopped frames come on top of the cooldown's";
}

// A killing blow switches the body off for good: its cooldown must not make the corpse solid.
TEST_F(HitDetectorTest, AKillingBlowLeavesTheCorpseSwitchedOffAfterTheCooldown) {
  for (bool tipDisabledEarly : {false, true}) {
    EnemyStandard& victim = Spawn({5, 0.9f, kLane});
    Frames(1);
    // With 1 health left the blow is sure to kill, whatever the enemy started with.
    victim.CurrentHealth = 1;
    Touch(FighterTip(), victim.gameObject(), victim.transform().position());
    ASSERT_TRUE(victim.IsDead);
    // A tip switched off mid-cooldown hands back what it held off.
    if (tipDisabledEarly) FighterTip().gameObject().SetActive(false);
    Frames(30);
    EXPECT_FALSE(victim.Collider->enabled()) << "tip disabled early: " << tipDisabledEarly;
    // Puts the shared tip back as it was; the frames after it let the cooldown run out, so that
    // the next victim meets an armed weapon.
    if (tipDisabledEarly) FighterTip().gameObject().SetActive(true);
    Frames(30);
  }
}

TEST_F(HitDetectorTest, ACooldownEndingInATransitionLeavesBothCollidersOff) {
  Touch(FighterTip(), enemy_->gameObject(), enemy_->transform().position());
  Manager().InTransition = true;
  // 40 frames outlast the 0.4 s cooldown, so it ends while InTransition is still set.
  Frames(40);
  EXPECT_FALSE(FighterTip().Collider->enabled());
  EXPECT_FALSE(enemy_->Collider->enabled());
}

TEST_F(HitDetectorTest, AWeaponIsNeverSilencedForLongerThanHalfASecondOfPlay) {
  engine::Collider& collider = *FighterTip().Collider;
  // Switched off directly and not by a hit, so no cooldown is running that would bring it back;
  // only the half-second limit can.
  collider.SetEnabled(false);
  Manager().InTransition = true;
  // A whole second in a transition does not count towards the limit. The 30 frames after it still
  // leave the weapon off, and it is on two frames later.
  Frames(60);
  EXPECT_FALSE(collider.enabled());
  Manager().InTransition = false;
  Frames(30);  // 0.5 s
  EXPECT_FALSE(collider.enabled());
  Frames(2);
  EXPECT_TRUE(collider.enabled());
}

TEST_F(HitDetectorTest, AStruckLooseBodyIsBattedAwayAndLifted) {
  engine::GameObject& crate = engine::CreateGameObject("Crate");
  // An offset of (3, 4, 0) has length 5, so the direction away is about (0.6, 0.8, 0): both the
  // sideways push and the lifted part show in the result.
  crate.transform().SetPosition(fighter_->transform().position() + glm::vec3(3, 4, 0));
  crate.AddComponent<engine::BoxCollider>();
  auto& body = crate.AddComponent<engine::Rigidbody>();
  // Without gravity, the velocity measured below comes from the blow alone.
  body.SetUseGravity(false);
  Frames(1);
  const glm::vec3 point = crate.transform().position();
  const glm::vec3 away = Unit(point - fighter_->transform().position());
  const int health = enemy_->CurrentHealth;
  Touch(FighterTip(), crate, point);
  // The knock-back acts as an impulse, hence the division by mass, and kLift scales only the
  // upward part.
  const glm::vec3 expected = HitDetector::kEnemyKnockBack / body.mass *
                             glm::vec3(away.x, HitDetector::kLift * away.y, away.z);
  EXPECT_NEAR(glm::distance(body.velocity(), expected), 0, 1e-3f);
  EXPECT_EQ(enemy_->CurrentHealth, health);
  EXPECT_EQ(Manager().HitCombo, 0);
}

TEST_F(HitDetectorTest, AStruckDeadEnemyStillCountsForTheCombo) {
  enemy_->TakeDamage(enemy_->CurrentHealth);
  ASSERT_TRUE(enemy_->IsDead);
  // Read after the kill, so the blow is checked against what the dead enemy has left.
  const int health = enemy_->CurrentHealth;
  Touch(FighterTip(), enemy_->gameObject(), enemy_->transform().position());
  EXPECT_EQ(enemy_->CurrentHealth, health);
  EXPECT_EQ(Manager().HitCombo, 1);
}

// A parry as both tips hear it, in either order.
struct ParryCase {
  bool playerHearsFirst;
  int piercing;
  // Twice the piercing damage in the cases below: 1 takes 2, and 3 takes 6.
  int enemyLoss;
  bool enemyPushed;
};

class ParryTest : public HitDetectorTest, public ::testing::WithParamInterface<ParryCase> {};

TEST_P(ParryTest, TipsSilenceEachOtherAndPushTheFightersApart) {
  const ParryCase& c = GetParam();
  fighter_->PiercingDamage = c.piercing;
  // Spawn made this body kinematic; here it has to move freely so that the parry's push shows in
  // its velocity.
  enemy_->Rb->SetKinematic(false);
  enemy_->Rb->SetUseGravity(false);
  // With 6 health, a piercing damage of 1 leaves 4 and one of 3 kills exactly.
  enemy_->CurrentHealth = 6;
  const int playerHealth = fighter_->CurrentHealth;
  engine::GameObject& enemyTip = enemy_->HitDetector->gameObject();
  engine::GameObject& playerTip = fighter_->Tip->gameObject();
  const glm::vec3 point = (fighter_->transform().position() + enemy_->transform().position()) / 2.f;
  // The enemy's tip always hears the parry once, and the player's once either before or after it;
  // the outcome must not depend on which.
  if (c.playerHearsFirst) Touch(FighterTip(), enemyTip, point);
  Touch(EnemyTip(*enemy_), playerTip, point);
  if (!c.playerHearsFirst) Touch(FighterTip(), enemyTip, point);
  EXPECT_FALSE(FighterTip().Collider->enabled());
  EXPECT_FALSE(EnemyTip(*enemy_).Collider->enabled());
  EXPECT_EQ(6 - enemy_->CurrentHealth, c.enemyLoss);
  EXPECT_EQ(fighter_->CurrentHealth, playerHealth);
  EXPECT_LT(fighter_->Rb->velocity().x, 0);  // the player is pushed back to the left
  // A killed enemy flies off by its death's own push alone.
  const float pushed = HitDetector::kEnemyKnockBack / enemy_->Rb->mass;
  // Comparing two truth values lets one line demand the exact push from a survivor and rule it out
  // for a killed enemy.
  EXPECT_EQ(std::abs(enemy_->Rb->velocity().x - pushed) < 1e-3f, c.enemyPushed)
      << enemy_->Rb->velocity().x;
}

INSTANTIATE_TEST_SUITE_P(Parries, ParryTest,
                         ::testing::Values(ParryCase{true, 0, 0, true},
                                           ParryCase{false, 0, 0, true},
                                           ParryCase{true, 1, 2, true},
                                           ParryCase{true, 3, 6, false},
                                           ParryCase{false, 3, 6, false}));

// Whose weapon strikes whom, and the colour the burst takes.
struct BurstCase {
  const char* name;
  bool onEnemy;
};

class HitBurstTest : public HitDetectorTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(HitBurstTest, AStruckBodyBurstsInItsOwnColourJustInFrontOfTheContact) {
  // Chooses the player colour that the burst is compared with, entry 1 of the colour table, and so
  // must be set before the blow.
  SaveMgr::SaveData->CurrentColor = 1;
  engine::GameObject& struck = GetParam().onEnemy ? enemy_->gameObject() : fighter_->gameObject();
  HitDetector& tip = GetParam().onEnemy ? FighterTip() : EnemyTip(*enemy_);
  const glm::vec3 point = struck.transform().position() + glm::vec3(0.2f, 1.5f, 0.1f);
  Touch(tip, struck, point);
  const auto* burst = engine_.activeScene().FindObjectOfType<HitEffect>();
  ASSERT_NE(burst, nullptr);
  // The burst sits one unit along negative z from the contact point.
  EXPECT_NEAR(glm::distance(burst->transform().position(), point - glm::vec3(0, 0, 1)), 0, 1e-4f);
  const Color colour = GetParam().onEnemy
                           ? enemy_->Color
                           : test_support::ShippedContent().Tables.PlayerColorDb.Data.at(1);
  EXPECT_EQ(burst->DebriParticles->main.startColor, Color(colour.r, colour.g, colour.b, 1));
  EXPECT_EQ(burst->FlashParticles->main.startColor,
            Color(colour.r, colour.g, colour.b, HitEffect::kFlashAlpha));
  EXPECT_TRUE(burst->DebriParticles->isPlaying());
  EXPECT_TRUE(burst->FlashParticles->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Bursts, HitBurstTest,
                         ::testing::Values(BurstCase{"OnTheEnemy", true},
                                           BurstCase{"OnThePlayer", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The physics reports the contact of two tips to both, in its own order.
TEST_F(HitDetectorTest, TipsMeetingInThePhysicsWorldParryOnceWithAClashAndALightTap) {
  engine::Trace::Capture trace;
  // Both arms let go of their tips, which are held where they meet in the air above the
  // fighters.
  for (engine::Transform* tip : {fighter_->Tip.get(), enemy_->HitDetector.get()}) {
    // With the chains left on, the arms could move the tips away from where the loop below places
    // them.
    tip->gameObject().GetComponent<engine::IKChain>()->SetEnabled(false);
  }
  const glm::vec3 meeting = fighter_->transform().position() + glm::vec3(2, 8, 0);
  audio_.played.clear();
  haptics_.requests.clear();
  // The tips are put back in place before each of three frames, so they stay in touch, yet only
  // one parry, one sound and one tap may result.
  for (int frame = 0; frame < 3; ++frame) {
    fighter_->Tip->SetPosition(meeting);
    enemy_->HitDetector->SetPosition(meeting + glm::vec3(0.05f, 0, 0));
    Frames(1);
  }
  const std::vector<std::string> events = trace.events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "Parry"), 1);
  ASSERT_EQ(audio_.played.size(), 1u);
  EXPECT_EQ(audio_.played[0].clip, "ClashSound");
  ASSERT_EQ(haptics_.requests.size(), 1u);
  EXPECT_EQ(haptics_.requests[0].preset, engine::HapticPreset::kLightImpact);
  EXPECT_FALSE(FighterTip().Collider->enabled());
  EXPECT_FALSE(EnemyTip(*enemy_).Collider->enabled());
  EXPECT_LT(fighter_->Rb->velocity().x, 0);  // thrown back, away from the enemy
  EXPECT_TRUE(enemy_->Follower->InDelay);    // its swing holds still
  Frames(24);                                // 0.4 s
  EXPECT_FALSE(enemy_->Follower->InDelay);
}

TEST_F(HitDetectorTest, AParryThatKillsTheEnemyRingsButGivesNoTap) {
  // A piercing damage of 3 costs the enemy 6, all the health it is given on the next line.
  fighter_->PiercingDamage = 3;
  enemy_->CurrentHealth = 6;
  const glm::vec3 point = (fighter_->transform().position() + enemy_->transform().position()) / 2.f;
  audio_.played.clear();
  haptics_.requests.clear();
  Touch(EnemyTip(*enemy_), fighter_->Tip->gameObject(), point);
  ASSERT_TRUE(enemy_->IsDead);
  ASSERT_FALSE(audio_.played.empty());
  EXPECT_EQ(audio_.played[0].clip, "ClashSound");
  // Other haptics are allowed here; only the parry's light tap must be absent.
  for (const auto& request : haptics_.requests) {
    EXPECT_NE(request.preset, engine::HapticPreset::kLightImpact);
  }
  EXPECT_FALSE(enemy_->Follower->InDelay);
}

TEST_F(HitDetectorTest, AStruckColliderComesBackWhenTheStrikingTipIsPutAwayEarly) {
  Touch(EnemyTip(*enemy_), fighter_->gameObject(), fighter_->transform().position());
  ASSERT_FALSE(fighter_->Collider->enabled());
  // Six frames are 0.1 s, well within the cooldown, so the collider's return must come from Disarm
  // and not from time running out.
  Frames(6);
  enemy_->Disarm();  // the tip object goes inactive mid-cooldown
  EXPECT_TRUE(fighter_->Collider->enabled());
}

TEST_F(HitDetectorTest, AStruckColliderComesBackWhenTheDetectorIsSwitchedOff) {
  Touch(FighterTip(), enemy_->gameObject(), enemy_->transform().position());
  ASSERT_FALSE(enemy_->Collider->enabled());
  // Only the component is switched off and its object stays active, unlike Disarm above; the
  // struck collider must be handed back at once all the same.
  FighterTip().SetEnabled(false);
  EXPECT_TRUE(enemy_->Collider->enabled());
}

}  // namespace
}  // namespace game
