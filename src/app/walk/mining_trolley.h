#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/object.h"

namespace vornly::app {

/// A trolley that the pet may climb into, and out of, when it stands beside it.
class MiningTrolley : public Component, public ContactListener {
 public:
  Ref<Object> MoveButton, BackButton, JumpButton, GetOnButton, GetOffButton;
  Ref<Object> PlayerTrans, PlayerParent;
  bool IsOn = false;

  void GetOn();
  void GetOff();

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  static void Show(const Ref<Object>& button, bool shown);
  void ShowButtons(bool riding);
  void Ride(bool on);
};

/// Runs its object round a closed track, facing along it.
class TrackRunner : public Component {
 public:
  std::vector<Vec3> points;  // in the world, in order round the loop
  float speed = 2.5f;        // units a second
  float distance = 0;        // along the loop from the first point

 private:
  void OnPhysicsStep() override;
  std::pair<Vec3, Vec3> PlaceAt(float along) const;
};

}  // namespace vornly::app
