#pragma once

#include <glm/vec2.hpp>

#include <span>

namespace engine {

class Scene;

// The layout pass over every enabled canvas of the scenes: root canvases are fitted to the
// screen (window pixels), then, parents before children, each element follows its anchors,
// fitted containers take their content's size, layout groups arrange their children and
// controls bring their graphics up to date.
void LayOutCanvases(std::span<Scene* const> scenes, glm::vec2 screenSize);

}  // namespace engine
