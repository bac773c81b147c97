/*
 * Steps through a ring of animals, leaving out the one this app is built for, and keeps just the
 * current one active. Opening borrows the camera and closing gives its offset back. CurrentIndex
 * survives closing, so the panel reopens on the same animal.
 */
#include "app/panels/ui_more.h"

#include "app/shell/audio_manager.h"
#include "app/shell/player_prefs_key.h"
#include "services/store/store.h"

namespace vornly::app {
namespace {

void Click() {
  if (AudioManager::Instance) AudioManager::Instance->PlayClickSound();
}

}  // namespace

void UIMore::OnEnable() {
  if (BuildIndex < 0) BuildIndex = PlayerPrefsKey::GetBuildIndex();
  if (CameraSet) {
    // Saved before it is overwritten, since OnDisable restores it.
    defaultOffset = CameraSet->follow_offset;
    CameraSet->follow_offset = {0, 2, 4.5f};
  }
  Show(1);
}

void UIMore::OnDisable() {
  if (CurrentIndex >= 0 && CurrentIndex < static_cast<int>(AnimalList.size()) && AnimalList[CurrentIndex])
    AnimalList[CurrentIndex]->SetActive(false);
  if (CameraSet) CameraSet->follow_offset = defaultOffset;
}

void UIMore::Show(int step) {
  const int n = static_cast<int>(AnimalList.size());
  if (n == 0) return;
  // Corrects a single step past either end, which is all the buttons produce.
  const auto wrap = [n](int index) { return index >= n ? 0 : index < 0 ? n - 1 : index; };
  CurrentIndex = wrap(CurrentIndex);
  // Skips this app's own animal in the direction of travel: with four animals and build index 2,
  // going on from 1 shows 3, and going back from 3 shows 1.
  if (CurrentIndex == BuildIndex) CurrentIndex = wrap(CurrentIndex + step);
  Object& animal = *AnimalList[CurrentIndex];
  if (CameraSet) CameraSet->Track(&animal);
  animal.SetActive(true);
  for (int i = 0; i < n; ++i) {
    if (i != CurrentIndex && AnimalList[i] && AnimalList[i]->active_self()) AnimalList[i]->SetActive(false);
  }
}

void UIMore::Previous() {
  Click();
  --CurrentIndex;
  Show(-1);
}

void UIMore::Next() {
  Click();
  ++CurrentIndex;
  Show(1);
}

void UIMore::OpenUrl() {
  Click();
  const auto& links = PlayerPrefsKey::AnimalUrl();
  if (CurrentIndex >= 0 && CurrentIndex < static_cast<int>(links.size())) OpenLink(links[CurrentIndex]);
}

}  // namespace vornly::app
