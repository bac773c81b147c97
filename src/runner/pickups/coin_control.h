#pragma once

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace vornly::runner {

/// A coin: a trigger that the player touches, or that flies to the player while the magnet is on.
class coinControl : public Component, public VisibilityListener {
 public:
  static inline bool isONMagetPower = false;
  static constexpr Vec3 kMagnetReach{20, 15, 20};

  Ref<BoxCollider> box;
  Vec3 originalScale{1};
  bool moveToPlayer = false;

  void MoveToPlayer();
  void resetSize();
  void onMagenetPower();
  void offMagenetPower();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnBecameVisible() override { seen_ = true; }
  void OnBecameInvisible() override;

  bool seen_ = false;
};

/// Shows all but the last two coins of a row, and one more at random.
class CoinRandomActivation : public Component {
 public:
  std::vector<Ref<Object>> coins;

 private:
  void OnStart() override;
};

/// Shows one of a row's two versions.
class RandomCoinActivation : public Component {
 public:
  std::array<Ref<Object>, 2> coinsGroup;

 private:
  void OnStart() override;
};

}  // namespace vornly::runner
