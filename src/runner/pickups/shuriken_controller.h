#pragma once

#include "engine/scene/template.h"
#include "runner/track/movers.h"

namespace vornly::runner {

/// The thrown ball: flies ahead, spinning, and breaks the first barrel or pot that it sees.
class ShurikenController : public SeenBase {
 public:
  static inline Vec3 brokenBarrrel{}, brokenPot{};
  static inline bool isShurikenTouches = false;

  float speed = 40;
  Template particalEffect;
  Vec3 rayOffset{};
  Vec3 rotationDirection{0, 0, 60};

 private:
  void OnStart() override;
  void OnFrame() override;
  void Shatter();
  bool seen_ = false;
};

/// Every sixth of these to start carries a power-up.
class RandomPowerUpSelect : public Component {
 public:
  static inline int ObjectCount = 0;
  static inline bool canGivePowerUps = true;

 private:
  void OnStart() override;
};

}  // namespace vornly::runner
