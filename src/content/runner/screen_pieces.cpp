/*
 * Adds small ready-made animations to interface objects. The banner and the clock each get a graph
 * built here and driven by triggers, while PunchOn and Beckon set up tween components instead. In
 * both graphs the first state added is the one that the object starts in.
 */
#include "content/runner/screen_pieces.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "runner/tween/kelm_action.h"
#include "runner/tween/kelm_tweener.h"

namespace vornly::content {

Ref<Animator> AddBannerAnimator(Object& banner, std::string show, std::string hide) {
  AnimationClip hidden, shown, leaving;
  hidden.Scale("", {{0, Vec3{0.f}}, {1, Vec3{0.f}}});
  // The banner grows past full size to 1.12 at 0.18 seconds, settles at 1 by 0.3, and then holds.
  shown.Scale("", {{0, Vec3{0.f}}, {0.18f, Vec3{1.12f}}, {0.3f, kOne}, {1, kOne}});
  leaving.Scale("", {{0, kOne}, {0.1f, Vec3{1.08f}}, {0.3f, Vec3{0.f}}});
  AnimatorGraph graph;
  graph.AddState({"Hidden", hidden.Share()});
  graph.AddState({"Shown", shown.Share()});
  graph.AddState({"Leaving", leaving.Share()});
  // Coming from any state, a show also brings back a banner that is still shrinking away.
  graph.ConnectAny("Shown", {Condition::Trigger(show)}, 0);
  graph.Connect("Shown", "Leaving", {Condition::Trigger(hide)}, 0);
  graph.ConnectAtEnd("Leaving", "Hidden", 0);
  // A hide that comes while it is already gone is let go.
  graph.Connect("Hidden", "Hidden", {Condition::Trigger(hide)}, 0);
  auto& animator = banner.Add<Animator>();
  animator.graph = graph.Share();
  // Lets the banner move even while the game's time is slowed or stopped.
  animator.ignores_time_scale = true;
  // Keeps the banner from flashing at full size before the animator first poses it.
  banner.SetLocalScale(0);
  return animator;
}

Ref<Animator> AddClockAnimator(Object& root, std::string ring, float seconds) {
  AnimationClip clock, finished;
  clock.Drive(ring, "fill",
              [](Object& object, float value) {
                if (auto* image = object.Get<Image>()) image->fill_amount = value;
              },
              {{0, 1}, {seconds, 0}});
  // Holds the ring at zero, so that it stays empty after the countdown.
  finished.Drive(ring, "fill",
                 [](Object& object, float value) {
                   if (auto* image = object.Get<Image>()) image->fill_amount = value;
                 },
                 {{0, 0}, {1, 0}});
  AnimatorGraph graph;
  graph.AddState({"Clock", clock.Share()});
  graph.AddState({"finish", finished.Share()});
  graph.ConnectAtEnd("Clock", "finish", 0);
  // Starts the countdown over from a full ring, whether it is still running or has finished.
  graph.ConnectAny("Clock", {Condition::Trigger("ClockAnim")}, 0);
  auto& animator = root.Add<Animator>();
  animator.graph = graph.Share();
  return animator;
}

void PunchOn(Object& target, const std::string& sender, float swell) {
  auto& tween = target.Add<runner::KelmTweener>();
  tween.selectedType = runner::KelmTweener::TweenerType::Scale;
  tween.useScaleAmount = true;
  tween.ScaleAmount = swell;
  tween.timetoFinishTween = 0.25f;
  tween.ease = runner::Ease::EaseOutBack;
  // Showing it again starts the tween over.
  Object& cue = target.parent()->AddChild(target.name + "Cue");
  // The order matters: the scale is reset first, and the target must go off before it comes on,
  // since it is being shown again that restarts the tween.
  for (const auto task : {runner::KelmAction::TaskType::SetScale, runner::KelmAction::TaskType::Deactivate,
                          runner::KelmAction::TaskType::Activate}) {
    auto& action = cue.Add<runner::KelmAction>();
    action.SelectionState = runner::KelmAction::ActionState::ScriptCall;
    action.ScriptName = sender;
    action.selectedTask = task;
    action.findMethod = runner::KelmAction::TargetFindMedhtod::byTriggered;
    action.Target = target;
  }
}

void Beckon(Object& target, Vec2 from) {
  auto& tween = target.Add<runner::KelmTweener>();
  tween.UseSlidersForPosition = true;
  tween.OutX = from.x;
  tween.OutY = from.y;
  tween.timetoFinishTween = 0.9f;
  tween.ease = runner::Ease::EaseOutQuad;
  // The loop has no end here; the hint goes on until its object is hidden or removed.
  tween.loopTween = true;
}

}  // namespace vornly::content
