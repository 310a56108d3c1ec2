#include <algorithm>

#include "data/enum_names.h"
#include "data/templates/shape_parts.h"
#include "data/templates/template_builders.h"
#include "platform/physics/ragdoll_builder.h"
#include "platform/physics/ragdoll_controller.h"
#include "platform/render/blob_shadow.h"

namespace game {
namespace {

namespace bones = engine::ragdoll_bones;

// Bodies are authored small and drawn at the characters' scale; shadows are in world units.
constexpr float kCharacterScale = 2.6728f;
// A held blade stands up from the fist, leaning outward and forward so that it reads clear of
// the body.
constexpr glm::vec3 kWeaponGrip{25, 0, -35};

const Color kEyeColor{0.08f, 0.07f, 0.1f, 1};
const Color kBootColor{0.22f, 0.2f, 0.24f, 1};
const Color kSteel{0.66f, 0.7f, 0.78f, 1};

// The ragdoll's proportions from the body's few parameters. The pelvis sits PelvisHeight above
// the feet; each limb's two bones share its length, the upper one overlapping the joint.
engine::RagdollParams RagdollProportions(const SkinParams& skin) {
  engine::RagdollParams ragdoll;
  const float limb = skin.LimbThickness / 2;
  const glm::vec3 torso = skin.Torso.Size;
  ragdoll.pelvisHalfExtents = {torso.x * 0.35f, std::max(0.02f, skin.PelvisHeight * 0.12f),
                               torso.z * 0.35f};
  ragdoll.spineHalfExtents = {torso.x * 0.42f, skin.SpineLength / 2, torso.z * 0.42f};
  ragdoll.headRadius = std::max(skin.Head.Size.x, skin.Head.Size.y) / 2;
  const float leg = skin.PelvisHeight - ragdoll.pelvisHalfExtents.y;
  ragdoll.upperLeg = {limb, leg / 2 + limb};
  ragdoll.lowerLeg = {limb * 0.9f, leg / 2};
  ragdoll.upperArm = {limb * 0.9f, skin.ArmLength / 2 + limb};
  ragdoll.lowerArm = {limb * 0.8f, skin.ArmLength / 2};
  ragdoll.totalMass = skin.Mass;
  return ragdoll;
}

engine::Transform& Bone(const engine::RagdollBody& body, const char* name) {
  return body.Find(name)->transform();
}

class BodyDresser {
 public:
  BodyDresser(const SkinParams& params, const engine::RagdollParams& ragdoll,
              const engine::RagdollBody& body, SkinData& skin)
      : params_(params), ragdoll_(ragdoll), body_(body), skin_(skin) {}

  void Dress() {
    Torso();
    Head();
    Limb(bones::kUpperArmLeft, ragdoll_.upperArm);
    Limb(bones::kLowerArmLeft, ragdoll_.lowerArm);
    Limb(bones::kUpperArmRight, ragdoll_.upperArm);
    Limb(bones::kLowerArmRight, ragdoll_.lowerArm);
    Limb(bones::kUpperLegLeft, ragdoll_.upperLeg);
    Limb(bones::kUpperLegRight, ragdoll_.upperLeg);
    for (const char* shin : {bones::kLowerLegLeft, bones::kLowerLegRight}) {
      Limb(shin, ragdoll_.lowerLeg);
      const float radius = ragdoll_.lowerLeg.radius;
      BuildShape(Part(PrimitiveShape::Sphere, {radius * 2.6f, radius * 1.6f, radius * 3.6f},
                      {0, -ragdoll_.lowerLeg.length + radius * 0.7f, radius * 0.8f}, kBootColor),
                 Bone(body_, shin), "Boot");
    }
    for (const char* hand : {bones::kHandLeft, bones::kHandRight}) {
      Skin(Part(PrimitiveShape::Sphere, glm::vec3(ragdoll_.lowerArm.radius * 2.8f), glm::vec3(0),
                params_.Torso.Color),
           Bone(body_, hand), "Fist");
    }
    Armor();
  }

 private:
  engine::MeshRenderer& Skin(const ShapePart& part, engine::Transform& bone, std::string name) {
    engine::MeshRenderer& renderer = BuildShape(part, bone, std::move(name));
    skin_.BodyRenderers.emplace_back(renderer);
    return renderer;
  }

