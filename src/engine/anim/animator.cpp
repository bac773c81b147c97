/*
 * Advances the enabled animators, each through the states of its graph, and writes the resulting
 * pose to its objects. `RunAll` calls `Run`, which takes at most one transition, moves the
 * playhead, samples the pose, blends it with the state being left, applies it and then raises
 * markers. `Play`, `Rebind` and transitions all change state through `Enter`, which sets up the
 * fade and drops the list of exits. Parameters outlive a change of state or graph.
 */
#include "engine/anim/animator.h"

#include "engine/core/registry.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace vornly {
namespace {

Registry<Animator> running;

// Never 0, because callers divide by it.
double DurationOf(const AnimatorGraph::State& state) {
  return state.clip ? std::max(state.clip->duration, 1e-3f) : 1;
}

bool IsTrigger(const Condition& condition) { return condition.test == Condition::Test::Trigger; }

}  // namespace

void Animator::SetFloat(std::string_view name, float value) {
  const auto found = parameters_.find(name);
  (found != parameters_.end() ? found->second : parameters_[std::string(name)]) = value;
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second;
}

const AnimatorGraph::State& Animator::state() const {
  static const AnimatorGraph::State kNone;
  return graph && !graph->states.empty() ? graph->states[current_.state] : kNone;
}

// Not wrapped for loops: a 2 s clip at time 5 gives 2.5.
float Animator::Progress() const { return static_cast<float>(current_.time / DurationOf(state())); }

void Animator::Play(std::string_view state_name, float fade) {
  const int index = graph ? graph->IndexOf(state_name) : -1;
  if (index < 0) return Log::Error("The animator of {} has no state named {}", object().name, state_name);
  Enter(index, fade);
}

void Animator::Rebind(Asset<AnimatorGraph> new_graph) {
  // Objects go back to rest first, because the next rig reads its rest pose from them. The old rig
  // must go before the graph does, as it points into the graph's clips.
  if (rig_) rig_->Rest();
  rig_.reset();
  graph = std::move(new_graph);
  Enter(0, 0);
}

void Animator::OnEnable() { running.Add(this); }

void Animator::OnDisable() {
  running.Remove(this);
  if (!object().active()) Enter(0, 0);
}

void Animator::RunAll() {
  for (Animator& animator : running) {
    Guarded([&] {
      animator.Run((animator.ignores_time_scale ? Time::UnscaledDelta() : Time::Delta()) * animator.speed);
    });
  }
}

void Animator::Run(float seconds) {
  if (!graph || graph->states.empty()) return;
  if (!rig_) rig_.emplace(*graph, object());
  TakeTransition();

  // Read after the transition, so a state just entered starts at 0 and its earliest markers are
  // not missed.
  const double before = current_.time;
  Advance(current_, seconds);
  Sample(current_, pose_);
  fade_time_ += seconds;
  if (fade_time_ < fade_length_) {
    if (fading_) {
      Advance(*fading_, seconds);
      Sample(*fading_, fading_pose_);
    }
    // The blend lands in `pose_`, so a fade cut short goes on from what was last shown.
    rig_->Blend(fading_pose_, SmoothStep(0, fade_length_, fade_time_), pose_);
  }
  rig_->Apply(pose_);
  // Comes last: a listener may call `Rebind`, which destroys the rig used above.
  RaiseMarkers(before, current_.time);
}

void Animator::TakeTransition() {
  if (exits_.empty()) {
    for (const auto& way : graph->transitions) {
      // Without a trigger to use up, a way back into the current state could hold on every frame
      // and keep restarting it.
      const bool restarts = way.to == state().name && std::ranges::none_of(way.when, IsTrigger);
      if (way.from.empty() && !restarts) exits_.push_back(&way);
    }
    for (const auto& way : graph->transitions) {
      if (way.from == state().name) exits_.push_back(&way);
    }
  }
  for (const AnimatorGraph::Transition* way : exits_) {
    if (way->not_before && Progress() < *way->not_before) continue;
    if (!std::ranges::all_of(way->when, [this](const Condition& condition) { return Holds(condition); }))
      continue;
    // Triggers are cleared only once the whole transition holds, so one that still waits on
    // another condition stays set.
    for (const Condition& condition : way->when) {
      if (IsTrigger(condition)) ResetTrigger(condition.parameter);
    }
    // `Enter` empties `exits_`, so the loop must not go on after it.
    return Enter(graph->IndexOf(way->to), way->fade);
  }
}

bool Animator::Holds(const Condition& condition) const {
  const float value = GetFloat(condition.parameter);
  switch (condition.test) {
    case Condition::Test::Equal: return value == condition.value;
    case Condition::Test::Above: return value > condition.value;
    case Condition::Test::Below: return value < condition.value;
    // Serves both NotEqual and Trigger; a trigger compares with 0, so it holds while set.
    default: return value != condition.value;
  }
}

void Animator::Enter(int state, float fade) {
  // Must be read before the fade fields are overwritten. If the last fade was still under way,
  // there are two states to leave, so the new fade starts from the still pose instead.
  fading_ = fade_time_ < fade_length_ ? std::nullopt : std::optional(current_);
  fading_pose_ = pose_;
  // Before the first run there is no pose to fade from.
  fade_length_ = rig_ ? fade : 0;
  fade_time_ = 0;
  current_ = {state};
  exits_.clear();
}

void Animator::Advance(Playhead& playhead, float seconds) const {
  const AnimatorGraph::State& played = graph->states[playhead.state];
  const float step =
      seconds * played.speed * (played.speed_parameter.empty() ? 1 : GetFloat(played.speed_parameter));
  // Time never runs backwards, which the marker search relies on. A speed parameter that was never
  // set reads as 0 and holds the state still.
  if (step > 0 && std::isfinite(step)) playhead.time += step;
}

void Animator::Sample(const Playhead& playhead, Rig::Pose& pose) const {
  const AnimatorGraph::State& played = graph->states[playhead.state];
  // A looping 1.5 s clip at time 4 is sampled at 1; one that doesn't loop stays on its last values
  // once past the end.
  const bool loops = played.clip && played.clip->loops;
  rig_->Sample(playhead.state,
               static_cast<float>(loops ? std::fmod(playhead.time, DurationOf(played)) : playhead.time),
               pose);
}

void Animator::RaiseMarkers(double from, double to) {
  // A listener may change the state or the graph.
  const Asset<AnimationClip> clip = state().clip;
  if (!clip) return;
  const double duration = DurationOf(state());
  for (const ClipData::Marker& marker : clip->markers) {
    // Finds the first passing at or after `from`. With a marker at 0.25 in a 1 s loop, going from
    // 2.9 to 3.3 gives ceil(2.65) = 3 laps, so 3.25, which is raised. A marker exactly at `to`
    // waits for the next step, so none is raised twice.
    const double laps = clip->loops ? std::ceil((from - marker.time) / duration) : 0;
    const double time = marker.time + laps * duration;
    if (time >= from && time < to) MarkerReached(marker.name);
  }
}

}  // namespace vornly
