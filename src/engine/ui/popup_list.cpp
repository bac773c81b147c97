/*
 * Lays out the active children in a row or column each late frame, then places the list itself
 * from the size they took.
 */
#include "engine/ui/popup_list.h"

#include "engine/host/screen.h"
#include "engine/ui/canvas.h"

namespace vornly {

Vec2 PopupList::Arrange() {
  const int along = horizontal ? 0 : 1;
  Vec2 size{};
  for (Object* child : object().children()) {
    if (!child->active_self()) continue;
    Element& entry = child->GetOrAdd<Element>();
    // Only an entry that follows another gets a gap, so lengths 20 and 30 with a gap of 4 take 54.
    if (size[along] > 0) size[along] += gap;
    Vec2 margin{};
    margin[along] = size[along];
    entry.Place(Inside(Anchor::kTopLeft, margin, entry.size()));
    size = glm::max(size, margin + entry.size());
  }
  return size;
}

void PopupList::OnLateFrame() {
  const Vec2 size = Arrange();
  Vec2 offset{0, lift + size.y / 2};
  if (const Canvas* canvas = object().GetInParents<Canvas>(); canvas && canvas->mode != Canvas::Mode::World) {
    const Vec2 screen = Vec2(Screen::Size()) / Canvas::PixelsPerUnit();
    const Vec2 origin = object().parent()->GetOrAdd<Element>().ScreenCenter() / Canvas::PixelsPerUnit();
    if (origin.y + lift + size.y > screen.y) offset.y = -offset.y;
    // The clamp works on the list's centre in screen units, hence the half sizes; taking origin
    // off again makes the result relative to the parent.
    offset = glm::clamp(origin + offset, size / 2.f + gap, screen - size / 2.f - gap) - origin;
  }
  object().GetOrAdd<Element>().Place(Centered(size, offset));
}

}  // namespace vornly
