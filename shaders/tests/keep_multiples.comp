#version 460
#pragma keywords _ NEGATED
#pragma keywords TIMES_ONE TIMES_TEN
#include "include/bindings.glsl"

layout(local_size_x = 64) in;

uniform Parameters { int divisor; };
READ_BUFFER(int, numbers);
APPEND_BUFFER(int, kept);

void main() {
  uint index = gl_GlobalInvocationID.x;
  if (index >= numbers.length() || numbers[index] % divisor != 0) return;
  int number = numbers[index];
#ifdef NEGATED
  number = -number;
#endif
#ifdef TIMES_TEN
  number *= 10;
#endif
  APPEND(kept, number);
}
