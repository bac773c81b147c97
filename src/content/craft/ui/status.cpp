/*
 * Builds the heads-up display that shows the player's state: a joystick in the middle, a row of
 * four need meters at the top left and a clock at the top right. Each helper makes its pictures
 * with the kit's builders and hands the moving parts to the component that drives them. AddStatus
 * runs the helpers in turn on the same parent.
 */
#include "content/craft/ui/parts.h"
#include "craft/ui/hud/joystick_mobile.h"
#include "craft/ui/hud/progress_bar.h"
#include "craft/ui/hud/time_clock_ui.h"

namespace vornly::content::craft_ui {
namespace {

void AddNeeds(Object& hud) {
  struct Need {
    const char *name, *icon;
    AttributeType type;
    Color color;
  };
  constexpr Need kNeeds[] = {{"Health", "favorite", AttributeType::Health, kRed},
                             {"Hunger", "restaurant", AttributeType::Hunger, kOrange},
                             {"Thirst", "water_drop", AttributeType::Thirst, kSky},
                             {"Warmth", "local_fire_department", AttributeType::Heat, kGold}};
  // Four cells of 112 with gaps of 8 make a block 472 wide, which starts 10 units in from the
  // corner.
  const Grid row = Row(std::size(kNeeds), {112, 34}, 8, Anchor::kTopLeft, {10, 10});
  for (int i = 0; const Need& need : kNeeds) {
    Object& meter = AddGroup(hud, need.name, row[i++]);
    meter.Add<ProgressBar>().bar_fill = AddProgressBar(meter, "Bar", Stretched(22, 7, 0, 7), need.color);
    meter.Add<AttributeBar>().attribute = need.type;
    Image& badge =
        AddDecoration(meter, "Badge", Inside(Anchor::kLeft, {}, {34, 34}), need.color, Image::kRound);
    // The bar is 34 - 14 = 20 high, for which AddProgressBar picks a rim of 20 / 8 = 2.5, so badge
    // and bar have equally wide edges.
    badge.outline = {2.5f, kWhite};
    badge.shadow = {kInk.WithAlpha(0.3f), {0, -2}, 5};
    AddIcon(badge.object(), need.icon, Stretched(7), kWhite);
  }
}

void AddClock(Object& hud) {
  Object& plate = AddPanel(hud, "Clock", Inside(Anchor::kTopRight, {68, 8}, {128, 50}));
  auto& clock = plate.Add<TimeClockUI>();
  Object& dial = AddDecoration(plate, "Dial", Inside(Anchor::kLeft, {8, 0}, {36, 36}), Color::Hex(0x46579B),
                               Image::kRound)
                     .object();
  clock.clock_fill = AddDecoration(dial, "Daylight", Stretched(2), kGold, Image::kRound);
  // The dial ends at 8 + 36 = 44 and the labels start at 128 - 4 - 78 = 46, which keeps the two
  // apart.
  clock.day_txt = AddLabel(plate, "Day", "", Inside(Anchor::kTopRight, {4, 5}, {78, 18}), 14);
  clock.day_txt->color = kSoftInk;
  clock.time_txt = AddLabel(plate, "Time", "", Inside(Anchor::kBottomRight, {4, 4}, {78, 26}), 20);
}

void AddJoystick(Object& hud) {
  Image& ring = AddDecoration(hud, "Joystick", Centered({120, 120}), kWhite.WithAlpha(0.3f), Image::kRound);
  ring.outline = {3, kWhite};
  Image& knob = AddDecoration(ring.object(), "Knob", Centered({50, 50}), kWhite, Image::kRound);
  knob.shadow = {kInk.WithAlpha(0.4f), {0, -2}, 6};
  ring.object().Add<JoystickMobile>().pin = knob.element();
}

}  // namespace

void AddStatus(Object& hud) {
  AddJoystick(hud);
  AddNeeds(hud);
  AddClock(hud);
}

}  // namespace vornly::content::craft_ui
