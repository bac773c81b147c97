/*
 * Runs one batch of a single product at a time and drops it when its game hours are up. PutItem
 * starts or enlarges the batch and saves it, OnFrame advances and saves the timer, and FinishItem
 * creates the items and erases the saved entries. OnStart picks up a saved batch where it stopped.
 */
#include "craft/world/devices/furnace.h"

#include "craft/core/the_audio.h"
#include "craft/core/the_game.h"
#include "craft/ui/hud/world_bars.h"
#include "craft/world/objects/item.h"

namespace vornly::QuarrowEngine {

void Furnace::OnStart() {
  const PlayerData& save = PlayerData::Get();
  if (const ItemData* product = ItemData::Get(save.GetCustomString(GetSubUID("item")))) {
    current_item_ = product;
    // The saved count is cut to what the furnace holds now, in case `quantity_max` is lower than
    // when it was saved.
    current_quantity_ = std::max(std::min(save.GetCustomInt(GetSubUID("quantity")), quantity_max), 0);
    duration_ = save.GetCustomFloat(GetSubUID("duration"));
    timer_ = std::max(save.GetCustomFloat(GetSubUID("timer")), 0.f);
  }
  ShowState();
}

int Furnace::PutItem(const ItemData* create, float duration, int quantity) {
  // With `quantity_max` 4 and 3 held, an offer of 2 is accepted as 1.
  const int accepted = std::min(CountItemSpace(), quantity);
  if (!create || (current_item_ && current_item_ != create) || accepted <= 0) return 0;
  current_item_ = create;
  current_quantity_ += accepted;
  duration_ = duration;
  timer_ = 0;

  PlayerData& save = PlayerData::Get();
  save.SetCustomString(GetSubUID("item"), create->id);
  save.SetCustomInt(GetSubUID("quantity"), current_quantity_);
  save.SetCustomFloat(GetSubUID("duration"), duration_);
  save.SetCustomFloat(GetSubUID("timer"), timer_);
  ShowState();
  PlayNearby(put_audio);
  return accepted;
}

void Furnace::OnFrame() {
  if (!HasItem() || TheGame::Paused()) return;
  timer_ += TheGame::DeltaHours();
  // Returns before the timer is saved, as FinishItem has just removed that entry.
  if (timer_ > duration_) return FinishItem();
  PlayerData::Get().SetCustomFloat(GetSubUID("timer"), timer_);
  if (progress_) progress_->manual_value = timer_ / duration_;
}

void Furnace::FinishItem() {
  if (!HasItem()) return;
  // The items must be created before the fields are cleared, since both the product and the count
  // come from them.
  Item::Create(current_item_, spawn_point ? spawn_point->position() : GetPosition(), current_quantity_);
  current_item_ = nullptr;
  current_quantity_ = 0;

  PlayerData& save = PlayerData::Get();
  save.unique_strings.Remove(GetSubUID("item"));
  save.unique_ids.Remove(GetSubUID("quantity"));
  save.unique_floats.Remove(GetSubUID("duration"));
  save.unique_floats.Remove(GetSubUID("timer"));
  ShowState();
  PlayNearby(finish_audio);
}

void Furnace::ShowState() {
  SetShown(active_fx, HasItem());
  if (Animator* animator = object().GetInChildren<Animator>()) animator->SetBool("Active", HasItem());
  if (!HasItem() && progress_) progress_->object().DestroyNow();
  // A bar that is already there is kept when a batch grows, and a batch of 0.1 hours or less gets
  // none.
  if (!HasItem() || progress_ || !progress_prefab || duration_ <= 0.1f) return;
  progress_ = progress_prefab.Instantiate(&object()).GetOrAdd<ActionProgress>();
  progress_->manual = true;
}

void Furnace::PlayNearby(const Asset<AudioClip>& sound) const {
  if (select_->IsNearCamera(10)) TheAudio::SFX("furnace", sound);
}

}  // namespace vornly::QuarrowEngine
