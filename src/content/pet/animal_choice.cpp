/*
 * Builds the scene in which the player leafs through the animals and picks one. BuildAnimalChoice
 * sets up the camera and meadow, then a canvas whose UISelect holds the state; AddAnimals fills
 * its list and AddControls wires the buttons to its methods.
 */
#include "content/pet/animal_choice.h"

#include "app/animals/ui_select.h"
#include "app/talk/player_type.h"
#include "content/kit/controls.h"
#include "content/kit/scenery.h"
#include "content/pet/meadow.h"
#include "content/pet/pet_fur.h"
#include "content/pet/pet_graph.h"
#include "content/pet/walker.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/model_on_show.h"
#include "engine/scene/scenes.h"

namespace vornly::content {
namespace {

using namespace app;
using namespace kit;

void AddAnimals(UISelect& choice) {
  Object& stage = Object::Create("Stage");
  // The index doubles as the PlayerType in the handler below, so the names must stay in the order
  // of that enum, and Players gets the same order.
  for (size_t i = 0; i < kAnimalNames.size(); ++i) {
    Object& animal = stage.AddChild(std::string(kAnimalNames[i]));
    auto& show = animal.Add<ModelOnShow>();
    show.model = fmt::format("Animals/{}", kAnimalNames[i]);
    // A coat on the one in view, as it will be worn.
    show.Loaded.Add(&show, [&show, i] { AddFur(show.object(), static_cast<PlayerType>(i)); });
    animal.Add<Animator>().graph = PetGraph();
    // Every animal starts hidden, so none is in view until one is made active.
    animal.SetActive(false);
    choice.Players.emplace_back(animal);
  }
}

void AddControls(UISelect& choice) {
  Object& canvas = choice.object();
  // Level with the way back, above the tallest ears.
  AddHeadline(canvas, "Title", "Choose your pet", At(Anchor::kTop, {0, -56}, {320, 44}), 32);
  Image& plate = AddBox(canvas, "NamePlate", At(Anchor::kBottom, {0, 262}, {240, 56}), kCream, 28);
  plate.shadow = {Color::Hex(0x4A3426, 0.25f), {0, -4}, 6};
  choice.AnimalName = AddLabel(plate.object(), "Name", "", Stretched(8), 28);

  // This button and the next two are silent because UISelect has a click source of its own, set in
  // BuildAnimalChoice.
  AddIconButton(canvas, "Previous", "chevron_left", At(Anchor::kBottomLeft, {60, 268}, 72),
                {.color = kSky, .silent = true})
      .Clicked.Add(&choice, &UISelect::ClickPrevious);
  AddIconButton(canvas, "Next", "chevron_right", At(Anchor::kBottomRight, {-60, 268}, 72),
                {.color = kSky, .silent = true})
      .Clicked.Add(&choice, &UISelect::ClickNext);
  // Offsets are to a button's middle, so this one spans 140 to 212 above the bottom edge, clear of
  // the name plate, which starts at 234.
  Button& select = AddTextButton(canvas, "Select", "Choose me", At(Anchor::kBottom, {0, 176}, {240, 72}),
                                 {.color = kGreen, .icon = "check", .silent = true});
  select.Clicked.Add(&choice, &UISelect::ClickSelect);
  choice.Button_Select = select.object();
  // Its own click would go with the scene it leaves; the kit's outlasts it.
  AddIconButton(canvas, "Back", "arrow_back", At(Anchor::kTopLeft, {52, -56}, 64), {.color = kOrange})
      .Clicked.Add(&choice, &UISelect::BackToMain);
}

void BuildAnimalChoice() {
  // The eye looks slightly down at a point 0.75 above the origin, where the stage stands.
  Object& eye = Object::Create("Camera").SetPosition({0, 2.3f, 7.5f}).LookAt({0, 0.75f, 0});
  eye.tag = kMainCameraTag;
  eye.Add<Camera>().field_of_view = 36;
  eye.Add<AudioListener>();
  AddMeadow();

  Object& canvas = AddCanvas();
  auto& choice = canvas.Add<UISelect>();
  // The source sits on the canvas and so lasts only as long as this scene.
  choice.ClickButton = canvas.Add<AudioSource>();
  choice.ClickButton->clip = AudioClip::Load("Sounds/Click");
  AddAnimals(choice);
  AddControls(choice);
}

}  // namespace

void RegisterAnimalChoice() {
  // The preload work covers the meadow's models and the chosen animal, so they are read before the
  // scene is built.
  Scenes::Register({kAnimalChoiceScene,
                    BuildAnimalChoice,
                    Orientation::Portrait,
                    {PreloadMeadow(), PreloadChosenAnimal()}});
}

}  // namespace vornly::content
