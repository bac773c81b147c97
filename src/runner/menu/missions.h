#pragma once

#include "engine/ui/text.h"

namespace vornly::runner {

/// Ten missions of three tasks, each a stored counter that runs count down. A finished mission credits its
/// reward and sets the next one's targets.
class Missions : public Component {
 public:
  static inline Ref<Missions> Static;
  static constexpr int kCount = 10;

  struct Task {
    const char *counter, *open, *done, *flag;
    int fallback = 0;  // what an unset counter reads as
  };
  struct Mission {
    std::array<Task, 3> tasks;
    int reward;
    std::vector<std::pair<const char*, int>> next;  // the targets of the mission after it
  };
  static const std::array<Mission, kCount>& Chain();

  std::array<Ref<Text>, 3> tasks;
  std::array<Ref<Object>, 3> ticks;
  Ref<Object> MissionParent, mainMenuParent;

  void OnButtonClick(std::string_view name);

 private:
  void OnStart() override;
  void OnFrame() override;
  /// True when the mission shown has just been completed.
  bool ShowMission();
};

}  // namespace vornly::runner
