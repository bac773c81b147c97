/*
 * Reads JSON text into a tree of values, hands them out as checked C++ types and writes the tree
 * back as text. Parsing feeds the library's events to a builder, which keeps a stack of open
 * containers and stamps each value with its path from the root. The typed readers check kind and
 * range, and report a mismatch through one function that throws an error naming that path. Writing
 * goes the other way, by first copying the tree into the library's own values.
 */
#include "engine/core/json.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace vornly {

/// Converts to and from the parser's own values.
struct JsonCodec {
  using Native = nlohmann::ordered_json;
  static constexpr int kDeepest = 64;

  static Native To(const Json& json) {
    return std::visit([](const auto& value) { return Convert(value); }, json.value_);
  }
  // Takes the scalar alternatives; for null, lists and objects the overloads below win, because
  // they are not templates.
  static Native Convert(const auto& scalar) { return scalar; }
  static Native Convert(std::monostate) { return nullptr; }
  static Native Convert(const Json::Array& items) {
    Native native = Native::array();
    for (const Json& item : items) native.push_back(To(item));
    return native;
  }
  static Native Convert(const Json::Members& members) {
    Native native = Native::object();
    // Straight onto the end: looking each key up first would take time that grows with the square of them.
    auto& entries = native.get_ref<Native::object_t&>();
    entries.reserve(members.size());
    // Appending does not check for repeated keys, so the members must already be unique, as the
    // builder leaves them.
    for (const auto& [key, value] : members) entries.emplace_back(key, To(value));
    return native;
  }

  static void SetPath(Json& json, std::string path) { json.path_ = std::move(path); }
  static const std::string& PathOf(const Json& json) { return json.path_; }
  static Json::Array& Items(Json& json) { return std::get<Json::Array>(json.value_); }
  static Json::Members& Members(Json& json) { return std::get<Json::Members>(json.value_); }
};

/// Builds a `Json` as the parser reads, in time that grows with the text. Of a key given twice, the last
/// value stands in the first one's place.
class JsonBuilder {
 public:
  using number_integer_t = JsonCodec::Native::number_integer_t;
  using number_unsigned_t = JsonCodec::Native::number_unsigned_t;
  using number_float_t = JsonCodec::Native::number_float_t;
  using string_t = JsonCodec::Native::string_t;
  using binary_t = JsonCodec::Native::binary_t;

  Json Take() { return std::move(root_); }

  bool null() { return Add(Json()); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(number_integer_t value) { return Add(int64_t{value}); }
  // The parser sends whole numbers without a minus sign here. From 9e18 up they become doubles, so
  // the cast to a signed 64-bit value cannot overflow, but reading one as a whole number is then
  // refused.
  bool number_unsigned(number_unsigned_t value) {
    return value < kLargestWhole ? Add(static_cast<int64_t>(value)) : Add(static_cast<double>(value));
  }
  bool number_float(number_float_t value, const string_t&) { return Add(value); }
  bool string(string_t& value) { return Add(std::move(value)); }
  bool binary(binary_t&) { return Add(Json()); }

  bool start_object(size_t) { return Open(Json::Members()); }
  // Held until the value arrives: a scalar uses it at once, while a container stores it so that
  // keys inside cannot overwrite it.
  bool key(string_t& name) {
    key_ = std::move(name);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(size_t) { return Open(Json::Array()); }
  bool end_array() { return Close(); }

  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& fault) {
    throw JsonError(fault.what());
  }

 private:
  static constexpr uint64_t kLargestWhole = 9'000'000'000'000'000'000u;

  struct Container {
    Json json;
    std::string key;                                   // in the object that holds it
    std::unordered_map<std::string, size_t> index_of;  // of an object's members
  };

  /// Where the next value goes, from the root, such as "costs[2].item".
  std::string NextPath() const {
    if (open_.empty()) return "";
    const Container& parent = open_.back();
    const std::string& path = JsonCodec::PathOf(parent.json);
    // An item joins its list only once complete, so the current count is the index of the one
    // being read.
    if (parent.json.is_array()) return fmt::format("{}[{}]", path, parent.json.items().size());
    return path.empty() ? key_ : path + "." + key_;
  }

  bool Open(Json container) {
    // Allows 64 open containers and refuses the 65th, which also bounds the recursion when a
    // parsed tree is written out.
    if (open_.size() >= JsonCodec::kDeepest) throw JsonError("nested too deeply");
    // The path must be built before the push, while the parent is still on top and `key_` has not
    // been moved away.
    JsonCodec::SetPath(container, NextPath());
    open_.push_back({std::move(container), std::move(key_), {}});
    return true;
  }

  bool Close() {
    // Taken off the stack first, so that `Place` sees the parent on top, or an empty stack when
    // this was the root.
    Container done = std::move(open_.back());
    open_.pop_back();
    return Place(std::move(done.json), std::move(done.key));
  }

  bool Add(Json value) {
    JsonCodec::SetPath(value, NextPath());
    return Place(std::move(value), std::move(key_));
  }

  bool Place(Json value, std::string key) {
    if (open_.empty()) {
      root_ = std::move(value);
      return true;
    }
    Container& parent = open_.back();
    if (parent.json.is_array()) {
      JsonCodec::Items(parent.json).push_back(std::move(value));
      return true;
    }
    Json::Members& members = JsonCodec::Members(parent.json);
    // The map gives each key's position in `members`. For {"a":1,"b":2,"a":3}, the second "a"
    // finds position 0, and the result is a = 3, then b = 2.
    const auto [place, added] = parent.index_of.try_emplace(key, members.size());
    if (added) {
      members.emplace_back(std::move(key), std::move(value));
    } else {
      members[place->second].second = std::move(value);
    }
    return true;
  }

  Json root_;
  std::vector<Container> open_;
  std::string key_;
};

Json Json::Parse(std::string_view text) {
  JsonBuilder builder;
  try {
    JsonCodec::Native::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                                 /*ignore_comments=*/true);
  } catch (const nlohmann::json::exception& fault) {
    // Gives exceptions thrown by the library the same type that `parse_error` throws, so callers
    // meet one kind of error.
    throw JsonError(fault.what());
  }
  return builder.Take();
}

