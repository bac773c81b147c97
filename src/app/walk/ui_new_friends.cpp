/*
 * Brings friends out in rotation and opens a panel about the one the pet meets. The settings hold
 * the last index picked, from which the rotation goes on, and the time of each friend's meeting,
 * which holds its panel back. ShowMorePanel leaves the name in CurrentName, and DownLoad later
 * reads the index of the link from it.
 */
#include "app/walk/ui_new_friends.h"

#include <charconv>

#include "app/shell/audio_manager.h"
#include "app/shell/player_prefs_key.h"
#include "engine/core/log.h"
#include "engine/host/settings.h"
#include "engine/render/sprite.h"
#include "engine/scene/time.h"
#include "services/store/store.h"

namespace vornly::app {
namespace {

/// The number after the only "_", if it is one.
std::optional<int> IndexIn(std::string_view name) {
  // "Bear_3" gives 3, while "Bear", "Bear_3_1" and "Bear_3x" give nothing. "Bear_-1" gives -1, so
  // callers must check the range.
  const size_t split = name.find('_');
  if (split == std::string_view::npos || name.find('_', split + 1) != std::string_view::npos) return {};
  const std::string_view digits = name.substr(split + 1);
  int index = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  if (error != std::errc() || end != digits.data() + digits.size()) return {};
  return index;
}

}  // namespace

void UINewFriends::ShowFriends() {
  const int build_index = PlayerPrefsKey::GetBuildIndex();
  ShowNextFriend(build_index);
  // The first call stored its index, so this one moves on to the following friend.
  ShowNextFriend(build_index);
}

void UINewFriends::ShowNextFriend(int build_index) {
  if (AnimalList.empty()) return;
  const int n = Settings::GetInt("NewFriend");
  // Steps over the entry at `build_index`: with 2 there and 1 stored, 3 comes next. Past the end
  // it starts again at 0, or at 1 when 0 is the entry to skip.
  int next = n + 1 == build_index ? n + 2 : n + 1;
  if (next < 0 || next >= static_cast<int>(AnimalList.size())) next = build_index == 0 ? 1 : 0;
  if (AnimalList[next]) AnimalList[next]->SetActive(true);
  Settings::SetInt("NewFriend", next);
}

void UINewFriends::HideFriends() {
  for (const Ref<Object>& friend_object : AnimalList) {
    if (friend_object && friend_object->active_self()) friend_object->SetActive(false);
  }
}

void UINewFriends::ShowMorePanel(const std::string& name) {
  const std::string key = "MeetTime" + name;
  // After a meeting at 100, a touch at 105 shows nothing and one at 111 opens the panel. Ignored
  // touches store no time, so staying close does not lengthen the wait.
  const float now = Time::Now();
  const float met = Settings::GetFloat(key);
  // A time later than now was stored by an earlier launch.
  if (Settings::Has(key) && met <= now && now - met <= kMeetGap) return;
  if (AudioManager::Instance && NewFriClip) AudioManager::Instance->PlaySound(NewFriClip);
  CurrentName = name;
  const std::string animal = name.substr(0, name.find('_'));
  if (Portrait) Portrait->sprite = Sprite::Load("Portraits/" + animal);
  if (FriendName) FriendName->text = animal;
  if (!name.empty() && MorePanel) MorePanel->SetActive(true);
  Settings::SetFloat(key, now);
}

void UINewFriends::CloseMorePanel() {
  if (AudioManager::Instance) AudioManager::Instance->PlayClickSound();
  if (MorePanel) MorePanel->SetActive(false);
  PlayerPrefsKey::MoreCloseTime = Time::Now();
}

void UINewFriends::DownLoad() {
  if (AudioManager::Instance) AudioManager::Instance->PlayClickSound();
  const auto index = IndexIn(CurrentName);
  const auto& links = PlayerPrefsKey::AnimalUrl();
  if (!index || *index < 0 || *index >= static_cast<int>(links.size())) {
    Log::Warning("The friend \"{}\" has no store page.", CurrentName);
    return;
  }
  OpenLink(links[*index]);
}

}  // namespace vornly::app
