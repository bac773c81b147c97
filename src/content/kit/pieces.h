#pragma once

#include "content/kit/theme.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// The game's look. Each builder adds one child to `parent` and answers the part that a scene wires.
namespace vornly::content::kit {

/// A new root that shows over the cameras.
Object& AddCanvas(std::string name = "Canvas", int sort_order = 0);
/// Makes `object` a canvas that stands in the world, where it is `width` wide.
Object& MakeWorldCanvas(Object& object, Vec2 size, float width);
/// Holds others and shows nothing.
Object& AddGroup(Object& parent, std::string name, Placement place = Stretched());

/// These stop the pointer.
Image& AddBox(Object& parent, std::string name, Placement place, Color color, float radius = kCorner);
Object& AddPanel(Object& parent, std::string name, Placement place, Color color = kCream);
/// A hollow in a panel, such as a slot or a track.
Image& AddWell(Object& parent, std::string name, Placement place, float radius = 12);

/// These let the pointer through.
Image& AddDecoration(Object& parent, std::string name, Placement place, Color color, float radius = kCorner);
/// The texture of that name, in its own proportions. With no name it starts disabled.
Image& AddPicture(Object& parent, std::string name, std::string_view texture, Placement place);
/// Wraps, and shrinks if it must.
Text& AddLabel(Object& parent, std::string name, std::string text, Placement place, float size = 20,
               Vec2 alignment = Anchor::kCenter);
/// White with a dark edge, so that it reads over anything.
Text& AddHeadline(Object& parent, std::string name, std::string text, Placement place, float size = 28,
                  Color edge = kInk);
/// Its object is named "Icon".
Icon& AddIcon(Object& parent, std::string icon, Placement place, Color color = kInk);
/// Set the `fill_amount` of what it answers.
Image& AddProgressBar(Object& parent, std::string name, Placement place, Color color = kGreen);

}  // namespace vornly::content::kit
