#pragma once

#include <span>
#include <string>

#include "engine/core/random.h"
#include "engine/scene/object.h"

namespace vornly::QuarrowEngine {

/// The id by which the saved game knows an object. A scene's own objects need the same one on every visit.
class UniqueID : public Component {
 public:
  std::string uid_prefix;
  std::string unique_id;  // change it later through `SetUID`

  /// From `min` up to `max` - 1 letters and digits.
  static std::string GenerateUniqueID(int min = 11, int max = 17, Random& random = Random::Shared());
  /// Gives an id to those that have none or repeat an earlier one's. One stream always gives the same ids.
  static void GenerateAll(std::span<const Ref<UniqueID>> objs, Random& random);
  static void ClearAll(std::span<const Ref<UniqueID>> objs);
  static bool HasID(const std::string& id) { return GetByID(id); }
  static Object* GetByID(const std::string& id);

  bool HasUID() const { return !unique_id.empty(); }
  void SetUID(std::string uid);
  void GenerateUID() { SetUID(uid_prefix + GenerateUniqueID()); }
  /// The key of one of the object's saved values; empty without an id.
  std::string GetSubUID(std::string_view sub_tag) const;

  /// The saved game remembers these.
  void Hide();
  void Show();

 private:
  void OnCreate() override { Register(); }
  void OnStart() override;
  void OnDestroy() override { Unregister(); }

  void Register();
  void Unregister();
};

}  // namespace vornly::QuarrowEngine
