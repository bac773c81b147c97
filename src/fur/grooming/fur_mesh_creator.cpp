/*
 * Turns the drawn coat into an ordinary mesh on the CPU. One update with the mesh pass on fills
 * the device's vertex buffer, a compute program copies it into a buffer that is read back, and the
 * records are spread over the mesh's arrays. Bone influences come last, matched to vertices purely
 * by order, so layers and strands must be walked as they lie in the vertex buffer.
 */
#include "fur/grooming/fur_mesh_creator.h"

#include <limits>

namespace vornly::fur {

MeshData createProceduralMesh(FurRenderer& fur) {
  fur.furRendererSettings.IsCreateMeshPass = true;
  fur.updateAndRenderFur();
  // Lowered before the early return, so that no later frame is built as a mesh pass.
  fur.furRendererSettings.IsCreateMeshPass = false;
  if (!fur.furMeshBuffer() || !fur.furContainer) return {};

  const int count = fur.verticesCount();
  const Gpu::Buffer copied(count, sizeof(FurMeshVertex));
  Gpu::Bindings bindings;
  bindings.Set("vertexBufferStride", static_cast<int>(fur.furMeshBuffer().stride()))
      .Set("verticesCount", count);
  bindings.Set("sourceMeshData", fur.furMeshBuffer()).Set("copiedData", copied);
  Gpu::ComputeProgram::Load("fur/mesh_buffer_to_native").DispatchThreads({&bindings}, count);

  MeshData mesh;
  for (const FurMeshVertex& vertex : copied.Read<FurMeshVertex>()) {
    mesh.positions.push_back(vertex.position);
    mesh.normals.push_back(vertex.normal);
    mesh.tangents.push_back(vertex.tangent);
    mesh.colors.push_back(Color{vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a});
    mesh.uvs.push_back(vertex.uv0);
    mesh.uvs1.push_back(vertex.uv1);  // the root's, where the strand takes its colour
    mesh.uvs2.push_back(vertex.uv2);
    mesh.uvs3.push_back(vertex.uv3);
  }
  mesh.indices = fur.furContainer->TriangleIndexArray();
  if (const MeshRenderer* body = fur.BodyRenderer(); body && body->mesh()) {
    mesh.influences = createBoneWeights(*fur.furContainer, body->mesh()->data(), mesh.positions);
  }
  return mesh;
}

std::vector<MeshData::Influence> createBoneWeights(const FurContainer& fur, const MeshData& body,
                                                   const std::vector<Vec3>& positions) {
  // Corners are checked below against the positions alone, so there must be an influence for each
  // position.
  if (body.influences.empty() || body.influences.size() < body.positions.size()) return {};
  std::vector<MeshData::Influence> weights;
  weights.reserve(positions.size());
  for (const HairStrandLayer& layer : fur.layerStrandsList) {
    const CardMeshProperties& card = layer.cardMeshProperties;
    // A card of 1 by 3 subdivisions has 2 * 4 = 8 vertices, so the next eight positions belong to
    // one strand.
    const size_t card_vertices =
        static_cast<size_t>((card.cardSubdivisionsX + 1) * (card.cardSubdivisionsY + 1));
    for (const HairStrand& strand : layer.layerHairStrands) {
      for (size_t j = 0; j < card_vertices && weights.size() < positions.size(); ++j) {
        const Vec3 at = positions[weights.size()];
        // The root's corners in order; a tie keeps the earlier.
        size_t nearest = 0;
        float best = std::numeric_limits<float>::max();
        for (int corner = 0; corner < 3; ++corner) {
          const auto vertex = static_cast<size_t>(strand.triangles[corner]);
          // When no corner lies within the body, vertex 0 lends its influence, which keeps the
          // count in step.
          if (vertex >= body.positions.size()) continue;
          const Vec3 apart = body.positions[vertex] - at;
          const float distance = glm::dot(apart, apart);
          if (distance < best) best = distance, nearest = vertex;
        }
        weights.push_back(body.influences[nearest]);
      }
    }
  }
  weights.resize(positions.size());  // the single placeholder vertex of an empty coat
  return weights;
}

}  // namespace vornly::fur
