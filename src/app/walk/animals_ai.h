#pragma once

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/contact_listener.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace vornly::app {

class CharacterMoveController;

enum class AIState { Idle, Move, Hit, Invisible, Death };

/// An animal of the walk world: it idles, strolls to random places of its area, flinches when the walking
/// pet bumps it, and switches itself off a while after nobody sees it.
class AnimalsAI : public Component, public ContactListener {
 public:
  AIState CurrentState = AIState::Idle;
  Ref<Object> Parent;  // the middle of its area
  std::vector<Asset<Material>> SkinList;
  float MoveAreaX = 10, MoveAreaZ = 10;
  float MoveSpeed = 5;
  bool IsRandomSkin = false;
  Asset<AudioClip> HitClip;
  float MaxIdleTime = 8;
  float MaxInvisibleTime = 5;

  void EnterIdle();
  void EnterInvisible();
  /// Something solid touches it, at every physics step of their meeting.
  void Bumped(const Object& by);
  float IdleTime = 0, InvisibleTime = 0;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnCollisionEnter(const Hit& hit) override;

  void EnterMove();
  void EnterHit();
  void Halt();

  Ref<NavAgent> Agent;
  Ref<Animator> Aniset;
  Ref<Renderer> MeshRender;
  Ref<CharacterMoveController> PlaerMove;
  static constexpr float kApart = 0.3f;  // seconds without a touch, before the next is a bump of its own
  float touched_at_ = -std::numeric_limits<float>::infinity();
  bool started_ = false;
};

/// Watches a renderer that stays on while its animal is off, and wakes the animal when it comes into view.
class VisibleControl : public Component, public VisibilityListener {
 public:
  Ref<AnimalsAI> AISet;

 private:
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
};

}  // namespace vornly::app
