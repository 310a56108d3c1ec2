#include "platform/render/primitive_mesh.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// Round shapes: enough segments to read as round at phone size, few enough to stay cheap.
constexpr int kSegments = 24;
constexpr int kSphereRings = 16;  // even, so that a capsule can split at the equator

class MeshBuilder {
 public:
  std::uint16_t Vertex(glm::vec3 position, glm::vec3 normal, float capSide = 0) {
    mesh_.vertices.push_back({position, normal, capSide});
    return static_cast<std::uint16_t>(mesh_.vertices.size() - 1);
  }
  // Emits a triangle facing outward, whatever order the corners come in. Capsule caps are pulled
  // apart first, so that the wall between the doubled equator rings is judged as it will be drawn.
  void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c, glm::vec3 outward) {
    const glm::vec3 pa = Stretched(mesh_.vertices[a]);
    const glm::vec3 pb = Stretched(mesh_.vertices[b]);
    const glm::vec3 pc = Stretched(mesh_.vertices[c]);
    if (glm::dot(glm::cross(pb - pa, pc - pa), outward) < 0) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }
  void Quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d, glm::vec3 outward) {
    Triangle(a, b, c, outward);
    Triangle(a, c, d, outward);
  }
  PrimitiveMesh Take() { return std::move(mesh_); }

 private:
  static glm::vec3 Stretched(const PrimitiveVertex& vertex) {
    return vertex.position + glm::vec3(0, 0.5f * vertex.capSide, 0);
  }

  PrimitiveMesh mesh_;
};

glm::vec3 AroundY(float angle, float radius, float y) {
  return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

float SegmentAngle(int segment) {
  return glm::two_pi<float>() * segment / kSegments;
}

PrimitiveMesh BuildBox() {
  MeshBuilder builder;
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      glm::vec3 normal(0);
      normal[axis] = side;
      const int u = (axis + 1) % 3;
      const int v = (axis + 2) % 3;
      std::uint16_t corners[4];
      const float signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      for (int i = 0; i < 4; ++i) {
        glm::vec3 position = normal * 0.5f;
        position[u] = signs[i][0] * 0.5f;
        position[v] = signs[i][1] * 0.5f;
        corners[i] = builder.Vertex(position, normal);
      }
      builder.Quad(corners[0], corners[1], corners[2], corners[3], normal);
    }
  }
  return builder.Take();
}

// A sphere of diameter 1 in latitude rings. For a capsule the equator ring is doubled, the upper
// copy belonging to the top cap and the lower to the bottom cap; the quads between the two copies
// become the capsule's straight wall when the shader pulls the caps apart.
PrimitiveMesh BuildSphere(bool splitForCapsule) {
  MeshBuilder builder;
  std::vector<std::vector<std::uint16_t>> rings;
  for (int ring = 0; ring <= kSphereRings; ++ring) {
    const bool equator = ring == kSphereRings / 2;
    const int copies = splitForCapsule && equator ? 2 : 1;
    for (int copy = 0; copy < copies; ++copy) {
      const float polar = glm::pi<float>() * ring / kSphereRings;
      float capSide = 0;
      if (splitForCapsule) capSide = (ring < kSphereRings / 2 || (equator && copy == 0)) ? 1 : -1;
      std::vector<std::uint16_t>& indices = rings.emplace_back();
      for (int segment = 0; segment <= kSegments; ++segment) {
        const glm::vec3 normal = AroundY(SegmentAngle(segment), std::sin(polar), std::cos(polar));
        indices.push_back(builder.Vertex(normal * 0.5f, normal, capSide));
      }
    }
  }
  for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring) {
    for (int segment = 0; segment < kSegments; ++segment) {
      const std::uint16_t a = rings[ring][segment];
      const std::uint16_t b = rings[ring][segment + 1];
      const std::uint16_t c = rings[ring + 1][segment + 1];
      const std::uint16_t d = rings[ring + 1][segment];
      const glm::vec3 outward = AroundY(SegmentAngle(segment) + 0.5f * SegmentAngle(1), 1, 0);
      // Quads at the poles collapse to one triangle; skip the degenerate half.
      if (ring == 0) {
        builder.Triangle(a, c, d, outward + glm::vec3(0, 1, 0));
      } else if (ring + 2 == rings.size()) {
        builder.Triangle(a, b, c, outward - glm::vec3(0, 1, 0));
      } else {
        builder.Quad(a, b, c, d, outward);
      }
    }
  }
  return builder.Take();
}

void AddDisc(MeshBuilder& builder, float y, glm::vec3 normal) {
  const std::uint16_t center = builder.Vertex({0, y, 0}, normal);
  std::uint16_t previous = builder.Vertex(AroundY(0, 0.5f, y), normal);
  for (int segment = 1; segment <= kSegments; ++segment) {
    const std::uint16_t next = builder.Vertex(AroundY(SegmentAngle(segment), 0.5f, y), normal);
    builder.Triangle(center, previous, next, normal);
    previous = next;
  }
}

PrimitiveMesh BuildCylinder() {
  MeshBuilder builder;
  for (int segment = 0; segment < kSegments; ++segment) {
    const float a0 = SegmentAngle(segment);
    const float a1 = SegmentAngle(segment + 1);
    const glm::vec3 n0 = AroundY(a0, 1, 0);
    const glm::vec3 n1 = AroundY(a1, 1, 0);
    builder.Quad(builder.Vertex(AroundY(a0, 0.5f, -0.5f), n0),
                 builder.Vertex(AroundY(a1, 0.5f, -0.5f), n1),
                 builder.Vertex(AroundY(a1, 0.5f, 0.5f), n1),
                 builder.Vertex(AroundY(a0, 0.5f, 0.5f), n0), n0 + n1);
  }
  AddDisc(builder, 0.5f, {0, 1, 0});
  AddDisc(builder, -0.5f, {0, -1, 0});
  return builder.Take();
}

PrimitiveMesh BuildCone() {
  MeshBuilder builder;
  // The side's normal leans up by the slope: radius 0.5 over height 1.
  const float lean = 0.5f;
  for (int segment = 0; segment < kSegments; ++segment) {
    const float a0 = SegmentAngle(segment);
    const float a1 = SegmentAngle(segment + 1);
    const float mid = 0.5f * (a0 + a1);
    const auto sideNormal = [&](float angle) { return glm::normalize(AroundY(angle, 1, lean)); };
    builder.Triangle(builder.Vertex(AroundY(a0, 0.5f, -0.5f), sideNormal(a0)),
                     builder.Vertex(AroundY(a1, 0.5f, -0.5f), sideNormal(a1)),
                     builder.Vertex({0, 0.5f, 0}, sideNormal(mid)), sideNormal(mid));
  }
  AddDisc(builder, -0.5f, {0, -1, 0});
  return builder.Take();
}

}  // namespace

PrimitiveMesh BuildPrimitiveMesh(PrimitiveShape shape) {
  switch (shape) {
    case PrimitiveShape::kBox:
      return BuildBox();
    case PrimitiveShape::kSphere:
      return BuildSphere(false);
    case PrimitiveShape::kCapsule:
      return BuildSphere(true);
    case PrimitiveShape::kCylinder:
      return BuildCylinder();
    case PrimitiveShape::kCone:
      return BuildCone();
  }
  return {};
}

}  // namespace engine
