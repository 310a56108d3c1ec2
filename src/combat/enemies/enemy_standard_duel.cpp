// The melee enemy as a duel opponent: the drawn weapon, attack, reward and hat, and numbers
// measured against the player's fighter rather than the chapter.
#include <algorithm>

#include "combat/enemies/enemy_standard.h"
#include "combat/player_controller.h"
#include "combat/round_half_even.h"
#include "data/db_mgr.h"
#include "flow/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/random.h"

namespace game {
namespace {

// Bounds for the opponent's share of the player's MaxHealth: against a player with 100 health it
// gets between 75 and 200.
constexpr float kLeastHealthShare = 0.75f;
constexpr float kMostHealthShare = 2;
constexpr float kLeastDamageShare = 0.25f;
constexpr float kMostDamageShare = 0.65f;
// Floor under the damage draw. Against a BaseDamage of 20 the shares give 5 to 13, so anything
// below 10 is lifted to 10; from 40 up the floor changes nothing.
constexpr int kLeastDamage = 10;

template <class Entry>
Entry* EntryAt(const std::vector<engine::Ref<Entry>>& list, int index) {
  // An index outside the list means "none" and gives null, so callers must check the result before
  // using it.
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)].get();
}

}  // namespace

void EnemyStandard::DressAsOpponent() {
  const DbMgr& db = DbMgr::Instance();
  WeaponData = EntryAt(db.Templates->Weapons, GameManager::PvpWeapon);
  const std::vector<RecordedAttackData>& attacks = db.Tables().AttackDb.Data;
  // With no recorded attacks the template's own Attack stays in place.
  if (!attacks.empty()) {
    const int drawn = engine::Random::Shared().Range(0, static_cast<int>(attacks.size()));
    Attack = attacks[static_cast<std::size_t>(drawn)];
  }
  GoldDrop = GameManager::PvpReward;
}

void EnemyStandard::SetPvPStats() {
  const PlayerController* player = GameManager::Instance().PlayerController.get();
  // Without a player the shares are taken of the enemy's own numbers.
  const int playerHealth = player ? player->MaxHealth : MaxHealth;
  const int playerDamage = player ? player->BaseDamage : Damage;
  engine::Random& random = engine::Random::Shared();
  const float healthShare = random.Range(kLeastHealthShare, kMostHealthShare);
  const float damageShare = random.Range(kLeastDamageShare, kMostDamageShare);
  MaxHealth = RoundHalfEven(healthShare * static_cast<float>(playerHealth));
  // Only the upgrades count: the player's damage power-ups and the chapter do not.
  Damage = std::max(kLeastDamage, RoundHalfEven(damageShare * static_cast<float>(playerDamage)));
  // The weapon's hit detector holds its own copy of Damage, so this has to follow the assignment
  // above.
  UpdateDamage();
  SetupHat();
}

void EnemyStandard::SetupHat() {
  // The old hat goes and the reference is cleared before the checks below, so an early return
  // leaves the head bare.
  if (Hat) engine::Destroy(*Hat);
  Hat = {};
  HatData* templ = EntryAt(DbMgr::Instance().Templates->Hats, GameManager::PvpHat);
  if (!templ || !Skin || !Skin->Head) return;
  Hat = &engine::Instantiate(*templ, Skin->Head.get()).gameObject();
}

}  // namespace game
