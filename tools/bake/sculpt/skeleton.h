#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/resources/model_data.h"

namespace vornly::bake {

/// Bones at rest, parents first, none of them turned. A creature faces +z, so its left is -x.
struct Skeleton {
  struct Bone {
    std::string name;
    int parent = -1;
    Vec3 rest{};  // in the model's space
  };

  std::vector<Bone> bones;

  /// From the "skeleton" of a sculpt file.
  static Skeleton Read(const Json& list);

  /// Throws when there is no such bone.
  int IndexOf(std::string_view name) const;
  Vec3 LocalRest(int bone) const;
  /// A node and a joint for each bone, at the bone's own index.
  ModelData ToModel() const;
};

/// "arm_l" for "arm_r" and back; other names stay.
std::string OppositeBone(std::string name);

}  // namespace vornly::bake
