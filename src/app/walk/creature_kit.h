#pragma once

#include <vector>

#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/component.h"

namespace vornly::app {

/// The creature kit's settings, on the main camera: the layers creatures walk on and hide among, and every
/// creature that has come to life.
class Manager : public Component {
 public:
  bool IsPause = false, UseIK = false, RealtimeGame = false;
  int TimeAfterDead = 10000;  // milliseconds
  float MaxSlope = 0.7f;
  bool UseRaycast = false, HaveWater = true, HaveFood = true;
  int walkableLayer = 8, waterLayer = 4, treeLayer = 9;  // layer numbers, made masks when created
  Ref<ParticleSystem> blood;
  std::vector<Ref<Object>> creaturesList, deadList, playersList;
  int selected = 0;
  int CameraMode = 1;
  int message = 0;

  /// The main camera's; none when it has no kit.
  static Manager* OfMainCamera();

 private:
  void OnCreate() override;
};

/// One of the kit's creatures. It measures itself when it wakes, so that the kit can fit it to the world.
class Creature : public Component {
 public:
  float InitSize = 0;  // above 0.1 it sets `Size`; else the object's scale does
  Ref<Object> RootSpine;
  std::vector<Ref<SkinnedMeshRenderer>> rend;

  Ref<Manager> manager;
  float Size = 0;
  float withersSize = 0;  // from its origin to its spine
  Vec3 boxscale{};        // half the size of its first renderer's bounds
  int loop = 0;           // staggers its work among the others'

 private:
  void OnEnable() override;
};

}  // namespace vornly::app
