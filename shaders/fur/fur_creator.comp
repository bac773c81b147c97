#version 460
// The grooming brushes: each record is a strand (or a clump guide) and its groom. A brush changes the grooms
// within its reach; then every groom is put onto its strand. Each kernel is a keyword.
#pragma keywords PaintGroomKernel ApplySmoothingKernel FloodKernel
#pragma keywords _ PAINT_GROOM
#pragma keywords _ IS_HAIR_STRAND
#include "fur/fur_records.glsl"

layout(local_size_x = 512) in;

uniform Parameters {
  mat4 localToWorldMatrix, localToWorldRotationMatrix;
  vec4 mouseHitPoint, mouseHitNormal, previousMouseHitPoint, clickStartHitPoint;
  int brushMenuType;
  float brushSize, brushFalloff, brushOpacity, brushIntensity;
  float ignoreNormal, isClumpTwistSelected, twistSpread, twistAmount;
  vec4 overrideColor;
  float overrideIntensity, maskErase;
  vec4 resetValues;  // length, width, orientation, bend
  float worldScale, minScaleHeight, maxScaleHeight, minScaleWidth, maxScaleWidth;
  float randomRotationMultiplier, randomHeightMultiplier, isLayerHidden;
  uint currentLayerStrandsCount;
};
BUFFER(HairStrandStruct, strandProperties);
BUFFER(StrandGroomStruct, strandGroomsBuffer);
READ_BUFFER(MeshProperties, sourceMesh);
BUFFER(int, smoothSumBuffer);  // how many to smooth, then the sums of their three flows, in thousandths
#ifdef PaintGroomKernel
APPEND_BUFFER(uvec2, smoothIndicesAndFalloffs);  // the record, and its falloff as float bits
#endif
#ifdef ApplySmoothingKernel
READ_BUFFER(uvec2, smoothIndicesAndFalloffsRead);
#endif

#include "fur/strand_shape.glsl"

const float kNeutral = 0.49;  // a flow of no direction

// A world direction as a flow on the surface.
vec2 FlowOf(vec3 direction, StrandFrame frame, mat3 to_world) {
  vec2 flat_way = vec2(dot(direction, to_world * frame.comb), dot(direction, to_world * frame.side));
  return dot(flat_way, flat_way) > 1e-12 ? kNeutral + kNeutral * normalize(flat_way) : vec2(kNeutral);
}

void Brush(inout StrandGroomStruct groom, uint index, float amount, StrandFrame frame, vec3 root) {
  mat3 to_world = mat3(localToWorldRotationMatrix);
  vec2 stroke = FlowOf(mouseHitPoint.xyz - previousMouseHitPoint.xyz, frame, to_world);
  float intensity = brushIntensity;
  switch (brushMenuType) {
    case 0: groom.flowDirectionRoot = mix(groom.flowDirectionRoot, stroke, amount); break;
    case 1: groom.scale.y = mix(groom.scale.y, intensity, amount); break;
    case 2: groom.raise = mix(groom.raise, intensity * 2, amount); break;
    case 3: groom.isErased = mix(groom.isErased, maskErase > 0.5 ? 1.0 : 0.0, amount); break;
    case 4: groom.isErased = 0; break;
    case 5: groom.isErased = 1; break;
    case 6: groom.windContribution = mix(groom.windContribution, intensity, amount); break;
    case 7: groom.clumpMask = mix(groom.clumpMask, intensity, amount); break;
    case 8: groom.flowDirectionBend = mix(groom.flowDirectionBend, stroke, amount); break;
    case 9: groom.flowDirectionOrientation = mix(groom.flowDirectionOrientation, stroke, amount); break;
    case 10: {
      float spread = (Hash(float(index) + 9.1) - 0.5) * twistSpread * 2;
      groom.twist.x = mix(groom.twist.x, twistAmount * (1 + spread), amount);
      break;
    }
    case 11: {
      groom.scale = mix(groom.scale, vec2(resetValues.y, resetValues.x), amount);
      groom.flowDirectionRoot = mix(groom.flowDirectionRoot, vec2(kNeutral), amount * resetValues.z * 2);
      groom.flowDirectionOrientation = mix(groom.flowDirectionOrientation, vec2(kNeutral), amount * resetValues.z * 2);
      groom.flowDirectionBend = mix(groom.flowDirectionBend, vec2(kNeutral), amount * resetValues.w * 2);
      groom.twist = mix(groom.twist, vec4(0), amount);
      break;
    }
    case 12: groom.flowDirectionRoot = mix(groom.flowDirectionRoot, FlowOf(mouseHitPoint.xyz - root, frame, to_world), amount); break;
    case 14: groom.scale.x = mix(groom.scale.x, intensity, amount); break;
    case 15: groom.overrideColor = mix(groom.overrideColor, overrideColor, amount * overrideIntensity); break;
  }
}

