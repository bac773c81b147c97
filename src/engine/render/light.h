#pragma once

#include "engine/core/color.h"
#include "engine/core/registry.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace vornly {

/// The sun shines along its object's forward axis, and only it casts shadows. Of the point lights, the few
/// nearest to what the camera sees are used.
class Light : public Component {
 public:
  enum class Type { Directional, Point };

  Type type = Type::Directional;
  Color color = Color::Hex(0xFFF5E4);
  float intensity = 1;
  float shadow_strength = 1;  // at 0 no shadows are drawn
  float range = 8;            // of a point light
  /// Grey dapples that the sun casts on what receives shadows, repeating every `pattern_size` units.
  Asset<Texture> pattern;
  float pattern_size = 6;
  /// How bright its lens flare is, on cameras that have a `FlareLayer`; a directional light's alone.
  float flare = 0;

  /// The first live directional light.
  static Light* Sun();
  static const Registry<Light>& All();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace vornly
