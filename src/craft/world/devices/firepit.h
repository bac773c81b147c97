#pragma once

#include "craft/world/devices/influences.h"
#include "craft/world/selectable.h"

namespace vornly::QuarrowEngine {

/// Burns fuel. While lit it has `fire_group`, and its `HeatSource` is on.
class Firepit : public Listed<Firepit, SelectablePart> {
 public:
  const GroupData* fire_group = nullptr;
  Ref<Object> fire_fx, fuel_model;
  float start_fuel = 10;
  float fuel_per_hour = 1;
  float wood_add_fuel = 2;
  Event<> onFed;  // fuel was put in

  void AddFuel(float value);
  bool IsOn() const { return fuel_ > 0; }
  float fuel() const { return fuel_; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void ShowState();

  Ref<HeatSource> heat_source_;
  float fuel_ = 0;
};

}  // namespace vornly::QuarrowEngine
