/*
 * Draws the sun's depth map while sparing casters that stand still. `Draw` parts the casters in
 * two, renews the still map if the matrix or the still list differs from the last, copies it to
 * the target and adds the moving ones. That pays off only if the matrix repeats exactly between
 * frames, which is why the sun's turn goes through `Aim` first.
 */
#include "engine/render/frame/shadow_map.h"

#include <cstring>

#include "engine/gpu/device.h"

namespace vornly {
namespace {

bool SameInstances(const std::vector<DrawInstance>& a, const std::vector<DrawInstance>& b) {
  // Compares bits, so 0 and -0 count as different; that costs a redraw at worst.
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(DrawInstance)) == 0;
}

/// Whether two still draws leave the same depths.
bool SameCaster(const Draw& a, const Draw& b) {
  const Material &was = *a.material, &is = *b.material;
  return a.material == b.material && was.blend == is.blend && was.cutoff == is.cutoff &&
         was.double_sided == is.double_sided && a.texture == b.texture && a.traits == b.traits &&
         a.geometry.streams[0].buffer == b.geometry.streams[0].buffer &&
         a.geometry.indices == b.geometry.indices && a.geometry.count == b.geometry.count &&
         a.geometry.first == b.geometry.first && SameInstances(a.instances, b.instances);
}

}  // namespace

const Gpu::RenderTarget& ShadowMap::target() {
  if (!map_)
    map_ =
        Gpu::RenderTarget(IVec2{Gpu::Info().software ? 1024 : 2048}, Gpu::Format::None, Gpu::Format::Depth16);
  return map_;
}

Quat ShadowMap::Aim(Quat sun) {
  constexpr float kStep = 0.1f;  // degrees: about a texel at the far edge of the map
  // Measured from the turn last taken, not from last frame's, so slow motion adds up: at 0.04
  // degrees a frame the map holds for two frames and turns at the third, at 0.12.
  if (Angle(aim_, sun) > kStep) aim_ = sun;
  return aim_;
}

void ShadowMap::Draw(const Mat4& sun_to_clip, const std::vector<vornly::Draw>& casters,
                     const PassInputs& inputs) {
  std::vector<vornly::Draw> still, moving;
  for (const vornly::Draw& caster : casters) (caster.still ? still : moving).push_back(caster);
  if (still.empty()) {
    // With nothing still, the copy is skipped. An empty list matches no later one that has
    // casters, so the still map is drawn anew when they return.
    still_casters_.clear();
    Gpu::Pass pass(target(), {.depth = true});
    for (const vornly::Draw& caster : moving) caster.Run(pass, inputs);
    return;
  }

  if (still_view_ != sun_to_clip || !std::ranges::equal(still, still_casters_, SameCaster)) {
    if (!still_map_) still_map_ = Gpu::RenderTarget(target().size(), Gpu::Format::None, Gpu::Format::Depth16);
    Gpu::Pass pass(still_map_, {.depth = true});
    for (const vornly::Draw& caster : still) caster.Run(pass, inputs);
    still_view_ = sun_to_clip;
    still_casters_ = std::move(still);
  }
  still_map_.depth.CopyTo(target().depth);
  // Opened without `.depth`, unlike the passes above, so that the copied depths remain for the
  // moving casters to be tested against.
  Gpu::Pass pass(target());
  for (const vornly::Draw& caster : moving) caster.Run(pass, inputs);
}

}  // namespace vornly
