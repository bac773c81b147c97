// Declarations that the engine binds by name. Records are packed as C++ packs them.
#ifndef BINDINGS_GLSL
#define BINDINGS_GLSL

#extension GL_EXT_scalar_block_layout : require

layout(scalar) uniform;
layout(scalar) buffer;

#define READ_BUFFER(Type, name) readonly buffer name##Block { Type name[]; }
#define BUFFER(Type, name) buffer name##Block { Type name[]; }

#define APPEND_BUFFER(Type, name) BUFFER(Type, name); buffer name##CountBlock { uint name##Count; }

// A record that does not fit is dropped.
#define APPEND(name, record)                                  \
  {                                                           \
    uint slot = atomicAdd(name##Count, 1u);                   \
    if (slot < uint(name.length())) name[slot] = record;      \
    else atomicMin(name##Count, uint(name.length()));         \
  }

#endif
