#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/contact_listener.h"
#include "engine/render/camera.h"
#include "engine/render/flare_layer.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "services/object_pool/object_pool.h"

namespace vornly::app {

enum class WaterLevel { Low, Medium, High };

/// A pond's surface: it mirrors the world, gives the camera a watery look when the view dips under it, and
/// ripples and splashes where the pet wades.
class WaterSurface : public Component, public ContactListener {
 public:
  Ref<Camera> cam;                          // none: the main camera
  std::shared_ptr<Material> WaterMaterial;  // the surface renderer's, which this changes
  WaterLevel WaterQuality = WaterLevel::High;
  bool EdgeBlend = true;         // the rim fades where the bank rises through it
  bool GerstnerDisplace = true;  // waves move the surface
  bool DisablePixelLights = true;
  int ReflectionSize = 256;
  float ClipPlaneOffset = 0.07f;
  LayerMask ReflectLayers = kAllLayers;
  Ref<Light> DirectionalLight;  // none: the sun

  bool UnderwaterEffect = true;
  Ref<AudioSource> Underwater;              // playing while under water
  std::vector<Asset<Texture>> LightCookie;  // frames that the sun casts while under water
  Color defaultFogColor = kWhite;
  float defaultFogDensity = 0.02f;
  Vec3 defaultLightDir = kForward;
  float UnderwaterDensity = 0.25f;
  float screenWaterY = 0;
  // The material's two colours: at the surface and deep down.
  Color ReflectionColor = Color::Hex(0x5EB6E4), BaseColor = Color::Hex(0x1F6A8C);

  bool ParticlesEffect = true;
  Template ripples, splash;
  Asset<AudioClip> Largesplash;
  float count = 0;
  Ref<FlareLayer> sunflare;  // the camera's, switched off under water
  Ref<ObjectPool> EffectPool;

  /// Where the surface crosses the view: 0 at the bottom edge, 1 at the top, above 1 all under water.
  static float WaterLineOnScreen(float low, float high, float water);
  /// The fog's colour at a water line: the air's, blended toward the water's as the view goes under.
  static Color FogAt(float water_line, Color air, Color surface, Color deep);
  /// The shader's level of detail at each quality.
  static int LodOf(WaterLevel quality);
  /// The frame of the sun's pattern at a time, of `frames` that loop 16 times a second.
  static int CookieFrame(float time, int frames);

 private:
  void OnCreate() override { ChooseLevels(); }
  void OnStart() override;
  void OnDisable() override;
  void OnLateFrame() override;
  void OnTriggerEnter(Collider& other) override { Splash(other, splash, true); }
  void OnTriggerStay(Collider& other) override { Splash(other, ripples, false); }
  void OnTriggerExit(Collider& other) override { Splash(other, splash, true); }

  void ChooseLevels();
  Camera& ReflectionFor(Camera& viewer);
  void Reflect();
  void LookUnderwater();
  void Splash(Collider& other, const Template& effect, bool loud);

  static inline bool rendering_ = false;  // a reflection camera starts no reflection of its own
  std::vector<std::pair<Ref<Camera>, Ref<Camera>>> reflections_;  // each viewer's
  Asset<Texture> texture_;
  int texture_size_ = 0;
  Ref<Renderer> surface_;
  Asset<Texture> dry_pattern_;
  float fog_start_ = 0;  // the air's  // the sun's own, while the cookie stands in for it
};

}  // namespace vornly::app
