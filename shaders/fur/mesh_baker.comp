#version 460
// The body's vertices as the fur reads them, with the direction the coat is combed at each.
#include "include/vertex.glsl"
#include "fur/fur_records.glsl"

layout(local_size_x = 256) in;

uniform Parameters {
  mat4 transformMatrix, rotationMatrix;
  uint verticesCount;
  vec3 combDirection;  // in the body's space
};
READ_BUFFER(Vertex, sourceMeshData);
BUFFER(MeshProperties, bakedMesh);

void main() {
  uint index = gl_GlobalInvocationID.x;
  if (index >= verticesCount) return;
  Vertex vertex = sourceMeshData[index];
  vec3 normal = mat3(rotationMatrix) * vertex.normal;
  normal *= inversesqrt(max(dot(normal, normal), 1e-30));
  // Along the surface; where the comb meets the surface square on, it falls back to down the body.
  vec3 comb = combDirection - normal * dot(combDirection, normal);
  vec3 down = vec3(0, -1, 0) - normal * -normal.y;
  comb = dot(comb, comb) > 1e-4 ? comb : down;
  comb *= inversesqrt(max(dot(comb, comb), 1e-30));
  bakedMesh[index] = MeshProperties((transformMatrix * vec4(vertex.position, 1)).xyz, normal, vec4(comb, 1));
}
