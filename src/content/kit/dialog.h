#pragma once

#include "content/kit/controls.h"

namespace vornly::content::kit {

struct DialogStyle {
  Color color = kOrange;  // of the title's plaque
  bool closable = true;
  bool silent_close = false;  // when what the close button is wired to makes a sound of its own
  Vec2 offset{};              // from the middle of the screen
  float dimming = 0.55f;
  float delay = 0;  // seconds before it shows, so that what brought it up is seen first
};

struct Dialog {
  Object& root;  // show and hide this; it covers its parent and stops the pointer
  Object& panel;
  Object& body;  // the room inside the panel, below the title
  Text& title;
  Button* close;  // named "Close", and not wired; none unless closable
};

/// A panel that pops up over a dimmed screen. The title and the close button stand up to 28 units above it,
/// and the body is 40 narrower and 64 lower than `size`. It starts shown.
Dialog AddDialog(Object& parent, std::string name, std::string title, Vec2 size,
                 const DialogStyle& style = {});

}  // namespace vornly::content::kit
