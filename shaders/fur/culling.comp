#version 460
// Decides which of the fur's triangles are drawn, and in what order. Each kernel is a keyword.
#pragma keywords Initialize DistanceAndVisibility AssembleIndices AssembleVisibleTrianglesIndices FrustomCullingAndLodOnly
#include "fur/fur_records.glsl"

layout(local_size_x = 256) in;

struct Triangle {
  uvec3 indices;
  float distance;  // from the camera; below 0 when it is not drawn
  uint visible;
};

uniform Parameters {
  mat4 _VARNEX_MATRIX_MVP;
  vec4 worldSpaceCameraPosition;
  float isFlippedY, isFrustumCullingEnabled, cameraFarClipPlane;
  uint lodSkipStrandsCount, trianglesCount, numberOfVisibleTriangles, vertexBufferStride;
};
BUFFER(uint, meshIndexBuffer);
BUFFER(Triangle, triangles);
#if defined(DistanceAndVisibility)
APPEND_BUFFER(Triangle, visibleTriangles);
#endif
#if defined(AssembleVisibleTrianglesIndices)
READ_BUFFER(Triangle, visibleTrianglesRead);
#endif
#if defined(AssembleIndices)
READ_BUFFER(uint, Keys);
#endif
#if defined(FrustomCullingAndLodOnly)
buffer DrawnBlock { uint drawnIndexCount; };  // the indirect draw's count
#endif
#if defined(DistanceAndVisibility) || defined(FrustomCullingAndLodOnly)
READ_BUFFER(float, furMeshBuffer);

vec3 PlaceOf(uint vertex) {
  uint at = min(vertex * (vertexBufferStride / 4), uint(furMeshBuffer.length()) - 22);
  return vec3(furMeshBuffer[at], furMeshBuffer[at + 1], furMeshBuffer[at + 2]);
}
// The way the strand grows there.
vec3 AlongOf(uint vertex) {
  uint at = min(vertex * (vertexBufferStride / 4), uint(furMeshBuffer.length()) - 22) + 6;
  return vec3(furMeshBuffer[at], furMeshBuffer[at + 1], furMeshBuffer[at + 2]);
}
float StrandChanceOf(uint vertex) {
  return furMeshBuffer[min(vertex * (vertexBufferStride / 4) + 20, uint(furMeshBuffer.length()) - 1)];
}

bool InView(vec3 place) {
  vec4 clip = _VARNEX_MATRIX_MVP * vec4(place, 1);
  clip.y *= isFlippedY;
  float margin = clip.w * 1.05;
  return clip.w > 0 && abs(clip.x) <= margin && abs(clip.y) <= margin;
}

// Out of view, beyond the far plane, thinned out by the level of detail, or on the body's far side. Each test
// mixes the triangle's own data into its condition: the software driver compiles a kernel again at every dispatch
// while one of its branches hangs on uniforms alone, and never frees the code.
bool Drawn(Triangle triangle, out float distance) {
  vec3 a = PlaceOf(triangle.indices.x), b = PlaceOf(triangle.indices.y), c = PlaceOf(triangle.indices.z);
  vec3 middle = (a + b + c) / 3;
  vec3 to_eye = worldSpaceCameraPosition.xyz - middle;
  distance = length(to_eye);
  bool thinned = StrandChanceOf(triangle.indices.x) * float(lodSkipStrandsCount) >= 1 && lodSkipStrandsCount > 1;
  bool outside = !InView(a) && !InView(b) && !InView(c);
  bool behind = dot(normalize(AlongOf(triangle.indices.x)), to_eye / max(distance, 1e-6)) < -0.3;
  bool culled = (outside || behind) && isFrustumCullingEnabled > 0.5;
  return distance <= cameraFarClipPlane && !thinned && !culled;
}
#endif

void main() {
  uint index = gl_GlobalInvocationID.x;
#if defined(Initialize)
  if (index >= trianglesCount || 3 * index + 2 >= uint(meshIndexBuffer.length())) return;
  triangles[index] = Triangle(uvec3(meshIndexBuffer[3 * index], meshIndexBuffer[3 * index + 1],
                                    meshIndexBuffer[3 * index + 2]), 0, index);
#elif defined(FrustomCullingAndLodOnly)
  if (index >= trianglesCount || index >= uint(triangles.length())) return;
  Triangle triangle = triangles[index];
  float distance;
  if (!Drawn(triangle, distance)) return;
  // Packed at the front, since the driver pays for a dropped triangle nearly as much as for a drawn one.
  uint at = atomicAdd(drawnIndexCount, 3u);
  if (at + 2 >= uint(meshIndexBuffer.length())) return;
  meshIndexBuffer[at] = triangle.indices.x;
  meshIndexBuffer[at + 1] = triangle.indices.y;
  meshIndexBuffer[at + 2] = triangle.indices.z;
#elif defined(DistanceAndVisibility)
  if (index >= trianglesCount || index >= uint(triangles.length())) return;
  Triangle triangle = triangles[index];
  float distance;
  bool drawn = Drawn(triangle, distance);
  triangles[index].distance = drawn ? distance : -1;
  if (drawn) APPEND(visibleTriangles, triangle);
#elif defined(AssembleVisibleTrianglesIndices)
  if (index >= numberOfVisibleTriangles || index >= uint(visibleTrianglesRead.length())) return;
  uvec3 drawn = visibleTrianglesRead[index].indices;
  meshIndexBuffer[3 * index] = drawn.x;
  meshIndexBuffer[3 * index + 1] = drawn.y;
  meshIndexBuffer[3 * index + 2] = drawn.z;
#elif defined(AssembleIndices)
  if (index >= numberOfVisibleTriangles || index >= uint(Keys.length())) return;
  uint key = Keys[index];
  if (key >= trianglesCount) return;
  uvec3 drawn = triangles[key].indices;
  meshIndexBuffer[3 * index] = drawn.x;
  meshIndexBuffer[3 * index + 1] = drawn.y;
  meshIndexBuffer[3 * index + 2] = drawn.z;
#endif
}
