/*
 * Keeps the panels in a map by id, so that callers can reach one by number or close all visible
 * ones at once. A panel enters on creation, and a later one with the same id takes its place.
 */
#include "craft/ui/menus/read_panel.h"

#include <map>

namespace vornly::QuarrowEngine {
namespace {

std::map<int, Ref<ReadPanel>> panel_list;

}  // namespace

// An unknown id gives none and leaves an empty entry behind, which the loops below skip.
ReadPanel* ReadPanel::Get(int id) { return panel_list[id]; }

bool ReadPanel::IsAnyVisible() {
  return std::ranges::any_of(panel_list,
                             [](const auto& entry) { return entry.second && entry.second->IsVisible(); });
}

bool ReadPanel::HideAll() {
  bool hidden = false;
  for (auto& [id, panel] : panel_list) {
    if (!panel || !panel->IsVisible()) continue;
    panel->Hide();
    hidden = true;
  }
  return hidden;
}

void ReadPanel::OnCreate() {
  UIPanel::OnCreate();
  panel_list[panel_id] = this;
}

void ReadPanel::Fill(const std::string& heading, const std::string& text, const Asset<Sprite>& sprite) {
  title->text = heading;
  if (desc) desc->text = text;
  if (image) {
    image->sprite = sprite;
    image->SetEnabled(sprite != nullptr);
  }
  Show();
}

}  // namespace vornly::QuarrowEngine
