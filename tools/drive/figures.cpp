/*
 * Gathers the cost of a run and reports it as JSON. Frame times pile up in lists for the
 * percentiles, while the frame count, longest load and late pipelines are running values. The
 * report mixes these with figures read at the moment it is made, such as the active scene and the
 * triangle count.
 */
#include "drive/figures.h"

#include <sys/resource.h>

#include "engine/gpu/device.h"
#include "engine/render/rendering.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "fur/fur_renderer.h"

namespace vornly::drive {
namespace {

double Rounded(double value) { return std::round(value * 1000) / 1000; }

// The list is taken by value, so sorting leaves the caller's alone. 200 values at 99 give index
// 198; `percent` must be under 100.
double Percentile(std::vector<double> values, int percent) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return Rounded(values[values.size() * percent / 100]);
}

double PeakMegabytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  // Linux gives `ru_maxrss` in kilobytes.
  return Rounded(usage.ru_maxrss / 1024.0);
}

}  // namespace

void Figures::AddFrame(const FrameCost& cost) {
  ++frames_;
  frame_ms_.push_back(cost.logic_ms + cost.drawing_ms);
  logic_ms_.push_back(cost.logic_ms);
  longest_load_ms_ = std::max(longest_load_ms_, cost.load_ms);
  // A scene makes its pipelines as it is entered, or at the latest as it is first drawn.
  const int made = Gpu::PipelinesMade();
  const bool loaded = cost.load_ms > 0;
  // A load excuses its own frame and the next one. The count seen is updated either way, so
  // excused pipelines are not charged to a later frame.
  if (!loaded && !follows_load_) late_pipelines_ += made - pipelines_seen_;
  pipelines_seen_ = made;
  follows_load_ = loaded;
}

// Clears just the lists behind the percentiles; the other figures still span the whole run.
void Figures::ForgetFrameTimes() {
  frame_ms_.clear();
  logic_ms_.clear();
}

Json Figures::ToJson() const {
  return Json::Members{{"scene", Scenes::ActiveName()},
                       {"scenes", Json::Array(scenes_.begin(), scenes_.end())},
                       {"frames", frames_},
                       {"frame_ms_p50", Percentile(frame_ms_, 50)},
                       {"frame_ms_p99", Percentile(frame_ms_, 99)},
                       {"logic_ms_p50", Percentile(logic_ms_, 50)},
                       {"longest_load_ms", Rounded(longest_load_ms_)},
                       {"objects", Lifecycle::object_count()},
                       {"triangles", Rendering::TriangleCount()},
                       {"fur_strands", fur::FurRenderer::StrandsInLatestFrame()},
                       {"peak_rss_mb", PeakMegabytes()},
                       {"late_pipelines", late_pipelines_},
                       {"errors", Log::ErrorCount()}};
}

}  // namespace vornly::drive
