/*
 * Builds what opens over the game: the pause and game over menus, the two readers and the tooltip.
 * Both menus get their buttons from AddChoices, which adds the shared ways out to the choices it
 * is given and ties each button to the menu. The readers differ by their id, which decides whether
 * the page holds words or a picture. The tooltip has two cards, with and without a picture, and
 * fills in a title and a description for each.
 */
#include "content/craft/ui/parts.h"
#include "content/kit/dialog.h"
#include "craft/ui/menus/menu_button.h"
#include "craft/ui/menus/read_panel.h"
#include "craft/ui/menus/tooltip_ui.h"

namespace vornly::content::craft_ui {
namespace {

// `name` is for the button's object and `words` is what the player reads. The texts are pointers
// and not copies, so they are given as literals.
struct Choice {
  const char *name, *words, *icon;
  Color color;
  std::function<void()> action;
};

void BuildArrow(Object& arrow) {
  arrow.Add<Element>().SetSize({32, 32});
  AddIcon(arrow, "play_arrow", Stretched(), kOrange);
}

/// The menu's own ways out follow the choices given.
void AddChoices(GameMenu& menu, Object& body, std::vector<Choice> choices) {
  choices.push_back({"Load", "Load", "history", kSky, [&menu] { menu.OnClickLoad(); }});
  choices.push_back({"NewGame", "New game", "refresh", kRed, [&menu] { menu.OnClickNew(); }});
  choices.push_back({"Exit", "Back to pet", "home", kSky, [&menu] { menu.OnClickExit(); }});
  // Measured after the shared choices are in. The pause menu has 5 buttons, 5 * 54 + 4 * 8 = 302
  // high, and the game over menu 3, which take 178. A further choice needs a taller dialog as
  // well.
  const Grid column = Column(static_cast<int>(choices.size()), {250, 54}, 8, Anchor::kBottom, {0, 2});
  for (int i = 0; const Choice& choice : choices) {
    Button& button =
        AddTextButton(body, choice.name, choice.words, column[i], {choice.color, "", choice.icon});
    button.Clicked.Add(&menu, choice.action);
    auto& entry = button.object().Add<MenuButton>();
    // The name of the menu's object keeps the buttons of one menu apart from those of the other.
    entry.group = menu.object().name;
    entry.menu_arrow = {"Arrow", BuildArrow};
    // True for the first button only: Resume in the pause menu, and Load in the game over menu,
    // which brings no choices of its own.
    entry.starting = i++ == 0;
  }
}

// Reader 0 has a page of words and reader 1 a picture. Another id would get a dialog with an empty
// page. There is no close button, so OK is the way out.
void AddReader(Object& canvas, int id, Vec2 size) {
  const Dialog dialog =
      AddDialog(canvas, fmt::format("Reader{}", id), "", size, {.closable = false, .offset = {0, -8}});
  auto& reader = dialog.root.Add<ReadPanel>();
  reader.panel_id = id;
  reader.title = dialog.title;
  // The title plaque hangs into the top of the body, so the page sits a little below its middle.
  const Placement page = Stretched(4, 58, 4, 12);
  if (id == 0) reader.desc = AddLabel(dialog.body, "Words", "", page, 21);
  if (id == 1) reader.image = AddPicture(dialog.body, "Picture", "", page);
  AddTextButton(dialog.body, "OK", "OK", Inside(Anchor::kBottom, {}, {150, 54}), {kGreen})
      .Clicked.Add(&reader, &ReadPanel::ClickOK);
}

}  // namespace

PausePanel& AddPausePanel(Object& canvas, std::function<void()> resume) {
  const Dialog dialog =
      AddDialog(canvas, "PauseMenu", "Paused", {340, 376}, {.closable = false, .offset = {0, -12}});
  auto& menu = dialog.root.Add<PausePanel>();
  AddChoices(menu, dialog.body,
             {{"Resume", "Play", "play_arrow", kOrange, std::move(resume)},
              {"Save", "Save", "save", kGreen, [&menu] { menu.OnClickSave(); }}});

  Button& speaker = AddIconButton(dialog.panel, "Speaker", "volume_up", At(Anchor::kTopRight, {-8, -6}, 54));
  speaker.Clicked.Add(&menu, &PausePanel::OnClickMusicToggle);
  menu.speaker_btn = speaker.object().GetInChildren<Icon>();
  menu.speaker_on = "volume_up";
  menu.speaker_off = "volume_off";

  // A copy of the reference, as the listeners are called long after `dialog` has gone out of
  // scope.
  const Ref<Text> title = dialog.title;
  menu.onSave.Add(&menu, [title](bool saved) { title->text = saved ? "Saved!" : "Not saved"; });
  // Puts the heading back, or "Saved!" would still stand there the next time the menu opens.
  menu.onShow.Add(&menu, [title] { title->text = "Paused"; });
  return menu;
}

GameOverPanel& AddGameOverPanel(Object& canvas) {
  const Dialog dialog =
      AddDialog(canvas, "GameOver", "Oh no!", {340, 310}, {.color = kRed, .closable = false});
  auto& menu = dialog.root.Add<GameOverPanel>();
  AddLabel(dialog.body, "Words", "You fainted. Remember to eat, drink and keep warm!",
           Across(Anchor::kTop, -28, 54), 18);
  AddChoices(menu, dialog.body, {});
  return menu;
}

void AddReaders(Object& canvas) {
  AddReader(canvas, 0, {520, 350});
  AddReader(canvas, 1, {440, 400});
}

void AddTooltip(Object& canvas) {
  auto& tooltip = AddGroup(canvas, "Tooltip", Centered({})).Add<TooltipUI>();
  // Keeps the tooltip from catching taps meant for what lies under it.
  tooltip.object().Add<AlphaGroup>().takes_pointer = false;
  // `indent` is where the text begins, and it widens the card by as much, so the words have 210 -
  // 8 = 202 in both layouts. The 66 of the illustrated one is the picture's margin of 6, its 56
  // and a gap of 4.
  const auto add_layout = [&](const char* name, float indent, Ref<Text>& title, Ref<Text>& desc) -> Object& {
    // High enough over the finger to leave a tapped creature's health bar in sight.
    Object& card = AddPanel(tooltip.object(), name, Centered({210 + indent, 72}, {0, 112}));
    // A band at the top, as the card grows downward with long words.
    const Placement band{Anchor::kTopLeft, Anchor::kTopRight, {(indent - 8) / 2, -16}, {-(indent + 8), 24}};
    // With an indent of 66 the band is moved by 29 and narrowed by 74, so it runs from 66 to 8
    // short of the right side.
    title = AddLabel(card, "Title", "", band, 17, Anchor::kLeft);
    desc = AddLabel(card, "Description", "", Stretched(indent, 6, 8, 28), 14, Anchor::kTopLeft);
    desc->color = kSoftInk;
    return card;
  };
  tooltip.text_only_group = add_layout("Plain", 12, tooltip.title2, tooltip.desc2);
  tooltip.icon_group = add_layout("Illustrated", 66, tooltip.title, tooltip.desc);
  tooltip.icon = AddPicture(*tooltip.icon_group, "Picture", "", Inside(Anchor::kLeft, {6, 0}, {56, 56}));
  tooltip.icon->SetEnabled(true);
  // Searched for by name in the canvas, so the HUD has to be built before the tooltip.
  for (const char* part : {"Equipment", "Inventory", "Bag", "Clock", "Pause", "Craft", "Categories",
                           "Recipes", "Recipe", "BuildHint"})
    tooltip.keep_clear.emplace_back(canvas.FindDescendant(part));
}

}  // namespace vornly::content::craft_ui
