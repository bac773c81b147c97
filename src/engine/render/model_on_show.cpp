/*
 * Adds the model on the first enable only, then raises `Loaded`.
 */
#include "engine/render/model_on_show.h"

#include "engine/render/model.h"

namespace vornly {

void ModelOnShow::OnEnable() {
  if (std::exchange(loaded_, true)) return;
  AddModel(object(), model);
  Loaded();
}

}  // namespace vornly
