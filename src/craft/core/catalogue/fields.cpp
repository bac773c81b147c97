/*
 * Turns JSON values into the members that need more than a plain conversion: assets, templates,
 * enums and materials. A conversion that fails calls Refuse, which throws a JsonError;
 * ReportingFaults catches it around a single field, so the remaining fields are still read.
 */
#include "craft/core/catalogue/fields.h"

#include "engine/resources/resources.h"

namespace vornly::QuarrowEngine {
namespace {

template <class T>
Asset<T> LoadAsset(const Json& json, std::string_view ending) {
  const std::string name = json.As<std::string>();
  // Checked before loading, so that the fault is reported against the JSON value that names the
  // file. The name is written without its ending.
  if (!Resources::Exists(name, ending))
    json.Refuse(fmt::format("names {}{}, which is missing", name, ending));
  return T::Load(name);
}

// Gives Material the Read that Fields expects, without the engine's type having to know of Fields.
struct MaterialFields : Material {
  void Read(Fields& fields) {
    fields("color", color);
    fields("texture", texture);
    fields("uv_scale", uv_scale);
    fields("gloss", gloss);
    fields("emission", emission);
    fields("vertex_shader", vertex_shader);
    fields("fragment_shader", fragment_shader);
    // Not a data key: a material made from JSON has this on whatever its file says.
    repeats = true;
  }
};

}  // namespace

void ReportingFaults(std::string_view file, const std::function<void()>& read) {
  try {
    read();
  } catch (const JsonError& fault) {
    Log::Error("{}: {}", file, fault.what());
  }
}

void Fields::ReportUnasked() const {
  for (const auto& member : json_.members()) {
    if (std::ranges::find(asked_, member.first) != asked_.end()) continue;
    // Guarded inside the loop, so that each unknown member gets its own log line instead of the
    // first one ending the search.
    ReportingFaults(file_, [&] { member.second.Refuse("is unknown"); });
  }
}

int Fields::NumberOf(const Json& json, std::span<const EnumName> names) {
  const auto found = std::ranges::find(names, json.As<std::string>(), &EnumName::name);
  if (found != names.end()) return found->number;
  std::string choices;
  for (const EnumName& choice : names) choices += fmt::format(" {}", choice.name);
  json.Refuse("must be one of" + choices);
}

void Fields::Convert(const Json& json, Template& member) {
  member = Template::Find(json.As<std::string>());
  if (!member) json.Refuse(fmt::format("names {}, which is no template", json.As<std::string>()));
}

void Fields::Convert(const Json& json, Asset<Sprite>& member) { member = LoadAsset<Sprite>(json, ".png"); }

void Fields::Convert(const Json& json, Asset<Texture>& member) { member = LoadAsset<Texture>(json, ".png"); }

void Fields::Convert(const Json& json, Asset<AudioClip>& member) {
  member = LoadAsset<AudioClip>(json, ".wav");
}

void Fields::Convert(const Json& json, Asset<Material>& member) {
  MaterialFields material;
  // Runs with its own list of asked names; a bad key within is logged and the material is still
  // made from the other values.
  Read(json, file_, material);
  member = Material::Create(material);
}

}  // namespace vornly::QuarrowEngine
