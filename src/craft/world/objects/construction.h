/*
 * Links a placed object to its saved record by uid, whether it starts as a preview, is finished at
 * once or comes from the saved game.
 */
#pragma once

#include "craft/world/objects/s_object.h"

namespace vornly::QuarrowEngine {

class Construction : public Kind<Construction, ConstructionData> {
 public:
  /// It gets its record when its `Buildable` finishes.
  static Construction* CreateBuildMode(const ConstructionData* data, Vec3 pos);
  static Construction* Create(const ConstructionData* data, Vec3 pos, std::optional<Quat> rot = {});
  static Construction* Spawn(const std::string& uid, Object* parent = nullptr);

  // Looked up on each call, so a preview finds its record only after OnBuild.
  BuiltConstructionData* SaveData() const { return PlayerData::Get().GetConstructed(GetUID()); }

 private:
  void OnCreate() override;
  void OnStart() override { LeaveIfRemoved(); }
  void OnBuild() override;
  void OnDeath();
};

}  // namespace vornly::QuarrowEngine
