#pragma once

#include "engine/scene/object.h"

// Searches of the whole scene, depth first. They walk every object: keep what they find.
namespace vornly {

const std::vector<Object*>& RootObjects();

Object* FindObject(std::string_view name, Search search = Search::Active);
/// These two look at active objects.
Object* FindWithTag(std::string_view tag);
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);

template <class T>
T* FindInScene(Search search = Search::Active) {
  for (const Object* root : RootObjects()) {
    if (search == Search::Active && !root->active()) continue;
    if (T* found = root->GetInChildren<T>(search)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> FindAllInScene(Search search = Search::Active) {
  std::vector<Ref<T>> list;
  for (const Object* root : RootObjects()) {
    if (search == Search::Active && !root->active()) continue;
    for (const Ref<T>& found : root->GetAllInChildren<T>(search)) list.push_back(found);
  }
  return list;
}

}  // namespace vornly
