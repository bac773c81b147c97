/*
 * Runs all the runner's registrations in one call: animals, road pieces, pickups and obstacle
 * groups first, then road scenes and chapter map.
 */
#include "content/runner/runner_content.h"

#include "content/runner/chapter_map.h"
#include "content/runner/road_scene.h"
#include "content/runner/runner_character.h"

namespace vornly::content {

void RegisterRunnerContent() {
  RegisterRunnerAnimals();
  RegisterRoadThings();
  RegisterRoadTemplates();
  RegisterPickupTemplates();
  RegisterObstacleGroups();
  RegisterRoadScenes();
  RegisterChapterMap();
}

}  // namespace vornly::content
