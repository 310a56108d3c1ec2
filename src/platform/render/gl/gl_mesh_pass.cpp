/*
 * Draws lit primitive shapes with instancing. Init links the program and stores one mesh per shape
 * on the GPU. For each plan, Upload puts all instances into one shared buffer, and the two draw
 * methods then go through the plan's batches, each taking those of its own kind. The plan drawn
 * must be the one last uploaded, because a batch refers to its instances by their position in that
 * buffer.
 */
#include "platform/render/gl/gl_mesh_pass.h"

#include <cstddef>

#include "platform/render/gl/gl_scene_glsl.h"
#include "platform/render/primitive_mesh.h"

namespace engine::gl {
namespace {

// Locations 0 to 2 advance per vertex and 3 to 9 per instance; the mat4 at 3 takes up 3 to 6. For
// a capped shape of size (1, 3, 1), a vertex at y 0.5 with capSide 1 lands at 0.5 + 0.5 * (3 - 1)
// = 1.5, half the height. If the height is below the width, max() keeps the caps from crossing.
// Normals are divided by the scale so that they stay perpendicular on stretched shapes.
const std::string kVertexShader = kSceneGlslPrelude + R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in float a_capSide;
layout(location = 3) in mat4 a_transform;
layout(location = 7) in vec3 a_size;
layout(location = 8) in vec4 a_color;
layout(location = 9) in vec3 a_emission;
out vec3 v_worldPosition;
out vec3 v_normal;
out vec4 v_color;
out vec3 v_emission;

void main() {
  vec3 local = a_position * a_size;
  vec3 normalScale = a_size;
  if (a_capSide != 0.0) {
    // Round caps of radius size.x / 2, pulled apart to make up the height.
    local.y = a_position.y * a_size.x + a_capSide * 0.5 * max(a_size.y - a_size.x, 0.0);
    normalScale.y = a_size.x;
  }
  vec4 world = a_transform * vec4(local, 1.0);
  mat3 normalMatrix = transpose(inverse(mat3(a_transform)));
  v_normal = normalize(normalMatrix * (a_normal / normalScale));
  v_worldPosition = world.xyz;
  v_color = a_color;
  v_emission = a_emission;
  gl_Position = u_viewProjection * world;
}
)";

// The wrapped diffuse is 0.2 where the surface is side-on to the light and reaches 0 at a dot
// product of -0.25. The shoulder divides all channels by one number, which keeps the hue: a
// brightest channel of 4 becomes 4 / 2 = 2. Fog is mixed in after the return to display colour, so
// u_fogColor is not converted. Alpha is not multiplied into the colour, as BlendStraightAlpha
// expects.
const std::string kFragmentShader = kSceneGlslPrelude + R"(
in vec3 v_worldPosition;
in vec3 v_normal;
in vec4 v_color;
in vec3 v_emission;
out vec4 o_color;

vec3 ToLinear(vec3 color) { return pow(color, vec3(2.2)); }

void main() {
  vec3 normal = normalize(v_normal);
  vec3 toLight = -u_lightDirection;
  vec3 toCamera = normalize(u_cameraPosition - v_worldPosition);
  // Lit in linear light so that the shading rolls off softly. Wrapped diffuse keeps the shaded
  // side from going flat; the hemisphere ambient tells up from down; a faint rim separates
  // silhouettes from the background.
  vec3 albedo = ToLinear(v_color.rgb);
  float diffuse = max((dot(normal, toLight) + 0.25) / 1.25, 0.0);
  vec3 ambient = ToLinear(mix(u_ambientGround, u_ambientSky, normal.y * 0.5 + 0.5));
  vec3 light = ToLinear(u_lightColor);
  float specular = pow(max(dot(normal, normalize(toLight + toCamera)), 0.0), 48.0) * 0.12;
  float rim = pow(1.0 - max(dot(normal, toCamera), 0.0), 4.0) * 0.25;
  vec3 color = albedo * (ambient + light * diffuse) + light * specular
             + ToLinear(u_ambientSky) * rim * albedo + ToLinear(v_emission);
  // A gentle shoulder instead of a hard clip for bright, saturated colours.
  color = color / (1.0 + 0.25 * max(max(color.r, color.g), color.b));
  color = pow(color, vec3(1.0 / 2.2)) * 1.08;
  o_color = vec4(mix(color, u_fogColor, FogAmount(v_worldPosition)), v_color.a);
}
)";

}  // namespace

