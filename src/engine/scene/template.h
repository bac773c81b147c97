#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace vornly {

/// A recipe for an object and what lies below it. Cheap to copy, compared by identity, and may be none.
class Template {
 public:
  /// Fills in a fresh object that stands at its parent's origin.
  using Builder = std::function<void(Object&)>;

  Template() = default;
  /// Its objects are named after the last part of `name`.
  Template(std::string name, Builder build);

  /// Makes it known by name, which may lie in a folder: "EndTest/Barrels".
  static Template Register(std::string name, Builder build);
  /// None when there is no such template.
  static Template Find(std::string_view name);
  /// In order of name.
  static std::vector<Template> InFolder(std::string_view folder);

  explicit operator bool() const { return recipe_ != nullptr; }
  bool operator==(const Template&) const = default;
  const std::string& name() const;

  // Creation has run when these return, and start has not. `setup` comes after the recipe and before
  // creation. Instantiating none throws, like following a missing reference.

  Object& Instantiate(Object* parent = nullptr, const Builder& setup = {}) const;
  /// At a pose in the world.
  Object& Instantiate(Vec3 position, Quat rotation = kNoRotation, Object* parent = nullptr,
                      const Builder& setup = {}) const;

  /// An instance that is never created nor found, for reading the fields that the recipe sets.
  const Object& Sample() const;

 private:
  struct Recipe {
    std::string name;
    Builder build;
    Ref<Object> sample;
  };

  Recipe& recipe() const;

  std::shared_ptr<Recipe> recipe_;
};

}  // namespace vornly
