#include "content/craft/ui/parts.h"
#include "craft/ui/hud/world_bars.h"
#include "craft/ui/selectors/action_selector.h"
#include "craft/world/effects/item_billboards.h"

namespace vornly::content::craft_ui {
namespace {

constexpr float kUnitsPerCanvasUnit = 0.018f;  // about as large as on the screen, from where the camera is
constexpr float kCameraPitch = 45;

/// It stands upright, so it is drawn taller to make up for the camera that looks down on it.
void StandUp(Object& object, Vec2 size) {
  MakeWorldCanvas(object, size, size.x * kUnitsPerCanvasUnit);
  object.SetLocalScale(object.local_scale() * Vec3{1, 1 / std::cos(Radians(kCameraPitch)), 1});
}

Image& AddWorldBar(Object& root, float height, Color color) {
  Object& plate = root.AddChild("Plate", {0, height, 0});
  MakeWorldCanvas(plate, {70, 14}, 70 * kUnitsPerCanvasUnit).SetLocalRotation(Euler(kCameraPitch, 0, 0));
  plate.Add<AlphaGroup>();
  return AddProgressBar(plate, "Bar", Stretched(), color);
}

SpriteRenderer& AddFloatingIcon(Object& parent, float size) {
  auto& icon = parent.AddChild("Picture").Add<SpriteRenderer>();
  icon.size = Vec2{size};
  icon.faces_camera = true;
  icon.material = Material::Create(
      {.unlit = true, .fogged = false, .blend = Material::Blend::Transparent, .on_top = true});
  return icon;
}

void DressBillboard(ItemBillboard& billboard, float height) {
  billboard.icon_group = billboard.object().AddChild("Shown", {0, height, 0});
  billboard.icon = AddFloatingIcon(*billboard.icon_group, 0.95f);
  Object& caption =
      MakeWorldCanvas(billboard.icon_group->AddChild("Caption"), {180, 100}, 180 * kUnitsPerCanvasUnit);
  billboard.title = AddHeadline(caption, "Words", "", Across(Anchor::kTop, -10, 26), 20);
}

}  // namespace

void RegisterWorldWidgets() {
  Template::Register("Craft/ActionSelector", [](Object& root) {
    StandUp(root, {100, 100});
    DressActionMenu(root.Add<ActionSelector>(), true);
  });
  Template::Register("Craft/ActionProgress",
                     [](Object& root) { root.Add<ActionProgress>().fill = AddWorldBar(root, 2.3f, kGreen); });
  Template::Register("Craft/HPBar",
                     [](Object& root) { root.Add<HPBar>().fill = AddWorldBar(root, 1.9f, kRed); });
  Template::Register("Craft/ItemTakeFX",
                     [](Object& root) { root.Add<ItemTakeFX>().icon = AddFloatingIcon(root, 0.9f); });
  Template::Register("Craft/ItemDragFX", [](Object& root) { DressBillboard(root.Add<ItemDragFX>(), 0); });
  Template::Register("Craft/ItemMergeFX",
                     [](Object& root) { DressBillboard(root.Add<ItemMergeFX>(), 1.5f); });
}

}  // namespace vornly::content::craft_ui
