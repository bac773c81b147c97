/*
 * Reads bones into a flat list, finds them by name, and writes them out as nodes and joints.
 * Positions are kept in the model's space and made relative to the parent only on the way out.
 */
#include "bake/sculpt/skeleton.h"

#include <fmt/format.h>

#include "engine/resources/gltf_space.h"

namespace vornly::bake {

Skeleton Skeleton::Read(const Json& list) {
  Skeleton skeleton;
  for (const Json& entry : list.items()) {
    const Json* parent = entry.Find("parent");
    skeleton.bones.push_back({entry["bone"].As<std::string>(),
                              parent ? skeleton.IndexOf(parent->As<std::string>()) : -1,
                              gltf::Mirrored(entry["rest"].As<Vec3>())});
  }
  return skeleton;
}

int Skeleton::IndexOf(std::string_view name) const {
  const auto found = std::ranges::find(bones, name, &Bone::name);
  if (found == bones.end()) throw std::runtime_error(fmt::format("there is no bone named {}", name));
  return static_cast<int>(found - bones.begin());
}

Vec3 Skeleton::LocalRest(int bone) const {
  const int parent = bones[bone].parent;
  // Subtracting is enough because no bone is turned at rest; a turned parent would need its
  // rotation undone too.
  return bones[bone].rest - (parent < 0 ? kZero : bones[parent].rest);
}

ModelData Skeleton::ToModel() const {
  ModelData model;
  for (int i = 0; i < std::ssize(bones); ++i) {
    model.nodes.push_back({bones[i].name, bones[i].parent, LocalRest(i)});
    // The inverse of the bone's rest transform, a plain shift back to the origin. `i` also names
    // the node, so the bones must be the model's first nodes.
    model.joints.push_back({i, Compose(-bones[i].rest)});
  }
  return model;
}

std::string OppositeBone(std::string name) {
  if (name.ends_with("_l") || name.ends_with("_r")) name.back() = name.back() == 'l' ? 'r' : 'l';
  return name;
}

}  // namespace vornly::bake
