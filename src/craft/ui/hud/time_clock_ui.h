#pragma once

#include "craft/core/save/player_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vornly::QuarrowEngine {

/// The day and the hour. Its dial fills until noon, and empties until midnight.
class TimeClockUI : public Component {
 public:
  Ref<Text> day_txt, time_txt;
  Ref<Image> clock_fill;

 private:
  void OnFrame() override {
    const PlayerData& game = PlayerData::Get();
    day_txt->text = fmt::format("DAY {}", game.day);
    time_txt->text = fmt::format("{}:{:02}", FloorToInt(game.day_time), FloorToInt(game.day_time * 60) % 60);
    clock_fill->fill = game.day_time <= 12 ? Image::Fill::Clockwise : Image::Fill::Anticlockwise;
    clock_fill->fill_amount = PingPong(game.day_time, 12) / 12;
  }
};

}  // namespace vornly::QuarrowEngine
