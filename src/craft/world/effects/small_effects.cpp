/*
 * Gathers small independent effects: fading what hides the player, showing an effect during an
 * animation, following the camera's target, playing sounds at animation markers, and letting a
 * sprite receive shadows. Those tied to an animation subscribe in OnStart and do nothing when its
 * source is absent.
 */
#include "craft/world/effects/small_effects.h"

#include "craft/core/the_audio.h"
#include "craft/player/equip_item.h"
#include "craft/player/player_character.h"
#include "craft/player/the_camera.h"
#include "engine/anim/animator.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {

void TransparentBehindFX::OnLateFrame() {
  if (TheCamera* camera = timer_.Tick(Time::Delta(), refresh_rate) ? TheCamera::Get() : nullptr) {
    // A negative dot product means the object lies on the camera's side of the target: with a
    // front of (0, 0, 1), an offset of z -2 gives -2.
    const Vec3 from_player = object().position() - camera->GetTargetPos();
    in_the_way = Length(from_player) < distance && Dot(from_player, camera->GetFacingFront()) < 0;
  }
  // Runs each frame, while `in_the_way` keeps its last value between refreshes.
  SeeThrough::OnLateFrame();
}

void ItemAnimFX::OnStart() {
  SetShown(fx, false);
  EquipItem* item = object().Get<EquipItem>();
  PlayerCharacter* player = item ? item->GetCharacter() : nullptr;
  if (!player) return;
  player->onTriggerAnim.Add(this, [this](const std::string& name, float duration) {
    // Other animations leave the effect as it is.
    if (name != anim) return;
    SetShown(fx, true);
    Schedule("Hide", duration, [this] { SetShown(fx, false); });
  });
}

void CameraFX::OnFrame() {
  if (TheCamera* camera = TheCamera::Get())
    object().SetPosition(camera->GetTargetPos()).SetRotation(camera->GetFacingRotation());
}

void PlayAudioAnim::PlaySound(const Asset<AudioClip>& clip) const { TheAudio::SFX(channel, clip, volume); }

void PlayAudioAnim::PlayMusic(const Asset<AudioClip>& clip) const { TheAudio::Music(channel, clip, volume); }

void PlayAudioAnim::OnStart() {
  Animator* animator = object().GetInChildren<Animator>();
  if (!animator) return;
  animator->MarkerReached.Add(this, [this](const std::string& marker) {
    // Markers without an entry in `sounds` are passed over.
    if (const auto found = sounds.find(marker); found != sounds.end()) PlaySound(found->second);
  });
}

void SpriteShadow::OnStart() {
  if (Renderer* renderer = object().Get<Renderer>()) renderer->receives_shadows = true;
}

}  // namespace vornly::QuarrowEngine
