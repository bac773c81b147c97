#version 460
// Places curve hair on the posed body, moves it like the fur, out of the body's field too, and writes a ribbon of
// two vertices a point, turned to the camera. A thread a strand.
#pragma keywords _ IS_SKINNED
#pragma keywords _ VERLET_ENABLED
#pragma keywords _ INITIALIZE_VERLET_NODES
#pragma keywords _ HAS_COLLIDERS
#pragma keywords _ COLLIDE_WITH_SOURCE_MESH
#include "fur/fur_records.glsl"

layout(local_size_x = 256) in;

uniform Parameters {
  mat4 localToWorldMatrix, objectRotationMatrix;
  float strandsWidth, extraScale;
  uint strandPointsCount, verletNodesCount, furMeshBufferStride, numberOfFixedNodesInStrand, solverIterations;
  vec4 worldSpaceCameraPos, _Gravity;
  float deltaTime, _Decay, stepSize, shapeConstraintRoot, shapeConstraintTip;
  float WindGust, time, WindStrength;
  vec4 WindDirection;
  uint CollidersCount;
  float collisionMargin;
  float pixelSpread;  // the width of a pixel a unit from the camera
};
READ_BUFFER(HairStrandPointStruct, hairStrandPoints);
READ_BUFFER(MeshProperties, sourceMesh);
READ_BUFFER(float, strandShapeBuffer);
BUFFER(VerletNode, verletNodes);
BUFFER(float, furMeshBuffer);
READ_BUFFER(ColliderStruct, ColliderBuffer);
uniform sampler2D WindDistortionMap;

#include "fur/strand_motion.glsl"
#ifdef COLLIDE_WITH_SOURCE_MESH
#include "fur/sdf_grid.glsl"
#endif

vec3 RestPlace(HairStrandPointStruct point, vec3 surface, mat3 frame) {
#ifdef IS_SKINNED
  return (localToWorldMatrix * vec4(surface + frame * (point.rotationDiffFromNormal * extraScale), 1)).xyz;
#else
  return (localToWorldMatrix * vec4(point.barycentricCoordinate, 1)).xyz;
#endif
}

void Put(uint at, vec3 value) {
  furMeshBuffer[at] = value.x, furMeshBuffer[at + 1] = value.y, furMeshBuffer[at + 2] = value.z;
}

