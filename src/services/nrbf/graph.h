#pragma once

#include <deque>
#include <string_view>
#include <unordered_map>

#include "services/nrbf/format.h"

namespace vornly::nrbf {

/// A member of an object, or an element of an array.
struct Value {
  enum class Kind : uint8_t { Null, Primitive, Reference };

  Kind kind = Kind::Null;
  Primitive primitive = Primitive::None;
  uint64_t bits = 0;  // of the primitive, or the id of the node
};

struct Node {
  enum class Kind : uint8_t { String, Class, Array };

  Kind kind = Kind::String;
  std::string_view text;
  const Layout* layout = nullptr;
  std::vector<Value> values;  // one for each member; in an array a run of nulls is a single value
};

/// The objects of a stream, whatever their classes. Every reference in it leads somewhere.
struct Graph {
  /// The bytes are not trusted, and must outlive the graph. Throws a `FormatError`.
  static Graph Parse(std::string_view bytes);

  const Node& at(const Value& reference) const { return nodes.at(static_cast<int32_t>(reference.bits)); }

  Value root;
  std::unordered_map<int32_t, Node> nodes;
  std::deque<Layout> layouts;
};

}  // namespace vornly::nrbf
