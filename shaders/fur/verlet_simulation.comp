#version 460
#extension GL_EXT_control_flow_attributes : require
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
  uint lodSkipStrandsCount;  // as the cards were built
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

// Points a strand holds in registers while it is solved; longer strands are solved in memory.
const uint kHeld = 8;

// Where node i of the strand from `first` goes before the constraints: on as it moved, pushed, and held
// toward its rest place near the root. Leaves it `previous`, and gives its rest place and segment length.
vec3 Carried(uint first, uint i, vec3 push, out vec3 rest_place, out float span) {
  uint node = first + i;
  RestPosition rest = _RestPositions[node];
  vec3 now = verletNodes[node].position.xyz;
  vec3 moved = (now - verletNodes[node].previous.xyz) * _Decay;
  vec3 next = mix(rest.center.xyz, now + moved + push, rest.half_side.w);  // rows near the root follow less
  if (i < numberOfFixedNodesInStrand + 1) next = rest.center.xyz;
  verletNodes[node].previous = vec4(now, 0);
  rest_place = rest.center.xyz, span = rest.center.w;
  return next;
}

// One pass on node i: toward its rest shape from its parent, and at its length from it.
vec3 Constrained(vec3 place, vec3 parent, vec3 parent_rest, vec3 rest, float span, uint i, uint last) {
  float stiffness = mix(shapeConstraintRoot, shapeConstraintTip, float(i) / float(last)) * 0.01;
  place = mix(place, parent + (rest - parent_rest), clamp(stiffness * stepSize * 4, 0, 1));
  vec3 reach = place - parent;
  float length_now = length(reach);
  return parent + (length_now > 1e-9 ? reach / length_now : rest - parent_rest) * span;
}

// The last pass also keeps node i out of the colliders. Root first, each node is placed from a parent already
// out of them; the passes before need not look, which saves most of the colliders' cost.
vec3 ConstrainedAndClear(vec3 place, vec3 parent, vec3 parent_rest, vec3 rest, float span, uint i, uint last,
                         uint colliders) {
  place = OutOfColliders(Constrained(place, parent, parent_rest, rest, span, i, last), colliders, collisionMargin);
#ifdef COLLIDE_WITH_SOURCE_MESH
  place = OutOfField(place, collisionMargin);
#endif
  return place;
}

void main() {
  uint strand = gl_GlobalInvocationID.x;
  if (strand >= strandsCount) return;
  uint first = layerVertexStartIndex + strand * strandPointsCount;
  if (first + strandPointsCount > min(verletNodesCount, uint(verletNodes.length()))) return;
  uint last = strandPointsCount - 1;

#ifndef INIT_VERLET
  // The strand's chance and how much the wind moves it, as its card holds them (its fourth uv set).
  uint card_at = min(first * 2 * (furMeshBufferStride / 4) + 20, uint(furMeshBuffer.length()) - 2);
  float chance = furMeshBuffer[card_at], wind_weight = furMeshBuffer[card_at + 1];
  // Left out by the step of detail, as its card was.
  if (chance * float(lodSkipStrandsCount) >= 1 && lodSkipStrandsCount > 1) return;

  float dt = clamp(deltaTime, 0, 1.0 / 20);
  vec3 root = _RestPositions[first].center.xyz;
  vec3 wind = WindAt(root, WindDirection.xyz, WindStrength, WindGust, time) * wind_weight;
  vec3 push = (_Gravity.xyz + wind) * (dt * dt);
  verletNodes[first].previous = verletNodes[first].position;
  verletNodes[first].position = vec4(root, 0);

  if (last < kHeld) {
    // A short strand's points stay in registers through every pass: the loops run to a constant, so each
    // index is known where it is used.
    vec3 place[kHeld], rest[kHeld];
    float span[kHeld], reach = 0;
    place[0] = root, rest[0] = root, span[0] = 0;
    [[unroll]] for (uint i = 1; i < kHeld; ++i) {
      if (i > last) break;
      place[i] = Carried(first, i, push, rest[i], span[i]);
      reach += span[i];
    }
    uint colliders = CollidersNear(root, reach, CollidersCount, collisionMargin);
    for (uint iteration = 1; iteration < solverIterations; ++iteration) {
      [[unroll]] for (uint i = 1; i < kHeld; ++i) {
        if (i > last) break;
        place[i] = Constrained(place[i], place[i - 1], rest[i - 1], rest[i], span[i], i, last);
      }
    }
    [[unroll]] for (uint i = 1; i < kHeld; ++i) {
      if (i > last) break;
      place[i] = ConstrainedAndClear(place[i], place[i - 1], rest[i - 1], rest[i], span[i], i, last, colliders);
    }
    [[unroll]] for (uint i = 1; i < kHeld; ++i) {
      if (i > last) break;
      verletNodes[first + i].position = vec4(place[i], 0);
    }
  } else {
    // Carry on as it moved, then pull and keep the length, root first.
    float reach = 0;
    for (uint i = 1; i <= last; ++i) {
      vec3 rest;
      float span;
      verletNodes[first + i].position = vec4(Carried(first, i, push, rest, span), 0);
      reach += span;
    }
    uint colliders = CollidersNear(root, reach, CollidersCount, collisionMargin);
    for (uint iteration = 0; iteration < solverIterations; ++iteration) {
      vec3 parent = verletNodes[first].position.xyz, parent_rest = root;
      bool clear = iteration + 1 == solverIterations;
      for (uint i = 1; i <= last; ++i) {
        RestPosition rest = _RestPositions[first + i];
        vec3 place = verletNodes[first + i].position.xyz;
        place = clear ? ConstrainedAndClear(place, parent, parent_rest, rest.center.xyz, rest.center.w, i, last,
                                            colliders)
                      : Constrained(place, parent, parent_rest, rest.center.xyz, rest.center.w, i, last);
        verletNodes[first + i].position = vec4(place, 0);
        parent = place, parent_rest = rest.center.xyz;
      }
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
