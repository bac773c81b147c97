/*
 * Keeps a fire burning on fuel that falls with game time. Each change passes through AddFuel,
 * which saves it, and ShowState then brings effects, group and heat in line with it.
 */
#include "craft/world/devices/firepit.h"

#include "craft/core/the_game.h"
#include "craft/world/objects/buildable.h"
#include "craft/world/objects/s_object.h"

namespace vornly::QuarrowEngine {

void Firepit::OnCreate() {
  Listed::OnCreate();
  heat_source_ = object().Get<HeatSource>();
  if (Buildable* buildable = object().Get<Buildable>())
    buildable->onBuild.Add(this, [this] { fuel_ = start_fuel; });
}

void Firepit::OnStart() {
  const SObject* kind = object().Get<SObject>();
  if (!kind || !kind->was_spawned) fuel_ = start_fuel;
  // A saved amount wins over `start_fuel`; burning can end slightly below zero, hence the floor.
  fuel_ = std::max(PlayerData::Get().GetCustomFloat(GetSubUID("fire"), fuel_), 0.f);
  ShowState();
}

void Firepit::OnFrame() {
  if (TheGame::Paused()) return;
  // The negative amount saves the fuel without raising `onFed`.
  if (IsOn()) AddFuel(-TheGame::DeltaHours() * fuel_per_hour);
  ShowState();
}

void Firepit::AddFuel(float value) {
  fuel_ += value;
  PlayerData::Get().SetCustomFloat(GetSubUID("fire"), fuel_);
  if (value > 0) onFed();
}

void Firepit::ShowState() {
  SetShown(fire_fx, IsOn());
  SetShown(fuel_model, IsOn());
  IsOn() ? select_->AddGroup(fire_group) : select_->RemoveGroup(fire_group);
  if (heat_source_) heat_source_->SetEnabled(IsOn());
}

}  // namespace vornly::QuarrowEngine
