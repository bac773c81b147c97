#include "app/walk/creature_kit.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace vornly::app {

Manager* Manager::OfMainCamera() {
  Camera* eye = Camera::Main();
  return eye ? eye->object().Get<Manager>() : nullptr;
}

void Manager::OnCreate() {
  // Unsigned, so that any layer number wraps onto one of the 32 rather than shifting past them.
  walkableLayer = static_cast<int>(1u << (static_cast<unsigned>(walkableLayer) % 32));
  treeLayer = static_cast<int>(1u << (static_cast<unsigned>(treeLayer) % 32));
}

void Creature::OnEnable() {
  manager = Manager::OfMainCamera();
  // A creature wakes each time it comes back into view: it is listed once.
  if (manager && std::ranges::none_of(manager->creaturesList, [this](const Ref<Object>& listed) {
        return listed.get() == &object();
      }))
    manager->creaturesList.emplace_back(object());

  Size = InitSize > 0.1f ? InitSize : object().local_scale().x;
  const Object* spine = RootSpine.get();
  if (!spine && !object().children().empty() && !object().children()[0]->children().empty())
    spine = object().children()[0]->children()[0];
  withersSize = spine ? Distance(object().position(), spine->position()) : 0;
  if (!rend.empty() && rend[0]) boxscale = rend[0]->bounds().extents();
  loop = Random::Shared().Range(0, 50);
}

}  // namespace vornly::app
