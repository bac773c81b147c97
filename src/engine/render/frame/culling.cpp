/*
 * Keeps the boxes of live renderers in one array and answers which of them a view sees. A
 * renderer's slot_ is its index in that array, and Add and Remove keep the two in step. Collect
 * reads only stored boxes and layers, so Refresh must come first. What cameras see gathers in
 * seen_now until ReportVisibility compares it with the round before.
 */
#include "engine/render/frame/culling.h"

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace vornly {
namespace {

struct Entry {
  Renderer* renderer;  // it leaves when it is disabled, and so before it dies
  Vec3 center = kZero, extents = kZero;
  LayerMask layer = 0;  // none while it has nothing to draw
  bool changed = true;
  bool seen = false;
  int64_t changed_frame = -1;
};

std::vector<Entry> entries;
std::vector<Ref<Renderer>> seen_now, seen_before;

void Tell(const Ref<Renderer>& renderer, void (VisibilityListener::*hook)()) {
  if (!renderer || !renderer->object().active()) return;
  renderer->object().ForEach<VisibilityListener>(
      [&](VisibilityListener& listener) { Guarded([&] { (listener.*hook)(); }); });
}

}  // namespace

void Culling::Add(Renderer& renderer) {
  renderer.slot_ = static_cast<int>(entries.size());
  entries.push_back({&renderer});
}

void Culling::Remove(Renderer& renderer) {
  // The last entry fills the gap: with five entries, removing slot 1 moves slot 4 there. The
  // renderer's own slot_ is reset at the end, because it is the index until then and the renderer
  // may itself be the last.
  entries.back().renderer->slot_ = renderer.slot_;
  entries[renderer.slot_] = entries.back();
  entries.pop_back();
  renderer.slot_ = -1;
}

void Culling::MarkChanged(Renderer& renderer) {
  if (renderer.slot_ >= 0) entries[renderer.slot_].changed = true;
}

void Culling::Refresh() {
  for (Entry& entry : entries) {
    if (!entry.changed) continue;
    entry.changed_frame = Time::FrameCount();
    const Renderer& renderer = *entry.renderer;
    const Bounds bounds = renderer.CullingBounds();
    entry.center = bounds.center();
    entry.extents = bounds.extents();
    entry.layer = bounds.empty() || !IsFinite(entry.extents) ? 0 : MaskOf(renderer.object().layer());
    // A renderer whose extent is Changing stays marked, so each Refresh asks it again.
    entry.changed = renderer.extent_ == Renderer::Extent::Changing;
  }
}

std::vector<Culling::Hit> Culling::Collect(const View& view) {
  std::vector<Hit> hits;
  for (Entry& entry : entries) {
    if (!(entry.layer & view.mask) || !view.Sees(entry.center, entry.extents)) continue;
    Renderer& renderer = *entry.renderer;
    const Bounds bounds{entry.center - entry.extents, entry.center + entry.extents};
    if (view.for_shadows && !renderer.casts_shadows) continue;
    if (view.DistanceTo(bounds) > renderer.draw_distance) continue;
    // A box that changed in frame 10 is settled from frame 12 on.
    const bool settled =
        renderer.extent_ == Renderer::Extent::FollowsObject && Time::FrameCount() - entry.changed_frame > 1;
    hits.push_back({&renderer, bounds, settled});
    // The flag lets a renderer into seen_now once, however many cameras see it.
    if (!view.for_shadows && !std::exchange(entry.seen, true)) seen_now.emplace_back(renderer);
  }
  return hits;
}

void Culling::ReportVisibility() {
  std::vector<Ref<Renderer>> left, came;
  for (Renderer* renderer : seen_before) {
    // This loop needs the seen flags that the next one clears, so their order matters.
    if (!renderer || (renderer->slot_ >= 0 && entries[renderer->slot_].seen)) continue;
    if (std::exchange(renderer->visible_, false)) left.emplace_back(renderer);
  }
  for (Renderer* renderer : seen_now) {
    if (!renderer || renderer->slot_ < 0) continue;
    entries[renderer->slot_].seen = false;
    if (!std::exchange(renderer->visible_, true)) came.emplace_back(renderer);
  }
  seen_before.swap(seen_now);
  seen_now.clear();

  // Listeners run last, when flags and lists are already up to date, since they may add or remove
  // renderers.
  for (const auto& renderer : left) Tell(renderer, &VisibilityListener::OnBecameInvisible);
  for (const auto& renderer : came) Tell(renderer, &VisibilityListener::OnBecameVisible);
}

}  // namespace vornly
