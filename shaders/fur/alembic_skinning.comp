#version 460
// Binds curves to the body: each strand's root to its nearest triangle, every point to the root's frame there.
// A thread a strand.
#include "fur/fur_records.glsl"

layout(local_size_x = 64) in;

uniform Parameters {
  uint strandPointsCount, maxX, maxY;  // points in all, and the body's indices
};
READ_BUFFER(vec3, curvePoints);
READ_BUFFER(MeshProperties, sourceMesh);
READ_BUFFER(uint, meshIndexBuffer);
READ_BUFFER(vec2, uvBuffer);
BUFFER(HairStrandPointStruct, hairStrandPoints);

// The weights of the point of triangle (a, b, c) nearest to p.
vec3 NearestWeights(vec3 p, vec3 a, vec3 b, vec3 c) {
  vec3 ab = b - a, ac = c - a, ap = p - a;
  float d1 = dot(ab, ap), d2 = dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return vec3(1, 0, 0);
  vec3 bp = p - b;
  float d3 = dot(ab, bp), d4 = dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return vec3(0, 1, 0);
  float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) {
    float v = d1 / max(d1 - d3, 1e-20);
    return vec3(1 - v, v, 0);
  }
  vec3 cp = p - c;
  float d5 = dot(ab, cp), d6 = dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return vec3(0, 0, 1);
  float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) {
    float w = d2 / max(d2 - d6, 1e-20);
    return vec3(1 - w, 0, w);
  }
  float va = d3 * d6 - d5 * d4;
  if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) {
    float w = (d4 - d3) / max((d4 - d3) + (d5 - d6), 1e-20);
    return vec3(0, 1 - w, w);
  }
  float denominator = 1 / max(va + vb + vc, 1e-20);
  float v = vb * denominator, w = vc * denominator;
  return vec3(1 - v - w, v, w);
}

void main() {
  uint strand = gl_GlobalInvocationID.x;
  uint first = strand * strandPointsCount;
  if (strandPointsCount == 0 || first + strandPointsCount > min(maxX, uint(curvePoints.length()))) return;
  vec3 root = curvePoints[first];

  uint triangles = min(maxY, uint(meshIndexBuffer.length())) / 3, vertices = uint(sourceMesh.length());
  float best = 1e30;
  uvec3 corners = uvec3(0);
  vec3 weights = vec3(1, 0, 0);
  for (uint t = 0; t < triangles; ++t) {
    uvec3 at = uvec3(meshIndexBuffer[3 * t], meshIndexBuffer[3 * t + 1], meshIndexBuffer[3 * t + 2]);
    if (any(greaterThanEqual(at, uvec3(vertices)))) continue;
    vec3 a = sourceMesh[at.x].sourceVertex, b = sourceMesh[at.y].sourceVertex, c = sourceMesh[at.z].sourceVertex;
    vec3 w = NearestWeights(root, a, b, c);
    vec3 offset = a * w.x + b * w.y + c * w.z - root;
    float gap = dot(offset, offset);
    if (gap < best) best = gap, corners = at, weights = w;
  }

  MeshProperties a = sourceMesh[corners.x], b = sourceMesh[corners.y], c = sourceMesh[corners.z];
  vec3 surface = a.sourceVertex * weights.x + b.sourceVertex * weights.y + c.sourceVertex * weights.z;
  mat3 frame = FrameAt(a, b, c, weights);
  uint uvs = uint(uvBuffer.length());
  vec2 uv = uvs > 0 ? uvBuffer[min(corners.x, uvs - 1)] * weights.x + uvBuffer[min(corners.y, uvs - 1)] * weights.y +
                          uvBuffer[min(corners.z, uvs - 1)] * weights.z
                    : vec2(0);
  float along = 0;
  for (uint i = 0; i < strandPointsCount; ++i) {
    vec3 point = curvePoints[first + i];
    if (i > 0) along += distance(point, curvePoints[first + i - 1]);
    hairStrandPoints[first + i] = HairStrandPointStruct(weights, vec3(corners), transpose(frame) * (point - surface),
                                                        along, uv);
  }
}
