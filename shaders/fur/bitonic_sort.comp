#version 460
// Orders triangles from far to near, one step of a bitonic network at a time. Each kernel is a keyword.
#pragma keywords InitKeys BitonicSort
#include "include/bindings.glsl"

layout(local_size_x = 256) in;

struct Triangle {
  uvec3 indices;
  float distance;
  uint visible;
};

uniform Parameters { uint block, dim, count, trianglesCount; };
BUFFER(uint, Keys);
#ifdef BitonicSort
READ_BUFFER(Triangle, Values);

// Past the real ones, and those not drawn, go last.
float Order(uint key) { return key < trianglesCount && key < uint(Values.length()) ? Values[key].distance : -2.0; }
#endif

void main() {
  uint index = gl_GlobalInvocationID.x + gl_GlobalInvocationID.y * gl_NumWorkGroups.x * gl_WorkGroupSize.x;
  if (index >= count || index >= uint(Keys.length())) return;
#ifdef InitKeys
  Keys[index] = index;
#else
  uint other = index ^ block;
  if (other <= index || other >= count) return;
  uint a = Keys[index], b = Keys[other];
  bool far_first = (index & dim) == 0;
  float order_a = Order(a), order_b = Order(b);
  // Ties go by key, so that the order is the same every run.
  bool swap = far_first ? (order_a < order_b || (order_a == order_b && a > b))
                        : (order_a > order_b || (order_a == order_b && a < b));
  if (swap) {
    Keys[index] = b;
    Keys[other] = a;
  }
#endif
}
