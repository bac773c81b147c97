/*
 * Makes everything below the object transparent at once, then brings the images back over
 * TimeToFadeIN.
 */
#include "app/shell/kelm_ui_fade_out_n_in.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace vornly::app {

void KelmUIFadeOutNIn::OnStart() {
  Fade(0, 0);
  Fade(1, TimeToFadeIN);
}

void KelmUIFadeOutNIn::Fade(float alpha, float seconds) {
  for (Image* image : object().GetAllInChildren<Image>()) image->CrossFadeAlpha(alpha, seconds);
  for (Text* text : object().GetAllInChildren<Text>()) {
    // The zero ignores the given duration, so texts are fully visible again as soon as OnStart
    // ends.
    text->CrossFadeAlpha(alpha, 0);
    Log::Info("{}", text->object().name);
  }
}

}  // namespace vornly::app
