#include "app/walk/water_surface.h"

#include "app/shell/audio_manager.h"
#include "engine/core/random.h"
#include "engine/physics/queries.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader_globals.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"

namespace vornly::app {
namespace {

constexpr float kRippleGap = 0.5f;   // seconds of wading between ripples
constexpr float kEffectSeconds = 3;  // before an effect goes back to the pool
constexpr float kMostWaterLine = 16;

/// Each channel in eight bits, rounded half to even, as a fog colour is kept.
IVec3 Bytes(Color color) {
  const auto byte = [](float channel) { return static_cast<int>(std::nearbyint(Clamp01(channel) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b)};
}

/// Mirrors points in a plane.
Mat4 ReflectionIn(const Plane& plane) {
  const Vec3 n = plane.normal;
  Mat4 mirror = kIdentity;
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) mirror[column][row] -= 2 * n[column] * n[row];
    mirror[3][column] = -2 * plane.offset * n[column];
  }
  return mirror;
}

/// The surface's mesh with how deep the water stands at each vertex as its alpha: 0 where the bank meets
/// the surface, 1 from 0.4 down.
Asset<Mesh> WithBankDepth(const MeshRenderer& surface, float level) {
  MeshData water = surface.mesh()->data();
  const Mat4& pose = surface.object().local_to_world();
  water.colors.resize(water.positions.size(), kWhite);
  const QueryFilter solid{~MaskOf(kWaterLayer, kIgnoreCastsLayer), Triggers::Ignore};
  for (size_t i = 0; i < water.positions.size(); ++i) {
    const Vec3 at = Vec3(pose * Vec4(water.positions[i], 1));
    const auto bank = Physics::RayCast({at + kUp * 3.f, -kUp}, 13, solid);
    water.colors[i].a = SmoothStep(0, 0.4f, bank ? level - bank->point.y : 10);
  }
  return Mesh::Create(std::move(water));
}

/// The part of a camera's view where something lies, a little larger for the waves' wobble; the whole view
/// when some of it is behind the eye.
Vec4 CropAround(const Camera& eye, const Bounds& bounds) {
  constexpr Vec4 kWhole{0, 0, 1, 1};
  Vec2 low{1}, high{0};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 at{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                  corner & 4 ? bounds.max.z : bounds.min.z};
    const Vec3 seen = eye.WorldToViewport(at);
    if (seen.z <= eye.near_plane) return kWhole;
    low = glm::min(low, Vec2(seen));
    high = glm::max(high, Vec2(seen));
  }
  low = glm::clamp(low - 0.03f, 0.f, 1.f);
  high = glm::clamp(high + 0.03f, 0.f, 1.f);
  return high.x > low.x && high.y > low.y ? Vec4(low, high) : kWhole;
}

void SwitchKeywords(bool on, std::string_view when_on, std::string_view when_off) {
  ShaderGlobals::EnableKeyword(on ? when_on : when_off);
  ShaderGlobals::DisableKeyword(on ? when_off : when_on);
}

}  // namespace

float WaterSurface::WaterLineOnScreen(float low, float high, float water) {
  if (low == high) return water >= low ? kMostWaterLine : -kMostWaterLine;
  return std::clamp((low - water) / (low - high), -kMostWaterLine, kMostWaterLine);
}

Color WaterSurface::FogAt(float water_line, Color air, Color surface, Color deep) {
  const float t1 = Clamp01(water_line / kMostWaterLine), t2 = Clamp01(water_line);
  const IVec3 mirrored = Bytes(surface), below = Bytes(deep), clear = Bytes(air);
  const IVec3 middle(Vec3(mirrored) + Vec3(below - mirrored) * t1);
  const IVec3 fog(Vec3(clear) + Vec3(middle - clear) * t2);
  return {fog.x / 255.f, fog.y / 255.f, fog.z / 255.f, 1};
}

int WaterSurface::LodOf(WaterLevel quality) {
  switch (quality) {
    case WaterLevel::Low: return 201;
    case WaterLevel::Medium: return 301;
    case WaterLevel::High: return 501;
  }
  return 501;
}

