#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/contact_listener.h"
#include "engine/render/camera.h"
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
  Ref<Camera> cam;
  std::shared_ptr<Material> WaterMaterial;  // the surface renderer's, which this changes
  WaterLevel WaterQuality = WaterLevel::High;
  int ReflectionSize = 256;
  float ClipPlaneOffset = 0.07f;
  LayerMask ReflectLayers = kAllLayers;
  Ref<Light> DirectionalLight;

  bool UnderwaterEffect = true;
  Ref<AudioSource> Underwater;  // playing while under water
  Color defaultFogColor = kWhite;
  float defaultFogDensity = 0.02f;
  float UnderwaterDensity = 0.25f;
  Color ReflectionColor = Color::Hex(0x5EB6E4), BaseColor = Color::Hex(0x1F6A8C);
  Vec3 defaultLightDir = kForward;
  float screenWaterY = 0;

  bool ParticlesEffect = true;
  Template ripples, splash;
  Asset<AudioClip> Largesplash;
  float count = 0;
  Ref<ObjectPool> EffectPool;

  /// Where the surface crosses the view: 0 at the bottom edge, 1 at the top, above 1 all under water.
  static float WaterLineOnScreen(float low, float high, float water);

 private:
  void OnStart() override;
  void OnDisable() override;
  void OnLateFrame() override;
  void OnTriggerEnter(Collider& other) override { Splash(other, splash, true); }
  void OnTriggerStay(Collider& other) override { Splash(other, ripples, false); }
  void OnTriggerExit(Collider& other) override { Splash(other, splash, true); }

  void Reflect();
  void LookUnderwater();
  void Splash(Collider& other, const Template& effect, bool loud);

  static inline bool rendering_ = false;  // a reflection camera starts no reflection of its own
  Ref<Camera> reflection_;
  Asset<Texture> texture_;
  int texture_size_ = 0;
  Ref<Renderer> surface_;
};

}  // namespace vornly::app
