// The grid of a signed distance field, for the programs that build it and those that read it.
#ifndef SDF_GRID_GLSL
#define SDF_GRID_GLSL

#include "include/bindings.glsl"

uniform Grid {
  vec4 g_Origin;
  float g_CellSize;
  int g_NumCellsX, g_NumCellsY, g_NumCellsZ;
};
BUFFER(uint, g_SignedDistanceField);

ivec3 Cells() { return ivec3(g_NumCellsX, g_NumCellsY, g_NumCellsZ); }
ivec3 CellOf(vec3 place) { return ivec3(floor((place - g_Origin.xyz) / g_CellSize)); }
vec3 CellCenter(ivec3 cell) { return g_Origin.xyz + (vec3(cell) + 0.5) * g_CellSize; }
uint CellIndex(ivec3 cell) { return uint((cell.z * g_NumCellsY + cell.y) * g_NumCellsX + cell.x); }

const float kFar = 1e3;             // outside the grid
const uint kUntouched = 0xffffffffu;  // a cell that no triangle came near

bool Inside(ivec3 cell) { return all(greaterThanEqual(cell, ivec3(0))) && all(lessThan(cell, Cells())); }

// A cell far from the surface lies on the side of the first near one along +x, and no nearer than it.
float FarCellDistance(ivec3 cell) {
  for (int x = cell.x + 1; x < g_NumCellsX; ++x) {
    uint at = CellIndex(ivec3(x, cell.y, cell.z));
    if (at >= uint(g_SignedDistanceField.length())) break;
    uint value = g_SignedDistanceField[at];
    if (value == kUntouched) continue;
    float beyond = uintBitsToFloat(value), walked = float(x - cell.x) * g_CellSize;
    return beyond < 0 ? beyond - walked : beyond + walked;
  }
  return kFar;
}

// Of a finished field; outside the grid, far.
float CellDistance(ivec3 cell) {
  if (!Inside(cell)) return kFar;
  uint at = CellIndex(cell);
  if (at >= uint(g_SignedDistanceField.length())) return kFar;
  uint value = g_SignedDistanceField[at];
  return value == kUntouched ? FarCellDistance(cell) : uintBitsToFloat(value);
}

float DistanceAt(vec3 place) {
  vec3 cell = (place - g_Origin.xyz) / g_CellSize - 0.5;
  ivec3 low = ivec3(floor(cell));
  vec3 t = cell - vec3(low);
  float x00 = mix(CellDistance(low), CellDistance(low + ivec3(1, 0, 0)), t.x);
  float x10 = mix(CellDistance(low + ivec3(0, 1, 0)), CellDistance(low + ivec3(1, 1, 0)), t.x);
  float x01 = mix(CellDistance(low + ivec3(0, 0, 1)), CellDistance(low + ivec3(1, 0, 1)), t.x);
  float x11 = mix(CellDistance(low + ivec3(0, 1, 1)), CellDistance(low + ivec3(1, 1, 1)), t.x);
  return mix(mix(x00, x10, t.y), mix(x01, x11, t.y), t.z);
}

vec3 GradientAt(vec3 place) {
  float h = g_CellSize * 0.5;
  vec3 gradient = vec3(DistanceAt(place + vec3(h, 0, 0)) - DistanceAt(place - vec3(h, 0, 0)),
                       DistanceAt(place + vec3(0, h, 0)) - DistanceAt(place - vec3(0, h, 0)),
                       DistanceAt(place + vec3(0, 0, h)) - DistanceAt(place - vec3(0, 0, h)));
  return dot(gradient, gradient) > 1e-12 ? normalize(gradient) : vec3(0, 1, 0);
}

// Out of the field by `margin`, along its slope.
vec3 OutOfField(vec3 place, float margin) {
  float inside = margin - DistanceAt(place);
  return inside > 0 ? place + GradientAt(place) * inside : place;
}

#endif
