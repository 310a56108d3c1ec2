/*
 * Picks the two offers by sorting the locked weapons into a rare and a common list and drawing
 * once from each. The results point into the caller's table, which must outlive them and stay
 * unchanged.
 */
#include "progression/weapon_offers.h"

#include <algorithm>

#include "platform/engine/random.h"

namespace game {
namespace {

bool Owns(const std::vector<WeaponType>& owned, WeaponType type) {
  return std::find(owned.begin(), owned.end(), type) != owned.end();
}

const WeaponParams* Draw(const std::vector<const WeaponParams*>& weapons, engine::Random& random) {
  if (weapons.empty()) return nullptr;
  return weapons[static_cast<std::size_t>(random.Range(0, static_cast<int>(weapons.size())))];
}

}  // namespace

WeaponOffers ChooseWeaponOffers(const std::vector<WeaponParams>& table,
                                const std::vector<WeaponType>& owned, int weaponOffers,
                                engine::Random& random) {
  const WeaponParams* firstRare = nullptr;
  // The size check lets a table of nine or fewer weapons skip the special offer, as index 9 would
  // not exist.
  if (weaponOffers == 0 && static_cast<int>(table.size()) > kFirstRareOfferIndex) {
    const WeaponParams& tenth = table[kFirstRareOfferIndex];
    if (!Owns(owned, tenth.Type)) firstRare = &tenth;
  }
  std::vector<const WeaponParams*> rare;
  std::vector<const WeaponParams*> common;
  for (const WeaponParams& weapon : table) {
    // The fixed rare offer is kept out of both lists, so it cannot turn up as the common one even
    // if its entry is not marked rare.
    if (Owns(owned, weapon.Type) || &weapon == firstRare) continue;
    (weapon.Rare ? rare : common).push_back(&weapon);
  }
  if (firstRare) rare = {firstRare};
  WeaponOffers offers;
  offers.Rare = Draw(rare, random);
  offers.Common = Draw(common, random);
  return offers;
}

}  // namespace game
