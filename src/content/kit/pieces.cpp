/*
 * Makes the basic interface pieces that the other builders combine. AddGroup places an empty
 * child, AddBox puts an image on one, and the panels, wells, decorations, pictures and bars are
 * boxes with more styling. Each returns a live component or object, so a caller can override any
 * default afterwards.
 */
#include "content/kit/pieces.h"

namespace vornly::content::kit {

Object& AddCanvas(std::string name, int sort_order) {
  Object& object = Object::Create(std::move(name));
  object.SetLayer(kInterfaceLayer);
  object.Add<Element>();
  object.Add<Canvas>([=](Canvas& canvas) { canvas.sort_order = sort_order; }).Fit();
  return object;
}

Object& MakeWorldCanvas(Object& object, Vec2 size, float width) {
  object.Add<Element>().SetSize(size);
  object.Add<Canvas>([](Canvas& canvas) { canvas.mode = Canvas::Mode::World; });
  // One factor serves all axes and replaces any scale set before: 70 canvas units shown 1.26 wide
  // give 0.018. The width of `size` must not be zero.
  return object.SetLocalScale(width / size.x);
}

Object& AddGroup(Object& parent, std::string name, Placement place) {
  return parent.AddChild(std::move(name)).Add<Element>().Place(place).object();
}

Image& AddBox(Object& parent, std::string name, Placement place, Color color, float radius) {
  Image& box = AddGroup(parent, std::move(name), place).Add<Image>();
  box.color = color;
  box.corner_radius = radius;
  return box;
}

Object& AddPanel(Object& parent, std::string name, Placement place, Color color) {
  Image& panel = AddBox(parent, std::move(name), place, color);
  // The edge is a pale tint of the panel's own colour, so a recoloured panel keeps a matching rim.
  panel.outline = {3, Lerp(color, kWhite, 0.85f)};
  panel.shadow = {kInk.WithAlpha(0.38f), {0, -5}, 18};
  return panel.object();
}

Image& AddWell(Object& parent, std::string name, Placement place, float radius) {
  Image& well = AddBox(parent, std::move(name), place, kSand, radius);
  // This shadow falls upward, opposite to that of the raised pieces, which makes the box look
  // sunken.
  well.shadow = {Color::Hex(0xD3B88C), {0, 2}};
  return well;
}

Image& AddDecoration(Object& parent, std::string name, Placement place, Color color, float radius) {
  Image& box = AddBox(parent, std::move(name), place, color, radius);
  box.takes_pointer = false;
  return box;
}

Image& AddPicture(Object& parent, std::string name, std::string_view texture, Placement place) {
  Image& picture = AddDecoration(parent, std::move(name), place, kWhite, 0);
  picture.keep_aspect = true;
  if (!texture.empty()) picture.sprite = Sprite::Load(texture);
  // Also covers a texture that gives no sprite. Whoever sets the sprite later must enable the
  // picture too.
  picture.SetEnabled(picture.sprite != nullptr);
  return picture;
}

Text& AddLabel(Object& parent, std::string name, std::string text, Placement place, float size,
               Vec2 alignment) {
  Text& label = AddGroup(parent, std::move(name), place).Add<Text>();
  label.text = std::move(text);
  label.color = kInk;
  label.font_size = size;
  label.smallest_size = kSmallestText;
  label.alignment = alignment;
  return label;
}

Text& AddHeadline(Object& parent, std::string name, std::string text, Placement place, float size,
                  Color edge) {
  Text& label = AddLabel(parent, std::move(name), std::move(text), place, size);
  label.color = kWhite;
  // Outline and shadow grow with the lettering: size 28 gets an outline of 2.75 and a shadow 2
  // units down.
  label.outline_width = 1 + size / 16;
  label.outline_color = label.shadow_color = edge;
  label.shadow_offset = {0, -std::round(size / 16)};
  return label;
}

Icon& AddIcon(Object& parent, std::string icon, Placement place, Color color) {
  Icon& glyph = AddGroup(parent, "Icon", place).Add<Icon>();
  glyph.icon = std::move(icon);
  glyph.color = color;
  return glyph;
}

Image& AddProgressBar(Object& parent, std::string name, Placement place, Color color) {
  Image& track = AddDecoration(parent, std::move(name), place, Color::Hex(0xD9C29B), Image::kRound);
  // A track 20 high gets a rim of 2.5; one of 10 would get 1.25 and is held at 1.5.
  const float rim = std::clamp(track.element().size().y / 8, 1.5f, 4.f);
  track.outline = {rim, kWhite};
  track.shadow = {kInk.WithAlpha(0.3f), {0, -2}, 6};

  Image& fill = AddDecoration(track.object(), "Fill", Stretched(rim - 0.5f), color, Image::kRound);
  fill.gradient = 0.35f;
  fill.fill = Image::Fill::Rightward;
  // The caller gets the inner fill, not the track, so moving or hiding the whole bar goes through
  // its parent.
  return fill;
}

}  // namespace vornly::content::kit
