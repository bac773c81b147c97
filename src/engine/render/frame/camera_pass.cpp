/*
 * Draws one camera into its target, or warms up for doing so. RunCameraPass brings the culling
 * boxes up to date, fixes the view and its lighting, draws the shadows, then gathers and draws
 * what the camera sees; the flare and the effect each work on the picture left by the step before.
 * WarmUpCameraPass goes through the same drawing code, but with sample draws of no area in place
 * of gathered ones, repeated for the traits that change the program.
 */
#include "engine/render/frame/camera_pass.h"

#include <set>

#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/flare_layer.h"
#include "engine/render/frame/lighting.h"
#include "engine/render/frame/shared_assets.h"
#include "engine/render/light.h"
#include "engine/render/rendering.h"
#include "engine/render/see_through.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/find.h"

namespace vornly {
namespace {

const Material& SkyMaterial() {
  const Asset<Material>& own = Environment::Current().sky;
  return own ? *own : *SharedAssets::Get().sky;
}

void DrawShadows(const Lighting& lighting, const std::vector<Draw>& draws) {
  SharedAssets::Get().shadows.Draw(lighting.shadow_view()->world_to_clip, draws, lighting.ShadowInputs());
}

void DrawView(const Camera& camera, const Texture& target, const std::vector<Draw>& draws,
              const PassInputs& inputs) {
  // Depth is cleared in all three modes, colour only for Color. Sky relies on the fill below to
  // cover the old picture, and Depth keeps it.
  Gpu::Clear clear{.depth = true};
  if (camera.clear == Camera::Clear::Color) clear.color = camera.background.ToVec4();
  Gpu::Pass pass(target.target(), clear);
  // The sky comes after solid things, so that only what shows of it is shaded.
  const auto blended = std::ranges::upper_bound(draws, Material::kSkyQueue, {}, &Draw::queue);
  // The search for `blended` is binary, so the draws must come sorted by queue, as Gather leaves
  // them.
  for (const Draw& draw : std::span(draws.begin(), blended)) draw.Run(pass, inputs);
  if (camera.clear == Camera::Clear::Sky) FillTarget(pass, SkyMaterial(), inputs.bindings);
  for (const Draw& draw : std::span(blended, draws.end())) draw.Run(pass, inputs);
}

void ApplyEffect(const Material& effect, const Texture& target, Gpu::Bindings bindings) {
  Gpu::Texture& source = SharedAssets::Get().effect_source;
  // Cameras share this copy, and it is made anew only when the size differs from the last use. It
  // is needed because the effect reads the picture while drawing over it.
  if (!source || source.size() != target.size()) source = Gpu::Texture({.size = target.size()});
  target.image().CopyTo(source);
  Gpu::Pass pass(target.ColorTarget());
  FillTarget(pass, effect, bindings.Set("picture", source));
}

constexpr int kFlareParts = 7;  // as in shaders/render/flare.vert

/// As in shaders/render/flare.vert.
struct FlareBlock {
  Vec2 sun;  // in clip space
  float strength, aspect;
  Vec3 tint;
};

void DrawFlare(const FlareBlock& flare, const Texture& target, const Gpu::Bindings& inputs) {
  Gpu::Bindings bindings;
  bindings.Set("Flare", flare);
  Gpu::Pass pass(target.ColorTarget());
  // It has no vertex streams, just 6 * 7 = 42 vertices. Without a depth test it lies over whatever
  // is there, so it must follow the view's own draws.
  pass.Draw(Gpu::GraphicsProgram::Load("render/flare", "render/flare"),
            {.blend = Gpu::Blend::Additive,
             .cull = Gpu::Cull::None,
             .depth_test = Gpu::DepthTest::Always,
             .depth_write = false},
            {.count = 6 * kFlareParts}, {&bindings, &inputs});
}

/// The sun's glare and its ghosts, which line up through the middle of the view.
void DrawSunFlare(const Camera& camera, const View& view, const Texture& target,
                  const Gpu::Bindings& inputs) {
  const auto* layer = camera.object().Get<FlareLayer>();
  const Light* sun = Light::Sun();
  if (!layer || !layer->enabled() || layer->seen() <= 0 || !sun || sun->flare <= 0) return;
  const Vec3 to_sun = -sun->object().forward();
  const Vec4 clip = view.world_to_clip * Vec4(view.eye + to_sun * 100.f, 1);
  // Behind the eye, dividing by w would flip the sun to a place in front.
  if (clip.w <= 0) return;
  const Vec2 place = Vec2(clip) / clip.w;
  // It fades as the sun nears the edge of the view, and as it sets.
  const float inside = 1 - SmoothStep(0.85f, 1.15f, std::max(std::abs(place.x), std::abs(place.y)));
  // With the sun right on the edge of the view, at 1, `inside` is halfway between 0.85 and 1.15
  // and gives 0.5. FlareLayer counts the sun as in view up to 1.1 in viewport terms, which is 1.2
  // here, so this fade is over before that one begins.
  const float strength =
      sun->flare * sun->intensity * layer->seen() * inside * SmoothStep(-0.02f, 0.1f, to_sun.y);
  if (strength < 0.002f) return;
  DrawFlare({place, strength, camera.aspect(), Vec3(sun->color.ToVec4())}, target, inputs);
}

/// A triangle with no area for each look on these layers.
std::vector<Draw> SampleDraws(LayerMask mask) {
  const Gpu::Geometry nothing{.streams = {{{&Vertex::Layout(), Gpu::Buffer(3, sizeof(Vertex))}}}, .count = 3};
  std::set<std::tuple<const Material*, const Texture*, bool>> known;
  std::vector<Draw> draws;
  const auto add = [&](const Material* material, bool faded = false, const Texture* texture = nullptr,
                       const Gpu::Geometry* geometry = nullptr) {
    // The key leaves out the geometry: renderers that share material, texture and fading give one
    // sample, with the geometry of the first. A null texture in the key stands for the material's
    // own.
    if (!material || !known.emplace(material, texture, faded).second) return;
    draws.push_back(
        {.material = material,
         .texture = texture ? texture : material->texture.get(),
         .traits = {.faded = faded},
         .geometry = geometry ? *geometry : nothing,
         .instances = geometry ? std::vector<DrawInstance>{} : std::vector{DrawInstance::At(kIdentity)}});
  };

  add(SharedAssets::Get().plain.get());
  add(SharedAssets::Get().soft_dot.get());
  for (Renderer* renderer : FindAllInScene<Renderer>(Search::All)) {
    if (!HasLayer(mask, renderer->object().layer())) continue;
    if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer)) skinned->SkinnedVertices();
    const bool faded = renderer->tint.a < 1;
    if (const auto* solid = dynamic_cast<MeshRenderer*>(renderer)) {
      // What a view may look through draws faded then.
      const bool fades = renderer->object().GetInParents<SeeThrough>();
      // When both looks are the same, `add` drops the second as already known.
      for (const bool look : {faded, faded || fades}) {
        add(solid->material.get(), look);
        for (const MeshRenderer::Detail& detail : solid->coarser) add(detail.material.get(), look);
      }
    } else if (const auto* flat = dynamic_cast<SpriteRenderer*>(renderer); flat && flat->sprite) {
      add(flat->material.get(), faded, flat->sprite->texture.get());
    } else if (const auto own = renderer->SampleDraw()) {
      add(own->material, faded, nullptr, &own->geometry);
    } else if (renderer->material && renderer->material->vertex_shader == Material::kStandardShader) {
      // Only their renderers know what other vertex shaders read.
      add(renderer->material.get(), faded);
    }
  }
  return draws;
}

}  // namespace

