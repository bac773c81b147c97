#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace vornly {

/// How a surface looks. It is read afresh for each draw, so whoever keeps the pointer from `Create` may
/// change it; to vary someone else's, create a copy.
struct Material {
  enum class Blend { Opaque, Cutout, Transparent, Additive };

  static constexpr int kOpaqueQueue = 2000;
  static constexpr int kCutoutQueue = 2450;
  static constexpr int kSkyQueue = 2500;  // those after it are drawn from back to front
  static constexpr int kTransparentQueue = 3000;
  static constexpr char kStandardShader[] = "render/surface";

  Color color = kWhite;  // times the texture, the vertex colour and the renderer's tint
  Asset<Texture> texture;
  Vec2 uv_scale{1, 1}, uv_offset{};
  bool repeats = false;  // the texture; else its edge is stretched
  float gloss = 0;       // 0 to 1; any at all costs more
  Color emission = kBlack;
  bool unlit = false;
  bool fogged = true;
  Blend blend = Blend::Opaque;
  float cutoff = 0.5f;
  bool double_sided = false;
  bool on_top = false;  // ignores what is in front of it
  /// How far a breeze moves a vertex for each unit that it stands above its object; 0.1 suits grass.
  float sway = 0;
  std::optional<int> queue;  // lower ones draw first; none: by its blend

  /// For shaders of a game's own; docs/rendering.md says what they are given.
  std::string vertex_shader = kStandardShader, fragment_shader = kStandardShader;
  Gpu::Keywords keywords;
  Gpu::Bindings parameters;
  Asset<Texture>
      second_texture;  // bound by that name; unlike a parameter, it needs no device until it is drawn

  static std::shared_ptr<Material> Create(Material material) {
    return std::make_shared<Material>(std::move(material));
  }
};

}  // namespace vornly