// Bytes that are not valid UTF-8 come out as the replacement character instead of throwing; other
// non-ASCII text is written unescaped.
std::string Json::Dump(int indent) const {
  return JsonCodec::To(*this).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class T>
const T& Json::Expect(std::string_view what) const {
  // `Refuse` throws, so the `std::get` below runs only when the type matches.
  if (!Holds<T>()) Refuse(fmt::format("must be {}", what));
  return std::get<T>(value_);
}

template <>
bool Json::As() const {
  return Expect<bool>("true or false");
}

template <>
int Json::As() const {
  // A number written as 3.0 is stored as a double and refused here, even though its value is
  // whole.
  const int64_t value = Expect<int64_t>("a whole number");
  if (!std::in_range<int>(value)) Refuse("is too large");
  return static_cast<int>(value);
}

template <>
double Json::As() const {
  // The parser stores 3 as an integer and 3.5 as a double, so a reader of fractions has to accept
  // both.
  return is_integer() ? static_cast<double>(std::get<int64_t>(value_)) : Expect<double>("a number");
}

template <>
float Json::As() const {
  const double value = As<double>();
  // Checked before the cast, because converting a double outside float's range is undefined.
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
  // The length test comes first, so `text[0]` exists and at most eight digits reach the 32-bit
  // value. Parsing must stop exactly at the end, which rejects any character that is not a hex
  // digit.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    Refuse("must be a colour such as #FF8A3D");
  }
  // Nine characters carry alpha in the last byte: "#FF8A3D80" gives the colour 0xFF8A3D and alpha
  // 128 / 255, about 0.5.
  return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 255) / 255.f);
}

const Json::Array& Json::items() const { return Expect<Array>("a list"); }

const Json::Members& Json::members() const { return Expect<Members>("an object"); }

// Scans the members in order, so the cost grows with their number. Null means the key is absent; a
// member holding a JSON null is still found. Throws when this is not an object.
const Json* Json::Find(std::string_view key) const {
  for (const auto& [name, value] : members()) {
    if (name == key) return &value;
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
  const Json* member = Find(key);
  // The error names the object, not the absent member, as in: field costs[2] lacks "item".
  if (!member) Refuse(fmt::format("lacks \"{}\"", key));
  return *member;
}

// Must not return: callers go on to use the value or pointer they have just found wanting. The
// root has an empty path and is called "the file".
void Json::Refuse(std::string_view reason) const {
  throw JsonError(fmt::format("{} {}", path_.empty() ? "the file" : "field " + path_, reason));
}

}  // namespace vornly
