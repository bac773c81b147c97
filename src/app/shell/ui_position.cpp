/*
 * Works out a container's local position from its anchors, Offset and the safe area, in units of
 * the reference rectangles rather than pixels. Place picks the transform or the canvas path, and
 * the latter treats landscape and portrait apart. PlayerPrefsKey::SafeArea must be set before
 * Place runs.
 */
#include "app/shell/ui_position.h"

#include "app/shell/player_prefs_key.h"
#include "engine/host/screen.h"

namespace vornly::app {
namespace {

/// Along the axis that no notch cuts into.
float AlongPlainAxis(float anchor_min, float anchor_max, float offset, float length) {
  // With a length of 480 and an offset of 30, the low anchor gives 30 - 240 = -210 and the high
  // one 270; anchors not listed give 0.
  if (anchor_min == 0 && anchor_max == 0) return offset - length / 2;
  if ((anchor_min == 0 && anchor_max == 1) || anchor_min == 0.5f) return offset;
  return anchor_min == 1 ? offset + length / 2 : 0;
}

/// The safe area was measured upright, so its height lies along the screen's longer side.
float HiddenShare(int long_side) { return (long_side - PlayerPrefsKey::SafeArea.height) / long_side; }

}  // namespace

void UIPosition::Place() { CurrentUIType == UIType::TransformUI ? SetTransformUI() : SetCanvasUI(); }

// A 1080 by 2400 screen has 2.25 pixels to a unit, so it is about 1067 units high.
float UIPosition::PortraitHeight() const { return Screen::Height() / (Screen::Width() / PortraitRect.x); }

float UIPosition::SafeTop() const {
  // On such a screen a safe height of 2280 hides a share of 0.05, which leaves 1067 * 0.45, about
  // 480 units above the centre.
  return PortraitHeight() * (0.5f - HiddenShare(Screen::Height())) + Offset.y;
}

void UIPosition::SetTransformUI() {
  if (ContainerTransformUI) ContainerTransformUI->SetLocalPosition({Offset.x, SafeTop(), Offset.z});
}

void UIPosition::SetCanvasUI() {
  if (!ContainerCanvasUI) return;
  const Placement placement = ContainerCanvasUI->placement();
  const Vec2 low = placement.anchor_min, high = placement.anchor_max;
  Vec3 SetVec{0, 0, Offset.z};
  if (Screen::Width() > Screen::Height()) {
    const float width = Screen::Width() / (Screen::Height() / LandscapeRect.y);
    const float hidden = width * HiddenShare(Screen::Width());
    if (low.x == 0) SetVec.x = Offset.x + hidden - width / 2;
    if (low.x == 0.5f) SetVec.x = Offset.x + hidden;
    if (low.x == 1) SetVec.x = Offset.x - hidden + width / 2;
    SetVec.y = AlongPlainAxis(low.y, high.y, Offset.y, LandscapeRect.y);
  } else {
    SetVec.x = AlongPlainAxis(low.x, high.x, Offset.x, PortraitRect.x);
    SetVec.y = low.y == 0 && high.y == 0 ? Offset.y - PortraitHeight() / 2 : SafeTop();
  }
  ContainerCanvasUI->object().SetLocalPosition(SetVec);
}

}  // namespace vornly::app
