#include "app/walk/water_surface.h"

#include "app/shell/audio_manager.h"
#include "engine/core/random.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"

namespace vornly::app {
namespace {

constexpr float kRippleGap = 0.5f;   // seconds of wading between ripples
constexpr float kEffectSeconds = 3;  // before an effect goes back to the pool
constexpr float kMostWaterLine = 16;

float MirroringOf(WaterLevel quality) {
  switch (quality) {
    case WaterLevel::Low: return 0;
    case WaterLevel::Medium: return 0.4f;
    case WaterLevel::High: return 0.6f;
  }
  return 0;
}

/// Each channel in eight bits, rounded half to even, as a fog colour is kept.
IVec3 Bytes(Color color) {
  const auto byte = [](float channel) { return static_cast<int>(std::nearbyint(Clamp01(channel) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b)};
}

}  // namespace

float WaterSurface::WaterLineOnScreen(float low, float high, float water) {
  if (low == high) return water >= low ? kMostWaterLine : -kMostWaterLine;
  return std::clamp((low - water) / (low - high), -kMostWaterLine, kMostWaterLine);
}

void WaterSurface::OnStart() {
  if (!cam) cam = Camera::Main();
  if (!DirectionalLight) DirectionalLight = Light::Sun();
  if (DirectionalLight) defaultLightDir = DirectionalLight->object().forward();
  surface_ = object().GetInChildren<Renderer>();
  if (!EffectPool) EffectPool = ObjectPool::Named("EffectPool");
  const Environment& air = Environment::Current();
  defaultFogColor = air.fog_color;
  defaultFogDensity = air.fog_density;
}

void WaterSurface::OnDisable() {
  if (reflection_) reflection_->object().Destroy();
  reflection_ = nullptr;
  texture_ = nullptr;
  texture_size_ = 0;
}

void WaterSurface::OnLateFrame() {
  if (!cam) cam = Camera::Main();
  if (!surface_ || !surface_->visible() || !WaterMaterial || !cam || rendering_) {
    LookUnderwater();
    return;
  }
  Reflect();
  LookUnderwater();
}

void WaterSurface::Reflect() {
  rendering_ = true;
  if (!texture_ || texture_size_ != ReflectionSize) {
    texture_ = Texture::CreateTarget({ReflectionSize, ReflectionSize});
    texture_size_ = ReflectionSize;
  }
  if (!reflection_) {
    Object& holder = Object::Create(fmt::format("Water Refl Camera for {}", cam->object().name));
    reflection_ = holder.Add<Camera>([](Camera& mirror) { mirror.SetEnabled(false); });
  }
  Camera& mirror = *reflection_;
  mirror.clear = cam->clear;
  mirror.background = cam->background;
  mirror.near_plane = cam->near_plane;
  mirror.far_plane = cam->far_plane;
  mirror.orthographic = cam->orthographic;
  mirror.orthographic_size = cam->orthographic_size;
  mirror.field_of_view = cam->field_of_view;
  mirror.aspect_override = cam->aspect();
  mirror.shadows = false;
  mirror.point_lights = false;
  mirror.culling_mask = ReflectLayers & ~MaskOf(kWaterLayer);
  mirror.target = texture_;

  // Mirrored in the water's level: only what stands above it is seen.
  const float level = object().position().y;
  Mat4 flip = kIdentity;
  flip[1][1] = -1;
  flip[3][1] = 2 * level;
  mirror.view_override = cam->view() * flip;
  mirror.clip_plane = Plane::Through({0, level + ClipPlaneOffset, 0}, kUp);
  const Vec3 eye = cam->object().position(), forward = cam->object().forward();
  mirror.object()
      .SetPosition({eye.x, 2 * level - eye.y, eye.z})
      .SetRotation(LookRotation({forward.x, -forward.y, forward.z}));
  mirror.Render();

  WaterMaterial->second_texture = texture_;
  WaterMaterial->parameters.Set("screen", Vec2(cam->pixel_size()));
  WaterMaterial->parameters.Set("mirroring", MirroringOf(WaterQuality));
  rendering_ = false;
}

void WaterSurface::LookUnderwater() {
  if (!UnderwaterEffect || !cam) return;
  const float near = cam->near_plane;
  const float low = std::min(cam->ViewportToWorld({0, 0, near}).y, cam->ViewportToWorld({1, 0, near}).y);
  const float high = std::min(cam->ViewportToWorld({0, 1, near}).y, cam->ViewportToWorld({1, 1, near}).y);
  screenWaterY = WaterLineOnScreen(low, high, object().position().y);

  Environment& air = Environment::Current();
  const float t2 = Clamp01(screenWaterY);
  if (t2 <= 0) {
    // Above water the sky keeps the air; remember it for the way back.
    defaultFogColor = air.fog_color;
    defaultFogDensity = air.fog_density;
  } else {
    const float t1 = Clamp01(screenWaterY / kMostWaterLine);
    const IVec3 mirrored = Bytes(ReflectionColor), deep = Bytes(BaseColor), clear = Bytes(defaultFogColor);
    const IVec3 middle = mirrored + IVec3(Vec3(deep - mirrored) * t1);
    const IVec3 fog = clear + IVec3(Vec3(middle - clear) * t2);
    air.fog_color = Color{fog.x / 255.f, fog.y / 255.f, fog.z / 255.f, 1};
    air.fog_density = defaultFogDensity + (UnderwaterDensity - defaultFogDensity) * t2;
    cam->background = air.fog_color;
  }

  const bool under = screenWaterY > 0.5f;
  const bool was_under = Underwater && Underwater->IsPlaying();
  if (under && !was_under) {
    if (Underwater) Underwater->Play();
    cam->clear = Camera::Clear::Color;
    if (DirectionalLight) DirectionalLight->object().SetRotation(LookRotation(-kUp, kForward));
  } else if (!under && was_under) {
    Underwater->Stop();
    cam->clear = Camera::Clear::Sky;
    if (DirectionalLight) DirectionalLight->object().SetRotation(LookRotation(defaultLightDir));
  }
}

void WaterSurface::Splash(Collider& other, const Template& effect, bool loud) {
  if (!ParticlesEffect) return;
  count += Time::kPhysicsStep;
  if (other.object().tag != "Player") return;
  if (!loud && count < kRippleGap) return;
  if (loud && Largesplash && AudioManager::Instance)
    AudioManager::Instance->PlaySound(Largesplash, Random::Shared().Range(0.5f, 0.75f));
  if (EffectPool && effect) {
    const Vec3 at = other.object().position();
    Object& shown = EffectPool->Spawn(effect, {at.x, object().position().y + 0.01f, at.z}, Euler(-90, 0, 0));
    EffectPool->Despawn(shown, kEffectSeconds);
  }
  count = 0;
}

}  // namespace vornly::app
