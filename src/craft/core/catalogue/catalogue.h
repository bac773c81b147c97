#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"

namespace vornly::QuarrowEngine {

class Fields;

/// Anything that a data file defines. Definitions never change, last as long as the process and are compared
/// by address.
struct Definition {
  virtual ~Definition() = default;
  virtual void Read(Fields& fields) = 0;

  std::string id;
};

/// What the world can hold or drop.
struct SData : Definition {};
/// What a saved game can name.
struct IdData : SData {};

/// Every definition of the data folders (see docs/crafting.md). They are read on first use, so the templates
/// that they name must be registered by then.
class Catalogue {
 public:
  /// In order of folder, then of file name.
  template <class T>
  static const std::vector<const T*>& All() {
    return IndexOf<T>().all;
  }

  /// The first with that id, or none.
  template <class T>
  static const T* Find(std::string_view id) {
    const auto& by_id = IndexOf<T>().by_id;
    const auto found = by_id.find(id);
    return found == by_id.end() ? nullptr : found->second;
  }

  /// For templates and scenes, where an unknown id is a slip: it is logged.
  template <class T>
  static const T* Need(std::string_view id) {
    const T* found = Find<T>(id);
    if (!found) Log::Error("The catalogue has nothing of the wanted kind named {}", id);
    return found;
  }

  /// Reads the files now, unless that was done.
  static void Load() { Definitions(); }
  /// Keeps a definition that was written in place, inside another.
  static void Adopt(std::unique_ptr<Definition> definition);

 private:
  template <class T>
  struct Index {
    std::vector<const T*> all;
    std::unordered_map<std::string_view, const T*> by_id;
  };

  static const std::vector<std::unique_ptr<Definition>>& Definitions();

  template <class T>
  static const Index<T>& IndexOf() {
    // Reading the files asks for indices, so it cannot happen while one is being made.
    const auto& definitions = Definitions();
    static const Index<T> index = [&] {
      Index<T> made;
      for (const auto& definition : definitions) {
        const T* typed = dynamic_cast<const T*>(definition.get());
        if (!typed) continue;
        made.all.push_back(typed);
        made.by_id.try_emplace(typed->id, typed);
      }
      return made;
    }();
    return index;
  }
};

/// Gives a class of definitions its `Get` and `GetAll`.
template <class T, class Base = Definition>
struct Catalogued : Base {
  static const T* Get(std::string_view wanted_id) { return Catalogue::Find<T>(wanted_id); }
  static const std::vector<const T*>& GetAll() { return Catalogue::All<T>(); }
};

}  // namespace vornly::QuarrowEngine
