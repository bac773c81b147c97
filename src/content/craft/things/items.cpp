/*
 * Makes templates from the item models found in the resources: a loose one to pick up and a held
 * one for the hand, plus a flying arrow. RegisterItems lists the models and takes each id from the
 * file name, so a new model needs no new line here, but it does need an ItemData of the same name.
 * Loose lays the model on the ground by its measured bounds, while Held adds light, warmth or
 * water for a few ids.
 */
#include "content/craft/effects/effects.h"
#include "content/craft/things/parts.h"
#include "craft/player/equip_item.h"
#include "craft/player/projectile.h"
#include "craft/world/devices/influences.h"
#include "craft/world/effects/small_effects.h"
#include "craft/world/objects/item.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/model.h"
#include "engine/resources/resources.h"

namespace vornly::content::things {
namespace {

constexpr float kLooseScale = 1.15f;  // easier to see, and to tap

void Loose(Object& object, const std::string& id, const std::string& model) {
  AddThing(object, model, 1.2f);
  AddTapArea(object, 0.6f, 0.7f);
  auto& item = object.Add<Item>();
  item.data = Catalogue::Need<ItemData>(id);
  item.take_audio = Sound("Take");
  item.take_fx = Effect("Sparkle");

  const Bounds bounds = Model::Load(model)->ComputeBounds();
  // Long things held in the hand or shot are laid on their side; others stand. The quarter turn
  // about z makes the model's x size its height, hence the choice of size below.
  const bool lies_down =
      bounds.size().y > 0.6f && (item.data->equip_slot == EquipSlot::Hand || item.data->projectile_prefab);
  const Quat turn = lies_down ? Euler(0, 35, 90) : Euler(0, 160, 0);
  const float height = (lies_down ? bounds.size().x : bounds.size().y) / 2;
  // Brings the middle of the bounds over the object, half a height up, wherever the model's own
  // origin lies. A tool 0.2 wide and 1 tall lies down, gets height 0.1, and its middle ends 0.1 *
  // 1.15 = 0.115 above the ground. The offset is scaled as well because the model is.
  object.FindChild("Model")
      ->SetLocalScale(kLooseScale)
      .SetLocalRotation(turn)
      .SetLocalPosition((kUp * height - turn * bounds.center()) * kLooseScale);
}

void Held(Object& object, const std::string& id, const std::string& model) {
  AddModel(object, model);
  auto& held = object.Add<EquipItem>();
  held.child_left = object.FindDescendant("Left");
  held.child_right = object.FindDescendant("Right");
  if (id == "torch") {
    AddFire(object, kUp * 0.58f, 0.4f);
    auto& warmth = object.Add<HeatSource>();
    warmth.heat = 30;
    warmth.heat_range = 2.5f;
  } else if (id == "lantern") {
    AddLamp(object, kUp * 0.9f, Color::Hex(0xC8EEFF), 10);
  } else if (id == "watering_can") {
    auto& pouring = object.Add<ItemAnimFX>();
    pouring.anim = "Water";
    pouring.fx = AddPouring(object, {0, 0.18f, 0.72f});
    // Off at first, so that a can merely carried does not pour; ItemAnimFX is given the "Water"
    // animation to go with it.
    pouring.fx->SetActive(false);
  }
}

void FlyingArrow(Object& arrow) {
  // The model stands upright, so a child is turned to lay its y axis along z. The arrow's own axes
  // stay unturned for its flight.
  AddModel(arrow.AddChild("Model").SetLocalRotation(Euler(90, 0, 0)), "Craft/Items/arrow");
  arrow.Add<SphereCollider>().SetRadius(0.35f).SetTrigger(true);
  arrow.Add<RigidBody>().SetKinematic(true);
  auto& shot = arrow.Add<Projectile>();
  // Speed 20 for 1.2 seconds carries it about 24 units at most.
  shot.speed = 20;
  shot.duration = 1.2f;
  shot.gravity = 0.05f;
  shot.shoot_sound = Sound("Shoot");
}

}  // namespace

void RegisterItems() {
  for (const std::string& model : Resources::List("Craft/Items", ".glb")) {
    // "Craft/Items/arrow" gives "arrow". Without a slash, rfind returns npos, adding 1 wraps to 0,
    // and the whole name is kept.
    const std::string id = model.substr(model.rfind('/') + 1);
    Template::Register(model, [=](Object& object) { Loose(object, id, model); });
    Template::Register("Craft/Held/" + id, [=](Object& object) { Held(object, id, model); });
  }
  Template::Register("Craft/FlyingArrow", FlyingArrow);
}

}  // namespace vornly::content::things
