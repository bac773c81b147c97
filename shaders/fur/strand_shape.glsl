// Where a strand's rows stand on the posed body, in its space. Declare `sourceMesh` first.
#ifndef STRAND_SHAPE_GLSL
#define STRAND_SHAPE_GLSL

const float kCardHeight = 0.12;

float Hash(float n) { return fract(sin(n * 12.9898 + 4.1414) * 43758.5453); }

vec3 Safe(vec3 v, vec3 fallback) { return dot(v, v) > 1e-12 ? normalize(v) : fallback; }

MeshProperties Corner(float index) {
  uint at = min(uint(max(index, 0)), uint(sourceMesh.length()) - 1);
  return sourceMesh[at];
}

struct StrandFrame {
  vec3 root, normal, comb, side;
  float seed;  // the strand's own chance
};

// The root and the way the strand lies there: combed, turned a little its own way and by its twist.
StrandFrame FrameOf(HairStrandStruct strand, float index) {
  vec3 weights = strand.barycentricCoordinates;
  MeshProperties a = Corner(strand.triangles.x), b = Corner(strand.triangles.y), c = Corner(strand.triangles.z);
  vec3 root = a.sourceVertex * weights.x + b.sourceVertex * weights.y + c.sourceVertex * weights.z;
  vec3 normal = Safe(a.sourceNormal * weights.x + b.sourceNormal * weights.y + c.sourceNormal * weights.z,
                     vec3(0, 1, 0));
  vec3 comb = a.sourceTangent.xyz * weights.x + b.sourceTangent.xyz * weights.y + c.sourceTangent.xyz * weights.z;
  comb = Safe(comb - normal * dot(comb, normal), Safe(cross(normal, vec3(1, 0, 0)), vec3(0, 0, 1)));

  float seed = index + strand.uv.x * 7919.0;
  float turn = (Hash(seed) - 0.5) * 0.7 + strand.twist.x;
  vec3 side = cross(normal, comb);
  comb = comb * cos(turn) + side * sin(turn);
  side = cross(normal, comb);
  if (strand.rootAndOrientationMatrix[3][3] != 0) {
    mat3 frame = mat3(comb, normal, side) * mat3(strand.rootAndOrientationMatrix);
    comb = Safe(frame[0], comb), normal = Safe(frame[1], normal), side = Safe(frame[2], side);
  }
  return StrandFrame(root, normal, comb, side, seed);
}

// How far the strand leans into the comb at its root, and how much further it curls toward the tip.
float StrandLean(HairStrandStruct strand, StrandFrame frame) {
  return 0.75 * strand.bend.x * (0.8 + 0.4 * Hash(frame.seed + 1.7));
}
float StrandCurl(HairStrandStruct strand) { return 0.9 * strand.bend.y; }

// Up the strand to a row, leaning further into the comb toward the tip. `along` is its way there.
vec3 StrandCenter(HairStrandStruct strand, StrandFrame frame, uint row, uint rows, float scale, out vec3 along) {
  float segment = kCardHeight * strand.scaleMatrix[1][1] * scale / float(rows);
  float lean = StrandLean(strand, frame), curl = StrandCurl(strand);
  vec3 center = frame.root;
  along = normalize(frame.normal + frame.comb * lean);
  for (uint r = 0; r < row; ++r) {
    float height = (float(r) + 0.5) / float(rows);
    along = normalize(frame.normal + frame.comb * (lean + curl * height));
    center += along * segment;
  }
  return center;
}

#endif