  // The torso covers the pelvis and the spine, from the hips up to the neck and a little past.
  glm::vec3 TorsoCentre() const {
    const float hips = -2 * ragdoll_.pelvisHalfExtents.y;
    return {0, hips + params_.Torso.Size.y / 2, 0};
  }

  void Torso() {
    ShapePart torso = params_.Torso;
    torso.Offset = TorsoCentre();
    skin_.MeshRenderer = Skin(torso, Bone(body_, bones::kSpine), "TorsoModel");
  }

  // A big round head with two eyes looking the way the body faces (+z).
  void Head() {
    engine::Transform& head = Bone(body_, bones::kHead);
    ShapePart shape = params_.Head;
    shape.Offset = {0, params_.Head.Size.y / 2, 0};
    Skin(shape, head, "HeadModel");
    const glm::vec3 size = params_.Head.Size;
    for (const float side : {-1.0f, 1.0f}) {
      BuildShape(Part(PrimitiveShape::Sphere, {size.x * 0.16f, size.y * 0.24f, size.z * 0.1f},
                      {side * size.x * 0.2f, size.y * 0.58f, size.z * 0.45f}, kEyeColor),
                 head, "Eye");
    }
  }

  void Limb(const char* bone, const engine::LimbSize& limb) {
    Skin(Part(PrimitiveShape::Capsule, {limb.radius * 2, limb.length, limb.radius * 2},
              {0, -limb.length / 2, 0}, params_.Torso.Color),
         Bone(body_, bone), "LimbModel");
  }

  // A breastplate over the torso and pauldrons on the shoulders, hidden until the fighter has
  // armour.
  void Armor() {
    engine::Transform& armor = BuildPivot("Armor", Bone(body_, bones::kSpine));
    ShapePart plate = params_.Torso;
    plate.Size *= glm::vec3(1.12f, 0.8f, 1.14f);
    plate.Offset = TorsoCentre() + glm::vec3(0, params_.Torso.Size.y * 0.08f, 0);
    plate.Color = kSteel;
    BuildShape(plate, armor, "Breastplate");
    for (const char* arm : {bones::kUpperArmLeft, bones::kUpperArmRight}) {
      const glm::vec3 shoulder = Bone(body_, arm).localPosition();
      BuildShape(Part(PrimitiveShape::Sphere, glm::vec3(ragdoll_.upperArm.radius * 3.4f), shoulder,
                      kSteel),
                 armor, "Pauldron");
    }
    armor.gameObject().SetActive(false);
    skin_.Armor = armor.gameObject();
  }

  const SkinParams& params_;
  const engine::RagdollParams& ragdoll_;
  const engine::RagdollBody& body_;
  SkinData& skin_;
};

}  // namespace

SkinData& BuildSkin(const SkinParams& params, engine::Scene& scene) {
  const engine::RagdollParams proportions = RagdollProportions(params);
  engine::RagdollBuildOptions options;
  options.name = std::string(EnumName(params.Type));
  options.locked = true;  // animated until the body dies
  const engine::RagdollBody body = engine::BuildRagdoll(
      scene, engine::BuildRagdollLayout(proportions), nullptr, glm::vec3(0), options);
  // The root stands at the feet.
  body.pelvis->transform().SetLocalPosition({0, params.PelvisHeight, 0});

  engine::GameObject& root = *body.root;
  SkinData& skin = root.AddComponent<SkinData>();
  skin.Type = params.Type;
  skin.Pelvis = *body.pelvis;
  skin.Head = Bone(body, bones::kHead);
  for (engine::Transform* bone : body.rightArm) skin.IKBones.emplace_back(*bone);
  for (engine::Rigidbody* leg : body.legs) skin.LegBones.emplace_back(*leg);
  engine::Transform& slot = BuildPivot("WeaponSlot", Bone(body, bones::kHandRight));
  slot.SetLocalEulerAngles(kWeaponGrip);
  skin.WeaponSlot = slot;

  auto& animator = root.AddComponent<engine::Animator>();
  animator.states = {"Idle", "Run", "Dance", "Taunt", "Shoot", "Throw"};
  skin.Animator = animator;
  root.AddComponent<engine::BlobShadow>(params.Torso.Size.x * 0.75f * kCharacterScale);

  BodyDresser(params, proportions, body, skin).Dress();
  return skin;
}

}  // namespace game
