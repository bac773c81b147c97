/*
 * Turns the bytes of an object graph into nodes keyed by id, in one forward pass. `Parse` hands
 * each top-level record to `ReadNode`, which settles the layout or element type and lets
 * `ReadValues` fill in the values; an object written inline goes back through `ReadNode` and
 * leaves a reference in its place. References may point ahead, so they are checked once all nodes
 * are in. What breaks a rule ends in `Refuse`, which throws.
 */
#include "services/nrbf/graph.h"

#include <fmt/format.h>

#include <bit>
#include <unordered_set>

namespace vornly::nrbf {
namespace {

// Bounds the recursion through inline objects: depth 32 is still read, 33 is refused.
constexpr int kDeepest = 32;
// Added to the input's size to limit the values kept, as a short run of nulls can fill many
// members. A stream of 100 bytes may hold 4196.
constexpr size_t kSpareValues = 4096;

Value ReferenceTo(int32_t id) { return {Value::Kind::Reference, Primitive::None, static_cast<uint32_t>(id)}; }

class Parser {
 public:
  explicit Parser(std::string_view bytes)
      : rest_(bytes), size_(bytes.size()), values_left_(size_ + kSpareValues) {}

  Graph Parse() {
    if (Record{Byte()} != Record::SerializedStreamHeader) Refuse("it is not an object graph");
    graph_.root = ReferenceTo(Int());
    Int();
    if (Int() != 1 || Int() != 0) Refuse("its version is unknown");
    for (Record record; (record = NextRecord()) != Record::MessageEnd;) ReadNode(record, 0);

    CheckReference(graph_.root);
    for (const auto& [id, node] : graph_.nodes) {
      for (const Value& value : node.values) CheckReference(value);
    }
    // Moved rather than copied, because nodes point at the graph's own layouts, and a copy's nodes
    // would still point at the old ones.
    return std::move(graph_);
  }

 private:
  [[noreturn]] void Refuse(std::string_view reason) const {
    throw FormatError(fmt::format("{} (at byte {})", reason, size_ - rest_.size()));
  }

  std::string_view Take(size_t count) {
    // All reading comes through here, so this check alone keeps it within the input.
    if (count > rest_.size()) Refuse("it ends too soon");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }
  uint64_t Bits(size_t count) {
    uint64_t bits = 0;
    int shift = 0;
    // The lowest byte comes first: 2C 01 gives 0x2C + (1 << 8) = 300.
    for (const char byte : Take(count)) bits |= uint64_t{static_cast<uint8_t>(byte)} << 8 * shift++;
    return bits;
  }
  uint8_t Byte() { return static_cast<uint8_t>(Bits(1)); }
  int32_t Int() { return static_cast<int32_t>(Bits(4)); }
  size_t Count() {
    const int32_t count = Int();
    if (count < 0) Refuse("a count is negative");
    return count;
  }
  std::string_view Text() {
    size_t length = 0;
    // The length has seven bits in each byte, lowest first, and a set high bit means that more
    // follow: AC 02 is 0x2C + (2 << 7) = 300. Five bytes are the limit.
    for (int shift = 0; shift < 35; shift += 7) {
      const uint8_t byte = Byte();
      length |= size_t{byte & 0x7Fu} << shift;
      if (byte < 0x80) return Take(length);
    }
    Refuse("a text's length never ends");
  }

  void CheckReference(const Value& value) const {
    if (value.kind == Value::Kind::Reference && !graph_.nodes.contains(static_cast<int32_t>(value.bits))) {
      Refuse("a reference leads nowhere");
    }
  }
  void CheckLibrary() {
    if (!libraries_.contains(Int())) Refuse("a class belongs to no library");
  }

  /// A library may be named before any record.
  Record NextRecord() {
    for (;;) {
      const Record record{Byte()};
      if (record != Record::BinaryLibrary) return record;
      libraries_.insert(Int());
      Text();
    }
  }

  // Numbers stay as raw bits, without sign extension: an Int16 of -1 is kept as 0xFFFF. A Char or
  // a Decimal is only read past, and its `bits` stay 0.
  Value ReadPrimitive(Primitive type) {
    using enum Primitive;
    Value value{Value::Kind::Primitive, type};
    switch (type) {
      case Boolean:
      case Byte:
      case SByte: value.bits = Bits(1); break;
      case Int16:
      case UInt16: value.bits = Bits(2); break;
      case Int32:
      case UInt32:
      case Single: value.bits = Bits(4); break;
      case Int64:
      case UInt64:
      case Double:
      case TimeSpan:
      case DateTime: value.bits = Bits(8); break;
      // The leading ones of the first byte tell the length in UTF-8: E2 has three, so two more
      // bytes follow, while an ASCII byte has none and stands alone.
      case Char: Take(std::max(std::countl_one(this->Byte()), 1) - 1); break;
      case Decimal: Text(); break;
      default: Refuse("a primitive's type is unknown");
    }
    return value;
  }

  void ReadTypeDetails(Type& type) {
    if (type.kind > BinaryType::PrimitiveArray) Refuse("a member's type is unknown");
    if (type.kind == BinaryType::Primitive || type.kind == BinaryType::PrimitiveArray)
      type.primitive = Primitive{Byte()};
    if (type.kind == BinaryType::SystemClass || type.kind == BinaryType::Class) type.class_name = Text();
    if (type.kind == BinaryType::Class) CheckLibrary();
  }

