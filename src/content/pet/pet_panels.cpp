/*
 * Adds two panels to the pet scene, with the tool buttons that open them: one shows a photo of the
 * screen to save or share, the other leafs through the family's animals. Each has its own
 * controller, which the panel's buttons call. The family's animals are objects of the scene rather
 * than of the canvas; they start inactive, and their coats wait until their models have loaded.
 */
#include "content/pet/pet_panels.h"

#include "app/panels/screen_shot_control.h"
#include "app/panels/ui_more.h"
#include "app/shell/player_prefs_key.h"
#include "app/talk/player_type.h"
#include "content/kit/dialog.h"
#include "content/kit/grid.h"
#include "content/pet/pet_fur.h"
#include "content/pet/pet_graph.h"
#include "content/pet/pet_interface.h"
#include "engine/host/screen.h"
#include "engine/render/model_on_show.h"

namespace vornly::content {
namespace {

using namespace app;
using namespace kit;

void AddPhotoPanel(Object& canvas, ScreenShotControl& photo) {
  const Dialog dialog = AddDialog(canvas, "ScreenShotPanel", "Say cheese!", {420, 620}, {.color = kSky});
  photo.ScreenShotPanel = dialog.root;
  // The photo is of the whole screen: the frame takes its shape, so that no white bands pad it out.
  constexpr Vec2 kRoom{286, 466};
  constexpr float kBorder = 10;
  const Vec2 screen(Screen::Size());
  // The smaller of the two ratios keeps the whole picture in the room with its shape unchanged.
  // The border leaves 266 by 446: a screen of 1080 by 1920 is held by its height and becomes about
  // 251 by 446, a square one by its width, 266 by 266.
  const Vec2 picture =
      screen * std::min((kRoom.x - 2 * kBorder) / screen.x, (kRoom.y - 2 * kBorder) / screen.y);
  Image& frame =
      AddBox(dialog.body, "Frame", At(Anchor::kTop, {0, -kRoom.y / 2}, picture + 2 * kBorder), kWhite, 12);
  frame.shadow = {Color::Hex(0x4A3426, 0.25f), {0, -4}, 6};
  // Inset by the border on every side, which gives back exactly the size worked out for the
  // picture.
  photo.TextureShot = AddPicture(frame.object(), "Photo", "", Stretched(kBorder));
  const Grid buttons = Row(2, {170, 64}, 16, Anchor::kBottom, {0, 4});
  AddTextButton(dialog.body, "Save", "Save", buttons[0], {.color = kGreen, .icon = "save_alt"})
      .Clicked.Add(&photo, &ScreenShotControl::SaveScreenShot);
  AddTextButton(dialog.body, "Share", "Share", buttons[1], {.color = kSky, .icon = "share"})
      .Clicked.Add(&photo, &ScreenShotControl::ShareTexture);
  dialog.close->Clicked.Add(&photo, &ScreenShotControl::CloseScreenShot);
  dialog.root.SetActive(false);
}

/// The family's animals stand where the pet does, one at a time, a little smaller, so that the panel's nearer
/// camera shows each whole between its title and its button.
void AddFamilyPanel(Object& canvas, UIMainScene& scene, VirtualCamera& talk_camera) {
  Object& panel = AddGroup(canvas, "MorePanel");
  scene.MorePanel = panel;
  auto& more = panel.Add<UIMore>();
  more.CameraSet = talk_camera;
  // Outside the canvas, since these are models in the world, filmed by the talking camera.
  Object& family = Object::Create("Family");
  // One index picks the address, the name and the PlayerType, so all three have to keep the same
  // order, and there must be at least as many names as addresses.
  for (size_t i = 0; i < PlayerPrefsKey::AnimalUrl().size(); ++i) {
    Object& animal = family.AddChild(std::string(kAnimalNames[i]));
    animal.SetLocalScale(0.72f);
    auto& show = animal.Add<ModelOnShow>();
    show.model = fmt::format("Animals/{}", kAnimalNames[i]);
    // AddFur looks for the model's "Body" and quietly gives up without it, so it has to wait for
    // the load. `i` is captured by value because the loop is long over by then.
    show.Loaded.Add(&show, [&show, i] { AddFur(show.object(), static_cast<PlayerType>(i)); });
    animal.Add<Animator>().graph = PetGraph();
    animal.SetActive(false);
    more.AnimalList.emplace_back(animal);
  }

  AddHeadline(panel, "Title", "Meet the family", At(Anchor::kTop, {0, -100}, {420, 44}), 32);
  AddIconButton(panel, "Previous", "chevron_left", At(Anchor::kLeft, {56, 0}, 72),
                {.color = kSky, .silent = true})
      .Clicked.Add(&more, &UIMore::Previous);
  AddIconButton(panel, "Next", "chevron_right", At(Anchor::kRight, {-56, 0}, 72),
                {.color = kSky, .silent = true})
      .Clicked.Add(&more, &UIMore::Next);
  // Low, just over the banner: the animals stand on the lower fifth of the screen.
  AddTextButton(panel, "Play", "Play with me", Inside(Anchor::kBottom, {0, kBannerHeight + 8}, {260, 60}),
                {.color = kGreen, .icon = "download", .silent = true})
      .Clicked.Add(&more, &UIMore::OpenUrl);
  // Goes to the scene's controller, which also opens the panel, while the other three buttons go
  // to the panel's own.
  AddIconButton(panel, "Close", "close", At(Anchor::kTopRight, {-52, -100}, 60), {.color = kRed})
      .Clicked.Add(&scene, &UIMainScene::CloseMorePanel);
  panel.SetActive(false);
}

}  // namespace

// Needs the talking panel in `scene` to exist already, as both tools are placed on it.
void AddPetPanels(Object& canvas, UIMainScene& scene, VirtualCamera& talk_camera) {
  // On the canvas, not on the panel it shows, so it is active to take the photo while that panel
  // is hidden.
  auto& photo = canvas.Add<ScreenShotControl>();
  AddPhotoPanel(canvas, photo);
  AddFamilyPanel(canvas, scene, talk_camera);

  AddTool(scene, 0, "Photo", "photo_camera", kSky)
      .Clicked.Add(&photo, &ScreenShotControl::CaptureRenderTexture);
  // Tools take the slots from the top; 2 and 3 are left free here.
  AddTool(scene, 1, "Family", "groups", kOrange).Clicked.Add(&scene, &UIMainScene::ShowMore);
}

}  // namespace vornly::content
