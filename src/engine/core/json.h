#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/color.h"

namespace vornly {

/// Says what is wrong and in which field.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A JSON value. Members keep their order. Reading one as the wrong type throws a `JsonError`.
class Json {
 public:
  using Array = std::vector<Json>;
  using Members = std::vector<std::pair<std::string, Json>>;

  Json() = default;
  Json(bool value) : value_(value) {}
  Json(int value) : value_(int64_t{value}) {}
  Json(int64_t value) : value_(value) {}
  Json(double value) : value_(value) {}
  Json(const char* value) : value_(std::string(value)) {}
  Json(std::string value) : value_(std::move(value)) {}
  Json(Array value) : value_(std::move(value)) {}
  Json(Members value) : value_(std::move(value)) {}

  /// Comments are allowed, since people edit these files.
  static Json Parse(std::string_view text);
  /// On one line, unless given an indent.
  std::string Dump(int indent = -1) const;

  bool is_null() const { return Holds<std::monostate>(); }
  bool is_bool() const { return Holds<bool>(); }
  bool is_integer() const { return Holds<int64_t>(); }
  bool is_number() const { return is_integer() || Holds<double>(); }
  bool is_string() const { return Holds<std::string>(); }
  bool is_array() const { return Holds<Array>(); }
  bool is_object() const { return Holds<Members>(); }

  /// For bool, int, float, double, std::string, Vec2, Vec3 and Color ("#RRGGBB" or "#RRGGBBAA").
  template <class T>
  T As() const;

  /// A member's value, or `fallback` when it is absent.
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const Json* member = Find(key);
    return member ? member->As<T>() : fallback;
  }

  const Array& items() const;
  const Members& members() const;
  const Json* Find(std::string_view key) const;
  /// A member that must be there.
  const Json& operator[](std::string_view key) const;

  /// Throws a `JsonError` that names this field.
  [[noreturn]] void Refuse(std::string_view reason) const;

 private:
  friend struct JsonCodec;

  template <class T>
  bool Holds() const {
    return std::holds_alternative<T>(value_);
  }
  template <class T>
  const T& Expect(std::string_view what) const;

  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Members> value_;
  std::string path_;  // from the root, such as "costs[2].item"
};

}  // namespace vornly
