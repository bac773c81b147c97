#include "runner/screens/end_animal.h"

#include "app/animals/stored_animal.h"
#include "engine/anim/animator.h"
#include "engine/scene/template.h"
#include "fur/fur_renderer.h"

namespace vornly::runner {

void EndAnimal::Show(bool newBest) {
  if (!stand || animals.empty()) return;
  const int index = app::StoredAnimal(app::kPlayerIndexKey, animals.size());
  const Template model = Template::Find(animals[index]);
  if (!model) return;
  Object& animal = model.Instantiate(stand);
  if (eye) eye->SetEnabled(true);
  // Its coat thins by the distance to the camera that films it, not to the road's, far above.
  for (const Ref<fur::FurRenderer>& coat : animal.GetAllInChildren<fur::FurRenderer>(Search::All))
    coat->lodCamera = eye;
  const Ref<Animator> animator = animal.GetInChildren<Animator>();
  if (!animator) return;
  if (newBest) {
    // One flip after another, while the counts go up and after.
    ScheduleRepeating("Cheer", 0.3f, 2.4f, [animator] {
      if (animator) animator->Play("flip", 0.15f);
    });
  } else {
    Schedule("Droop", 0.3f, [animator] {
      if (animator) animator->Play("headFall", 0.15f);
    });
  }
}

}  // namespace vornly::runner
