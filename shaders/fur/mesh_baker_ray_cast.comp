#version 460
// A ray against the baked body, a thread a triangle, for the grooming brush: each hit is appended, and those
// past the buffer are dropped.
#include "fur/fur_records.glsl"

layout(local_size_x = 512) in;

uniform Parameters {
  mat4 transformMatrix, rotationMatrix;
  vec4 origin, direction;
};
READ_BUFFER(MeshProperties, bakedMesh);
READ_BUFFER(uint, meshIndexBuffer);
APPEND_BUFFER(MeshProperties, rayCastHits);

void main() {
  uint triangle = gl_GlobalInvocationID.x;
  if (3 * triangle + 2 >= uint(meshIndexBuffer.length())) return;
  uvec3 at = uvec3(meshIndexBuffer[3 * triangle], meshIndexBuffer[3 * triangle + 1], meshIndexBuffer[3 * triangle + 2]);
  if (any(greaterThanEqual(at, uvec3(bakedMesh.length())))) return;
  vec3 a = (transformMatrix * vec4(bakedMesh[at.x].sourceVertex, 1)).xyz;
  vec3 b = (transformMatrix * vec4(bakedMesh[at.y].sourceVertex, 1)).xyz;
  vec3 c = (transformMatrix * vec4(bakedMesh[at.z].sourceVertex, 1)).xyz;
  vec3 ab = b - a, ac = c - a, way = direction.xyz;
  vec3 p = cross(way, ac);
  float determinant = dot(ab, p);
  if (abs(determinant) < 1e-12) return;
  vec3 t = origin.xyz - a;
  float u = dot(t, p) / determinant;
  vec3 q = cross(t, ab);
  float v = dot(way, q) / determinant;
  float along = dot(ac, q) / determinant;
  if (u < 0 || v < 0 || u + v > 1 || along < 0) return;
  vec3 normal = normalize(mat3(rotationMatrix) * (bakedMesh[at.x].sourceNormal * (1 - u - v) +
                                                  bakedMesh[at.y].sourceNormal * u + bakedMesh[at.z].sourceNormal * v));
  MeshProperties hit = MeshProperties(origin.xyz + way * along, normal, vec4(1 - u - v, u, v, float(triangle)));
  APPEND(rayCastHits, hit);
}
