/*
 * Sets every child on or off by comparing its name, so the picture from the card's previous offer
 * goes dark as well.
 */
#include "progression/power_up_picture.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace game {

void PowerUpPicture::Show(std::string_view sprite) {
  engine::Transform& holder = transform();
  for (int i = 0; i < holder.childCount(); ++i) {
    engine::GameObject& picture = holder.child(i).gameObject();
    picture.SetActive(picture.name() == sprite);
  }
}

}  // namespace game
