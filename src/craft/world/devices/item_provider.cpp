/*
 * Holds a stock that grows by one each time enough game hours have passed, and hands out items
 * when used. Each change of the count goes through SetStock, which clamps it, saves it and updates
 * the models.
 */
#include "craft/world/devices/item_provider.h"

#include "craft/core/save/player_data.h"
#include "craft/core/the_audio.h"
#include "craft/core/the_game.h"
#include "craft/world/actions/action_parts.h"

namespace vornly::QuarrowEngine {

void ItemProvider::OnStart() {
  nb_item_ = std::max(std::min(PlayerData::Get().GetCustomInt(GetSubUID("amount"), nb_item_), item_max), 0);
  ShowStock();
  if (auto_take) select_->onUse.Add(this, &ItemProvider::OnUse);
}

void ItemProvider::OnFrame() {
  // The pause is tested first, so paused frames add nothing. The clock also runs while the stock
  // is full.
  if (TheGame::Paused() || (item_progress_ += TheGame::DeltaHours()) <= item_spawn_time) return;
  item_progress_ = 0;
  SetStock(nb_item_ + 1);
}

void ItemProvider::OnUse(PlayerCharacter* player) {
  if (!HasItem()) return;
  PlayAnim(*player, &PlayerCharacterAnim::take_anim, GetPosition());
  player->TriggerAction(0.5f, [self = Ref(this), player] {
    // The stock may have been emptied, or the provider destroyed, between the use and this
    // callback, so both are checked again.
    if (!self || !self->HasItem()) return;
    self->RemoveItem();
    self->GainItem(player);
    self->PlayTakeSound();
  });
}

void ItemProvider::GainItem(PlayerCharacter* player, int quantity) {
  if (!items.empty()) player->Inventory()->GainItem(Random::Shared().Pick(items), quantity);
}

void ItemProvider::PlayTakeSound() const { TheAudio::SFX("item", take_sound); }

void ItemProvider::SetStock(int count) {
  nb_item_ = std::max(std::min(count, item_max), 0);
  PlayerData::Get().SetCustomInt(GetSubUID("amount"), nb_item_);
  ShowStock();
}

void ItemProvider::ShowStock() {
  for (int i = 0; i < std::ssize(item_models); ++i) SetShown(item_models[i], i < nb_item_);
}

}  // namespace vornly::QuarrowEngine
