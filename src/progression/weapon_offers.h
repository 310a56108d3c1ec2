#pragma once

#include <vector>

#include "data/enums.h"
#include "data/template_params.h"

namespace engine {
class Random;
}

namespace game {

// The weapons the unlock panel offers: one locked rare weapon and one locked common one, each
// null when every weapon of its kind is owned.
struct WeaponOffers {
  const WeaponParams* Rare = nullptr;
  const WeaponParams* Common = nullptr;
};

// The table entry every player is shown as the rare offer at the panel's first opening.
inline constexpr int kFirstRareOfferIndex = 9;

// Draws the offers from the weapon table: each kind's locked weapons are equally likely, the
// rare one drawn first. At the first opening (`weaponOffers` 0) the rare offer is the tenth
// weapon of the table while it is locked; a weapon the player owns is never offered, and the
// two offers never show the same weapon.
[[nodiscard]] WeaponOffers ChooseWeaponOffers(const std::vector<WeaponParams>& table,
                                              const std::vector<WeaponType>& owned,
                                              int weaponOffers, engine::Random& random);

}  // namespace game