void main() {
  uint strand = gl_GlobalInvocationID.x;
  // Every loop and branch depends on the buffers too: ones that hang on uniforms alone make the software driver
  // compile the kernel again whenever those change, and keep every copy.
  uint room = uint(verletNodes.length());
  uint first = strand * strandPointsCount, last = min(strandPointsCount - 1, room);
  uint iterations = min(solverIterations, room);
  bool beyond = first + strandPointsCount > min(verletNodesCount, uint(hairStrandPoints.length()));
  if (beyond || strandPointsCount < 2) return;

  HairStrandPointStruct root_point = hairStrandPoints[first];
  vec3 surface = vec3(0);
  mat3 frame = mat3(1);
#ifdef IS_SKINNED
  uint vertices = uint(sourceMesh.length());
  uvec3 corners = min(uvec3(max(root_point.triangleIndices, 0)), uvec3(vertices - 1));
  MeshProperties a = sourceMesh[corners.x], b = sourceMesh[corners.y], c = sourceMesh[corners.z];
  vec3 weights = root_point.barycentricCoordinate;
  surface = a.sourceVertex * weights.x + b.sourceVertex * weights.y + c.sourceVertex * weights.z;
  frame = FrameAt(a, b, c, weights);
#endif
  vec3 world_normal = normalize(mat3(objectRotationMatrix) * frame[1]);

#if defined(VERLET_ENABLED) && !defined(INITIALIZE_VERLET_NODES)
  float dt = clamp(deltaTime, 0, 1.0 / 20);
  vec3 root = RestPlace(root_point, surface, frame);
  vec3 push = (_Gravity.xyz + WindAt(root, WindDirection.xyz, WindStrength, WindGust, time)) * (dt * dt);
  verletNodes[first].previous = verletNodes[first].position;
  verletNodes[first].position = vec4(root, 0);
  for (uint i = 1; i <= last; ++i) {
    vec3 now = verletNodes[first + i].position.xyz;
    vec3 next = now + (now - verletNodes[first + i].previous.xyz) * _Decay + push;
    if (i <= numberOfFixedNodesInStrand) next = RestPlace(hairStrandPoints[first + i], surface, frame);
    verletNodes[first + i].previous = vec4(now, 0);
    verletNodes[first + i].position = vec4(next, 0);
  }
  for (uint iteration = 0; iteration < iterations; ++iteration) {
    vec3 parent = root, parent_rest = root;
    for (uint i = 1; i <= last; ++i) {
      vec3 rest = RestPlace(hairStrandPoints[first + i], surface, frame);
      vec3 place = verletNodes[first + i].position.xyz;
      float stiffness = mix(shapeConstraintRoot, shapeConstraintTip, float(i) / float(last)) * 0.01;
      place = mix(place, parent + (rest - parent_rest), clamp(stiffness * stepSize * 4, 0, 1));
      float span = length(place - parent), segment = length(rest - parent_rest);
      place = parent + (span > 1e-9 ? (place - parent) / span : vec3(0, 1, 0)) * segment;
      place = OutOfColliders(place, AllColliders(CollidersCount), collisionMargin);
#ifdef COLLIDE_WITH_SOURCE_MESH
      place = OutOfField(place, collisionMargin);
#endif
      verletNodes[first + i].position = vec4(place, 0);
      parent = place, parent_rest = rest;
    }
  }
#else
  for (uint i = 0; i <= last; ++i) {
    vec3 rest = RestPlace(hairStrandPoints[first + i], surface, frame);
    verletNodes[first + i] = VerletNode(vec4(rest, 0), vec4(rest, 0), vec4(0), vec4(0));
  }
#endif

  for (uint i = 0; i <= last; ++i) {
    vec3 place = verletNodes[first + i].position.xyz;
    vec3 next = verletNodes[first + min(i + 1, last)].position.xyz, before = verletNodes[first + (i > 0 ? i - 1 : 0)].position.xyz;
    vec3 along = next - before;
    along = dot(along, along) > 1e-12 ? normalize(along) : world_normal;
    vec3 across = cross(along, worldSpaceCameraPos.xyz - place);
    across = dot(across, across) > 1e-12 ? normalize(across) : vec3(1, 0, 0);
    float half_width = strandsWidth * 0.5 * strandShapeBuffer[min(i, uint(strandShapeBuffer.length()) - 1)];
    // Thinner than a pixel and a half, a ribbon would break into dots: it keeps that width and fades instead.
    float least = 0.75 * pixelSpread * distance(place, worldSpaceCameraPos.xyz);
    float coverage = half_width < least ? half_width / least : 1;
    half_width = max(half_width, least);
    float height = float(i) / float(last);
    for (uint side = 0; side < 2; ++side) {
      uint at = (2 * (first + i) + side) * (furMeshBufferStride / 4);
      Put(at, place + across * (side == 0 ? -half_width : half_width));
      Put(at + 3, world_normal);
      Put(at + 6, along);
      furMeshBuffer[at + 9] = 1;
      for (uint k = 10; k < 13; ++k) furMeshBuffer[at + k] = 1;
      furMeshBuffer[at + 13] = coverage;
      furMeshBuffer[at + 14] = 0.5, furMeshBuffer[at + 15] = 0.5;  // the middle of a card: solid
      furMeshBuffer[at + 16] = root_point.uv.x, furMeshBuffer[at + 17] = root_point.uv.y;
      furMeshBuffer[at + 18] = float(side), furMeshBuffer[at + 19] = height;
      furMeshBuffer[at + 20] = 0.5, furMeshBuffer[at + 21] = 1;
    }
  }
}
