#pragma once

namespace vornly {

class Object;

/// Smooths what physics steps move, whoever moved it, since steps and frames do not keep the same beat.
/// From `Apply` to `Restore` (late hooks and drawing) such objects stand between their last two steps.
class Interpolation {
 public:
  static void BeginStep();
  static void EndStep();
  static void Apply(float fraction);
  static void Restore();

  static void BeforeMove(Object& object);
  /// Draws it where it is, as after a jump to somewhere else.
  static void Forget(Object& object);
};

}  // namespace vornly
