#version 460
// Red, green or blue by its level of detail; white when a global keyword asks.
#pragma keywords LOD_500 LOD_300 LOD_100
#pragma keywords _ TEST_WHITE

layout(location = 0) out vec4 color;

void main() {
#if defined(TEST_WHITE)
  color = vec4(1);
#elif defined(LOD_500)
  color = vec4(1, 0, 0, 1);
#elif defined(LOD_300)
  color = vec4(0, 1, 0, 1);
#else
  color = vec4(0, 0, 1, 1);
#endif
}
