/*
 * Builds a small scene in which physics bodies can be watched and the fighter's weapon steered.
 * BuildSandboxScene has BuildPhysicsSandbox make the bodies first, then adds visuals for the floor
 * and walls, a camera, a light and the interface. The camera must exist before FollowPointer is
 * given it, because that component turns the pointer's screen position into a world point through
 * it on each update.
 */
#include "sandbox_scene.h"

#include <glm/gtc/quaternion.hpp>

#include "physics_sandbox.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace app {
namespace {

constexpr glm::vec4 kFloorColour{0.55f, 0.5f, 0.45f, 1.0f};

// Gives every collider under `root` a visual of its own shape, so the physics can be seen.
void ShowColliders(engine::GameObject& root, glm::vec4 colour) {
  for (engine::Collider* collider : root.GetComponentsInChildren<engine::Collider>(true)) {
    // The visual is a child of the collider's own object, so it moves along with it; the local
    // position carries the collider's offset.
    engine::GameObject& visual = engine::CreateGameObject("Visual", &collider->transform());
    visual.transform().SetLocalPosition(collider->center);
    engine::MeshRenderer* mesh = nullptr;
    if (auto* box = dynamic_cast<engine::BoxCollider*>(collider)) {
      mesh = &visual.AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::kBox, box->size,
                                                        colour);
    } else if (auto* sphere = dynamic_cast<engine::SphereCollider*>(collider)) {
      // The mesh takes full sizes, so a radius of 0.5 becomes 1 on each axis.
      mesh = &visual.AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::kSphere,
                                                        glm::vec3(2 * sphere->radius), colour);
    } else if (auto* capsule = dynamic_cast<engine::CapsuleCollider*>(collider)) {
      // Indexed by direction, which must be 0, 1 or 2 for x, y or z. The capsule mesh stands along
      // y, so a quarter turn about z lays it along x and one about x lays it along z.
      const glm::vec3 along[] = {{0, 0, 90}, {0, 0, 0}, {90, 0, 0}};
      visual.transform().SetLocalEulerAngles(along[capsule->direction]);
      mesh = &visual.AddComponent<engine::MeshRenderer>(
          engine::PrimitiveShape::kCapsule,
          glm::vec3(2 * capsule->radius, capsule->height, 2 * capsule->radius), colour);
    }
    // A collider of another kind leaves this null and its visual stays without a mesh.
    if (mesh) mesh->receivesBlobShadows = true;
  }
}

// Moves its object to where the pointer is, on the plane of the fighter.
class FollowPointer : public engine::Component {
 public:
  engine::Ref<engine::Camera> camera;
  // Distance from the camera. With the camera at z = -14 and tilted 12 degrees, the middle of the
  // screen lands at about -14 + 14 * cos(12°) = -0.3, close to z = 0.
  float depth = 14.0f;

  void Update() override {
    if (!camera) return;
    const glm::vec2 pointer = engine::Engine::Current().input().pointerPosition();
    if (pointer == glm::vec2(0.0f)) return;  // no pointer seen yet
    transform().SetPosition(camera->ScreenToWorldPoint({pointer.x, pointer.y, depth}));
  }
};

engine::Text& AddLabel(engine::RectTransform& parent, std::string text, float size) {
  engine::RectTransform& rect = engine::CreateUiElement("Label", &parent.transform());
  rect.Stretch();
  auto& label = rect.gameObject().AddComponent<engine::Text>();
  label.text = std::move(text);
  label.fontSize = size;
  label.alignment = {engine::HorizontalAlign::Center, engine::VerticalAlign::Middle};
  label.outlineWidth = 4;
  // The label covers its whole parent, so as a raycast target it could take the presses meant for
  // the button beneath it.
  label.raycastTarget = false;
  return label;
}

// A title and a button that counts its presses: text and controls over the 3D scene.
void BuildSandboxInterface(engine::Scene& scene) {
  engine::GameObject& root = scene.CreateObject("Interface");
  root.AddComponent<engine::Canvas>();
  root.AddComponent<engine::RectTransform>();

  engine::RectTransform& title = engine::CreateUiElement("Title", &root.transform());
  // Anchored to both top corners, so the title follows the width of the screen; the size's 0 adds
  // nothing to that width. With the pivot on its top edge, it hangs 80 below the top.
  title.SetAnchors({0, 1}, {1, 1});
  title.pivot = {0.5f, 1};
  title.SetSize({0, 220});
  title.SetAnchoredPosition({0, -80});
  AddLabel(title, "PHYSICS SANDBOX\n<color=#FFD23F>drag to steer the sword</color>", 64);

  engine::RectTransform& buttonRect = engine::CreateUiElement("PressMe", &root.transform());
  buttonRect.SetAnchors({0.5f, 0}, {0.5f, 0});
  buttonRect.SetSize({520, 160});
  buttonRect.SetAnchoredPosition({0, 260});
  auto& face = buttonRect.gameObject().AddComponent<engine::Image>();
  face.color = {0.2f, 0.75f, 0.35f, 1};
  face.cornerRadius = 48;
  face.outlineWidth = 6;
  face.outlineColor = {0.08f, 0.3f, 0.12f, 1};
  face.shadowColor = {0, 0, 0, 0.35f};
  auto& button = buttonRect.gameObject().AddComponent<engine::Button>();
  engine::Text& label = AddLabel(buttonRect, "PRESS ME", 60);
  // The handler can outlive the label, so it holds a Ref that it tests before each use.
  engine::Ref<engine::Text> labelRef(label);
  // The count sits on the heap because a lambda's captured values are const here, and copies of
  // the handler then share one count. It is raised before it is shown, so the first press reads
  // "PRESSED 1".
  auto presses = std::make_shared<int>(0);
  button.onClick.Add([labelRef, presses] {
    if (labelRef) labelRef->text = "PRESSED " + std::to_string(++*presses);
  });
}

}  // namespace

void BuildSandboxScene(const game::GameSession& session, engine::Scene& scene) {
  PhysicsSandbox sandbox = BuildPhysicsSandbox(scene, session.content(), session.templates());
  // The game's bodies draw themselves; the floor and walls are shown by their colliders.
  for (const char* name : {"Floor", "WallLeft", "WallRight"}) {
    // A name that is not found is skipped.
    if (engine::GameObject* wall = scene.Find(name)) ShowColliders(*wall, kFloorColour);
  }

  engine::GameObject& camera = scene.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({0, 4, -14});
  camera.transform().SetEulerAngles({12, 0, 0});
  auto& view = camera.AddComponent<engine::Camera>();
  view.fieldOfView = 45;
  // Put on the object the weapon reaches for, so moving that object steers the sword.
  sandbox.pointerTarget->gameObject().AddComponent<FollowPointer>().camera = &view;

  engine::GameObject& sun = scene.CreateObject("Sun");
  sun.transform().SetEulerAngles({50, -30, 0});
  sun.AddComponent<engine::Light>();

  BuildSandboxInterface(scene);
}

}  // namespace app
