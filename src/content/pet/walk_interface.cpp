/*
 * Builds the controls shown while the pet walks and the panel that presents a friend it has met.
 * The controls share one parent panel, so walk mode can show or hide them together. The function
 * also hands the buttons to the trolley and the friends to the scene, so both must exist before it
 * is called. Everything starts hidden.
 */
#include "content/pet/walk_interface.h"

#include "content/kit/dialog.h"
#include "services/touch_controls/touch_controls.h"

namespace vornly::content {
namespace {

using namespace app;
using namespace kit;

Object& AddStick(Object& panel) {
  Image& base =
      AddBox(panel, "Stick", At(Anchor::kBottomLeft, {110, kBannerHeight + 120}, 170), kWhite, Image::kRound);
  base.color = kWhite.WithAlpha(0.35f);
  base.outline = {4, kWhite.WithAlpha(0.8f)};
  Image& knob = AddBox(base.object(), "Knob", Centered(Vec2{76}), kOrange, Image::kRound);
  knob.gradient = 0.3f;
  knob.outline = {4, kWhite};
  // Lets a touch on the knob reach the base beneath it, which holds the stick.
  knob.takes_pointer = false;
  auto& stick = base.object().Add<OnScreenStick>();
  stick.knob = knob.object();
  // The base has a radius of 85 and the knob one of 38, so at full reach the knob's edge is at 56
  // + 38 = 94, 9 past the rim.
  stick.reach = 56;
  return base.object();
}

// The portrait and the empty name are only initial contents; `friends` keeps hold of both so that
// they can be changed for the friend at hand.
void AddFriendPanel(Object& canvas, UINewFriends& friends) {
  const Dialog dialog =
      AddDialog(canvas, "FriendPanel", "A new friend!", {400, 430}, {.color = kSky, .silent_close = true});
  friends.MorePanel = dialog.root;
  friends.Portrait =
      AddPicture(dialog.body, "Portrait", "Portraits/Cat", Inside(Anchor::kTop, {}, {200, 200}));
  friends.FriendName = AddLabel(dialog.body, "Name", "", At(Anchor::kBottom, {0, 96}, {300, 40}), 26);
  AddTextButton(dialog.body, "Meet", "Play with me", At(Anchor::kBottom, {0, 12}, {240, 64}),
                {.color = kGreen, .icon = "download", .silent = true})
      .Clicked.Add(&friends, &UINewFriends::DownLoad);
  dialog.close->Clicked.Add(&friends, &UINewFriends::CloseMorePanel);
  friends.NewFriClip = AudioClip::Load("Sounds/PetNewFriend");
  dialog.root.SetActive(false);
}

}  // namespace

void AddWalkInterface(Object& canvas, UIMainScene& scene, UINewFriends& friends, MiningTrolley& trolley) {
  Object& panel = AddGroup(canvas, "MovePanel");
  scene.MovePanel = panel;
  Object& stick = AddStick(panel);

  Button& jump =
      AddIconButton(panel, "Jump", "arrow_upward", At(Anchor::kBottomRight, {-90, kBannerHeight + 110}, 96),
                    {.color = kOrange, .caption = "Jump", .silent = true});
  // Jump has no click handler here; its press goes through this component.
  jump.object().Add<OnScreenButton>();
  Button& back = AddIconButton(panel, "Talk", "record_voice_over", At(Anchor::kTopLeft, {56, -96}, 64),
                               {.color = kSky, .caption = "Talk"});
  back.Clicked.Add(&scene, &UIMainScene::GoTalkingState);

  // Both ride buttons use this one place, so no more than one of them should be active at a time.
  const Placement ride = At(Anchor::kBottomRight, {-90, kBannerHeight + 250}, 80);
  Button& on = AddIconButton(panel, "GetOn", "train", ride, {.color = kGreen, .caption = "Ride"});
  Button& off = AddIconButton(panel, "GetOff", "logout", ride, {.color = kRed, .caption = "Get off"});
  on.object().SetActive(false);
  off.object().SetActive(false);
  // The trolley gets the stick, jump and back buttons besides its own two, so it can reach all the
  // walking controls during a ride.
  trolley.GetOnButton = on.object();
  trolley.GetOffButton = off.object();
  trolley.JumpButton = jump.object();
  trolley.MoveButton = stick;
  trolley.BackButton = back.object();

  scene.FriendsSet = friends;
  AddFriendPanel(canvas, friends);
  panel.SetActive(false);
}

}  // namespace vornly::content
