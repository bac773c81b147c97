/*
 * Gives the rest of the game its settings and templates, from the scene's `TheData` or from
 * built-in defaults when there is none. On creation it loads the catalogue first, then makes the
 * interface, audio manager and action selector that the scene lacks.
 */
#include "craft/core/the_data.h"

#include "craft/core/catalogue/catalogue.h"
#include "craft/core/the_audio.h"
#include "craft/ui/selectors/action_selector.h"
#include "craft/ui/the_ui.h"
#include "engine/scene/find.h"

namespace vornly::QuarrowEngine {
namespace {

Ref<TheData> instance;

template <class T>
void Provide(const Template& source) {
  // An empty template is skipped, and one already in the scene is not doubled.
  if (source && !FindInScene<T>(Search::All)) source.Instantiate();
}

}  // namespace

const GameData& GameData::Get() {
  // Static, because callers receive a reference that must outlive this call.
  static const GameData defaults;
  const TheData* holder = TheData::Get();
  return holder ? holder->data : defaults;
}

const AssetData& AssetData::Get() {
  static const AssetData none;
  const TheData* holder = TheData::Get();
  return holder ? holder->assets : none;
}

TheData* TheData::Get() {
  // Another component may ask before `OnCreate` has run here, so the scene is searched and the
  // result kept.
  if (!instance) instance = FindInScene<TheData>();
  return instance;
}

void TheData::OnCreate() {
  instance = this;
  Catalogue::Load();
  Provide<TheUI>(assets.ui_canvas_mobile);
  Provide<TheAudio>(assets.audio_manager);
  Provide<ActionSelector>(assets.action_selector);
}

}  // namespace vornly::QuarrowEngine
