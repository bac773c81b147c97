#pragma once

#include "craft/core/the_data.h"
#include "engine/scene/scenes.h"

// What the three scenes share.

namespace vornly::content {

/// The managers, the sun, the camera and the player, who stands at `start` unless the saved game says
/// otherwise. Answers the scene's settings, made for the open air.
QuarrowEngine::GameData& AddStage(Vec3 start);
void AddWeather();

/// In landscape, with the catalogue read and what every scene shows loaded beforehand.
SceneDefinition CraftScene(std::string name, std::function<void()> build);

/// A doorway that faces -z and leads to `scene`, with a sign. `model` is in "Craft/Land".
Object& AddWay(Object& parent, std::string_view model, Vec3 position, const char* scene, int index,
               std::string sign);
/// Unseen: a floor at height 0 from -`half` to `half` in x and z, and walls around it.
void AddFloorAndWalls(Object& parent, Vec2 half);
/// Bushes, then woods, all around that area.
void AddHedge(Object& parent, Vec2 half);

/// Places templates by hand, and names each for the saved game by its template and its number among its like.
/// New ones must therefore come after the old ones of their kind.
class Placer {
 public:
  explicit Placer(Object& parent) : parent_(parent) {}

  /// `name` is inside "Craft".
  void Put(std::string_view name, Vec3 position, float yaw, const Template::Builder& setup = {});
  /// At (x, z) points, each turned its own way.
  void Put(std::string_view name, std::initializer_list<Vec2> places);

 private:
  Object& parent_;
  std::unordered_map<std::string, int> counts_;
};

}  // namespace vornly::content
