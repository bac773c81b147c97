#pragma once

#include "craft/world/selectable.h"

namespace vornly::QuarrowEngine {

enum class TooltipTargetType { Automatic = 0, Custom = 10 };

/// Shows a tooltip while the pointer rests on its object: from the object's definition, or from the fields.
class TooltipTarget : public SelectablePart {
 public:
  TooltipTargetType type = TooltipTargetType::Automatic;
  std::string title;
  Asset<Sprite> icon;
  std::string text;

  /// Each frame its `Selectable` is hovered. A world has thousands of cards and few are pointed at, so the
  /// selectable's own frame asks, rather than each card keeping a frame of its own.
  void WhileHovered();
};

}  // namespace vornly::QuarrowEngine
