/*
 * Turns an engine or app event into one configured task. Enabling, contacts and named calls go
 * through ProcessAction, which may wait, and then to RunTask, which finds the target and acts on
 * it; disabling goes straight to RunTask. `Target` is shared state: contacts write it, and
 * FindTarget either replaces it or keeps what the last contact left. The object hears named calls
 * only between OnEnable and OnDisable.
 */
#include "runner/tween/kelm_action.h"

#include "app/shell/kelm_helper.h"
#include "engine/scene/find.h"
#include "runner/tween/message.h"

namespace vornly::runner {

void KelmAction::OnEnable() {
  if (SelectionState == ActionState::ScriptCall && selectedTask == TaskType::KelmActionScriptCall) {
    // An action that answered and raised one name would call itself for ever.
    ScriptName = "Dual Script Call Wont Work";
  }
  if (SelectionState == ActionState::OnEnable) ProcessAction();
  app::KelmEvents::KelmActionCall.Add(this, &KelmAction::OnKelmEvent);
}

void KelmAction::OnDisable() {
  // DelayInAction has no effect here.
  if (SelectionState == ActionState::OnDisable) RunTask();  // a hidden object runs no routine
  app::KelmEvents::KelmActionCall.Remove(this);
}

void KelmAction::OnKelmEvent(const std::string& sender) {
  // ScriptName may hold several names, because the sender only has to occur within it: "OpenDoor
  // CloseDoor" answers to "OpenDoor", but also to "Door". An empty sender would match everything,
  // hence the check.
  if (SelectionState == ActionState::ScriptCall && !sender.empty() &&
      ScriptName.find(sender) != std::string::npos)
    ProcessAction();
}

void KelmAction::Contact(Object& other, ActionState state) {
  if (SelectedObject == OtherObject::SpecifiedName && other.name.find(otherObjectName) == std::string::npos)
    return;
  if (SelectedObject == OtherObject::SpecifiedTag && other.tag.find(otherObjectName) == std::string::npos)
    return;
  // Stored before the state is compared, so even a contact that starts nothing sets the target for
  // a later action. One that fails the name or tag filter leaves it alone.
  Target = other;
  if (SelectionState == state) ProcessAction();
}

void KelmAction::ProcessAction() {
  if (DelayInAction <= 0) return RunTask();
  // The target is looked up when the wait ends, so a contact made meanwhile can change it.
  // Triggers during the wait each start a routine of their own.
  StartRoutine(app::KelmHelper::waitThenCallback(DelayInAction, [this] { RunTask(); }));
}

Object* KelmAction::FindTarget() {
  switch (findMethod) {
    case TargetFindMedhtod::thisObject: Target = object(); break;
    case TargetFindMedhtod::byTag: Target = FindWithTag(value); break;
    case TargetFindMedhtod::byName: Target = FindObject(value); break;
    default: break;  // the last contact left it
  }
  return Target.get();
}

void KelmAction::RunTask() {
  if (SelectionActionType == ActionType::VarnexEvents) return VarnexAction();
  // These two tasks come before the lookup because they need no target and must run even when none
  // is found.
  if (selectedTask == TaskType::KelmActionScriptCall) return app::KelmEvents::KelmActionCall(ScriptName);
  if (selectedTask == TaskType::DestroyThisObject) return object().Destroy();
  Object* target = FindTarget();
  if (!target) return;
  switch (selectedTask) {
    case TaskType::Activate:
    case TaskType::Deactivate: target->SetActive(selectedTask == TaskType::Activate); break;
    case TaskType::SendMessage: SendMessage(*target, functionName); break;
    case TaskType::BroadCastMessage: BroadcastMessage(*target, functionName); break;
    case TaskType::DestroyTarget: target->Destroy(); break;
    case TaskType::SetPosition:
      isLocal ? target->SetPosition(position) : target->SetLocalPosition(position);
      break;
    case TaskType::SetRotation:
      isLocal ? target->SetRotation(Euler(rotation)) : target->SetLocalRotation(Euler(rotation));
      break;
    case TaskType::SetScale: target->SetLocalScale(Scale); break;
    case TaskType::SetTransfrom:
      isLocal ? target->SetPosition(position) : target->SetLocalPosition(position);
      isLocal ? target->SetRotation(Euler(rotation)) : target->SetLocalRotation(Euler(rotation));
      target->SetLocalScale(Scale);
      break;
    case TaskType::Translate:
      if (isLocal) {
        target->Move(position);
      } else {
        // The offset is turned by the object's rotation first, so a z of 5 means 5 along its own
        // forward axis.
        target->SetLocalPosition(target->local_position() + target->local_rotation() * position);
      }
      break;
    case TaskType::Rotate:
      if (isLocal) {
        // Multiplying on the left turns the object about the world's axes.
        target->SetRotation(Euler(rotation) * target->rotation());
      } else {
        target->Rotate(rotation);
      }
      break;
    default: break;  // the sound, coin and score tasks do nothing
  }
}

}  // namespace vornly::runner