  const Layout& ReadLayout(bool is_system) {
    // A deque does not move its elements as it grows at the end, so nodes can keep pointers to
    // earlier layouts.
    Layout& layout = graph_.layouts.emplace_back(Layout{std::string(Text()), is_system});
    for (size_t left = Count(); left > 0; --left) layout.members.push_back({std::string(Text())});
    // The stream gives all the names, then all the kinds, then the details, hence separate loops.
    for (auto& member : layout.members) member.type.kind = BinaryType{Byte()};
    for (auto& member : layout.members) ReadTypeDetails(member.type);
    if (!is_system) CheckLibrary();
    return layout;
  }

  /// Answers how many places it fills: more than one only for a run of nulls.
  size_t ReadValue(const Type& type, Value& value, int depth) {
    // A primitive member or element has no record byte before it.
    if (type.kind == BinaryType::Primitive) return value = ReadPrimitive(type.primitive), 1;
    switch (const Record record = NextRecord()) {
      case Record::ObjectNull: return 1;
      case Record::ObjectNullMultiple256: return Byte();
      case Record::ObjectNullMultiple: return Count();
      case Record::MemberReference: value = ReferenceTo(Int()); return 1;
      case Record::MemberPrimitiveTyped: value = ReadPrimitive(Primitive{Byte()}); return 1;
      default: value = ReadNode(record, depth + 1); return 1;
    }
  }

  /// Members when the node has a layout, or else elements. Nothing is set aside on the word of a count.
  void ReadValues(Node& node, size_t count, const Type& element, int depth) {
    for (size_t done = 0; done < count;) {
      Value value;
      const size_t places = ReadValue(node.layout ? node.layout->members[done].type : element, value, depth);
      // Also keeps `done` within the layout's members, and the subtraction from wrapping.
      if (places == 0 || places > count - done) Refuse("a run of nulls does not fit");
      // An object's run is spread out, so that values line up with members; an array's run of 1000
      // nulls is kept as one value.
      const size_t kept = node.layout ? places : 1;
      if (kept > values_left_) Refuse("it holds more values than bytes");
      values_left_ -= kept;
      node.values.insert(node.values.end(), kept, value);
      done += places;
    }
  }

  size_t ReadArrayShape(Type& element) {
    constexpr uint8_t kFirstWithOffsets = 3, kLastShape = 5;
    const uint8_t shape = Byte();
    const size_t rank = Count();
    if (shape > kLastShape || rank == 0) Refuse("an array's shape is unknown");
    size_t count = 1;
    for (size_t i = 0; i < rank; ++i) {
      // Checked after each dimension, so both factors are at most INT32_MAX and their product fits
      // in 64 bits.
      if ((count *= Count()) > INT32_MAX) Refuse("an array is too long");
    }
    if (shape >= kFirstWithOffsets) Take(4 * rank);
    element.kind = BinaryType{Byte()};
    ReadTypeDetails(element);
    return count;
  }

  Value ReadNode(Record record, int depth) {
    if (depth > kDeepest) Refuse("it is nested too deeply");
    const int32_t id = Int();
    // The id is taken before the values are read, so an inner object that repeats it is refused.
    const auto [place, added] = graph_.nodes.try_emplace(id);
    if (!added) Refuse("two objects have one id");
    // Inner objects add nodes while this one is being filled; the reference holds, since an
    // unordered_map does not move its elements when it grows.
    Node& node = place->second;

    Type element;
    size_t count = 0;
    switch (record) {
      case Record::BinaryObjectString: node.text = Text(); return ReferenceTo(id);
      case Record::ClassWithMembersAndTypes: node.layout = &ReadLayout(false); break;
      case Record::SystemClassWithMembersAndTypes: node.layout = &ReadLayout(true); break;
      case Record::ClassWithId: {
        // Names an earlier object of the same class and shares its layout. That object may still
        // be being read, as when a list's first node holds the second, because its layout is set
        // before its values.
        const auto first = graph_.nodes.find(Int());
        if (first == graph_.nodes.end() || !first->second.layout)
          Refuse("an object's class was never described");
        node.layout = first->second.layout;
        break;
      }
      case Record::BinaryArray: count = ReadArrayShape(element); break;
      case Record::ArraySingleObject:
      case Record::ArraySingleString: count = Count(); break;
      case Record::ArraySinglePrimitive:
        count = Count();
        element = {BinaryType::Primitive, Primitive{Byte()}};
        break;
      default: Refuse("a record is unknown or out of place");
    }
    node.kind = node.layout ? Node::Kind::Class : Node::Kind::Array;
    if (node.layout) {
      count = node.layout->members.size();
      node.values.reserve(std::min<size_t>(count, 8));
    }
    ReadValues(node, count, element, depth);
    return ReferenceTo(id);
  }

  std::string_view rest_;
  size_t size_, values_left_;
  std::unordered_set<int32_t> libraries_;
  Graph graph_;
};

}  // namespace

Graph Graph::Parse(std::string_view bytes) { return Parser(bytes).Parse(); }

}  // namespace vornly::nrbf
