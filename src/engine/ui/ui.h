#pragma once

#include <vector>

#include "engine/scene/object.h"

/// The interface as a whole. Positions are screen pixels.
namespace vornly::Ui {

/// Whether that touch (the mouse is 0) was over a visual that takes the pointer when this frame began. It
/// still holds on the frame of the release, even if the click has hidden the button.
bool IsPointerOver(int touch_id = 0);
/// The object of the foremost visual that takes the pointer there now.
Object* ObjectAt(Vec2 position);
/// The object that would get a press there.
Object* ListenerAt(Vec2 position);
/// Those that would respond to a press at their middle, back to front.
std::vector<Ref<Object>> Tappable();

// For the frame only.

void Start();
/// Hands this frame's input to the listeners.
void BeginFrame();

}  // namespace vornly::Ui
