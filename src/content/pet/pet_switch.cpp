/*
 * Builds and registers a scene for changing between four animals on one stage. Three come whole
 * from templates and the fourth is put together by hand from a model, an animator and a follow
 * point. All four go into one list, whose order the buttons of the selection panel use as their
 * index. The list must therefore be complete before the panel is built.
 */
#include "content/pet/pet_switch.h"

#include "app/animals/select_player.h"
#include "app/shell/fade_in.h"
#include "content/kit/dialog.h"
#include "content/kit/grid.h"
#include "content/kit/scenery.h"
#include "content/pet/meadow.h"
#include "content/pet/pet_graph.h"
#include "content/pet/pet_interface.h"
#include "content/pet/pet_stage.h"
#include "content/pet/walker.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace vornly::content {
namespace {

using namespace app;
using namespace kit;

struct Sized {
  PlayerType animal;
  float scale;  // small ones, for the switch's close framing
};
// Each animal here needs its template registered and its model in the preload list of
// `RegisterPetSwitch`.
constexpr Sized kReady[] = {{PlayerType::Frog, 0.5f}, {PlayerType::Lemur, 0.8f}, {PlayerType::Owl, 0.7f}};
constexpr Sized kBare{PlayerType::Moose, 0.8f};

// Makes one button for each entry of `select.Players`, so that list and the names of its objects
// must be set before the call.
void AddSelectPanel(Object& canvas, SelectPlayer& select) {
  const Dialog dialog = AddDialog(canvas, "SelectPanel", "Who plays?", {420, 330});
  select.SelectPanel = dialog.root;
  dialog.close->Clicked.Add(&select, &SelectPlayer::HideSelect);
  // Four cells for four players; a fifth needs a larger grid. The width is 2 * 170 + 12 = 352,
  // inside the dialog's 420.
  const Grid grid{2, 2, {170, 100}, {12, 12}, Anchor::kCenter, {0, -8}};
  for (int i = 0; i < static_cast<int>(select.Players.size()); ++i) {
    // The object's name serves as both caption and portrait file, so renaming a player also
    // changes which picture is loaded.
    const std::string name = select.Players[i]->name;
    Button& choice = AddTextButton(dialog.body, name, name, grid[i], {.color = kSky});
    AddPicture(choice.object(), "Portrait", "Portraits/" + name, Inside(Anchor::kLeft, {6, 0}, {60, 60}));
    // The index is captured by value, since `i` moves on and is gone by the time of a click.
    choice.Clicked.Add(&select, [&select, i] { select.ChangePlayer(i); });
  }
  dialog.root.SetActive(false);
}

// The land's box is 1 high and centred at -0.5, which puts its top at height 0, where the animals
// stand.
void BuildPetSwitch() {
  const PetRig rig = AddPetCameras();
  AddMeadow();
  AddPetAudio();
  // The meadow is level near its middle, which is as far as anyone walks here.
  Object::Create("Land").Add<BoxCollider>().SetSize({16, 1, 16}).SetCenter({0, -0.5f, 0});

  Object& animals = Object::Create("Animals");
  std::vector<Ref<Object>> players;
  for (const auto& [animal, scale] : kReady) {
    Object& pet = Template::Find(PetTemplateName(animal)).Instantiate(&animals);
    pet.SetLocalScale(scale);
    players.emplace_back(pet);
  }
  // Added last, so it has index 3 in the list, after the frog, the lemur and the owl.
  Object& bare = animals.AddChild(std::string(NameOf(kBare.animal)));
  bare.SetLocalScale(kBare.scale);
  AddModel(bare, fmt::format("Animals/{}", NameOf(kBare.animal)));
  bare.Add<Animator>().graph = PetGraph();
  bare.AddChild("FollowTarget");
  players.emplace_back(bare);

  // Starts with the frog as the old player and the bare moose as the new one.
  auto& setup = animals.Add<SetPlayer>();
  setup.OldPlayer = players[0];
  setup.NewPlayer = bare;
  setup.IsSet = true;

  UIMainScene& scene = AddPetInterface({"MainScene", "Meadow", "local_florist"});
  scene.CameraSet1 = rig.talk;
  scene.CameraSet2 = rig.walk;
  Object& canvas = scene.object();
  auto& select = canvas.Add<SelectPlayer>();
  select.Players = players;
  select.Camera1 = rig.talk;
  select.Camera2 = rig.walk;
  select.UISet = scene;
  setup.CameraOne = rig.talk.object();
  AddIconButton(*scene.TalkingPanel, "Switch", "switch_account", At(Anchor::kTop, {0, -96}, 64),
                {.color = kOrange, .caption = "Switch"})
      .Clicked.Add(&select, &SelectPlayer::ShowSelect);
  AddSelectPanel(canvas, select);
  canvas.Add<FadeIn>().AutoDestroy = false;
}

}  // namespace

void RegisterPetSwitch() {
  Scenes::Register({"PetSwitch",
                    BuildPetSwitch,
                    Orientation::Portrait,
                    {PreloadMeadow(),
                     kit::LoadModels({"Animals/Frog", "Animals/Lemur", "Animals/Owl", "Animals/Moose"})}});
}

}  // namespace vornly::content
