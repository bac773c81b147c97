/*
 * Gives interface tests a root canvas, boxes placed by pixel and a mouse. The mouse helpers feed
 * input and then run frames, so its effects have happened when they return.
 */
#pragma once

#include "engine/input/feed.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace vornly::testing {

/// An overlay canvas on a screen of 480 x 800, where a unit is a pixel.
class UiTest : public EngineTest {
 protected:
  using EngineTest::EngineTest;

  static Image& AddBox(Object& parent, const std::string& name, Placement place, Color color = kWhite) {
    Object& object = parent.AddChild(name);
    object.Add<Element>().Place(place);
    return object.Add<Image>([=](Image& image) { image.color = color; });
  }
  static Placement AtPixel(Vec2 center, Vec2 size = {100, 100}) {
    return At(Anchor::kBottomLeft, center, size);
  }

  void MoveTo(Vec2 position) {
    Input::FeedMouseMove(position);
    RunFrames();
  }
  void Press(Vec2 position) {
    // The move is fed before the button, so the press lands at the new position.
    Input::FeedMouseMove(position);
    Input::Feed(MouseButton::Left, true);
    RunFrames();
  }
  void Release() {
    Input::Feed(MouseButton::Left, false);
    RunFrames();
  }
  void Click(Vec2 position) {
    Press(position);
    Release();
  }

  // Made after the EngineTest base has been constructed, as base classes come before members.
  Object& root = Object::Create("Canvas").Add<Canvas>().object();
};

}  // namespace vornly::testing