int RunCameraPass(Camera& camera, const Texture& target) {
  // This comes before the boxes and the view are read, so changes made to the camera or to
  // renderers during the call still count in this pass.
  Rendering::CameraRendering(camera);
  Culling::Refresh();
  const View view = View::Of(camera);
  const Lighting lighting(camera, view);
  if (const std::optional<View>& from_sun = lighting.shadow_view()) {
    DrawShadows(lighting, DrawList(*from_sun, {}).Gather(Culling::Collect(*from_sun)));
  }

  const std::vector<Draw> draws = DrawList(view, lighting.lamps()).Gather(Culling::Collect(view));
  const PassInputs inputs = lighting.ViewInputs();
  DrawView(camera, target, draws, inputs);
  // The flare goes before the effect, so that the effect's "picture" includes it.
  DrawSunFlare(camera, view, target, inputs.bindings);
  if (camera.effect) ApplyEffect(*camera.effect, target, inputs.bindings);

  int triangles = 0;
  // Only the view's draws count, not those for shadows, sky, flare or effect.
  for (const Draw& draw : draws) triangles += draw.triangle_count();
  return triangles;
}

void WarmUpCameraPass(const Camera& camera, const Texture& target) {
  const View view = View::Of(camera);
  const Lighting lighting(camera, view);
  const std::vector<Ref<Light>> lights = FindAllInScene<Light>(Search::All);
  const auto has = [&](Light::Type type) {
    return std::ranges::any_of(lights, [&](const Light* light) { return light->type == type; });
  };
  const bool shadows = camera.shadows && has(Light::Type::Directional);
  const bool lamps = camera.point_lights && has(Light::Type::Point);

  std::vector<Draw> draws = SampleDraws(camera.culling_mask);
  std::vector<Draw> casters;
  std::ranges::copy_if(draws, std::back_inserter(casters), [](const Draw& draw) { return !draw.blended(); });
  if (shadows) DrawShadows(lighting, casters);

  PassInputs inputs = lighting.ViewInputs();
  // ProgramOf adds no shadow keyword under Even sunlight, so without this the shadowed rounds
  // below could load the same programs as the plain ones.
  inputs.sunlight = PassInputs::Sunlight::Shadowed;
  Gpu::Pass pass(target.target());
  for (Draw& draw : draws) {
    const bool lit = !draw.material->unlit;
    // The bounds are booleans used as 0 or 1: an unlit draw runs once, a lit one up to 2 * 2 = 4
    // times.
    for (int shadowed = 0; shadowed <= (lit && shadows); ++shadowed) {
      for (int lamplit = 0; lamplit <= (lit && lamps); ++lamplit) {
        draw.traits = {shadowed != 0, lamplit != 0, draw.traits.faded, view.mirrored};
        draw.Run(pass, inputs);
      }
    }
  }
  if (camera.clear == Camera::Clear::Sky) FillTarget(pass, SkyMaterial(), inputs.bindings);
  // Strength and tint stay zero, since only the program is wanted.
  if (camera.object().Get<FlareLayer>()) DrawFlare({.aspect = 1}, target, inputs.bindings);
}

}  // namespace vornly
