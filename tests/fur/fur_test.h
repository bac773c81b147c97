#pragma once

#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/object.h"
#include "fur/ball_mesh.h"
#include "fur/colliders.h"
#include "fur/fur_renderer.h"
#include "support/engine_test.h"

namespace vornly::testing {

/// A square wall facing the camera down +z, with strands on it, and the real kernels to build and move them.
class FurTest : public EngineTest {
 protected:
  static constexpr int kRows = 4;

  FurTest() : EngineTest({.validate = true}) {
    Object::Create("Camera").SetPosition({0, 0, 3}).LookAt(kZero).Add<Camera>();
  }

  /// Two triangles, skinned to one bone.
  static MeshData Wall() {
    MeshData wall{.positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
                  .normals = std::vector<Vec3>(4, kForward),
                  .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                  .indices = {0, 2, 1, 0, 3, 2}};  // its front faces +z
    wall.influences.assign(4, {});
    return wall;
  }

  /// Straight strands along the wall's normal, spread over it.
  static fur::FurContainer Coat(int strands, float length = 0.24f) {
    fur::FurContainer coat;
    fur::HairStrandLayer& layer = coat.layerStrandsList.emplace_back();
    layer.cardMeshProperties.cardSubdivisionsY = kRows;
    for (int i = 0; i < strands; ++i) {
      const float u = (i % 10 + 0.5f) / 10, v = (i / 10 % 10 + 0.5f) / 10;
      layer.layerHairStrands.push_back(
          {.bend = {0, 0, 1, 1},
           .scale = {1, length / fur::CardMeshProperties::CARD_MESH_HEIGHT, 0.3f},
           .uv = {u, v},
           .triangles = {0, 2, 3},
           .barycentricCoordinates = {1 - u, v, u - v}});
      if (u < v) layer.layerHairStrands.back().triangles = {0, 1, 2};
      if (u < v) layer.layerHairStrands.back().barycentricCoordinates = {1 - v, v - u, u};
    }
    return coat;
  }

  fur::FurRenderer& Grow(fur::FurContainer coat, const std::function<void(fur::FurRenderer&)>& setup = {}) {
    Object& body = Object::Create("Body");
    bone = Ref(body.AddChild("Bone"));
    auto& skin = body.Add<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& renderer) {
      renderer.SetMesh(Mesh::Create(Wall()));
      renderer.bones = {{bone}};
    });
    skin_ = skin;
    return body.Add<fur::FurRenderer>([&](fur::FurRenderer& fur) {
      fur.furContainer = std::make_shared<const fur::FurContainer>(std::move(coat));
      if (setup) setup(fur);
    });
  }

  /// Frames, each with the coat built as a drawn frame builds it.
  void Step(fur::FurRenderer& fur, int frames) {
    for (int i = 0; i < frames; ++i) {
      RunFrames(1);
      fur.updateAndRenderFur();
    }
  }

  /// The middle of each card row or ribbon point of a fur or hair renderer, strand by strand, root first.
  template <class Strands>
  static std::vector<Vec3> Rows(const Strands& renderer) {
    const auto vertices = renderer.furMeshBuffer().template Read<fur::FurMeshVertex>();
    std::vector<Vec3> rows;
    for (size_t i = 0; i + 1 < vertices.size(); i += 2) {
      rows.push_back((vertices[i].position + vertices[i + 1].position) / 2.f);
    }
    return rows;
  }

  /// A ball of radius 0.1 among the wall's strands, with a field of its own to keep them out.
  static fur::SDFCollider& BallAmongStrands() {
    Object& ball = Object::Create("Ball").SetPosition({0.05f, 0.05f, 0.2f});
    ball.Add<MeshRenderer>().SetMesh(Mesh::Create(BallMesh(0.1f)));
    return ball.Add<fur::SDFCollider>(
        [](fur::SDFCollider& c) { c.verletSimulationSettings = {{.sdfColliderResolution = 10}}; });
  }

  /// Only the roots (the first of each `strandPoints`) may be inside the ball, and some others come near it.
  static void ExpectAroundBall(const std::vector<Vec3>& rows, int strandPoints,
                               const fur::SDFCollider& ball) {
    int near = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      if (i % strandPoints == 0) continue;
      const float reach = Distance(rows[i], ball.object().position());
      EXPECT_GT(reach, 0.1f - 0.004f) << "point " << i;
      near += reach < 0.13f;
    }
    EXPECT_GT(near, 3);
  }

  Ref<Object> bone;
  Ref<SkinnedMeshRenderer> skin_;
};

}  // namespace vornly::testing
