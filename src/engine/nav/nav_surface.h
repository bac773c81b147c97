#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace vornly {

class NavMesh;

/// The scene's navigation mesh, made from the solid colliders that have no body and belong to no agent.
/// It is built when the surface starts, unless `Build` was called before. The latest one built is in use.
class NavSurface : public Component {
 public:
  LayerMask layers = kAllLayers;
  /// These are obstacles only: nobody walks on top of them.
  LayerMask unwalkable_layers = 0;
  float agent_radius = 0.5f;
  float agent_height = 2;
  float step_height = 0.4f;
  float slope_limit = 45;  // degrees
  float cell_size = 0.3f;

  void Build();

  /// None without a built surface. For the engine.
  static NavMesh* CurrentMesh();

 private:
  void OnStart() override;

  std::shared_ptr<NavMesh> mesh_;
};

}  // namespace vornly
