/*
 * Checks how the fighter is put together from the save and how level events switch it between
 * running, fighting and dancing. Dress edits the save, loads a scene with a fighter and calls
 * SetupPlayer, and the tests then read the weapon, arm chain, stats and body. Later changes arrive
 * through the manager's events, mainly OnTransitionStart followed by OnTransitionEnd. Poses are
 * read some frames after an event, while the handover to physics is read straight after it.
 */
#include "combat/player_controller.h"

#include "combat/body_parts.h"
#include "combat/combat_fixture.h"
#include "platform/anim/animator.h"
#include "platform/anim/ik_chain.h"
#include "platform/physics/joint.h"
#include "platform/physics/ragdoll_controller.h"

namespace game {
namespace {

class PlayerControllerTest : public test_support::CombatScene {
 protected:
  // The record callback runs before the scene is loaded and SetupPlayer called, because setup
  // reads the save. Changing the save after Dress has no effect on the weapon until an event makes
  // the fighter read it again.
  void Dress(const std::function<void(SaveData&)>& record = {}) {
    if (record) record(*SaveMgr::SaveData);
    Load([this](engine::Scene& scene) { fighter_ = &AddFighter(scene); });
    fighter_->SetupPlayer();
  }

  PlayerController* fighter_ = nullptr;
};

TEST_F(PlayerControllerTest, TheWeaponSitsInTheSlotAndTheTipOnTheWeaponsTip) {
  Dress();
  const SkinData& body = *fighter_->PlayerSkin;
  ASSERT_TRUE(fighter_->PlayerWeapon);
  EXPECT_EQ(fighter_->PlayerWeapon->Type, SaveMgr::SaveData->CurrentWeapon);
  EXPECT_EQ(fighter_->PlayerWeapon->transform().parent(), body.WeaponSlot.get());
  // The fighter's Tip is moved under the weapon's own tip with no offset, so it goes wherever the
  // weapon goes.
  EXPECT_EQ(fighter_->Tip->parent(), fighter_->PlayerWeapon->Tip.get());
  EXPECT_EQ(fighter_->Tip->localPosition(), glm::vec3(0));
  // The joint ties the fighter's root to the pelvis, which is how the body hangs on to the part
  // that movement drives.
  EXPECT_EQ(fighter_->FixedJoint->connectedBody.get(),
            body.Pelvis->gameObject().GetComponent<engine::Rigidbody>());
}

TEST_F(PlayerControllerTest, TheArmChainRunsThroughTheBodysBonesThenEndsAtTheTip) {
  Dress();
  const auto& bones = fighter_->Tip->gameObject().GetComponent<engine::IKChain>()->bones();
  const auto& arm = fighter_->PlayerSkin->IKBones;
  // One more than the arm's bones, because the Tip closes the chain as its last link.
  ASSERT_EQ(bones.size(), arm.size() + 1);
  for (std::size_t i = 0; i < arm.size(); ++i) EXPECT_EQ(bones[i].get(), arm[i].get());
  EXPECT_EQ(bones.back().get(), fighter_->Tip.get());
}

TEST_F(PlayerControllerTest, SwappingTheWeaponRebuildsTheChainOnTheNewWeapon) {
  Dress();
  SaveMgr::SaveData->CurrentWeapon =
      test_support::ShippedContent().Tables.WeaponDb.Data.back().Type;
  // The event carries None, yet the weapon put on is the saved one, so the save has to be changed
  // before the event is raised.
  Manager().OnWeaponCustomize.Raise(WeaponType::None);
  EXPECT_EQ(fighter_->PlayerWeapon->Type, SaveMgr::SaveData->CurrentWeapon);
  EXPECT_EQ(fighter_->Tip->parent(), fighter_->PlayerWeapon->Tip.get());
  const auto& bones = fighter_->Tip->gameObject().GetComponent<engine::IKChain>()->bones();
  // The same length as after the first build: the swap replaces the chain rather than adding to
  // it.
  EXPECT_EQ(bones.size(), fighter_->PlayerSkin->IKBones.size() + 1);
}

TEST_F(PlayerControllerTest, AWeaponMissingFromTheTablesLeavesTheFighterUnarmed) {
  // No weapon has this type, so the lookup finds nothing and setup has to finish without one.
  Dress([](SaveData& save) { save.CurrentWeapon = static_cast<WeaponType>(999); });
  EXPECT_FALSE(fighter_->PlayerWeapon);
  // With no weapon to hold it, the Tip hangs from the fighter's own transform.
  EXPECT_EQ(fighter_->Tip->parent(), &fighter_->transform());
}

TEST_F(PlayerControllerTest, StatsComeFromTheSavedRecordAndItsPowerUps) {
  Dress([](SaveData& save) {
    save.DamageUpgrade = 3;
    save.CurrentArmor = -2;  // written before broken armour was stored as 0
    save.CurrentPowerUps = {PowerUpTypes::Damage, PowerUpTypes::GrowWeapon, PowerUpTypes::Damage,
                            PowerUpTypes::BigHead, PowerUpTypes::GoldDigger};
  });
  EXPECT_EQ(fighter_->MaxHealth, 100);
  EXPECT_EQ(fighter_->CurrentHealth, 100);  // a fresh run
  EXPECT_EQ(fighter_->CurrentArmor, 0);
  // The two Damage power-ups show in Damage, which ends at 17, while BaseDamage stays at 13.
  EXPECT_EQ(fighter_->BaseDamage, 13);
  EXPECT_EQ(fighter_->Damage, 17);
  EXPECT_EQ(fighter_->WeaponGrowth, 1);
  EXPECT_EQ(fighter_->BigHead, 1);
  EXPECT_FLOAT_EQ(fighter_->CurrencyDrop, 1.1f);  // counted once, not at stats and again here
  // One GrowWeapon enlarges the slot rather than the weapon, to 1.15 times its size.
  EXPECT_NEAR(fighter_->PlayerSkin->WeaponSlot->localScale().x, 1.15f, 1e-5f);
}

struct ArmorCase {
  int armor, hit, armorAfter, healthAfter;
};

class PlayerArmorTest : public PlayerControllerTest,
                        public ::testing::WithParamInterface<ArmorCase> {};

// Armour is set after Dress, since setup would replace it with the saved value.
TEST_P(PlayerArmorTest, ArmourTakesHalfOfAHitRoundedToEven) {
  const ArmorCase& c = GetParam();
  Dress();
  fighter_->CurrentArmor = c.armor;
  fighter_->TakeDamage(c.hit);
  EXPECT_EQ(fighter_->CurrentArmor, c.armorAfter);
  EXPECT_EQ(fighter_->CurrentHealth, c.healthAfter);
}

// 15 halves to 7.5 and rounds to 8, leaving 2 of 10; 1 halves to 0.5 and rounds to 0, leaving the
// armour as it was; with no armour the full 30 comes off health.
INSTANTIATE_TEST_SUITE_P(Hits, PlayerArmorTest,
                         ::testing::Values(ArmorCase{10, 15, 2, 100}, ArmorCase{1, 1, 1, 100},
                                           ArmorCase{0, 30, 0, 70}));

TEST_F(PlayerControllerTest, BrokenArmourGivesAFreshPlateInFull) {
  Dress();
  fighter_->CurrentArmor = -2;
  // The -2 is dropped before adding. Otherwise the new plate would come to 33 instead of 35.
  fighter_->GiveArmor(35);
  EXPECT_EQ(fighter_->CurrentArmor, 35);
  // 35 + 80 would be 115, so the cap of 100 applies.
  fighter_->GiveArmor(80);
  EXPECT_EQ(fighter_->CurrentArmor, 100);
}

TEST_F(PlayerControllerTest, DamageIsIgnoredBetweenStagesAndWhileDisabled) {
  Dress();
  Manager().InTransition = true;
  fighter_->TakeDamage(10);
  // The transition flag is cleared before the fighter is disabled, so each of the two conditions
  // is shown to block damage by itself.
  Manager().InTransition = false;
  fighter_->SetEnabled(false);
  fighter_->TakeDamage(10);
  EXPECT_EQ(fighter_->CurrentHealth, 100);
}

TEST_F(PlayerControllerTest, RunningPoseFacesRightAndFightingPoseFacesTheCamera) {
  Dress();
  Manager().OnTransitionStart.Raise();
  // The turn is not read at once: twelve frames, a fifth of a second, are given for it to finish.
  Frames(12);
  EXPECT_NEAR(fighter_->transform().eulerAngles().y, 90, 1e-2f);
  EXPECT_NEAR(fighter_->transform().position().y, 0.89f, 1e-4f);
  // While running, the root is kinematic and the arm chain is off, so neither physics nor the
  // blade's reach pulls on the pose. Both are handed back when the transition ends.
  EXPECT_TRUE(fighter_->Rb->isKinematic);
  EXPECT_FALSE(fighter_->Tip->gameObject().GetComponent<engine::IKChain>()->enabled());
  Manager().OnTransitionEnd.Raise();
  Frames(12);
  EXPECT_NEAR(fighter_->transform().eulerAngles().y, 180, 1e-2f);
  EXPECT_FALSE(fighter_->Rb->isKinematic);
  EXPECT_TRUE(fighter_->Tip->gameObject().GetComponent<engine::IKChain>()->enabled());
}

TEST_F(PlayerControllerTest, InAPowerUpRoomTheFighterDancesLockedAndStill) {
  Dress();
  Manager().OnTransitionStart.Raise();
  // Must be set before OnTransitionEnd is raised, so that arriving leads to the dance and not to
  // the fighting pose.
  Manager().InPowerUp = true;
  Manager().OnTransitionEnd.Raise();
  Frames(12);
  const engine::Animator& animator = *BodyAnimator(*fighter_->PlayerSkin);
  EXPECT_TRUE(animator.enabled());
  EXPECT_EQ(animator.currentState(), "Dance");
  // The ragdoll stays locked and the root kinematic, so the animation alone moves the body.
  EXPECT_TRUE(BodyRagdoll(*fighter_->PlayerSkin)->Locked);
  EXPECT_TRUE(fighter_->Rb->isKinematic);
  EXPECT_FALSE(fighter_->Tip->gameObject().GetComponent<engine::IKChain>()->enabled());
  EXPECT_NEAR(fighter_->transform().eulerAngles().y, 180, 1e-2f);
}

TEST_F(PlayerControllerTest, ArrivingToFightHandsTheBodyFromItsAnimationToPhysics) {
  Dress();
  Manager().OnTransitionStart.Raise();
  Frames(3);
  engine::RagdollController& ragdoll = *BodyRagdoll(*fighter_->PlayerSkin);
  ASSERT_TRUE(ragdoll.Locked);
  // Nothing steps between this event and the checks, so the whole handover has to happen inside
  // it. An animator left on would go on posing bones that physics now moves.
  Manager().OnTransitionEnd.Raise();
  EXPECT_FALSE(ragdoll.Locked);
  EXPECT_FALSE(BodyAnimator(*fighter_->PlayerSkin)->enabled());
  // A body left kinematic would not respond to forces, and one without gravity would float.
  for (const auto& body : ragdoll.RigidBodies) {
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(body->useGravity);
  }
}

}  // namespace
}  // namespace game
