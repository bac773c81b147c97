#pragma once

#include "craft/world/selectable.h"
#include "engine/physics/contact_listener.h"

namespace vornly::QuarrowEngine {

/// Hurts a creature that steps into its trigger, and must then be set again.
class Trap : public SelectablePart, public ContactListener {
 public:
  int damage = 50;
  const GroupData* target_group = nullptr;  // none: any creature
  Ref<Object> active_model, triggered_model;
  Event<> onTrigger;  // it has snapped shut

  bool IsActive() const { return !triggered_; }
  void Activate();
  /// Nothing in its first two seconds.
  void Trigger(Character& character);

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  void SetTriggered(bool triggered);

  bool triggered_ = false;
  double set_at_ = 0;
};

}  // namespace vornly::QuarrowEngine
