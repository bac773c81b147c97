#pragma once

#include <functional>

#include "craft/core/catalogue/catalogue.h"
#include "craft/core/catalogue/enums.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/json.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

namespace vornly::QuarrowEngine {

/// Logs a `JsonError` with the file's name, and carries on.
void ReportingFaults(std::string_view file, const std::function<void()>& read);

/// An empty definition of the class that `json` asks for.
template <class T>
std::unique_ptr<T> MakeDefinition(const Json& json) {
  if constexpr (requires { T::Make(json); }) {
    return T::Make(json);
  } else {
    return std::make_unique<T>();
  }
}

/// Fills in a definition from its JSON object. A bad field is logged and keeps its default; one that nobody
/// asks for is logged too, as it is most likely misspelt.
class Fields {
 public:
  /// `target.Read(fields)` calls `fields("name", member)` for each member.
  template <class T>
  static void Read(const Json& json, std::string_view file, T& target) {
    Fields fields(json, file);
    target.Read(fields);
    fields.ReportUnasked();
  }

  template <class T>
  void operator()(std::string_view name, T& member) {
    asked_.push_back(name);
    if (const Json* json = json_.Find(name)) ReportingFaults(file_, [&] { Convert(*json, member); });
  }

 private:
  Fields(const Json& json, std::string_view file) : json_(json), file_(file) {}

  void ReportUnasked() const;
  static int NumberOf(const Json& json, std::span<const EnumName> names);

  void Convert(const Json& json, Template& member);
  void Convert(const Json& json, Asset<Sprite>& member);
  void Convert(const Json& json, Asset<Texture>& member);
  void Convert(const Json& json, Asset<AudioClip>& member);
  void Convert(const Json& json, Asset<Material>& member);

  template <class T>
  void Convert(const Json& json, T& member) {
    if constexpr (std::is_enum_v<T>) {
      member = T{NumberOf(json, NamesOf<T>())};
    } else if constexpr (requires { member.Read(*this); }) {
      Read(json, file_, member);
    } else {
      member = json.As<T>();
    }
  }

  template <class T>
  void Convert(const Json& json, const T*& member) {
    if constexpr (requires { T::kMayStandInPlace; }) {
      if (json.is_object()) {
        auto made = MakeDefinition<T>(json);
        Read(json, file_, *made);
        member = made.get();
        return Catalogue::Adopt(std::move(made));
      }
    }
    member = Named<T>(json.As<std::string>(), json);
  }

  template <class T>
  void Convert(const Json& json, std::vector<T>& member) {
    if constexpr (std::is_pointer_v<T>) {
      if (json.is_object()) return ConvertCounts(json, member);
    }
    for (const Json& item : json.items()) {
      T element{};
      Convert(item, element);
      member.push_back(std::move(element));
    }
  }

  /// {"wood": 2} stands for ["wood", "wood"].
  template <class T>
  static void ConvertCounts(const Json& json, std::vector<const T*>& member) {
    for (const auto& [id, count] : json.members()) {
      if (count.template As<int>() < 1 || count.template As<int>() > 999)
        count.Refuse("must be from 1 to 999");
      member.insert(member.end(), count.template As<int>(), Named<T>(id, count));
    }
  }

  template <class T>
  static const T* Named(const std::string& id, const Json& place) {
    const T* found = Catalogue::Find<T>(id);
    if (!found) place.Refuse(fmt::format("names {}, which is not defined", id));
    return found;
  }

  const Json& json_;
  std::string_view file_;
  std::vector<std::string_view> asked_{"id", "class"};
};

}  // namespace vornly::QuarrowEngine