int WaterSurface::CookieFrame(float time, int frames) {
  return frames > 0 ? static_cast<int>(std::fmod(time * 16, static_cast<float>(frames))) : 0;
}

void WaterSurface::OnStart() {
  if (!cam) cam = Camera::Main();
  if (!DirectionalLight) DirectionalLight = Light::Sun();
  if (DirectionalLight) defaultLightDir = DirectionalLight->object().forward();
  if (cam) sunflare = cam->object().Get<FlareLayer>();
  surface_ = object().GetInChildren<Renderer>();
  if (auto* mesh = dynamic_cast<MeshRenderer*>(surface_.get()); mesh && mesh->mesh())
    mesh->SetMesh(WithBankDepth(*mesh, object().position().y));
  if (!EffectPool) EffectPool = ObjectPool::Named("EffectPool");
  const Environment& air = Environment::Current();
  defaultFogColor = air.fog_color;
  defaultFogDensity = air.fog_density;
  fog_start_ = air.fog_start;
  // The mirror draws mirrored, into a target of its own: its pipelines are made with the scene's, not as the
  // pond first comes into view.
  if (surface_ && WaterMaterial && cam) AimMirror().WarmUp();
}

void WaterSurface::OnDisable() {
  for (const auto& [viewer, mirror] : reflections_) {
    if (mirror) mirror->object().Destroy();
  }
  reflections_.clear();
  texture_ = nullptr;
  texture_size_ = 0;
}

void WaterSurface::OnLateFrame() {
  if (!cam) cam = Camera::Main();
  if (surface_ && surface_->visible() && WaterMaterial && cam && !rendering_) {
    ChooseLevels();
    if (DirectionalLight)
      WaterMaterial->parameters.Set("sun_direction", Vec4(DirectionalLight->object().forward(), 0));
    Reflect();
  }
  LookUnderwater();
}

// Chosen when it is made too, so that the scene's programs are made ready with them.
void WaterSurface::ChooseLevels() {
  if (!WaterMaterial) return;
  ShaderGlobals::SetMaximumLod(WaterMaterial->fragment_shader, LodOf(WaterQuality));
  // The bank's depth is in the mesh, so every device can blend the rim.
  SwitchKeywords(EdgeBlend, "WATER_EDGEBLEND_ON", "WATER_EDGEBLEND_OFF");
  SwitchKeywords(GerstnerDisplace, "WATER_VERTEX_DISPLACEMENT_ON", "WATER_VERTEX_DISPLACEMENT_OFF");
}

Camera& WaterSurface::ReflectionFor(Camera& viewer) {
  for (const auto& [known, mirror] : reflections_) {
    if (known.get() == &viewer && mirror) return *mirror;
  }
  Object& holder = Object::Create(fmt::format("Water Refl Camera for {}", viewer.object().name));
  holder.SetPosition(object().position()).SetRotation(object().rotation());
  Camera& mirror = holder.Add<Camera>([](Camera& made) { made.SetEnabled(false); });
  std::erase_if(reflections_, [&](const auto& entry) { return entry.first.get() == &viewer; });
  reflections_.emplace_back(viewer, mirror);
  return mirror;
}

void WaterSurface::Reflect() {
  rendering_ = true;
  AimMirror().Render();
  WaterMaterial->second_texture = texture_;
  WaterMaterial->parameters.Set("screen", Vec2(cam->pixel_size()));
  WaterMaterial->parameters.Set("reflection_crop", ReflectionFor(*cam).crop);
  rendering_ = false;
}

