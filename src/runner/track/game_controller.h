#pragma once

#include <deque>

#include "engine/scene/template.h"

namespace vornly::runner {

class ObstacleGenerator;
class PlayerCamera;

enum class Worlds { world1, world2, world3 };

/// The road scene's director: lays road blocks ahead of the player, runs the obstacle, power-up and coin
/// generators during a run, and places projectiles and break effects.
class GameController : public Component {
 public:
  static inline Ref<GameController> Static;

  Worlds currentWorld = Worlds::world1;
  std::vector<Template> World1, World2, World3;
  float NewWayDistance = 30;
  int newWay_Index = 3;
  float distanceToStopWorlds = 200;
  Ref<Object> NewBlockParent;
  Ref<Object> StartingWorldGroup;
  Vec3 lastObjPosition{};
  int selectedGroundIndex = 0;
  Ref<Object> CreatedObj;
  Ref<Object> player;
  float lastPlayerPosition = 0;
  Ref<PlayerCamera> cameraScript;
  Ref<ObstacleGenerator> obstacleGen;
  bool isGamePaused = false;
  bool isStopCreateNewWay = true;
  bool stopObsticalIns = false;
  std::vector<Template> powerUps;
  std::array<float, 3> lanePositions{-3, 0, 3};
  int newPowerUp = 1;
  std::vector<Template> coins;
  int coin_Index = 0;
  int newCoins = 1;
  std::vector<Template> coins_FlyMode;
  float coinHeight = 20;
  std::vector<Ref<Object>> upCoins;
  Template Projectile;
  Vec3 ProjectileOffset{0, -0.3f, 1.5f};  // at the height of a barrel
  int TotalProjectileCount = 10;
  Template brokenBarrel, brokenPot;
  Ref<Object> barrel, pot;

  void ON_GAME_Start();
  void ONGameEnd();
  void ON_GAME_END();
  void ChangeWorld();
  void DestroyStartingWorld();
  /// Whether a ball flew: none does while paused or when none is left.
  bool GenerateWeapon();
  void GenerateCoins_FlyMode();
  void GenerateBrokenBarrel();
  void GenerateBrokenPots();
  void GenerateObstacles();
  void GeneratePowerUps();
  void GenerateCoins();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnFrame() override;
  void CreateNewWay();
  void PlaceNearRows();
  void onDestoryUPCoinsCall();
  const std::vector<Template>& CurrentList() const;

  /// Rows go ever farther ahead; each is made only once the player comes near, so that those still far
  /// away cost nothing.
  struct PendingRow {
    Template row;
    Vec3 place;
    std::string name;
  };
  std::deque<PendingRow> pending_rows_;
};

}  // namespace vornly::runner
