/*
 * Finds objects by name or tag by walking the tree down from the root objects. The searches share
 * `FindFirst` and differ in the test they pass to it.
 */
#include "engine/scene/find.h"

#include "engine/scene/lifecycle.h"

namespace vornly {
namespace {

// Tests an object before its children, and finishes one branch before the next. In an active
// search an inactive object is skipped with its whole branch.
template <class Predicate>
Object* FindFirst(const std::vector<Object*>& objects, Search search, const Predicate& matches) {
  for (Object* object : objects) {
    if (search == Search::Active && !object->active()) continue;
    if (matches(*object)) return object;
    if (Object* found = FindFirst(object->children(), search, matches)) return found;
  }
  return nullptr;
}

}  // namespace

const std::vector<Object*>& RootObjects() { return Lifecycle::roots(); }

Object* FindObject(std::string_view name, Search search) {
  return FindFirst(RootObjects(), search, [name](const Object& object) { return object.name == name; });
}

Object* FindWithTag(std::string_view tag) {
  return FindFirst(RootObjects(), Search::Active, [tag](const Object& object) { return object.tag == tag; });
}

std::vector<Ref<Object>> FindAllWithTag(std::string_view tag) {
  std::vector<Ref<Object>> list;
  // The test always answers false, so the walk never stops early and collects matches as it goes.
  FindFirst(RootObjects(), Search::Active, [&](Object& object) {
    if (object.tag == tag) list.emplace_back(object);
    return false;
  });
  return list;
}

}  // namespace vornly
