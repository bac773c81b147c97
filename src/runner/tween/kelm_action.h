#pragma once

#include "engine/core/event.h"
#include "engine/physics/contact_listener.h"

namespace vornly::runner {

/// Runs one configured task when its object is shown or hidden, when something touches it, or when the app
/// raises `KelmEvents::KelmActionCall` with one of its names.
class KelmAction : public Component, public ContactListener {
 public:
  enum class ActionState {
    OnEnable,
    OnDisable,
    TriggerEnter,
    TriggerExit,
    CollisionEnter,
    CollisionExit,
    ScriptCall
  };
  enum class ActionType { GameEvents, VarnexEvents };
  enum class OtherObject { AnyOne, SpecifiedName, SpecifiedTag };
  enum class TargetFindMedhtod { thisObject, byCollision, byTriggered, byTag, byName };
  enum class TaskType {
    Activate,
    Deactivate,
    SendMessage,
    BroadCastMessage,
    KelmActionScriptCall,
    DestroyThisObject,
    DestroyTarget,
    PlaySingleShotSound,
    PlayLoopSound,
    StopLoopSound,
    AddCoins,
    AddScore,
    SetPosition,
    SetRotation,
    SetScale,
    SetTransfrom,
    Translate,
    Rotate,
  };

  Ref<Object> Target;
  ActionState SelectionState = ActionState::OnEnable;
  ActionType SelectionActionType = ActionType::GameEvents;
  OtherObject SelectedObject = OtherObject::AnyOne;
  /// The names it answers to, in `ScriptCall`; the name it raises, in `KelmActionScriptCall`.
  std::string ScriptName = "Empty";
  TaskType selectedTask = TaskType::Activate;
  float DelayInAction = 0;
  TargetFindMedhtod findMethod = TargetFindMedhtod::thisObject;
  std::string value;  // a tag or a name to find the target by
  std::string functionName;
  std::string otherObjectName;
  Event<> VarnexAction;
  /// Set: in the world's space; clear: in the parent's, or the object's own.
  bool isLocal = false;
  Vec3 position{}, rotation{}, Scale{1};

  void ProcessAction();
  void OnKelmEvent(const std::string& sender);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override { Contact(other.object(), ActionState::TriggerEnter); }
  void OnTriggerExit(Collider& other) override { Contact(other.object(), ActionState::TriggerExit); }
  void OnCollisionEnter(const Hit& hit) override { Contact(hit.object(), ActionState::CollisionEnter); }
  void OnCollisionExit(const Hit& hit) override { Contact(hit.object(), ActionState::CollisionExit); }
  void Contact(Object& other, ActionState state);
  void RunTask();
  Object* FindTarget();
};

}  // namespace vornly::runner
