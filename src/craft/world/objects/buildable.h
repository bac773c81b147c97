#pragma once

#include "craft/core/chance.h"
#include "craft/core/layers.h"
#include "craft/world/selectable.h"

namespace vornly {
class Renderer;
}

namespace vornly::QuarrowEngine {

enum class BuildableType { Default = 0, Grid = 10 };

/// Lets the player place an object: it follows the pointer as a white or red preview until it is finished.
class Buildable : public SelectablePart {
 public:
  BuildableType type = BuildableType::Default;
  float build_distance = 2;
  float grid_size = 1;
  LayerMask floor_layer = MaskOf(kFloorLayer);
  LayerMask obstacle_layer = MaskOf(kDefaultLayer);
  float build_obstacle_radius = 0.4f;
  float build_ground_dist = 0.4f;
  bool build_flat_floor = false;  // floor must lie under its whole radius
  bool auto_destroy = false;      // it dies when its floor goes
  Asset<AudioClip> build_audio;
  Template build_fx;
  Event<> onBuild;

  /// When set, it can be built only while this holds, as when it is made from an item that must still be
  /// there.
  std::function<bool()> build_condition;

  void StartBuild(PlayerCharacter* character);
  void SetBuildPositionTemporary(Vec3 pos);
  void SetBuildPosition(Vec3 pos);
  void RotateManually(float angle_y);
  bool CheckIfCanBuild() const;
  void FinishBuild();

  bool IsBuilding() const { return building_mode_; }
  bool IsPositionSet() const { return position_set_; }
  bool IsGrid() const { return type == BuildableType::Grid; }
  Destructible* GetDestructible() const { return select_->GetDestructible(); }

 private:
  enum class Look { Built, Allowed, Refused };

  struct Part {
    Ref<Renderer> renderer;
    Asset<Material> material;
    Color tint;
  };

  void OnFrame() override;

  void FollowPlayer();
  void FindAutoPosition();
  bool CheckIfOverlap() const;
  bool CheckIfAccessible() const;
  /// How many of the five ground rays that look at `layers` first meet one of `wanted`.
  int CountGroundRays(LayerMask layers, LayerMask wanted) const;
  bool CheckIfFlatGround() const;
  bool IsOwn(const Collider& collider) const;
  void SetLook(Look look);
  void SetBuildVisible(bool visible);

  Ref<PlayerCharacter> building_character_;
  std::vector<Ref<Collider>> solids_;  // triggers while it is a preview
  std::vector<Part> parts_;
  Look look_ = Look::Built;
  bool building_mode_ = false;
  bool position_set_ = false;
  float manual_rotate_ = 0;
  SlowTimer update_timer_{0.02f};
};

}  // namespace vornly::QuarrowEngine
