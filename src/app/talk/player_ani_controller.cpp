/*
 * Reads a press and release as a tap or swipe and answers with an animation, a sound and events.
 * OnFrame stores where and when the press began, ReadGesture turns the release into a TouchCode,
 * and React passes the code to the animator, the repeat state machine and the listeners.
 * RepeatStateMachine in turn polls IsCanSpeak and sets the listening and speaking states here, so
 * it stays out of the way until a reaction's sound and animation are over.
 */
#include "app/talk/player_ani_controller.h"

#include "app/shell/player_prefs_key.h"
#include "app/talk/player_sound_control.h"
#include "app/talk/repeat_state_machine.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace vornly::app {
namespace {

using enum TouchCode;
using Codes = std::initializer_list<std::pair<std::string_view, TouchCode>>;

constexpr float kLongestTap = 0.2f;
constexpr float kHeadTapGap = 2;
constexpr size_t kGreeting = 6;

const Codes kBodyParts{
    {"Head", Head}, {"Belly", Belly}, {"LeftFeet", LeftFoot}, {"RightFeet", RightFoot}, {"Leg", Leg}};
const Codes kReactionStates{{"touchHead", Head},       {"touchHead_1", Head},     {"touchBelly", Belly},
                            {"touchFeet1", LeftFoot},  {"touchFeet2", RightFoot}, {"turnLeft", SwipeLeft},
                            {"turnRight", SwipeRight}, {"touchLeg", Leg}};

TouchCode CodeOf(Codes codes, std::string_view name) {
  const auto found = std::ranges::find(codes, name, &Codes::value_type::first);
  return found == codes.end() ? None : found->second;
}

TouchCode BodyPartAt(Vec2 pointer) {
  const Camera* camera = Camera::Main();
  const auto hit =
      camera ? Physics::RayCast(camera->ScreenToRay(pointer), 800, {MaskOf(kPlayerAniLayer)}) : std::nullopt;
  // A hit whose name is not in kBodyParts gives None, the same as a miss.
  return hit ? CodeOf(kBodyParts, hit->object().name) : None;
}

}  // namespace

void PlayerAniController::OnCreate() {
  Screen::SetStaysAwake(true);
  playerAni = object().Get<Animator>();
  repeatSet = object().Get<RepeatStateMachine>();
  if (repeatSet) repeatSet->SetCurrentState(RepeatStates::PlayAction);
  startPosition = object().local_position();
  startRatate = object().local_rotation();
}

void PlayerAniController::OnStart() {
  MoveDistance = 38400.f / Screen::Width();
  playerAni->SetEnabled(true);
  PlayTouchAction(kGreeting);
}

void PlayerAniController::OnFrame() {
  const bool pressed = Input::WasPressed(MouseButton::Left), released = Input::WasReleased(MouseButton::Left);
  if (isMove || (!pressed && !released)) return;
  // A release over the interface also cancels a press that began on the pet, as isCanClick stays
  // false until the next press outside.
  if (PlayerPrefsKey::IsMouseOverInterface()) {
    isCanClick = false;
    return;
  }
  if (pressed && Camera::Main()) {
    TouchBegin = Input::PointerPosition();
    TouchBeginTime = Time::Now();
    isCanClick = true;
  }
  if (released && isCanClick) React(ReadGesture());
}

TouchCode PlayerAniController::ReadGesture() const {
  const Vec2 moved = Input::PointerPosition() - TouchBegin;
  // Sideways is tested first: with a distance of 80, moving 100 pixels right and 200 up is
  // SwipeRight. Swipes have no time limit and need not touch the pet.
  if (moved.x < -MoveDistance) return SwipeLeft;
  if (moved.x > MoveDistance) return SwipeRight;
  if (std::abs(moved.y) > MoveDistance) return SwipeVertical;
  return Time::Now() - TouchBeginTime <= kLongestTap ? BodyPartAt(Input::PointerPosition()) : None;
}

void PlayerAniController::React(TouchCode code) {
  if (code == None || playerAni->IsTagged("BigAction") || playerAni->IsTagged("EnterGame")) return;
  const int number = static_cast<int>(code);
  playerAni->SetInt("TouchType", number);
  repeatSet->SetCurrentState(RepeatStates::PlayAction);
  playerAni->SetTrigger("EnterTouch");
  // A repeated touch does not restart the sound while the animator is still in a state of that
  // reaction. SwipeVertical has no state in the table, so its sound starts each time.
  if (CodeOf(kReactionStates, playerAni->state().name) != code) {
    // Belly, code 2, plays entry 1, but SwipeVertical, code 7, would land on entry 6, the
    // greeting. For an empty list size() - 1 wraps to a huge index, which PlayTouchAction rejects.
    PlayTouchAction(code == SwipeVertical ? TouchActions.size() - 1 : number - 1);
  }
  MoveComplete(*this, number + 5);
  TouchCall(*this, number);
  CountHeadTaps(code);
}

void PlayerAniController::PlayTouchAction(size_t index) {
  if (index < TouchActions.size()) PlayAudio(TouchActions[index], true, false);
}

void PlayerAniController::CountHeadTaps(TouchCode code) {
  Cancel("CheckHead");
  if (code != Head) return;
  // The first tap counts 0, so the sixth in a row, each within 2 s of the one before, reaches 5
  // and passes CheckHead. Each tap also puts the check off by another 0.5 s.
  ClickHeadNumber = BeforeTime != 0 && Time::Now() - BeforeTime <= kHeadTapGap ? ClickHeadNumber + 1 : 0;
  BeforeTime = Time::Now();
  Schedule("CheckHead", 0.5f, [this] { CheckHead(); });
}

void PlayerAniController::CheckHead() {
  if (ClickHeadNumber <= 4 || !ClickHeadEffect) return;
  ClickHeadEffect->SetPosition(HeadPos->position() + EffectOffset);
  ClickHeadEffect->SetActive(true);
  playerAni->SetTrigger("HeadFall");
  repeatSet->SetCurrentState(RepeatStates::PlayAction);
  if (auto* sounds = object().Get<PlayerSoundControl>()) sounds->HeadStarSound();
}

bool PlayerAniController::IsCanSpeak() const {
  return !AudioSet->IsPlaying() && (playerAni->IsTagged("Idle") || playerAni->IsTagged("Talk"));
}

void PlayerAniController::SetListenState(bool on) {
  playerAni->SetBool("Listen", on);
  ListenCall(*this, on ? 0 : 1);
}

void PlayerAniController::SetSpeakState(bool on) {
  playerAni->SetBool("Speak", on);
  ListenCall(*this, on ? 2 : 3);
}

void PlayerAniController::PlayAudio(const Asset<AudioClip>& clip, bool Repeat, bool OneShot) {
  // The star sound relies on dropping a request for the clip already playing, as CheckHead and an
  // animation marker can both ask for it.
  if (!clip || (!OneShot && !Repeat && AudioSet->IsPlaying() && AudioSet->clip == clip)) return;
  AudioSet->clip = clip;
  OneShot ? AudioSet->PlayOnce(clip) : AudioSet->Play();
}

void PlayerAniController::ResetPlayerStartPos() {
  object().SetLocalPosition(startPosition).SetLocalRotation(startRatate);
}

}  // namespace vornly::app
