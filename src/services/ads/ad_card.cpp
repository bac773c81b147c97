/*
 * Runs a card on unscaled time, so a video still counts down while the game is held, then closes
 * it.
 */
#include "services/ads/ad_card.h"

#include "engine/scene/time.h"

namespace vornly {

AdCard& AdCard::Show(const Template& look, Object& parent, bool pause_game) {
  AdCard& card = *Ref(look.Instantiate(&parent).Get<AdCard>());
  card.pauses_game_ = pause_game;
  if (pause_game) Time::Hold();
  return card;
}

void AdCard::Close() {
  if (!live()) return;
  object().DestroyNow();
  // With `seconds` at 0 this says true, since 0 >= 0.
  Closed(elapsed_ >= seconds);
}

void AdCard::OnFrame() {
  if (seconds <= 0) return;
  elapsed_ += Time::UnscaledDelta();
  Progressed(Clamp01(elapsed_ / seconds));
  if (elapsed_ >= seconds) Close();
}

void AdCard::OnDestroy() {
  if (pauses_game_) Time::Release();
}

}  // namespace vornly
