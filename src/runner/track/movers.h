#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

// What moves on the road, and what tidies it away.
namespace vornly::runner {

/// Rather than vanish in full view, the parts of `thing` shrink to nothing over `seconds`; then it is
/// destroyed.
Routine ShrinkAway(Ref<Object> thing, float seconds);

/// Whether a camera had any of these in view in the latest frame.
bool AnyVisible(const std::vector<Ref<Renderer>>& renderers);

/// Watches the renderers below its object, for the components that act on being seen.
class SeenBase : public Component {
 protected:
  void OnStart() override { renderers_ = object().GetAllInChildren<Renderer>(Search::All); }
  bool InView() const { return AnyVisible(renderers_); }
  /// In view and no farther ahead of the player than `sight`.
  bool InSight(float sight) const;

 private:
  std::vector<Ref<Renderer>> renderers_;
};

/// Destroys its object 6 s after it was last seen, once it has been seen.
class Destroyer : public SeenBase {
 public:
  bool isObjDestoy = false;
  float delay = 6;

 private:
  void OnFrame() override;
};

/// On each road block: removes it once the player is well past it.
class groundDestroyer : public Component {
 public:
  bool canBeDestroyed = false;
  float lastUpdateTime = 0;

 private:
  void OnStart() override;
  void CheckStatus();
};

/// Drives along its own -z.
class ObstacleMoving : public Component {
 public:
  float speed = 10;

 private:
  void OnFrame() override;
};

/// Rolls toward the player along its own -z, for good, once it has been seen.
class ObstacleMoving_Cart : public SeenBase {
 public:
  float speed = 20;
  /// Started from farther, it would drift back into the group before it and close the last open lane.
  float sight = 45;

 private:
  void OnFrame() override;
  bool seen_ = false;
};

/// Moves along its own -z while it is in view.
class RocketMoving : public SeenBase {
 public:
  float speed = 5;
  float sight = 45;  // as the cart's

 private:
  void OnFrame() override;
};

/// Moves its object by a set vector and turns it by set degrees, each second.
class MoveAndRotate : public Component {
 public:
  Vec3 velocity{};  // along its own axes
  Vec3 spin{};

 private:
  void OnFrame() override;
};

/// Starts a car's drive when the player comes near.
class MoveCar : public Component, public ContactListener {
 public:
  Ref<MoveAndRotate> mover;

 private:
  void OnTriggerEnter(Collider& other) override;
};

class WheelsRotating : public Component {
 public:
  float speed = 500;  // degrees a second, about its local z

 private:
  void OnFrame() override;
};

/// Slides the texture of its renderer's material along, as water flows or a belt runs. The material is
/// its own copy, so that others drawn with the same one stay still.
class ScrollingUv : public Component {
 public:
  Vec2 uvAnimationRate{1, 0};  // texture widths a second
  std::string textureName = "_MainTex";
  Vec2 uvOffset{};
  int materialIndex = 0;  // 0: the renderer's own; 1 and on: its coarser stand-ins

 private:
  void OnStart() override;
  void OnLateFrame() override;

  Ref<Renderer> renderer_;
  std::shared_ptr<Material> material_;
};

/// Turns on some of a handful of objects at random.
class RandomObjectEnabler : public Component {
 public:
  std::vector<Ref<Object>> objects;
  int NumOfEnableObjs = 1;

 private:
  void OnEnable() override;
  void OnStart() override;
};

}  // namespace vornly::runner
