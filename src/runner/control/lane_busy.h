#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace vornly::runner {

/// A lane's volume that counts as busy for a moment while an obstacle passes through it. Its renderer, red
/// while busy, is hidden unless someone shows it to look.
class laneBusy : public Component, public ContactListener {
 public:
  static constexpr float kBusyFor = 0.8f;  // seconds after an obstacle comes in

  bool IsBusy = false;
  float lastTime = 0;

 private:
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Paint(bool busy);
};

}  // namespace vornly::runner
