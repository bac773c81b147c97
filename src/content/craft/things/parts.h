#pragma once

#include "craft/core/catalogue/item_data.h"
#include "craft/world/objects/buildable.h"
#include "craft/world/objects/destructible.h"
#include "craft/world/selectable.h"
#include "craft/world/tooltip_target.h"

namespace vornly::QuarrowEngine {
class ItemProvider;
}

/// What the templates of the crafting world are put together from.
namespace vornly::content::things {

using namespace QuarrowEngine;
using Ids = std::vector<std::string_view>;

template <class T>
std::vector<const T*> Named(const Ids& ids) {
  std::vector<const T*> list;
  for (std::string_view id : ids) list.push_back(Catalogue::Need<T>(id));
  return list;
}

/// Items, and the chances whose ids begin with "maybe_".
std::vector<const SData*> Loot(const Ids& ids);
inline const GroupData* Group(std::string_view id) { return Catalogue::Need<GroupData>(id); }
inline Template Effect(const std::string& name) { return Template::Find("Craft/Effects/" + name); }
inline Asset<AudioClip> Sound(const std::string& name) { return AudioClip::Load("Sounds/Craft" + name); }

/// Gives it an id, a card, and the model as its child "Model". `reach` is how near the player must come. The
/// card tells what its kind's definition says, or else what `Describe` writes on it.
Selectable& AddThing(Object& thing, std::string_view model, float reach, const Ids& actions = {});
/// For a thing whose kind has no words of its own.
TooltipTarget& Describe(Object& thing, std::string title, std::string text);
/// Nobody walks through it.
void AddSolid(Object& thing, float radius, float height);
void AddSolid(Object& thing, Vec3 size);
/// It only catches taps, so it can be larger than what is seen.
void AddTapArea(Object& thing, float radius, float height);

/// What something is made of decides how it looks and sounds when it is hit.
enum class Stuff { Leaves, Wood, Tree, Stone, Earth };
/// Without a `tool`, the group that it takes, it cannot be attacked.
Destructible& AddBreakable(Object& thing, Stuff stuff, const Ids& loot, std::string_view tool = "",
                           int hp = 60);
Buildable& AddBuildable(Object& thing, float radius);
/// Another appears nearby, this many game hours after it has gone.
void AddRegrowth(Object& thing, float hours, float range);
/// Its model's parts "Stock0" and on show how much there is.
ItemProvider& AddStock(Object& thing, const Ids& items, int most, float hours_each);
/// A chest's lid, contents and collider.
void AddChest(Object& chest, const Ids& contents);

void RegisterItems();
void RegisterConstructions();
void RegisterPlants();
void RegisterResources();
void RegisterLandmarks();

}  // namespace vornly::content::things
