/*
 * Builds buttons, toggles and sliders by stacking the kit's boxes, icons and labels and putting
 * one control component on the outer object. That outer box takes the pointer, while the faces and
 * knobs inside are decorations that let it through. Many inner sizes are worked out from the size
 * of an element already placed, so a box must have its placement before its contents are added.
 */
#include "content/kit/controls.h"

#include "engine/audio/audio.h"

namespace vornly::content::kit {
namespace {

constexpr float kRim = 3;

void PlayClick() { Audio::Play(AudioClip::Load("Sounds/Click")); }

/// A sweet-like face on a darker lip, in a white rim that sets it off from any backdrop.
Object& AddFace(Image& rim, Color color) {
  // The lip grows with the button but stays between 3 and 5 units: a height of 48 gives 3, 64
  // gives 4, and 72 gives 4.5, which rounds to 5.
  const float lip = std::clamp(std::round(rim.element().size().y / 16), 3.f, 5.f);
  // Taking the rim's width off the corner keeps the two curves parallel: a text button's 19
  // becomes 16.
  const float radius = rim.corner_radius - kRim;
  rim.shadow = {kInk.WithAlpha(0.35f), {0, -3}, 9};

  // The face stops short of the rim's lower edge by the lip's height, and its own shadow, moved
  // down by as much, fills that strip.
  Image& face = AddDecoration(rim.object(), "Face", Stretched(kRim, kRim + lip, kRim, kRim), color, radius);
  face.gradient = 0.28f;
  face.shadow = {Deep(color), {0, -lip}};
  return face.object();
}

// Overrides whatever colour the icon was made with, so call it after AddIcon.
void Emboss(Icon& icon, Color face) {
  icon.color = icon.outline_color = kWhite;
  icon.outline_width = 0.5f;  // plumps thin strokes up to the weight of the lettering
  icon.shadow_color = Deep(face);
  icon.shadow_offset = {0, -2};
}

Image& AddKnob(Object& parent, Placement place) {
  Image& knob = AddDecoration(parent, "Knob", place, kWhite, Image::kRound);
  knob.gradient = 0.3f;
  knob.shadow = {kInk.WithAlpha(0.45f), {0, -2}, 6};
  return knob;
}

void AddChoiceContents(Object& tile, const std::string& text, const std::string& icon, bool lit) {
  const Vec2 size = tile.Get<Element>()->size();
  // These places serve a tile that has only words or only a picture; with both, the block below
  // replaces them.
  Placement words = Stretched(6, 2, 6, 2), picture = Centered(size * 0.66f);
  if (!icon.empty() && !text.empty()) {
    // A face of 200 by 60 is wide enough: the picture is 37.2 across and the words start at 49.2,
    // just past its right edge. On one of 100 by 100, 24 units of height are set aside for the
    // words, so the picture is 76 * 0.74 = 56.24 across and sits 10 above the middle.
    const bool beside = size.x > 2 * size.y;
    const float side = beside ? size.y * 0.62f : std::min(size.x, size.y - 24) * 0.74f;
    picture = beside ? Inside(Anchor::kLeft, {10, 0}, Vec2(side)) : Centered(Vec2(side), {0, 10});
    words = beside ? Stretched(side + 12, 2, 6, 2) : Across(Anchor::kBottom, 16, 22, 3);
  }
  if (!icon.empty()) {
    Icon& glyph = AddIcon(tile, icon, picture, kSoftInk);
    if (lit) Emboss(glyph, kOrange);
  }
  if (lit) {
    // At size 18 a headline would get an outline of 2.125, which is heavy for lettering this
    // small.
    AddHeadline(tile, "Label", text, words, 18, Deep(kOrange)).outline_width = 1.5f;
  } else {
    AddLabel(tile, "Label", text, words, 18);
  }
}

Toggle& MakeToggle(Object& object, Object& on, Object& off) {
  Toggle& toggle = object.Add<Toggle>([&](Toggle& added) {
    added.shown_when_on = on;
    added.shown_when_off = off;
  });
  toggle.Clicked.Add(nullptr, PlayClick);
  return toggle;
}

}  // namespace

// Pass `silent` when the handler makes a sound of its own, or two would play at once.
Button& MakeButton(Object& object, bool silent) {
  Button& button = object.Add<Button>();
  if (!silent) button.Clicked.Add(nullptr, PlayClick);
  return button;
}

Button& AddIconButton(Object& parent, std::string name, std::string icon, Placement place,
                      const ButtonStyle& style) {
  Image& rim = AddBox(parent, std::move(name), place, kWhite, Image::kRound);
  const Vec2 size = rim.element().size();
  Object& face = AddFace(rim, style.color);
  Emboss(AddIcon(face, std::move(icon), Centered(glm::round(size * 0.54f)), kWhite), style.color);
  // The caption hangs on the rim rather than the face and may be 36 units wider than the button.
  // It must not wrap, as its box has room for one line.
  if (!style.caption.empty()) {
    AddHeadline(rim.object(), "Caption", style.caption, At(Anchor::kBottom, {0, -9}, {size.x + 36, 20}), 16)
        .wrap = false;
  }
  return MakeButton(rim.object(), style.silent);
}

Button& AddTextButton(Object& parent, std::string name, std::string text, Placement place,
                      const ButtonStyle& style) {
  Image& rim = AddBox(parent, std::move(name), place, kWhite, kCorner + kRim);
  Object& face = AddFace(rim, style.color);
  // Measured after AddFace, so the rim and lip are already taken off. A button 72 high has a face
  // of 72 - 6 - 5 = 61, which gives an icon of 39 and lettering of 30, the upper limit.
  const float height = face.Get<Element>()->size().y;
  const float icon_room = style.icon.empty() ? 0 : std::round(height * 0.64f);
  Text& label = AddHeadline(face, "Label", std::move(text), Stretched(10 + icon_room, 2, 10, 0),
                            std::clamp(std::round(height * 0.5f), 16.f, 30.f), Deep(style.color));
  label.outline_width = 1.5f;
  if (icon_room > 0) {
    // The label must have its text and size by now, because the icon is placed from the width of
    // the words. With words 100 wide and an icon of 39, the icon's right edge is at -33.5 and the
    // words start at -30.5; the shift below widens that gap from 3 to 5.
    const Placement beside = Centered(Vec2(icon_room), {-label.ContentSize().x / 2 - 3, 1});
    Emboss(AddIcon(face, style.icon, beside), style.color);
    label.element().SetOffset(label.element().offset() + Vec2{2, 0});
  }
  Button& button = MakeButton(rim.object(), style.silent);
  button.pressed_scale = 0.93f;
  return button;
}

Toggle& AddChoice(Object& parent, std::string name, std::string text, std::string icon, Placement place,
                  ToggleGroup* group) {
  Object& tile = AddBox(parent, std::move(name), place, kClear).object();
  // Runs once for each state, so it copies the text and icon; moving them would leave the second
  // face blank.
  const auto add_state = [&](const char* state, Color color, Color lip, bool lit) -> Object& {
    Image& face = AddDecoration(tile, state, Stretched(0, 4, 0, 0), color, 14);
    face.shadow = {lip, {0, -4}};
    face.gradient = lit ? 0.28f : 0;
    if (!lit) face.outline = {2, kSand};
    AddChoiceContents(face.object(), text, icon, lit);
    return face.object();
  };
  Object& off = add_state("Off", kWhite, Color::Hex(0xE2CBA3), false);
  Toggle& toggle = MakeToggle(tile, add_state("On", kOrange, Deep(kOrange), true), off);
  toggle.pressed_scale = 0.93f;
  // Without a group the toggle switches on its own, whatever its neighbours do.
  if (group) group->Add(toggle);
  return toggle;
}

Slider& AddSlider(Object& parent, std::string name, Placement place, Color color) {
  constexpr float kKnob = 36, kTrack = 16;
  Object& area = AddBox(parent, std::move(name), place, kClear).object();
  // Half a knob is left free at each end, so a knob centred on either end of the track still lies
  // within the area.
  Object& track = AddGroup(area, "Track", Across(Anchor::kCenter, 0, kTrack, kKnob / 2));
  // The groove and fill reach 8 units past the track, which puts the middle of their round ends on
  // the track's ends. In an area 200 wide the track is 164 and the groove 180.
  const Placement with_round_ends = Stretched(-kTrack / 2, 0, -kTrack / 2, 0);
  AddWell(track, "Groove", with_round_ends, Image::kRound);
  Image& fill = AddDecoration(track, "Fill", with_round_ends, color, Image::kRound);
  fill.gradient = 0.3f;
  Image& knob = AddKnob(track, Centered(Vec2(kKnob)));
  AddDecoration(knob.object(), "Dot", Stretched(10), color, Image::kRound);

  return area.Add<Slider>([&](Slider& slider) {
    slider.fill = fill.element();
    slider.knob = slider.dipping = knob.element();
    slider.pressed_scale = 1.2f;
  });
}

}  // namespace vornly::content::kit
