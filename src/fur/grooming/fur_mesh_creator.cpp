#include "fur/grooming/fur_mesh_creator.h"

namespace vornly::fur {

MeshData createProceduralMesh(FurRenderer& fur) {
  fur.furRendererSettings.IsCreateMeshPass = true;
  fur.updateAndRenderFur();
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
    mesh.uvs.push_back(vertex.uv0);
    mesh.colors.push_back(Color{vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a});
  }
  mesh.indices = fur.furContainer->TriangleIndexArray();
  return mesh;
}

}  // namespace vornly::fur
