/*
 * Keeps a table from id to live object, and gives ids to objects that need one. Components enter
 * the table when created and leave it when destroyed, and `SetUID` moves them from the old id to
 * the new. Hiding and showing go through the saved game under the same id, so `OnStart` can switch
 * a hidden object off again.
 */
#include "craft/core/unique_id.h"

#include <unordered_set>

#include "craft/core/save/player_data.h"
#include "engine/core/log.h"
#include "engine/scene/time.h"

namespace vornly::QuarrowEngine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::unordered_map<std::string, Ref<UniqueID>> dict_id;

}  // namespace

std::string UniqueID::GenerateUniqueID(int min, int max, Random& random) {
  std::string id(random.Range(min, max), ' ');
  for (char& letter : id) letter = random.Pick(kAlphabet);
  return id;
}

void UniqueID::GenerateAll(std::span<const Ref<UniqueID>> objs, Random& random) {
  // The empty id counts as taken, which sends objects without one to the second pass.
  std::unordered_set<std::string> used{""};
  std::vector<UniqueID*> lacking;
  for (UniqueID* obj : objs) {
    if (used.insert(obj->unique_id).second) {
      // The first holder takes the table entry, so a repeat that gets a new id below does not
      // remove it.
      obj->Register();
    } else {
      lacking.push_back(obj);
    }
  }
  // Runs after all kept ids are known, so a new one cannot clash with that of a later object. For
  // `a`, none, `a`, the first stays and the other two get new ids.
  for (UniqueID* obj : lacking) {
    std::string id;
    while (!used.insert(id).second) id = obj->uid_prefix + GenerateUniqueID(11, 17, random);
    obj->SetUID(std::move(id));
  }
}

void UniqueID::ClearAll(std::span<const Ref<UniqueID>> objs) {
  for (UniqueID* obj : objs) obj->SetUID("");
}

Object* UniqueID::GetByID(const std::string& id) {
  const auto found = dict_id.find(id);
  // An entry whose object is gone gives null, as an unknown id does.
  return found != dict_id.end() && found->second ? &found->second->object() : nullptr;
}

void UniqueID::SetUID(std::string uid) {
  // Must run while `unique_id` still holds the old id, by which the entry is found.
  Unregister();
  unique_id = std::move(uid);
  Register();
}

std::string UniqueID::GetSubUID(std::string_view sub_tag) const {
  // The id `tree1` with the tag `hp` gives `tree1_hp`.
  return HasUID() ? (unique_id + '_').append(sub_tag) : std::string();
}

void UniqueID::Hide() {
  PlayerData::Get().HideObject(unique_id);
  object().SetActive(false);
}

void UniqueID::Show() {
  PlayerData::Get().ShowObject(unique_id);
  object().SetActive(true);
}

void UniqueID::OnStart() {
  if (PlayerData::Get().IsObjectHidden(unique_id)) object().SetActive(false);
  if (!HasUID() && Time::Now() < 0.1f) {
    Log::Warning("UID is empty on {}. Make sure to generate UIDs with QuarrowEngine->Generate UID",
                 object().name);
  }
}

void UniqueID::Register() {
  if (HasUID()) dict_id[unique_id] = this;
}

void UniqueID::Unregister() {
  const auto found = dict_id.find(unique_id);
  // With a shared id the latest to register owns the entry, so an object erases it only if it is
  // the owner.
  if (found != dict_id.end() && found->second == this) dict_id.erase(found);
}

}  // namespace vornly::QuarrowEngine
