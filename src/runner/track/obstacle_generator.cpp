/*
 * Lays obstacle groups ahead of the player and fills each one's lanes. CreateNewObstacle places
 * one group per call at the generator's own position, then moves that position on, so the object
 * itself is the cursor. ObjectGroupCreator fills its group on start from the shared
 * ObjectContainer table and pushes End past the obstacles. ClearAhead later reads End to tell
 * whether a group is already behind the player.
 */
#include "runner/track/obstacle_generator.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "runner/player/player_controller.h"
#include "runner/track/game_controller.h"
#include "runner/track/movers.h"

namespace vornly::runner {
namespace {

/// How far ahead of the player a group may be laid.
constexpr float kLookAhead = 200;

// Case matters: "blocker" in small letters does not count.
bool IsBlocker(const Ref<Object>& lane) {
  return lane &&
         (lane->name.find("Blocker") != std::string::npos || lane->name.find("BLOCKER") != std::string::npos);
}

}  // namespace

void ObstacleGenerator::OnStart() {
  Static = *this;
  object().SetPosition(kZero);
  obstaclesGroup = Template::InFolder(floderName);
}

void ObstacleGenerator::CreateNewObstacle() {
  if (PlayerController::isPlayerDead) return;
  if (GameController::Static && GameController::Static->isGamePaused) return;
  const float playerZ = PlayerController::thisPosition.z;
  // With the player held at z 0 and the default distances, calls lay groups at 60, 90, 120, 150
  // and 180; the next spot, 210, is past 200 and waits.
  if (object().position().z > playerZ + kLookAhead) return;
  if (ObjCount == 0) object().SetPosition({0, 0, playerZ + FirstDistance});
  if (obstaclesGroup.empty()) return;
  const Template& pick = obstaclesGroup[Random::Shared().Range(0, static_cast<int>(obstaclesGroup.size()))];
  Obstacle = pick.Instantiate(object().position());
  if (!EndObject) EndObject = object();
  object().SetPosition({0, 0, EndObject->position().z + DistanceBetweenObstacles});
  AllObjects.push_back(Obstacle);
  ++ObjCount;
  // The ninth group pushes out the oldest, which ClearAhead or its own components may have
  // destroyed already.
  if (AllObjects.size() > kMostGroups) {
    if (AllObjects.front()) AllObjects.front()->Destroy();
    AllObjects.erase(AllObjects.begin());
  }
}

// Moves only the spawn point; groups already laid stay until ClearAhead or the limit removes them.
void ObstacleGenerator::resetObstacles() {
  object().SetPosition({0, 0, PlayerController::thisPosition.z + SecondStartDistance});
}

void ObstacleGenerator::ClearAhead() {
  const float playerZ = PlayerController::thisPosition.z;
  const float spawnZ = object().position().z;
  std::erase_if(AllObjects, [&](const Ref<Object>& group) {
    if (!group) return true;
    const auto* creator = group->Get<ObjectGroupCreator>();
    const float end = creator && creator->End ? creator->End->position().z : group->position().z;
    // A group already passed may stay: it is behind, in the camera's view.
    if (end < playerZ || group->position().z >= spawnZ) return false;
    // Colliders go off at once, since the group stays in the scene for the 0.3 s it takes to
    // shrink.
    for (const Ref<Collider>& collider : group->GetAllInChildren<Collider>()) collider->SetEnabled(false);
    StartRoutine(ShrinkAway(group, 0.3f));
    return true;
  });
}

void ObjectGroupCreator::OnStart() {
  const ObjectContainer* table = ObjectContainer::Static.get();
  if (!table) return;
  const int kinds = static_cast<int>(table->AllObjects.size());
  for (int s = Stage; s < static_cast<int>(Objects.size()); ++s) {
    if (Objects.size() != offSetZ.size()) {
      Log::Warning("ObjectGroupCreator of {}: is not equal:must be equal", object().name);
      // With three stages but two offsets, stages 0 and 1 are still filled.
      if (s >= static_cast<int>(offSetZ.size())) break;
    }
    Vec4& stage = Objects[s];
    Vec3& offsets = offSetZ[s];
    if (isRandomized) {
      for (int lane = 0; lane < 3; ++lane) {
        stage[lane] = static_cast<float>(Random::Shared().Range(0, kinds));
        offsets[lane] = static_cast<float>(Random::Shared().Range(0, 15));
      }
    }
    std::array<Ref<Object>*, 3> lanes{&Lane1, &Lane2, &Lane3};
    for (int lane = 0; lane < 3; ++lane) {
      const int index = static_cast<int>(stage[lane]);
      // A skipped lane keeps its old reference, which is why the lanes are cleared between stages.
      if (index <= 0 || index >= kinds || !table->AllObjects[index]) continue;
      *lanes[lane] = table->AllObjects[index].Instantiate(&object(), [&](Object& obstacle) {
        obstacle.SetLocalPosition({table->lanePositions[lane], stage.w, offsets[lane]});
      });
    }
    checkBlockers();
    if (!End) {
      Log::Warning("ObjectGroupCreator of :{}: is dont have End", object().name);
      return;
    }
    for (int lane = 0; lane < 3; ++lane) {
      // Offsets 4, 12 and 7 with End at 0 give 14: the 4 moves it there, and neither 12 nor 7 lies
      // beyond.
      if (End->local_position().z < offsets[lane]) End->SetLocalPosition({0, 0, offsets[lane] + 10});
    }
    if (s + 1 < static_cast<int>(Objects.size())) {
      Lane1 = Lane2 = Lane3 = nullptr;
      blockerCount = 0;
      Stage = s + 1;
    }
  }
}

void ObjectGroupCreator::checkBlockers() {
  for (const Ref<Object>* lane : {&Lane1, &Lane2, &Lane3}) {
    // An empty lane already leaves a way through. Otherwise three blockers in a stage cost one of
    // them, picked at random.
    if (!*lane) return;
    if (IsBlocker(*lane)) ++blockerCount;
  }
  if (blockerCount > 2) {
    std::array<Ref<Object>*, 3> lanes{&Lane1, &Lane2, &Lane3};
    Ref<Object>& doomed = *lanes[Random::Shared().Range(0, 3)];
    doomed->DestroyNow();
    doomed = nullptr;
    ++destroyedBlockerCount;
  }
}

}  // namespace vornly::runner
