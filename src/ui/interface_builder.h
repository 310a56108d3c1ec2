#pragma once

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace game {

// What the game scene's builder gets back from BuildInterface.
struct Interface {
  // Carries the UIController; the eleven panels are its children.
  engine::GameObject& root;
  // An open canvas beneath every panel, for the drawing area: any button of an open panel wins
  // the pointer over it.
  engine::Transform& drawingAreaParent;
};

// The game scene's interface: the root with UIController and every panel on its own canvas,
// all closed (the game states open them). The level tracker gets as many markers as the
// longest chapter of DbMgr's content has sections, so DbMgr must hold the content first; and
// since the panels subscribe to GameManager's events as the scene's batch wakes, the scene
// should hold its GameManager by then.
Interface BuildInterface(engine::Scene& scene);

}  // namespace game
