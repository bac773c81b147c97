#pragma once

#include "engine/ui/element.h"

namespace vornly::app {

enum class UIType { TransformUI, CanvasUI };

/// Places a container against the edge of the screen's safe area, measured from its parent's centre.
class UIPosition : public Component {
 public:
  UIType CurrentUIType = UIType::TransformUI;
  Vec2 LandscapeRect{800, 480};
  Vec2 PortraitRect{480, 800};
  Vec3 Offset{};
  Ref<Object> ContainerTransformUI;
  Ref<Element> ContainerCanvasUI;
  bool IsUpdate = false;  // places it again every frame

 private:
  void OnStart() override { Place(); }
  void OnFrame() override { IsUpdate ? Place() : SetEnabled(false); }

  void Place();
  void SetTransformUI();
  void SetCanvasUI();
  float PortraitHeight() const;
  float SafeTop() const;
};

}  // namespace vornly::app
