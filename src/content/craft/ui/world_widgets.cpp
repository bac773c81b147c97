#include "content/craft/ui/parts.h"
#include "craft/ui/hud/world_bars.h"
#include "craft/ui/selectors/action_selector.h"
#include "craft/world/effects/item_billboards.h"

namespace vornly::content::craft_ui {
namespace {

constexpr float kUnitsPerCanvasUnit = 0.018f;  // about as large as on the screen, from where the camera is
constexpr float kCameraPitch = 45;
constexpr Vec2 kBillboard{180, 100};
constexpr float kBillboardIcon = 53;

/// Over the world's things, the particles too, and under the interface.
void OverTheWorld(Canvas& canvas) {
  canvas.on_top = true;
  canvas.sort_order = 1;
}

/// It stands upright, so it is drawn taller to make up for the camera that looks down on it. What it offers
/// is drawn over the thing that it stands at.
void StandUp(Object& object, Vec2 size) {
  MakeWorldCanvas(object, size, size.x * kUnitsPerCanvasUnit);
  object.SetLocalScale(object.local_scale() * Vec3{1, 1 / std::cos(Radians(kCameraPitch)), 1});
  OverTheWorld(*object.Get<Canvas>());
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

/// The item's picture, and above it the title of what it would do.
void DressBillboard(ItemBillboard& billboard, Object& shown, float icon_size) {
  billboard.icon_group = shown;
  billboard.icon = AddPicture(shown, "Picture", "", Centered(Vec2{icon_size}));
  billboard.icon->SetEnabled(true);
  billboard.title = AddHeadline(shown, "Words", "", Across(Anchor::kTop, -10, 26), 20);
}

/// Stands in the world, `height` above its object, on a bubble that tells it from the things lying about.
void DressWorldBillboard(ItemBillboard& billboard, float height) {
  Object& shown = billboard.object().AddChild("Shown", {0, height, 0});
  OverTheWorld(*MakeWorldCanvas(shown, kBillboard, kBillboard.x * kUnitsPerCanvasUnit).Get<Canvas>());
  Image& bubble = AddDecoration(shown, "Bubble", Centered(Vec2{kBillboardIcon + 14}), kCream, Image::kRound);
  bubble.outline = {3, kWhite};
  bubble.shadow = {kInk.WithAlpha(0.35f), {0, -3}, 8};
  DressBillboard(billboard, shown, kBillboardIcon);
}

/// What a finger holds is drawn over the interface, so that it stays in sight over the trays it crosses.
void DressHeldBillboard(ItemBillboard& billboard) {
  Object& screen = billboard.object().AddChild("Screen");
  screen.SetLayer(kInterfaceLayer);
  screen.Add<Element>();
  screen.Add<Canvas>().sort_order = 1;
  screen.Add<AlphaGroup>().takes_pointer = false;
  DressBillboard(billboard, AddGroup(screen, "Shown", Centered(kBillboard)), kSlot + 8);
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
  Template::Register("Craft/ItemDragFX", [](Object& root) { DressHeldBillboard(root.Add<ItemDragFX>()); });
  Template::Register("Craft/ItemSelectedFX",
                     [](Object& root) { DressWorldBillboard(root.Add<ItemSelectedFX>(), 1.8f); });
  Template::Register("Craft/ItemMergeFX",
                     [](Object& root) { DressWorldBillboard(root.Add<ItemMergeFX>(), 1.5f); });
}

}  // namespace vornly::content::craft_ui