Camera& WaterSurface::AimMirror() {
  if (!texture_ || texture_size_ != ReflectionSize) {
    texture_ = Texture::CreateTarget({ReflectionSize, ReflectionSize});
    texture_size_ = ReflectionSize;
  }
  Camera& mirror = ReflectionFor(*cam);
  mirror.clear = cam->clear;
  mirror.background = cam->background;
  mirror.near_plane = cam->near_plane;
  mirror.far_plane = cam->far_plane;
  mirror.orthographic = cam->orthographic;
  mirror.orthographic_size = cam->orthographic_size;
  mirror.field_of_view = cam->field_of_view;
  mirror.aspect_override = cam->aspect();
  mirror.shadows = false;
  mirror.point_lights = !DisablePixelLights;
  mirror.culling_mask = ReflectLayers & ~MaskOf(kWaterLayer);
  mirror.target = texture_;
  // The mirror sees only where the surface lies in the view, which spares it all the rest.
  mirror.crop = CropAround(*cam, surface_->bounds().Grown(0.1f));
  // Coarse shapes serve a small, wobbling picture.
  mirror.detail_scale = 3;

  // Mirrored a little above the surface, and only what stands above it is seen.
  const Vec3 p = object().position(), n = object().up();
  const Plane plane{n, -Dot(p, n) - ClipPlaneOffset};
  const Mat4 reflection = ReflectionIn(plane);
  mirror.view_override = cam->view() * reflection;
  mirror.clip_plane = Plane::Through(p + n * ClipPlaneOffset, n);
  const Vec3 eye = Vec3(reflection * Vec4(cam->object().position(), 1));
  const Vec3 forward = Vec3(reflection * Vec4(cam->object().forward(), 0));
  mirror.object().SetPosition(eye).SetRotation(LookRotation(forward));
  return mirror;
}

void WaterSurface::LookUnderwater() {
  if (WaterMaterial) {
    WaterMaterial->parameters.Set("base_color", BaseColor.ToVec4());
    WaterMaterial->parameters.Set(
        "reflection_color",
        ReflectionColor.WithAlpha(std::clamp(screenWaterY / kMostWaterLine, 0.5f, 1.f)).ToVec4());
  }
  if (!UnderwaterEffect || !cam) return;
  const float near = cam->near_plane;
  const float low = std::min(cam->ViewportToWorld({0, 0, near}).y, cam->ViewportToWorld({1, 0, near}).y);
  const float high = std::min(cam->ViewportToWorld({0, 1, near}).y, cam->ViewportToWorld({1, 1, near}).y);
  screenWaterY = WaterLineOnScreen(low, high, object().position().y);

  Environment& air = Environment::Current();
  const float t2 = Clamp01(screenWaterY);
  if (t2 <= 0) {
    // Above water the sky dresses the air, which changes with the hour and the weather: keep it for the way
    // back.
    defaultFogColor = air.fog_color;
    defaultFogDensity = air.fog_density;
    fog_start_ = air.fog_start;
  } else {
    // Water clouds the view from the eye on, not from where the air's haze begins.
    air.fog_start = fog_start_ * (1 - t2);
    air.fog_color = FogAt(screenWaterY, defaultFogColor, ReflectionColor, BaseColor);
    air.fog_density = defaultFogDensity + (UnderwaterDensity - defaultFogDensity) * t2;
    cam->background = air.fog_color;
  }

  const bool under = screenWaterY > 0.5f;
  const bool was_under = Underwater && Underwater->IsPlaying();
  if (under && !was_under) {
    if (Underwater) Underwater->Play();
    if (sunflare) sunflare->SetEnabled(false);
    cam->clear = Camera::Clear::Color;
    if (DirectionalLight) dry_pattern_ = DirectionalLight->pattern;
  } else if (!under && was_under) {
    Underwater->Stop();
    if (sunflare) sunflare->SetEnabled(true);
    cam->clear = Camera::Clear::Sky;
    if (DirectionalLight) {
      DirectionalLight->object().SetRotation(LookRotation(defaultLightDir));
      DirectionalLight->pattern = dry_pattern_;
    }
  }
  if (under && DirectionalLight) {
    // Straight down, every frame, since the sky turns the sun with the hour.
    DirectionalLight->object().SetRotation(LookRotation(-kUp, kForward));
    if (!LightCookie.empty()) {
      const float fixed_time = Time::Now() - Time::PhysicsFraction() * Time::kPhysicsStep;
      DirectionalLight->pattern = LightCookie[CookieFrame(fixed_time, static_cast<int>(LightCookie.size()))];
    }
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
