/*
 * Keeps recipes by name and makes objects from them. Copies of a template share one recipe, and
 * with it one sample. An instance is created first and then filled in within Lifecycle::Build, by
 * the recipe and after it by the caller's setup.
 */
#include "engine/scene/template.h"

#include <map>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"

namespace vornly {
namespace {

std::map<std::string, Template, std::less<>> registered;

}  // namespace

Template::Template(std::string name, Builder build)
    : recipe_(new Recipe{std::move(name), std::move(build)}) {}

Template Template::Register(std::string name, Builder build) {
  const auto [place, added] = registered.try_emplace(name, name, std::move(build));
  // The first registration stays in place, and the caller gets that one back.
  if (!added) Log::Error("Two templates are named {}", name);
  return place->second;
}

Template Template::Find(std::string_view name) {
  const auto found = registered.find(name);
  return found == registered.end() ? Template() : found->second;
}

std::vector<Template> Template::InFolder(std::string_view folder) {
  // The slash keeps "EndTest" from matching "EndTest2/Barrels". Names with one prefix lie together
  // in the ordered map, so the loop ends at the first that differs.
  const std::string prefix = std::string(folder) + '/';
  std::vector<Template> list;
  for (auto i = registered.lower_bound(prefix); i != registered.end() && i->first.starts_with(prefix); ++i) {
    list.push_back(i->second);
  }
  return list;
}

Template::Recipe& Template::recipe() const {
  if (!recipe_) throw std::logic_error("Used a missing template");
  return *recipe_;
}

const std::string& Template::name() const { return recipe().name; }

Object& Template::Instantiate(Object* parent, const Builder& setup) const {
  // "EndTest/Barrels" gives "Barrels". Without a slash, npos + 1 wraps to 0 and the whole name is
  // used.
  Object& object = Object::Create(name().substr(name().rfind('/') + 1), parent);
  Lifecycle::Build([&] {
    recipe_->build(object);
    if (setup) setup(object);
  });
  return object;
}

Object& Template::Instantiate(Vec3 position, Quat rotation, Object* parent, const Builder& setup) const {
  return Instantiate(parent, [&](Object& object) {
    // Runs after the recipe, so this pose replaces any position and rotation the recipe gave the
    // object.
    object.SetPosition(position).SetRotation(rotation);
    if (setup) setup(object);
  });
}

const Object& Template::Sample() const {
  // Made on first use, and made again if the earlier sample is gone.
  if (!recipe().sample) recipe_->sample = Instantiate(&Lifecycle::Shelf());
  return *recipe_->sample;
}

}  // namespace vornly
