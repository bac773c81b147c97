/*
 * Makes a world object of the right kind from a definition, and answers questions about its state.
 * Creation goes by the definition's run-time type to that kind's own Create. Building and
 * destruction are left to the optional Buildable and Destructible on the same object, and each
 * method has an answer for when they are absent.
 */
#include "craft/world/objects/s_object.h"

#include "craft/player/player_character.h"
#include "craft/world/creatures/character.h"
#include "craft/world/objects/buildable.h"
#include "craft/world/objects/construction.h"
#include "craft/world/objects/destructible.h"
#include "craft/world/objects/item.h"
#include "craft/world/objects/plant.h"
#include "craft/world/objects/spawnable.h"

namespace vornly::QuarrowEngine {
namespace {

SObject* CreateKind(const SData* data, Vec3 pos) {
  if (const auto* item = dynamic_cast<const ItemData*>(data)) return Item::Create(item, pos);
  if (const auto* plant = dynamic_cast<const PlantData*>(data)) return Plant::Create(plant, pos, -1);
  if (const auto* construction = dynamic_cast<const ConstructionData*>(data))
    return Construction::Create(construction, pos);
  if (const auto* character = dynamic_cast<const CharacterData*>(data))
    return Character::Create(character, pos);
  if (const auto* spawn = dynamic_cast<const SpawnData*>(data)) return Spawnable::Create(spawn, pos);
  // Loot is an item that may fail its draw, so null here can mean bad luck as well as an unknown
  // kind of definition.
  const auto* loot = dynamic_cast<const LootData*>(data);
  return loot && loot->Roll() ? Item::Create(loot->item, pos, loot->quantity) : nullptr;
}

}  // namespace

Object* SObject::Create(const SData* data, Vec3 pos) {
  const SObject* made = CreateKind(data, pos);
  return made ? &made->object() : nullptr;
}

int SObject::CountSceneObjects(const SData* data, Vec3 pos, float range) {
  int count = 0;
  for (const SObject& other : GetAll()) {
    // Definitions are compared by address, and a null one counts nothing. The distance is strict:
    // at a range of 10, an object exactly 10 away is left out.
    count +=
        data && other.GetData() == data && other.IsCounted() && Distance(other.GetPosition(), pos) < range;
  }
  return count;
}

void SObject::OnCreate() {
  Listed::OnCreate();
  buildable_ = object().Get<Buildable>();
  if (buildable_) buildable_->onBuild.Add(this, &SObject::OnBuild);
}

Buildable* SObject::GetBuildable() const { return buildable_; }

// Without a Destructible an object is never dead, so with no Buildable either it counts as built.
bool SObject::IsDead() const { return GetDestructible() && GetDestructible()->IsDead(); }

bool SObject::IsBuilding() const { return buildable_ && buildable_->IsBuilding(); }

void SObject::Kill() { GetDestructible() ? GetDestructible()->Kill() : select_->Destroy(); }

void SObject::MarkRemoved() const {
  // An object made at run time needs no mark, as it comes back only from its own record.
  if (!was_spawned) PlayerData::Get().RemoveObject(GetUID());
}

// With no Buildable there is no onBuild event to wait for, so OnBuild is called directly.
void SObject::FinishAtOnce() { buildable_ ? buildable_->FinishBuild() : OnBuild(); }

bool Craftable::HasGroup(const GroupData* group) const {
  return (GetData() && GetData()->HasGroup(group)) || select_->HasGroup(group);
}

void Craftable::CountKill() const {
  // Kills are tallied by definition id, so an object without a definition adds nothing.
  if (!GetData()) return;
  for (const PlayerCharacter& player : PlayerCharacter::GetAll())
    PlayerCharacterData::Get(player.player_id).AddKillCount(GetData()->id);
}

}  // namespace vornly::QuarrowEngine
