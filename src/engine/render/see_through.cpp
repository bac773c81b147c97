/*
 * Moves the shown alpha toward its goal and applies it to two lists, filled on leaving 1 and
 * emptied on the return.
 */
#include "engine/render/see_through.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace vornly {

void SeeThrough::OnLateFrame() {
  const float goal = in_the_way ? opacity : 1;
  if (shown_ == goal) return;
  // Opacity 0.5 and a fade of 0.2 seconds give steps of 0.05 at 0.02 a frame: ten frames in all.
  Show(MoveTowards(shown_, goal, fade_time > 0 ? Time::Delta() * (1 - opacity) / fade_time : 1));
}

void SeeThrough::Show(float alpha) {
  if (shown_ == 1 && alpha < 1) {
    for (Renderer* renderer : object().GetAllInChildren<Renderer>()) {
      if (!dynamic_cast<MeshRenderer*>(renderer)) {
        if (renderer->enabled()) hidden_.emplace_back(renderer);
      } else if (renderer->tint.a == 1) {  // one already faint, such as a preview, sets its own tint
        faded_.emplace_back(renderer);
      }
    }
    for (const Ref<Renderer>& renderer : hidden_) renderer->SetEnabled(false);
  }
  shown_ = alpha;
  for (const Ref<Renderer>& renderer : faded_) {
    // A renderer may have been destroyed during the fade.
    if (renderer) renderer->tint.a = alpha;
  }
  if (alpha < 1) return;
  for (const Ref<Renderer>& renderer : hidden_) {
    if (renderer) renderer->SetEnabled(true);
  }
  faded_.clear();
  hidden_.clear();
}

}  // namespace vornly