// Needs a current GL context. On a shader failure it returns false with the message in `error`,
// before any buffer is made. Meshes are stored at the index of their PrimitiveShape value, which
// DrawBatches relies on.
bool MeshPass::Init(std::string* error) {
  program_ = LinkProgram(kVertexShader.c_str(), kFragmentShader.c_str(), error);
  if (program_.get() == 0) return false;
  instances_ = MakeBuffer();
  for (int shape = 0; shape < kPrimitiveShapeCount; ++shape) {
    const PrimitiveMesh mesh = BuildPrimitiveMesh(static_cast<PrimitiveShape>(shape));
    ShapeMesh& gpu = shapes_[shape];
    gpu.layout = MakeVertexArray();
    gpu.vertices = MakeBuffer();
    gpu.indices = MakeBuffer();
    gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
    // The vertex array records the attribute pointers and the index buffer binding made from here
    // on, so it must be bound first.
    glBindVertexArray(gpu.layout.get());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.get());
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(PrimitiveVertex),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    constexpr GLsizei kStride = sizeof(PrimitiveVertex);
    FloatAttribute(0, 3, kStride, offsetof(PrimitiveVertex, position), 0);
    FloatAttribute(1, 3, kStride, offsetof(PrimitiveVertex, normal), 0);
    FloatAttribute(2, 1, kStride, offsetof(PrimitiveVertex, capSide), 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.get());
    // The 16-bit index size must agree with GL_UNSIGNED_SHORT in DrawBatches.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(std::uint16_t),
                 mesh.indices.data(), GL_STATIC_DRAW);
  }
  // Unbinding keeps a later index buffer binding from changing the last shape's vertex array.
  glBindVertexArray(0);
  return true;
}

void MeshPass::Upload(const MeshBatchPlan& plan) {
  UploadStream(GL_ARRAY_BUFFER, instances_.get(), plan.instances.data(),
               plan.instances.size() * sizeof(MeshInstance), instanceCapacity_);
}

// GLES 3.0 has no base instance, so each batch re-points the instance attributes at its first
// instance.
void MeshPass::PointInstanceAttributes(int firstInstance) const {
  constexpr GLsizei kStride = sizeof(MeshInstance);
  // A byte offset: a batch starting at instance 10 reads from 10 strides into the buffer.
  const std::size_t base = static_cast<std::size_t>(firstInstance) * kStride;
  glBindBuffer(GL_ARRAY_BUFFER, instances_.get());
  for (GLuint column = 0; column < 4; ++column) {
    // A mat4 attribute is set one column at a time. Column 2 goes to location 5, 32 bytes into the
    // transform.
    FloatAttribute(3 + column, 4, kStride,
                   base + offsetof(MeshInstance, transform) + column * sizeof(glm::vec4), 1);
  }
  FloatAttribute(7, 3, kStride, base + offsetof(MeshInstance, size), 1);
  FloatAttribute(8, 4, kStride, base + offsetof(MeshInstance, color), 1);
  FloatAttribute(9, 3, kStride, base + offsetof(MeshInstance, emission), 1);
}

// Returns the number of draw calls. Depth is written here so that transparent surfaces drawn
// afterwards can be hidden behind opaque ones.
int MeshPass::DrawOpaque(const MeshBatchPlan& plan, const PassCamera& camera) {
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  return DrawBatches(plan, camera, false);
}

int MeshPass::DrawTransparent(const MeshBatchPlan& plan, const PassCamera& camera) {
  BlendStraightAlpha();
  // Without depth writes, transparent surfaces do not cut holes in those drawn after them.
  glDepthMask(GL_FALSE);
  const int calls = DrawBatches(plan, camera, true);
  // The mask also governs depth clears, so leaving it off would keep a later glClear from clearing
  // depth.
  glDepthMask(GL_TRUE);
  return calls;
}

// The view mirrors z, which turns outward counter-clockwise triangles clockwise on screen.
int MeshPass::DrawBatches(const MeshBatchPlan& plan, const PassCamera& camera, bool transparent) {
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glUseProgram(program_.get());
  SetSceneUniforms(program_.get(), camera);
  int calls = 0;
  for (const MeshBatch& batch : plan.batches) {
    // The plan mixes both kinds, so each pass skips the other's batches.
    if (batch.transparent != transparent) continue;
    const ShapeMesh& mesh = shapes_[static_cast<int>(batch.shape)];
    glBindVertexArray(mesh.layout.get());
    // The pointers are stored in the bound vertex array, so the shape's array has to be bound
    // first. Batches of the same shape overwrite each other's pointers, so this is repeated before
    // every draw.
    PointInstanceAttributes(batch.firstInstance);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr,
                            batch.instanceCount);
    ++calls;
  }
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
  return calls;
}

}  // namespace engine::gl
