/*
 * Seats the pet in a trolley, and separately moves an object round a loop of points. Trigger
 * contacts offer or withdraw the get-on button and remember the pet. GetOn hangs it under the
 * trolley and GetOff returns it to its former parent, while Ride keeps its body kinematic and its
 * walking off in between.
 */
#include "app/walk/mining_trolley.h"

#include "app/walk/character_move_controller.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/button.h"

namespace vornly::app {

void MiningTrolley::OnStart() {
  if (GetOnButton) GetOnButton->Get<Button>()->Clicked.Add(this, &MiningTrolley::GetOn);
  if (GetOffButton) GetOffButton->Get<Button>()->Clicked.Add(this, &MiningTrolley::GetOff);
}

void MiningTrolley::Show(const Ref<Object>& button, bool shown) {
  if (button) button->SetActive(shown);
}

void MiningTrolley::OnTriggerEnter(Collider& other) {
  if (IsOn || other.object().tag != "Player") return;
  Log::Info("IsClosed");
  Show(GetOnButton, true);
  if (!PlayerTrans) PlayerTrans = other.object();
}

void MiningTrolley::OnTriggerExit(Collider& other) {
  if (IsOn || other.object().tag != "Player") return;
  Log::Info("IsClosed == false");
  Show(GetOnButton, false);
}

void MiningTrolley::GetOn() {
  if (!PlayerTrans) return;
  ShowButtons(true);
  Object& pet = *PlayerTrans;
  // Read before SetParent replaces it, as GetOff needs it to hand the pet back.
  PlayerParent = pet.parent();
  pet.SetParent(&object(), Keep::Local);
  pet.SetLocalPosition({0, 1.5f, 0}).SetLocalRotation(Euler(0, 90, 0));
  Ride(true);
}

void MiningTrolley::GetOff() {
  if (!PlayerTrans) return;
  ShowButtons(false);
  Object& pet = *PlayerTrans;
  const Vec3 forward = pet.forward();
  pet.SetParent(PlayerParent.get(), Keep::World);
  // Only the heading survives, so any tilt picked up from the trolley is dropped: a forward of (1,
  // 0, 0) becomes a turn of 90 degrees.
  pet.SetLocalRotation(Euler(0, Degrees(std::atan2(forward.x, forward.z)), 0));
  Ride(false);
}

void MiningTrolley::ShowButtons(bool riding) {
  Show(GetOffButton, riding);
  for (const Ref<Object>& button : {GetOnButton, MoveButton, JumpButton, BackButton}) Show(button, !riding);
}

void MiningTrolley::Ride(bool on) {
  IsOn = on;
  if (auto* body = PlayerTrans->Get<RigidBody>()) body->SetKinematic(on);
  if (auto* walk = PlayerTrans->Get<CharacterMoveController>()) walk->SetEnabled(!on);
}

void TrackRunner::OnPhysicsStep() {
  if (points.size() < 2) return;
  distance += speed * Time::Delta();
  const auto [place, ahead] = PlaceAt(distance);
  object().SetPosition(place).SetRotation(LookRotation(Flattened(ahead - place)));
}

std::pair<Vec3, Vec3> TrackRunner::PlaceAt(float along) const {
  float length = 0;
  for (size_t i = 0; i < points.size(); ++i) length += Distance(points[i], points[(i + 1) % points.size()]);
  // The length includes the span from the last point back to the first. On a loop of four spans of
  // 10, a distance of 95 wraps to 15, which passes the first span and ends halfway along the
  // second.
  along = std::fmod(along, length);
  for (size_t i = 0;; i = (i + 1) % points.size()) {
    const Vec3 from = points[i], to = points[(i + 1) % points.size()];
    const float span = Distance(from, to);
    if (along <= span) return {Lerp(from, to, along / span), to};
    along -= span;
  }
}

}  // namespace vornly::app
