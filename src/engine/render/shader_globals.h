#pragma once

#include <string>
#include <string_view>

#include "engine/gpu/program.h"

/// Choices that hold for every program drawn from now on, whatever the material: keywords switched on for
/// all shaders, and the level of detail a shader is held to. They outlast scenes. Main thread only.
namespace vornly::ShaderGlobals {

void EnableKeyword(std::string_view keyword);
void DisableKeyword(std::string_view keyword);
bool IsKeywordEnabled(std::string_view keyword);

/// A shader that offers levels has a line `#pragma keywords LOD_500 LOD_300 ...`, highest first: it is drawn
/// at the highest of them that is no more than `lod`. Below all of them it is drawn at its lowest.
void SetMaximumLod(std::string_view shader, int lod);
/// None set: the shader's highest.
int MaximumLod(std::string_view shader);

/// A material's keywords for a fragment shader, with the global ones and the shader's level added.
Gpu::Keywords With(Gpu::Keywords keywords, std::string_view shader);

}  // namespace vornly::ShaderGlobals
