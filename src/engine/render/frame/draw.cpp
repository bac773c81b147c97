/*
 * Turns a Draw and the inputs of its pass into one draw call. Run adds the instances as a second
 * stream, then asks ProgramOf for the shaders, StateOf for culling, blending and depth, and
 * SurfaceOf for the material's values and textures. FillTarget uses SurfaceOf too, for materials
 * that cover a whole target.
 */
#include "engine/render/frame/draw.h"

#include "engine/render/environment.h"
#include "engine/render/shader_globals.h"

namespace vornly {
namespace {

/// As in shaders/include/surface.glsl.
struct SurfaceBlock {
  Vec4 color;
  Vec2 uv_scale, uv_offset;
  Vec3 emission;
  float gloss;
  Vec3 fog_color;
  float fogged;
  float cutoff, sway, least_alpha;
};

const Gpu::VertexLayout& InstanceLayout() {
  constexpr auto kVec4 = Gpu::VertexLayout::Type::Vec4;
  // The pose takes the first three Vec4s of a DrawInstance, at bytes 0, 16 and 32. Moving it
  // within that struct would break these offsets, while the colour's follows by itself.
  static const Gpu::VertexLayout layout({{"pose_x", kVec4, 0},
                                         {"pose_y", kVec4, sizeof(Vec4)},
                                         {"pose_z", kVec4, 2 * sizeof(Vec4)},
                                         {"tint", kVec4, offsetof(DrawInstance, color)}},
                                        Gpu::VertexLayout::Rate::Instance);
  return layout;
}

Gpu::GraphicsProgram ProgramOf(const Draw& draw, const PassInputs& inputs) {
  const Material& material = *draw.material;
  Gpu::Keywords keywords = material.keywords;
  // Shadows hold still: a breeze moves a plant's far less than its tips, which nobody follows.
  if (material.sway != 0 && !inputs.for_shadows) keywords.emplace_back("SWAY");
  // Shadows return before the keywords for light and gloss are added, so looks that differ only in
  // those share a shadow program.
  if (inputs.for_shadows) {
    const bool has_holes = draw.texture && material.blend != Material::Blend::Opaque &&
                           material.vertex_shader == Material::kStandardShader;
    keywords.emplace_back(has_holes ? "UNLIT" : "SHADOW_PASS");
    return Gpu::GraphicsProgram::Load(material.vertex_shader, has_holes ? "render/cutout_shadow" : "",
                                      ShaderGlobals::With(std::move(keywords), material.vertex_shader));
  }

  if (material.blend == Material::Blend::Cutout) {
    keywords.emplace_back("CUTOUT");
  } else if (draw.texture) {
    keywords.emplace_back("TEXTURED");
  }
  // At most one of these three applies, the first that fits: a glossy material within a lamp's
  // range gets GLOSSY and not LAMPLIT.
  if (material.unlit) {
    keywords.emplace_back("UNLIT");
  } else if (material.gloss > 0) {
    keywords.emplace_back("GLOSSY");
  } else if (draw.traits.lamplit) {
    keywords.emplace_back("LAMPLIT");
  }
  if (draw.traits.shadowed && inputs.sunlight != PassInputs::Sunlight::Even) {
    keywords.emplace_back(inputs.sunlight == PassInputs::Sunlight::Dappled ? "DAPPLED" : "SHADOWED");
  }
  return Gpu::GraphicsProgram::Load(material.vertex_shader, material.fragment_shader,
                                    ShaderGlobals::With(std::move(keywords), material.fragment_shader));
}

Gpu::DrawState StateOf(const Draw& draw, const PassInputs& inputs) {
  const Material& material = *draw.material;
  Gpu::DrawState state;
  // Mirroring reverses the winding of triangles, so the faces to drop are then the ones that count
  // as front.
  state.cull = material.double_sided  ? Gpu::Cull::None
               : draw.traits.mirrored ? Gpu::Cull::Front
                                      : Gpu::Cull::Back;
  if (inputs.for_shadows) {
    // Pushes back surfaces that lie steeply to the light, which keeps them from casting shadow on
    // themselves.
    state.slope_bias = 2.5f;
    return state;
  }
  if (draw.blended()) {
    state.blend = material.blend == Material::Blend::Additive ? Gpu::Blend::Additive : Gpu::Blend::Alpha;
  }
  if (material.on_top) state.depth_test = Gpu::DepthTest::Always;
  // The comparison relies on the order of Material::Blend: only the kinds before Transparent write
  // depth. It goes by the material's own kind, not by draw.blended().
  state.depth_write = !material.on_top && material.blend < Material::Blend::Transparent;
  return state;
}

Gpu::Bindings SurfaceOf(const Draw& draw) {
  const Material& material = *draw.material;
  // Fog must dim what is added to the picture. Fading it toward the fog's colour would add that
  // colour on top, while black adds nothing.
  const bool adds = material.blend == Material::Blend::Additive;
  Gpu::Bindings bindings;
  bindings.Set("Surface",
               SurfaceBlock{.color = (material.color * draw.tint).ToVec4(),
                            .uv_scale = material.uv_scale,
                            .uv_offset = material.uv_offset,
                            .emission = material.emission.ToVec4(),
                            .gloss = material.gloss,
                            .fog_color = (adds ? kBlack : Environment::Current().fog_color).ToVec4(),
                            .fogged = material.fogged ? 1.f : 0.f,
                            .cutoff = material.cutoff,
                            .sway = material.sway,
                            .least_alpha = draw.blended() ? 0.f : 1.f});
  if (material.second_texture) bindings.Set("second_texture", material.second_texture->image());
  // This is the draw's texture and not the material's, as AddTriangles may have replaced it.
  if (draw.texture) {
    using Wrap = Gpu::Sampler::Wrap;
    bindings.Set("surface_texture", draw.texture->image(),
                 {.wrap = material.repeats ? Wrap::Repeat : Wrap::Clamp});
  }
  return bindings;
}

}  // namespace

int Draw::triangle_count() const {
  // A count of 36 with 10 instances makes 120. Without instances, as from AddGeometry, the
  // geometry's own instance count holds.
  return geometry.count / 3 *
         (instances.empty() ? geometry.instance_count : static_cast<int>(instances.size()));
}

void Draw::Run(Gpu::Pass& pass, const PassInputs& inputs) const {
  // Works on a copy, so the same draw can run again, as it does in the warm-up.
  Gpu::Geometry whole = geometry;
  if (!instances.empty()) {
    whole.streams[1] = {&InstanceLayout(), Gpu::Buffer::Transient(instances)};
    whole.instance_count = static_cast<int>(instances.size());
  }
  const Gpu::Bindings surface = SurfaceOf(*this);
  pass.Draw(ProgramOf(*this, inputs), StateOf(*this, inputs), whole,
            {bindings, &material->parameters, &surface, &inputs.bindings});
}

void FillTarget(Gpu::Pass& pass, const Material& material, const Gpu::Bindings& bindings) {
  const Gpu::Bindings surface = SurfaceOf({.material = &material, .texture = material.texture.get()});
  // Three vertices without a stream make one triangle over the whole target. It writes no depth,
  // so it cannot hide what is drawn after it, as blended things are after the sky.
  pass.Draw(Gpu::GraphicsProgram::Load("render/screen", material.fragment_shader,
                                       ShaderGlobals::With(material.keywords, material.fragment_shader)),
            {.cull = Gpu::Cull::None, .depth_write = false}, {.count = 3},
            {&material.parameters, &surface, &bindings});
}

}  // namespace vornly
