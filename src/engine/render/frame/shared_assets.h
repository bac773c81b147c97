#pragma once

#include "engine/render/frame/shadow_map.h"
#include "engine/render/model.h"
#include "engine/render/sprite.h"

namespace vornly {

/// What rendering keeps from frame to frame: what was loaded by name, and its own few assets.
struct SharedAssets {
  static SharedAssets& Get();
  static void Release();

  SharedAssets();
  void Trim();

  Cache<Texture> textures;
  Cache<Sprite> sprites;
  Cache<Model> models;

  Asset<Material> plain, picture, soft_dot, sky, edge_filter;
  Asset<Texture> screen, unfiltered;
  ShadowMap shadows;
  Gpu::Texture effect_source;
};

}  // namespace vornly
