#pragma once

#include "craft/world/world_script.h"
#include "engine/core/event.h"
#include "engine/physics/contact_listener.h"

namespace vornly::QuarrowEngine {

class PlayerCharacter;

/// A trigger that tells who comes and goes: a player, or none for anything else.
class Zone : public Listed<Zone>, public ContactListener {
 public:
  Event<PlayerCharacter*> onEnter, onExit;

  static Zone* Get(const std::string& uid);

  /// These go by its collider's bounds when it was created.
  bool IsInside(Vec3 pos) const { return IsInsideXZ(pos) && pos.y > bounds_.min.y && pos.y < bounds_.max.y; }
  bool IsInsideXZ(Vec3 pos) const;
  Vec3 PickRandomPosition() const;

 private:
  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Bounds bounds_;
};

/// A trigger that leads to another scene, and a place to arrive at from one.
class ExitZone : public Listed<ExitZone>, public ContactListener {
 public:
  std::string scene;
  int go_to_index = 0;
  int entry_index = 1;
  Vec3 entry_offset = kZero;  // where an arriving player stands, and which way it faces

  static ExitZone* GetIndex(int index);
  void EnterZone();

 private:
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

  float timer_ = 0;
};

/// Gives a scene's object a shown or hidden state that the saved game keeps. It needs a `UniqueID`.
class HideShowObject : public Component {
 public:
  bool visible_at_start = true;

  void Show();
  void Hide();

 private:
  void OnStart() override;
};

}  // namespace vornly::QuarrowEngine
