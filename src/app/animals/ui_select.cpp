/*
 * Browses the animals in a ring and stores the one picked. currentIndex is the animal on show and
 * selectIndex the one saved; only ClickSelect makes them equal again, so leaving without it keeps
 * the earlier choice.
 */
#include "app/animals/ui_select.h"

#include "app/animals/stored_animal.h"
#include "app/talk/player_type.h"
#include "engine/host/settings.h"
#include "engine/scene/scenes.h"

namespace vornly::app {

void UISelect::OnStart() {
  selectIndex = currentIndex = StoredAnimal(kPlayerIndexKey, Players.size());
  ShowState(currentIndex);
}

void UISelect::ShowState(int index) {
  for (int i = 0; i < static_cast<int>(Players.size()); ++i) {
    // Touches only the animal to show and those still active, sparing the rest a needless call.
    if (Players[i] && (i == index || Players[i]->active_self())) Players[i]->SetActive(i == index);
  }
  // The button is hidden while the saved animal is itself on show.
  if (Button_Select) Button_Select->SetActive(index != selectIndex);
  if (AnimalName && index >= 0 && index < static_cast<int>(kAnimalNames.size()))
    AnimalName->text = std::string(kAnimalNames[index]);
}

void UISelect::Click() {
  if (ClickButton) ClickButton->Play();
}

void UISelect::ClickPrevious() {
  Click();
  // Wraps round: with four animals, going back from 0 gives 3.
  if (--currentIndex < 0) currentIndex = static_cast<int>(Players.size()) - 1;
  ShowState(currentIndex);
}

void UISelect::ClickNext() {
  Click();
  if (++currentIndex >= static_cast<int>(Players.size())) currentIndex = 0;
  ShowState(currentIndex);
}

void UISelect::ClickSelect() {
  Click();
  Settings::SetInt(kPlayerIndexKey, currentIndex);
  selectIndex = currentIndex;
  ShowState(currentIndex);
}

void UISelect::BackToMain() {
  Click();
  Scenes::Load("LoadingSceneBack");
}

}  // namespace vornly::app
