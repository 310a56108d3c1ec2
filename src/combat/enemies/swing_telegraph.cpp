#include "combat/enemies/swing_telegraph.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/mesh_renderer.h"
#include "save/save_mgr.h"

namespace game {
namespace {

// Warm white: reads against every theme's sky and every enemy colour, and is neither of the
// threat hues a colour-blind player must tell apart.
constexpr glm::vec3 kGlintColour{1.0f, 0.95f, 0.75f};
constexpr float kRayLength = 1.0f;  // of the star's size
constexpr float kRayWidth = 0.12f;
constexpr float kCoreSize = 0.45f;
constexpr float kTurnDegreesPerSecond = 180;  // the rays twinkle round
constexpr float kReducedMotionBrightness = 0.7f;
constexpr float kFirstGlow = 0.5f;  // of the peak, as the lead begins

double Now() {
  return engine::Engine::Current().time().timeSeconds();
}

engine::MeshRenderer& StarPart(engine::GameObject& star, const char* name, glm::vec3 size) {
  engine::GameObject& part = engine::CreateGameObject(name, &star.transform());
  auto& renderer = part.AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::kBox, size,
                                                           glm::vec4(kGlintColour, 1));
  renderer.material.transparent = true;
  renderer.material.EnableKeyword("_EMISSION");
  return renderer;
}

}  // namespace

void SwingTelegraph::Announce(float secondsToBlow) {
  const double now = Now();
  if (nextBlowAt_ - now < kFlashSeconds) lastBlowAt_ = std::min(nextBlowAt_, now);
  nextBlowAt_ = now + std::max(0.0f, secondsToBlow);
}

void SwingTelegraph::Postpone(float seconds) {
  if (nextBlowAt_ != kNone) nextBlowAt_ += seconds;
}

void SwingTelegraph::Cancel() {
  nextBlowAt_ = kNone;
}

float SwingTelegraph::Brightness() const {
  const double now = Now();
  float lit = 0;
  const double toBlow = nextBlowAt_ - now;
  if (toBlow >= 0 && toBlow <= kLeadSeconds) {
    // Lit at once, at half its peak, and swelling from there: the whole lead is there to react
    // in. A glint that crept up from nothing showed plainly only in its last tenth of a second.
    const auto share = static_cast<float>(1 - toBlow / kLeadSeconds);
    lit = kFirstGlow + (1 - kFirstGlow) * share;
  }
  // A blow due this frame has landed even before Update books it.
  const double sinceBlow = now - (nextBlowAt_ <= now ? nextBlowAt_ : lastBlowAt_);
  if (sinceBlow >= 0 && sinceBlow <= kFlashSeconds) {
    lit = std::max(lit, static_cast<float>(1 - sinceBlow / kFlashSeconds));
  }
  return lit;
}

void SwingTelegraph::Update() {
  if (Now() >= nextBlowAt_) {
    lastBlowAt_ = nextBlowAt_;
    nextBlowAt_ = kNone;
  }
  Show(Brightness());
}

void SwingTelegraph::OnDisable() {
  Cancel();
  lastBlowAt_ = -kNone;
  if (star_) star_->SetActive(false);
}

void SwingTelegraph::Build() {
  engine::GameObject& star = engine::CreateGameObject("Glint", &transform());
  star_ = &star;
  core_ = &StarPart(star, "Core", glm::vec3(kCoreSize));
  core_->shape = engine::PrimitiveShape::kSphere;
  rays_[0] = &StarPart(star, "Ray", {kRayLength, kRayWidth, kRayWidth});
  rays_[1] = &StarPart(star, "Ray", {kRayWidth, kRayLength, kRayWidth});
}

void SwingTelegraph::Show(float brightness) {
  if (brightness <= 0) {
    if (star_) star_->SetActive(false);
    return;
  }
  if (!star_) Build();
  star_->SetActive(true);
  const bool reduced = SaveMgr::Feel().ReducedMotion;
  // Reduced motion: a steady, softer glow that fades in and out, no swell and no flash.
  const float size = reduced ? kSize : kSize * (0.4f + 0.6f * brightness);
  const float alpha = reduced ? kReducedMotionBrightness * brightness : brightness;
  // Sized in the world and turned to face the camera, whatever the weapon's own scale and turn.
  const glm::vec3 parentScale = transform().lossyScale();
  star_->transform().SetLocalScale(size / std::max(parentScale.x, 1e-4f));
  const float turn = reduced ? 0 : kTurnDegreesPerSecond * static_cast<float>(Now());
  star_->transform().SetRotation(glm::quat(glm::radians(glm::vec3(0, 0, turn))));
  for (engine::MeshRenderer* part : {core_.get(), rays_[0].get(), rays_[1].get()}) {
    if (!part) continue;
    part->material.baseColor = glm::vec4(kGlintColour, alpha);
    part->material.emissionColor = kGlintColour * (0.5f + brightness);
  }
}

}  // namespace game
