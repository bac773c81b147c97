#version 460
// A signed distance field of a baked mesh on a grid, and strands pushed out of it. Each kernel is a keyword.
// While it is built a cell holds its distance in hundred-thousandths, shifted up one bit, with the lowest bit
// set inside: the smallest wins, so each cell keeps its nearest triangle's sign. Finishing makes it a float.
#pragma keywords InitializeSignedDistanceField ConstructSignedDistanceField FinalizeSignedDistanceField CollideWithVerletNodesKernel
#pragma keywords _ USE_FORWARD_COLLISION
#include "fur/fur_records.glsl"
#include "fur/sdf_grid.glsl"

layout(local_size_x = 1024) in;

uniform Parameters {
  mat4 rootMatrix;
  uint numTriangles, nodesCount, furMeshBufferStride;
  float collisionMargin;
};
#if defined(ConstructSignedDistanceField)
READ_BUFFER(uint, g_TrimeshVertexIndices);
READ_BUFFER(MeshProperties, collMeshVertexPositions);
#endif
#if defined(CollideWithVerletNodesKernel)
BUFFER(VerletNode, verletNodes);
BUFFER(float, furMeshBuffer);
#endif

const int kReach = 1;  // cells around each triangle that learn their distance to it

vec3 NearestOnTriangle(vec3 p, vec3 a, vec3 b, vec3 c) {
  vec3 ab = b - a, ac = c - a, ap = p - a;
  float d1 = dot(ab, ap), d2 = dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return a;
  vec3 bp = p - b;
  float d3 = dot(ab, bp), d4 = dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return b;
  float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / max(d1 - d3, 1e-20));
  vec3 cp = p - c;
  float d5 = dot(ab, cp), d6 = dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return c;
  float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / max(d2 - d6, 1e-20));
  float va = d3 * d6 - d5 * d4;
  if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / max((d4 - d3) + (d5 - d6), 1e-20));
  float denominator = 1 / max(va + vb + vc, 1e-20);
  return a + ab * (vb * denominator) + ac * (vc * denominator);
}

void main() {
  uint index = gl_GlobalInvocationID.x;
#if defined(InitializeSignedDistanceField)
  if (index < uint(g_SignedDistanceField.length())) g_SignedDistanceField[index] = kUntouched;
#elif defined(ConstructSignedDistanceField)
  if (index >= numTriangles || 3 * index + 2 >= uint(g_TrimeshVertexIndices.length())) return;
  uint vertices = uint(collMeshVertexPositions.length());
  uvec3 at = uvec3(g_TrimeshVertexIndices[3 * index], g_TrimeshVertexIndices[3 * index + 1], g_TrimeshVertexIndices[3 * index + 2]);
  if (any(greaterThanEqual(at, uvec3(vertices)))) return;
  vec3 a = (rootMatrix * vec4(collMeshVertexPositions[at.x].sourceVertex, 1)).xyz;
  vec3 b = (rootMatrix * vec4(collMeshVertexPositions[at.y].sourceVertex, 1)).xyz;
  vec3 c = (rootMatrix * vec4(collMeshVertexPositions[at.z].sourceVertex, 1)).xyz;
  vec3 face = cross(b - a, c - a);
  if (dot(face, face) < 1e-20) return;
  face = normalize(face);  // outward, as front faces wind
  ivec3 low = CellOf(min(a, min(b, c))) - kReach, high = CellOf(max(a, max(b, c))) + kReach;
  low = max(low, ivec3(0)), high = min(high, Cells() - 1);
  for (int z = low.z; z <= high.z; ++z) {
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        vec3 center = CellCenter(ivec3(x, y, z));
        vec3 nearest = NearestOnTriangle(center, a, b, c);
        float distance = length(center - nearest);
        uint inside = dot(center - nearest, face) < 0 ? 1u : 0u;
        uint cell = CellIndex(ivec3(x, y, z));
        if (cell < uint(g_SignedDistanceField.length())) {
          atomicMin(g_SignedDistanceField[cell], (min(uint(distance * 1e5), 0x7ffffffeu) << 1) | inside);
        }
      }
    }
  }
#elif defined(FinalizeSignedDistanceField)
  if (index >= uint(g_SignedDistanceField.length())) return;
  uint value = g_SignedDistanceField[index];
  if (value == kUntouched) return;  // readers work out its side
  float distance = float(value >> 1) * 1e-5 * ((value & 1u) != 0 ? -1 : 1);
  g_SignedDistanceField[index] = floatBitsToUint(distance);
#elif defined(CollideWithVerletNodesKernel)
  if (index >= min(nodesCount, uint(verletNodes.length()))) return;
  vec3 place = verletNodes[index].position.xyz;
  vec3 push = OutOfField(place, collisionMargin) - place;
  if (push == vec3(0)) return;
  verletNodes[index].position.xyz = place + push;
  // The node's two vertices go with it.
  for (uint side = 0; side < 2; ++side) {
    uint at = (2 * index + side) * (furMeshBufferStride / 4);
    if (at + 2 >= uint(furMeshBuffer.length())) return;
    furMeshBuffer[at] += push.x, furMeshBuffer[at + 1] += push.y, furMeshBuffer[at + 2] += push.z;
  }
#endif
}
