#version 460
// Moves the strands: a thread a strand, from the root to the tip, then writes their cards.
#pragma keywords _ INIT_VERLET
#pragma keywords _ HAS_COLLIDERS
#pragma keywords _ COLLIDE_WITH_SOURCE_MESH
#include "fur/fur_records.glsl"

layout(local_size_x = 256) in;

uniform Parameters {
  uint verletNodesCount, layerVertexStartIndex, strandPointsCount, strandsCount, nearestPow;
  float shapeConstraintRoot, shapeConstraintTip;
  uint numberOfFixedNodesInStrand;
  vec4 _Gravity;
  float deltaTime, _Decay, stepSize;
  uint solverIterations;
  uint furMeshBufferStride;
  float WindGust, time, WindStrength;
  vec4 WindDirection;
  uint CollidersCount;
  float collisionMargin;
};
BUFFER(VerletNode, verletNodes);
READ_BUFFER(RestPosition, _RestPositions);
BUFFER(float, furMeshBuffer);
READ_BUFFER(ColliderStruct, ColliderBuffer);
uniform sampler2D WindDistortionMap;

#include "fur/strand_motion.glsl"
#ifdef COLLIDE_WITH_SOURCE_MESH
#include "fur/sdf_grid.glsl"
#endif

void PutPlace(uint vertex, vec3 place) {
  uint at = vertex * (furMeshBufferStride / 4);
  furMeshBuffer[at] = place.x;
  furMeshBuffer[at + 1] = place.y;
  furMeshBuffer[at + 2] = place.z;
}

void main() {
  uint strand = gl_GlobalInvocationID.x;
  if (strand >= strandsCount) return;
  uint first = layerVertexStartIndex + strand * strandPointsCount;
  if (first + strandPointsCount > min(verletNodesCount, uint(verletNodes.length()))) return;
  uint last = strandPointsCount - 1;

#ifndef INIT_VERLET
  float dt = clamp(deltaTime, 0, 1.0 / 20);
  vec3 root = _RestPositions[first].center.xyz;
  vec3 push = (_Gravity.xyz + WindAt(root, WindDirection.xyz, WindStrength, WindGust, time)) * (dt * dt);

  // Carry on as it moved, then pull and keep the length, root first.
  verletNodes[first].previous = verletNodes[first].position;
  verletNodes[first].position = vec4(root, 0);
  for (uint i = 1; i <= last; ++i) {
    uint node = first + i;
    RestPosition rest = _RestPositions[node];
    vec3 now = verletNodes[node].position.xyz;
    vec3 moved = (now - verletNodes[node].previous.xyz) * _Decay;
    vec3 next = mix(rest.center.xyz, now + moved + push, rest.half_side.w);  // rows near the root follow less
    if (i < numberOfFixedNodesInStrand + 1) next = rest.center.xyz;
    verletNodes[node].previous = vec4(now, 0);
    verletNodes[node].position = vec4(next, 0);
  }
  for (uint iteration = 0; iteration < solverIterations; ++iteration) {
    vec3 parent = verletNodes[first].position.xyz, parent_rest = _RestPositions[first].center.xyz;
    for (uint i = 1; i <= last; ++i) {
      uint node = first + i;
      RestPosition rest = _RestPositions[node];
      vec3 place = verletNodes[node].position.xyz;
      float stiffness = mix(shapeConstraintRoot, shapeConstraintTip, float(i) / float(last)) * 0.01;
      place = mix(place, parent + (rest.center.xyz - parent_rest), clamp(stiffness * stepSize * 4, 0, 1));
      vec3 reach = place - parent;
      float span = length(reach);
      place = parent + (span > 1e-9 ? reach / span : rest.center.xyz - parent_rest) * rest.center.w;
      place = OutOfColliders(place, CollidersCount, collisionMargin);
#ifdef COLLIDE_WITH_SOURCE_MESH
      float inside = collisionMargin - DistanceAt(place);
      if (inside > 0) place += GradientAt(place) * inside;
#endif
      verletNodes[node].position = vec4(place, 0);
      parent = place, parent_rest = rest.center.xyz;
    }
  }
#else
  for (uint i = 0; i <= last; ++i) {
    vec3 center = _RestPositions[first + i].center.xyz;
    verletNodes[first + i] = VerletNode(vec4(center, 0), vec4(center, 0), vec4(0), vec4(0));
  }
#endif

  for (uint i = 0; i <= last; ++i) {
    vec3 place = verletNodes[first + i].position.xyz;
    vec3 half_side = _RestPositions[first + i].half_side.xyz;
    PutPlace((first + i) * 2, place + half_side);
    PutPlace((first + i) * 2 + 1, place - half_side);
  }
}
