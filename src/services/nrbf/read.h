/*
 * Parses a stream into a graph of nodes, then walks it from the root and fills in a C++ object of
 * the matching shape. The target's type decides at compile time how Get takes a value, and Get
 * calls itself for members, keys and items. References are followed through NodeOf, which checks
 * the node's kind and charges its size to one budget shared by the whole read. A value of the
 * wrong type ends the walk with a FormatError, leaving the target filled up to that point.
 */
#pragma once

#include <bit>

#include "services/nrbf/graph.h"
#include "services/nrbf/schema.h"

namespace vornly::nrbf {

/// Builds objects as their `Schema` lists them, and no others. A member that the stream lacks keeps its
/// default, one that the schema lacks is passed over, and so is a dictionary's entry without an object.
class Reader {
 public:
  /// The bytes are not trusted. Throws a `FormatError`, after which `root` is of no use.
  template <class T>
  static void Read(std::string_view bytes, T& root) {
    Reader reader(bytes);
    reader.Get(reader.graph_.root, root, "the root");
  }

 private:
  // Shared objects are copied for each holder, so a small stream could otherwise swell without bound.
  static constexpr size_t kSwelling = 16, kSpare = 1 << 16;

  // A stream of 1000 bytes may unfold to a cost of 1000 * 16 + 65536 = 81536.
  explicit Reader(std::string_view bytes)
      : graph_(Graph::Parse(bytes)), budget_(bytes.size() * kSwelling + kSpare) {}

  static void Require(bool holds, std::string_view what, std::string_view fault = "has the wrong type") {
    if (!holds) throw FormatError(fmt::format("{} {}", what, fault));
  }

  const Node& NodeOf(const Value& value, Node::Kind kind, std::string_view what) {
    Require(value.kind == Value::Kind::Reference, what);
    const Node& node = graph_.at(value);
    Require(node.kind == kind, what);
    // Each visit pays again, even for a node read before: ten holders of a string of 99 characters
    // pay 1000. The check comes before the subtraction, as budget_ is unsigned and would wrap
    // round.
    const size_t cost = 1 + node.text.size() + node.values.size();
    Require(cost <= budget_, what, "is shared too often");
    budget_ -= cost;
    return node;
  }

  // Values and the layout's members run in parallel, so the node must be that of a class. Of two
  // members with one name, the first counts.
  static std::optional<Value> FindMember(const Node& node, std::string_view name) {
    for (size_t i = 0; i < node.values.size(); ++i) {
      if (node.layout->members[i].name == name) return node.values[i];
    }
    return std::nullopt;
  }
  static Value MemberOf(const Node& node, std::string_view name) {
    return FindMember(node, name).value_or(Value{});
  }

  template <class T>
  void Get(const Value& value, T& target, std::string_view what) {
    if constexpr (IsPrimitive<T>) {
      Require(value.primitive == kPrimitiveOf<T>, what);
      if constexpr (std::same_as<T, float>) {
        // The float's pattern is in the low 32 bits; a plain cast would convert the integer's
        // value instead.
        target = std::bit_cast<float>(static_cast<uint32_t>(value.bits));
      } else if constexpr (std::same_as<T, DateTime>) {
        target.bits = value.bits;
      } else {
        target = static_cast<T>(value.bits);
      }
    } else if constexpr (IsText<T>) {
      target = value.kind == Value::Kind::Null ? T{} : T(NodeOf(value, Node::Kind::String, what).text);
    } else if constexpr (IsPointer<T>) {
      target = std::make_unique<typename T::element_type>();
      Get(value, *target, what);
    } else {
      const Node& node = NodeOf(value, Node::Kind::Class, what);
      Require(node.layout->name == Schema<T>::kName, what);
      GetMembers(node, target, what);
    }
  }

  template <class T>
  void GetMembers(const Node& node, T& target, std::string_view what) {
    if constexpr (std::is_enum_v<T>) {
      int32_t number = 0;
      Get(MemberOf(node, kEnumMember), number, what);
      target = T{number};
    } else {
      const auto get = [&](const char* name, auto& member) {
        if (const auto value = FindMember(node, name)) Get(*value, member, name);
      };
      Schema<T>::Members(get, target);
    }
  }

  template <class Key, class Item>
  void Get(const Value& value, Dictionary<Key, Item>& target, std::string_view what) {
    if (value.kind == Value::Kind::Null) return;
    const Node& node = NodeOf(value, Node::Kind::Class, what);
    // Only the start is compared, since the type arguments follow it in brackets.
    Require(node.layout->name.starts_with(kDictionaryClass), what);
    const Value pairs = MemberOf(node, "KeyValuePairs");
    // Returning before MarkUsed keeps a dictionary that was never used apart from one that was
    // used and is now empty.
    if (pairs.kind == Value::Kind::Null) return;

    target.MarkUsed();
    for (const Value& element : NodeOf(pairs, Node::Kind::Array, what).values) {
      if (element.kind == Value::Kind::Null) continue;
      const Node& pair = NodeOf(element, Node::Kind::Class, what);
      Require(pair.layout->name.starts_with(kPairClass), what);
      const Value item = MemberOf(pair, "value");
      if (item.kind == Value::Kind::Null && !IsText<Item>) continue;
      Key key{};
      Get(MemberOf(pair, "key"), key, what);
      Require(!target.Contains(key), what, "holds a key twice");
      Get(item, target[std::move(key)], what);
    }
  }

  Graph graph_;
  size_t budget_;
};

}  // namespace vornly::nrbf
