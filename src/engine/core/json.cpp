#include "engine/core/json.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

namespace vornly {

/// Converts to and from the parser's own values.
struct JsonCodec {
  using Native = nlohmann::ordered_json;
  static constexpr int kDeepest = 64;

  static Json From(const Native& native, const std::string& path) {
    Json json;
    if (native.is_boolean()) json = native.get<bool>();
    if (native.is_number()) json = native.get<double>();
    if (native.is_number_integer() && native.get<double>() < 9e18) json = native.get<int64_t>();
    if (native.is_string()) json = native.get<std::string>();
    if (native.is_array()) {
      Json::Array items;
      for (const Native& item : native)
        items.push_back(From(item, fmt::format("{}[{}]", path, items.size())));
      json = std::move(items);
    }
    if (native.is_object()) {
      Json::Members members;
      for (const auto& [key, value] : native.items()) {
        members.emplace_back(key, From(value, path.empty() ? key : path + "." + key));
      }
      json = std::move(members);
    }
    json.path_ = path;
    return json;
  }

  static Native To(const Json& json) {
    return std::visit([](const auto& value) { return Convert(value); }, json.value_);
  }
  static Native Convert(const auto& scalar) { return scalar; }
  static Native Convert(std::monostate) { return nullptr; }
  static Native Convert(const Json::Array& items) {
    Native native = Native::array();
    for (const Json& item : items) native.push_back(To(item));
    return native;
  }
  static Native Convert(const Json::Members& members) {
    Native native = Native::object();
    for (const auto& [key, value] : members) native[key] = To(value);
    return native;
  }
};

Json Json::Parse(std::string_view text) {
  const auto bound_depth = [](int depth, auto, auto&) {
    if (depth > JsonCodec::kDeepest) throw JsonError("nested too deeply");
    return true;
  };
  try {
    return JsonCodec::From(JsonCodec::Native::parse(text, bound_depth, true, /*ignore_comments=*/true), "");
  } catch (const nlohmann::json::exception& fault) {
    throw JsonError(fault.what());
  }
}

std::string Json::Dump(int indent) const {
  return JsonCodec::To(*this).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class T>
const T& Json::Expect(std::string_view what) const {
  if (!Holds<T>()) Refuse(fmt::format("must be {}", what));
  return std::get<T>(value_);
}

template <>
bool Json::As() const {
  return Expect<bool>("true or false");
}

template <>
int Json::As() const {
  const int64_t value = Expect<int64_t>("a whole number");
  if (!std::in_range<int>(value)) Refuse("is too large");
  return static_cast<int>(value);
}

template <>
double Json::As() const {
  return is_integer() ? static_cast<double>(std::get<int64_t>(value_)) : Expect<double>("a number");
}

template <>
float Json::As() const {
  const double value = As<double>();
  if (std::abs(value) > std::numeric_limits<float>::max()) Refuse("is too large");
  return static_cast<float>(value);
}

template <>
std::string Json::As() const {
  return Expect<std::string>("a text");
}

template <>
Vec2 Json::As() const {
  if (items().size() != 2) Refuse("must hold two numbers");
  return {items()[0].As<float>(), items()[1].As<float>()};
}

template <>
Vec3 Json::As() const {
  if (items().size() != 3) Refuse("must hold three numbers");
  return {items()[0].As<float>(), items()[1].As<float>(), items()[2].As<float>()};
}

template <>
Color Json::As() const {
  const std::string& text = Expect<std::string>("a colour");
  const char* end = text.data() + text.size();
  uint32_t bits = 0;
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    Refuse("must be a colour such as #FF8A3D");
  }
  return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 255) / 255.f);
}

const Json::Array& Json::items() const { return Expect<Array>("a list"); }

const Json::Members& Json::members() const { return Expect<Members>("an object"); }

const Json* Json::Find(std::string_view key) const {
  for (const auto& [name, value] : members()) {
    if (name == key) return &value;
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
  const Json* member = Find(key);
  if (!member) Refuse(fmt::format("lacks \"{}\"", key));
  return *member;
}

void Json::Refuse(std::string_view reason) const {
  throw JsonError(fmt::format("{} {}", path_.empty() ? "the file" : "field " + path_, reason));
}

}  // namespace vornly
