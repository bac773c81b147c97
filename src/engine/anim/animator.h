#pragma once

#include <map>
#include <optional>

#include "engine/anim/rig.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace vornly {

/// Plays a state graph on the objects below its own. It starts over when its object is activated again;
/// merely disabled, it holds its pose and its place.
class Animator : public Component {
 public:
  Asset<AnimatorGraph> graph;  // change it later through `Rebind`
  float speed = 1;
  bool ignores_time_scale = false;

  /// The name of each clip marker that the current state passes.
  Event<const std::string&> MarkerReached;

  void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  /// It stays set until a transition takes it.
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  int GetInt(std::string_view name) const { return RoundToInt(GetFloat(name)); }
  float GetFloat(std::string_view name) const;

  /// A state is current from the moment that the fade into it begins.
  const AnimatorGraph::State& state() const;
  bool IsIn(std::string_view state_name) const { return state().name == state_name; }
  bool IsTagged(std::string_view tag) const { return state().tag == tag; }
  /// How many times the state's clip has been played through.
  float Progress() const;

  /// Starts a state from its beginning, whatever the transitions say.
  void Play(std::string_view state_name, float fade = 0);
  /// Starts over with this graph, and looks for its objects again: call it when they are replaced.
  void Rebind(Asset<AnimatorGraph> new_graph);

  /// For the engine.
  static void RunAll();

 private:
  struct Playhead {
    int state = 0;
    double time = 0;  // keeps growing past the clip's end
  };

  void OnEnable() override;
  void OnDisable() override;

  void Run(float seconds);
  void TakeTransition();
  bool Holds(const Condition& condition) const;
  void Enter(int state, float fade);
  void Advance(Playhead& playhead, float seconds) const;
  void Sample(const Playhead& playhead, Rig::Pose& pose) const;
  void RaiseMarkers(double from, double to);

  std::map<std::string, float, std::less<>> parameters_;
  std::optional<Rig> rig_;
  std::vector<const AnimatorGraph::Transition*> exits_;  // of the current state, in the order they are tried
  Playhead current_;
  std::optional<Playhead> fading_;  // none when a fade was cut short: it then goes on from a still pose
  float fade_length_ = 0, fade_time_ = 0;
  Rig::Pose pose_, fading_pose_;
};

}  // namespace vornly
