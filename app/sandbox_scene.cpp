#include "sandbox_scene.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/sandbox.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"

namespace app {
namespace {

constexpr glm::vec4 kFloorColour{0.55f, 0.5f, 0.45f, 1.0f};
constexpr glm::vec4 kBodyColour{0.85f, 0.35f, 0.3f, 1.0f};
constexpr glm::vec4 kFighterColour{0.25f, 0.55f, 0.9f, 1.0f};

// Gives every collider under `root` a visual of its own shape, so the physics can be seen.
void ShowColliders(engine::GameObject& root, glm::vec4 colour, bool floor) {
  for (engine::Collider* collider : root.GetComponentsInChildren<engine::Collider>(true)) {
    engine::GameObject& visual = engine::CreateGameObject("Visual", &collider->transform());
    visual.transform().SetLocalPosition(collider->center);
    engine::MeshRenderer* mesh = nullptr;
    if (auto* box = dynamic_cast<engine::BoxCollider*>(collider)) {
      mesh = &visual.AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::kBox, box->size, colour);
    } else if (auto* sphere = dynamic_cast<engine::SphereCollider*>(collider)) {
      mesh = &visual.AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::kSphere,
                                                        glm::vec3(2 * sphere->radius), colour);
    } else if (auto* capsule = dynamic_cast<engine::CapsuleCollider*>(collider)) {
      const glm::vec3 along[] = {{0, 0, 90}, {0, 0, 0}, {90, 0, 0}};
      visual.transform().SetLocalEulerAngles(along[capsule->direction]);
      mesh = &visual.AddComponent<engine::MeshRenderer>(
          engine::PrimitiveShape::kCapsule,
          glm::vec3(2 * capsule->radius, capsule->height, 2 * capsule->radius), colour);
    }
    if (mesh) mesh->receivesBlobShadows = floor;
  }
}

// Moves its object to where the pointer is, on the plane of the fighter.
class FollowPointer : public engine::Component {
 public:
  engine::Ref<engine::Camera> camera;
  float depth = 14.0f;

  void Update() override {
    if (!camera) return;
    const glm::vec2 pointer = engine::Engine::Current().input().pointerPosition();
    if (pointer == glm::vec2(0.0f)) return;  // no pointer seen yet
    transform().SetPosition(camera->ScreenToWorldPoint({pointer.x, pointer.y, depth}));
  }
};

}  // namespace

void BuildSandboxScene(engine::Scene& scene) {
  engine::PhysicsSandbox sandbox = engine::BuildPhysicsSandbox(scene);
  for (engine::GameObject* root : scene.Roots()) {
    const bool isFighter = root == sandbox.fighter.root;
    const bool isRagdoll = root->GetComponentsInChildren<engine::Collider>().size() > 3;
    if (isFighter || isRagdoll) root->AddComponent<engine::BlobShadow>(0.7f);
    ShowColliders(*root, isFighter ? kFighterColour : isRagdoll ? kBodyColour : kFloorColour,
                  !isFighter && !isRagdoll);
  }

  engine::GameObject& camera = scene.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition({0, 4, -14});
  camera.transform().SetEulerAngles({12, 0, 0});
  auto& view = camera.AddComponent<engine::Camera>();
  view.fieldOfView = 45;
  sandbox.pointerTarget->gameObject().AddComponent<FollowPointer>().camera = &view;

  engine::GameObject& sun = scene.CreateObject("Sun");
  sun.transform().SetEulerAngles({50, -30, 0});
  sun.AddComponent<engine::Light>();
}

}  // namespace app
