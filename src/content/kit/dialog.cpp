/*
 * Stacks a dialog from a dimmed backdrop, a panel, a title plaque and an optional close button,
 * and hands back references to them for the caller to fill and wire.
 */
#include "content/kit/dialog.h"

#include "engine/ui/pop_in.h"

namespace vornly::content::kit {

Dialog AddDialog(Object& parent, std::string name, std::string title, Vec2 size, const DialogStyle& style) {
  Object& root =
      AddBox(parent, std::move(name), Stretched(), Color::Hex(0x2B1B2E, style.dimming), 0).object();
  auto& fade = root.Add<PopIn>();
  // The backdrop keeps its full size while it appears, so the screen's edges are never left
  // undimmed; only the panel grows.
  fade.from_scale = 1;
  fade.delay = style.delay;
  Object& panel = AddPanel(root, "Panel", Centered(size, style.offset));
  panel.Add<PopIn>().delay = style.delay;
  Object& body = AddGroup(panel, "Body", Stretched(20, 20, 20, 44));

  // A closable dialog 360 wide gets a plaque of 252, leaving the corner to the button. Without
  // one, 360 would allow 320, but 300 is the limit.
  const Vec2 plaque_size{std::min(size.x - (style.closable ? 108 : 40), 300.f), 54};
  Image& plaque = AddBox(panel, "Plaque", At(Anchor::kTop, {}, plaque_size), style.color, 20);
  plaque.gradient = 0.28f;
  plaque.shadow = {Deep(style.color), {0, -5}};
  Text& heading =
      AddHeadline(plaque.object(), "Title", std::move(title), Stretched(12, 4, 12, 2), 28, Deep(style.color));

  Button* close = nullptr;
  if (style.closable) {
    close = &AddIconButton(panel, "Close", "close", At(Anchor::kTopRight, {-18, -6}, 52),
                           {.color = kRed, .silent = style.silent_close});
  }
  return {root, panel, body, heading, close};
}

}  // namespace vornly::content::kit
