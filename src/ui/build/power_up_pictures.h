#pragma once

namespace engine {
class Transform;
}

namespace game {

class PowerUpPicture;

namespace ui {
struct Place;
}

// A `size` square under `parent`, named "Icon", holding a picture of every power-up the table
// names, all hidden until the returned component shows one.
PowerUpPicture& AddPowerUpPictures(engine::Transform& parent, float size, const ui::Place& place);

}  // namespace game