// The groom as the strand draws it.
void ApplyGroom(inout HairStrandStruct strand, StrandGroomStruct groom, uint index) {
  float height = mix(minScaleHeight, maxScaleHeight, groom.scale.y);
  height *= 1 - 0.1 * randomHeightMultiplier * Hash(float(index) + 2.3);
  strand.scaleMatrix = mat4(0);
  strand.scaleMatrix[0][0] = groom.isErased > 0.5 || isLayerHidden > 0.5 ? 0 : 1;
  strand.scaleMatrix[1][1] = height / max(worldScale, 1e-6);
  strand.scaleMatrix[2][2] = mix(minScaleWidth, maxScaleWidth, groom.scale.x) / max(worldScale, 1e-6);
  strand.scaleMatrix[3][3] = 1;

  vec2 flow = (groom.flowDirectionRoot - kNeutral) / kNeutral;
  float turn = length(flow) > 0.02 ? atan(flow.y, flow.x) : 0;
  turn += (groom.flowDirectionOrientation.x - kNeutral) * 3.14159;
  turn += randomRotationMultiplier * (Hash(float(index) + 5.7) - 0.5) * 0.5;
  // A turn about the normal, in the frame of comb, normal and across.
  strand.rootAndOrientationMatrix = mat4(vec4(cos(turn), 0, sin(turn), 0), vec4(0, 1, 0, 0),
                                         vec4(-sin(turn), 0, cos(turn), 0), vec4(0, 0, 0, 1));
  strand.bend.x = (1 + min(length(flow), 1)) * (2 - groom.raise);
  strand.bend.y = 1 + (groom.flowDirectionBend.x - kNeutral) * 4;
  strand.twist = groom.twist;
  strand.windContribution = groom.windContribution;
  strand.clumpMask = groom.clumpMask;
  strand.overrideColor = groom.overrideColor;
}

void main() {
  uint index = gl_GlobalInvocationID.x;
#ifdef ApplySmoothingKernel
  uint count = min(uint(max(smoothSumBuffer[0], 0)), uint(smoothIndicesAndFalloffsRead.length()));
  if (index >= count) return;
  uvec2 entry = smoothIndicesAndFalloffsRead[index];
  index = entry.x;
#endif
  uint records = min(currentLayerStrandsCount, min(uint(strandProperties.length()), uint(strandGroomsBuffer.length())));
  if (index >= records) return;
  HairStrandStruct strand = strandProperties[index];
  StrandGroomStruct groom = strandGroomsBuffer[index];
  StrandFrame frame = FrameOf(strand, float(index));
  vec3 root = (localToWorldMatrix * vec4(frame.root, 1)).xyz;

#if defined(ApplySmoothingKernel)
  float total = max(float(smoothSumBuffer[0]), 1) * 1000;
  vec2 average_root = vec2(smoothSumBuffer[1], smoothSumBuffer[2]) / total;
  vec2 average_bend = vec2(smoothSumBuffer[3], smoothSumBuffer[4]) / total;
  vec2 average_orientation = vec2(smoothSumBuffer[5], smoothSumBuffer[6]) / total;
  float falloff = uintBitsToFloat(entry.y);
  groom.flowDirectionRoot = mix(groom.flowDirectionRoot, average_root, falloff);
  groom.flowDirectionBend = mix(groom.flowDirectionBend, average_bend, falloff);
  groom.flowDirectionOrientation = mix(groom.flowDirectionOrientation, average_orientation, falloff);
#elif defined(FloodKernel)
  Brush(groom, index, brushOpacity, frame, root);
#elif defined(PAINT_GROOM)
  vec3 facing = normalize(mat3(localToWorldRotationMatrix) * frame.normal);
  float distance = length(root - mouseHitPoint.xyz);
  bool faces = ignoreNormal > 0.5 || dot(facing, mouseHitNormal.xyz) > 0;
  if (brushMenuType >= 0 && distance <= brushSize && faces) {
    float amount = (1 - smoothstep(brushSize * (1 - brushFalloff), brushSize, distance)) * brushOpacity;
    if (brushMenuType == 13) {
      APPEND(smoothIndicesAndFalloffs, uvec2(index, floatBitsToUint(amount)));
      atomicAdd(smoothSumBuffer[0], 1);
      ivec2 root_flow = ivec2(groom.flowDirectionRoot * 1000), bend = ivec2(groom.flowDirectionBend * 1000);
      ivec2 orientation = ivec2(groom.flowDirectionOrientation * 1000);
      atomicAdd(smoothSumBuffer[1], root_flow.x), atomicAdd(smoothSumBuffer[2], root_flow.y);
      atomicAdd(smoothSumBuffer[3], bend.x), atomicAdd(smoothSumBuffer[4], bend.y);
      atomicAdd(smoothSumBuffer[5], orientation.x), atomicAdd(smoothSumBuffer[6], orientation.y);
    } else {
      Brush(groom, index, amount, frame, root);
    }
  }
#endif
  strandGroomsBuffer[index] = groom;
  ApplyGroom(strand, groom, index);
  strandProperties[index] = strand;
}
