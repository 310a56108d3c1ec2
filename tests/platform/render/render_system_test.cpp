/*
 * Checks what RenderSystem gathers from game objects into the RenderFrame it hands to the
 * renderer, with a null renderer so that no GL context is needed. Tests build objects in the
 * fixture's engine, call Frame() to tick once and read the lists of the frame it returns. Each
 * call to Frame() advances the engine by 1/60 s, so two calls in a row look at two different
 * frames. State set on a component, its object or the system's settings shows up from the next
 * tick on.
 */
#include "platform/render/render_system.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/null_render_fixture.h"
#include "platform/render/null_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"

namespace engine {
namespace {

using test_support::NullRenderFixture;

class RenderSystemTest : public NullRenderFixture {
 protected:
  // The position is the centre of the box: one 1 high at y -0.5 has its top at 0. The result is
  // the component, and tests reach the object behind it through gameObject().
  MeshRenderer& Box(std::string name, glm::vec3 position, glm::vec3 size = {1, 1, 1}) {
    GameObject& object = CreateGameObject(std::move(name));
    object.transform().SetPosition(position);
    return object.AddComponent<MeshRenderer>(PrimitiveShape::kBox, size, glm::vec4(1));
  }
};

TEST_F(RenderSystemTest, DrawsExactlyTheEnabledActiveRenderers) {
  MeshRenderer& shown = Box("shown", {0, 0, 0});
  MeshRenderer& disabled = Box("disabled", {1, 0, 0});
  MeshRenderer& inactive = Box("inactive", {2, 0, 0});
  // Two separate ways to hide a box: switching off the component alone, and switching off the
  // whole object that carries it.
  disabled.SetEnabled(false);
  inactive.gameObject().SetActive(false);
  ASSERT_EQ(Frame().meshes.size(), 1u);
  // Column 3 of the transform is the translation, so x tells which box was drawn: 0 for shown, 1
  // for disabled, 2 for inactive.
  EXPECT_EQ(glm::vec3(Frame().meshes[0].transform[3]), glm::vec3(0, 0, 0));

  inactive.gameObject().SetActive(true);
  // One box comes back as another goes, so the count stays at 1 and only the position proves the
  // swap.
  Destroy(shown.gameObject());
  ASSERT_EQ(Frame().meshes.size(), 1u);
  EXPECT_EQ(glm::vec3(Frame().meshes[0].transform[3]), glm::vec3(2, 0, 0));
}

TEST_F(RenderSystemTest, MaterialEmissionFollowsItsKeyword) {
  MeshRenderer& body = Box("body", {0, 0, 0});
  body.material.SetColor("_BaseColor", {1, 0, 0, 1});
  body.material.SetColor("_EmissionColor", {1, 1, 1, 1});
  // The emission colour is already white here, but without the keyword it must reach the frame as
  // zero.
  EXPECT_EQ(Frame().meshes[0].emission, glm::vec3(0));
  body.material.EnableKeyword("_EMISSION");
  EXPECT_EQ(Frame().meshes[0].emission, glm::vec3(1));
  EXPECT_EQ(Frame().meshes[0].color, glm::vec4(1, 0, 0, 1));
  EXPECT_TRUE(body.material.IsKeywordEnabled("_EMISSION"));
}

TEST_F(RenderSystemTest, AGlowingHaloFlickersAroundItsRendererAndADarkOneShowsNone) {
  MeshRenderer& flame = Box("flame", {2, 3, 1}, {0.2f, 0.4f, 0.2f});
  flame.material.haloSize = 1.5f;
  flame.material.SetColor("_EmissionColor", {1, 0.6f, 0.2f, 1});
  EXPECT_TRUE(Frame().halos.empty()) << "no glow, no halo";
  // This box glows but sets no halo size, so the single halo expected below can only belong to the
  // flame.
  Box("plain", {0, 0, 0}).material.EnableKeyword("_EMISSION");
  flame.material.EnableKeyword("_EMISSION");
  // Both start outside the expected range of sizes, so the first frame replaces them.
  float smallest = 10;
  float largest = 0;
  // Sixty frames are one second of engine time, in which the size must stay between 1.2 (1.5 *
  // 0.8) and 1.5 and still vary by more than 0.05.
  for (int frame = 0; frame < 60; ++frame) {
    const RenderFrame& drawn = Frame();
    ASSERT_EQ(drawn.halos.size(), 1u) << "only the renderer that asks for a halo has one";
    const ParticleDraw& halo = drawn.halos[0];
    EXPECT_EQ(halo.position, glm::vec3(2, 3, 1));
    EXPECT_EQ(glm::vec3(halo.color), glm::vec3(1, 0.6f, 0.2f));
    smallest = std::min(smallest, halo.size);
    largest = std::max(largest, halo.size);
  }
  EXPECT_LE(largest, 1.5f);
  EXPECT_GE(smallest, 1.5f * 0.8f);
  EXPECT_GT(largest - smallest, 0.05f) << "a flame's halo breathes";

  system.settings().flamesFlicker = false;
  EXPECT_EQ(Frame().halos[0].size, 1.5f) << "steady for players who asked for reduced motion";
}

TEST_F(RenderSystemTest, CamerasGoInDepthOrderWithTheirMasksAndLayersTravelWithMeshes) {
  GameObject& preview = CreateGameObject("preview camera");
  Camera& previewCamera = preview.AddComponent<Camera>();
  // The preview camera is created first but has the greater depth, so it must come second in the
  // frame; creation order would put it first.
  previewCamera.depth = 5;
  previewCamera.cullingMask = LayerBit(5);
  previewCamera.clear = CameraClear::kDepthOnly;
  GameObject& main = CreateGameObject("main camera");
  main.SetTag("MainCamera");
  main.AddComponent<Camera>().cullingMask = kEverythingMask & ~LayerBit(5);
  Box("opponent", {0, 0, 0}).gameObject().SetLayer(5);

  const RenderFrame& frame = Frame();
  ASSERT_EQ(frame.cameras.size(), 2u);
  EXPECT_EQ(frame.cameras[0].cullingMask & LayerBit(5), 0u);
  EXPECT_EQ(frame.cameras[1].cullingMask, LayerBit(5));
  EXPECT_EQ(frame.cameras[1].clear, CameraClear::kDepthOnly);
  EXPECT_EQ(frame.meshes[0].layer, 5);
  // The untagged preview camera is the older one, so Main() can't simply be returning the first
  // camera.
  EXPECT_EQ(Camera::Main(), main.GetComponent<Camera>());
}

TEST_F(RenderSystemTest, CameraViewportAndProjectionUseTheRendererSize) {
  renderer.SetDrawableSize({1080, 1920});
  GameObject& object = CreateGameObject("camera");
  Camera& camera = object.AddComponent<Camera>();
  // The viewport is given in fractions of the drawable: half of 1080 by 1920 is 540 by 960,
  // starting 540 pixels from the left.
  camera.viewport = {0.5f, 0, 0.5f, 0.5f};
  EXPECT_EQ(camera.pixelWidth(), 540);
  EXPECT_EQ(camera.pixelHeight(), 960);
  object.transform().SetPosition({0, 0, -10});
  const glm::vec3 screen = camera.WorldToScreenPoint({0, 0, 0});
  // The origin lies straight ahead of the camera, so it lands in the middle of the viewport: left
  // edge 540 plus half the width, 270. The z of a screen point is the distance in front of the
  // camera, here 10.
  EXPECT_NEAR(screen.x, 540 + 270, 1e-3);
  EXPECT_NEAR(screen.y, 480, 1e-3);
  EXPECT_NEAR(screen.z, 10, 1e-5);
}

TEST_F(RenderSystemTest, BoundsOfATemplateThatWasNeverInstantiated) {
  GameObject& stage = engine.templates().CreateObject("stage");
  stage.transform().SetPosition({2, 0, 0});
  stage.transform().SetEulerAngles({0, 90, 0});
  GameObject& floor = engine.templates().CreateObject("floor", &stage.transform());
  floor.transform().SetLocalPosition({0, -0.5f, 0});
  auto& mesh =
      floor.AddComponent<MeshRenderer>(PrimitiveShape::kBox, glm::vec3(10, 1, 4), glm::vec4(1));
  // No frame has run yet, so the bounds have to come from the template's own chain of transforms,
  // parent included.
  const Bounds bounds = mesh.bounds();
  EXPECT_NEAR(bounds.size().x, 4, 1e-4);  // turned a quarter: the depth now runs along x
  EXPECT_NEAR(bounds.size().z, 10, 1e-4);
  EXPECT_NEAR(bounds.center.x, 2, 1e-4);
  // The floor's centre is at y -0.5 and it is 1 high, which puts its top at 0.
  EXPECT_NEAR(bounds.max().y, 0, 1e-4);
  EXPECT_TRUE(Frame().meshes.empty());  // a template is data, never drawn
}

TEST_F(RenderSystemTest, BlobShadowFallsOnTheHighestGroundBelowAndFadesWithHeight) {
  // The floor's top is at 0 and it spans x from -5 to 5. The step's top is at 0.25 + 0.25 = 0.5
  // and it spans x from 2 to 4.
  MeshRenderer& floor = Box("floor", {0, -0.5f, 0}, {10, 1, 4});
  floor.receivesBlobShadows = true;
  MeshRenderer& step = Box("step", {3, 0.25f, 0}, {2, 0.5f, 2});
  step.receivesBlobShadows = true;
  GameObject& fighter = CreateGameObject("fighter");
  BlobShadow& shadow = fighter.AddComponent<BlobShadow>();

  struct Case {
    glm::vec3 position;
    float groundHeight;
    bool standing;
  };
  // At x 3 both boxes lie below the fighter and the higher one must win. The last case hovers 2
  // above the floor, clear of the step, so its shadow stays at 0 but is fainter.
  const Case cases[] = {{{0, 0, 0}, 0, true}, {{3, 0.5f, 0}, 0.5f, true}, {{0, 2, 0}, 0, false}};
  for (const Case& c : cases) {
    fighter.transform().SetPosition(c.position);
    const RenderFrame& frame = Frame();
    ASSERT_EQ(frame.shadows.size(), 1u);
    EXPECT_FLOAT_EQ(frame.shadows[0].center.y, c.groundHeight);
    if (c.standing) {
      EXPECT_FLOAT_EQ(frame.shadows[0].opacity, shadow.opacity);
    } else {
      EXPECT_LT(frame.shadows[0].opacity, shadow.opacity);
    }
  }
  fighter.transform().SetPosition({20, 0, 0});  // off the stage: nothing to fall on
  EXPECT_TRUE(Frame().shadows.empty());
}

TEST_F(RenderSystemTest, LightComponentSetsTheSunAndFogTakesTheSkyHorizon) {
  system.settings().sky.horizon = {0.9f, 0.5f, 0.2f};
  GameObject& sun = CreateGameObject("sun");
  sun.transform().SetEulerAngles({90, 0, 0});  // forward turned to point straight down
  sun.AddComponent<Light>().intensity = 0.5f;
  const RenderFrame& frame = Frame();
  EXPECT_NEAR(frame.lighting.lightDirection.y, -1, 1e-5);
  EXPECT_FLOAT_EQ(frame.lighting.lightIntensity, 0.5f);
  EXPECT_EQ(frame.lighting.fogColor, glm::vec3(0.9f, 0.5f, 0.2f));
}

TEST_F(RenderSystemTest, InterfaceBuildersFillTheFramesDrawList) {
  // The Subscription keeps the builder attached, so it has to be held for as long as the quad is
  // wanted; Reset() below detaches it.
  Subscription hud = system.OnBuildUi([](UiDrawList& list) { list.Add({.rect = {0, 0, 10, 10}}); });
  EXPECT_EQ(Frame().ui.quads.size(), 1u);
  EXPECT_EQ(Frame().ui.quads.size(), 1u);  // emptied between frames
  EXPECT_EQ(renderer.lastFrameStats().uiQuads, 1);
  hud.Reset();
  EXPECT_TRUE(Frame().ui.quads.empty());
}

}  // namespace
}  // namespace engine
