/*
 * Handles areas that react to players, and objects whose visibility is saved. Zone reports entries
 * and exits and answers position queries from stored bounds, ExitZone starts a scene change, and
 * HideShowObject applies its saved state once at start, with UniqueID doing later changes.
 */
#include "craft/world/scenery/zones.h"

#include "craft/core/save/player_data.h"
#include "craft/core/the_game.h"
#include "craft/core/unique_id.h"
#include "craft/player/player_character.h"
#include "engine/core/log.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {

Zone* Zone::Get(const std::string& uid) {
  const Object* holder = UniqueID::GetByID(uid);
  return holder ? holder->Get<Zone>() : nullptr;
}

bool Zone::IsInsideXZ(Vec3 pos) const {
  // Strict on every side: a point exactly on the edge is outside.
  return pos.x > bounds_.min.x && pos.x < bounds_.max.x && pos.z > bounds_.min.z && pos.z < bounds_.max.z;
}

Vec3 Zone::PickRandomPosition() const {
  Random& random = Random::Shared();
  // Each axis gets its own draw, so the point can be at any height in the box, not only on the
  // ground.
  return bounds_.min + bounds_.size() * Vec3{random.Value(), random.Value(), random.Value()};
}

void Zone::OnCreate() {
  Listed::OnCreate();
  // Copied once: a collider that moves or grows later does not change the answers of the position
  // queries.
  if (const Collider* collider = object().Get<Collider>()) bounds_ = collider->bounds();
}

// Listeners get null when what entered is not part of a player, so they must check.
void Zone::OnTriggerEnter(Collider& other) { onEnter(other.object().GetInParents<PlayerCharacter>()); }

void Zone::OnTriggerExit(Collider& other) { onExit(other.object().GetInParents<PlayerCharacter>()); }

ExitZone* ExitZone::GetIndex(int index) {
  // With duplicate entry indices the first one found wins.
  return GetAll().Find([index](const ExitZone& zone) { return zone.entry_index == index; });
}

void ExitZone::EnterZone() {
  if (TheGame* game = TheGame::Get()) game->TransitionToScene(scene, go_to_index);
}

void ExitZone::OnFrame() { timer_ += Time::Delta(); }

// A player who arrives inside it is not sent straight back.
void ExitZone::OnTriggerEnter(Collider& other) {
  if (timer_ > 0.1f && other.object().GetInParents<PlayerCharacter>()) EnterZone();
}

void HideShowObject::Show() { object().GetOrAdd<UniqueID>().Show(); }

void HideShowObject::Hide() { object().GetOrAdd<UniqueID>().Hide(); }

void HideShowObject::OnStart() {
  const std::string& uid = object().GetOrAdd<UniqueID>().unique_id;
  const PlayerData& save = PlayerData::Get();
  // A saved choice overrides `visible_at_start`, which counts only until the object is first shown
  // or hidden.
  object().SetActive(save.HasHiddenState(uid) ? !save.IsObjectHidden(uid) : visible_at_start);
  if (uid.empty() && Time::Now() < 0.1f)
    Log::Error("UID is empty on {}. It is required for HideShowObject", object().name);
}

}  // namespace vornly::QuarrowEngine
