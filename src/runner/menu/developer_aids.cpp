#include "runner/menu/developer_aids.h"

#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace vornly::runner {

void Fps::OnStart() { f_LastInterval = Time::UnscaledNow(); }

void Fps::OnFrame() {
  ++i_Frames;
  const double now = Time::UnscaledNow();
  if (now <= f_LastInterval + f_UpdateInterval) return;
  if (fps) {
    fps->text = fmt::format("{:.2f}", i_Frames / (now - f_LastInterval));
    fps->color = textColor;
  }
  i_Frames = 0;
  f_LastInterval = now;
}

void RestartLevel::OnFrame() {
  if (Input::WasPressed(Key::R)) Scenes::Load(Scenes::ActiveName());
}

void TestForRayDraw::OnFrame() {
  hit = Physics::RayCast({object().position(), object().right()}, 500).has_value();
}

}  // namespace vornly::runner
