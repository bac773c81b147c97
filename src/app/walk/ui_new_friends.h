#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vornly::app {

/// The family's animals that stand about the walk world, two at a time, and the panel that opens when the
/// pet bumps into one. A friend is tagged "More" and its name ends in "_" and its build index.
class UINewFriends : public Component {
 public:
  static constexpr float kMeetGap = 10;  // seconds before the same friend's panel opens again

  std::vector<Ref<Object>> AnimalList;  // by build index
  Ref<Object> MorePanel;
  Asset<AudioClip> NewFriClip;
  std::string CurrentName;
  /// The panel's picture and name of the friend: "Portraits/" and what comes before the "_".
  Ref<Image> Portrait;
  Ref<Text> FriendName;

  void ShowFriends();
  void HideFriends();
  void ShowMorePanel(const std::string& name);
  void CloseMorePanel();
  void DownLoad();

 private:
  void ShowNextFriend(int build_index);
};

}  // namespace vornly::app
