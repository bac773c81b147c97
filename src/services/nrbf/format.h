#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// MS-NRBF, the published binary format for object graphs. The names here are the standard's.

namespace vornly::nrbf {

/// Says why a stream was refused.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class Record : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray
};

enum class Primitive : uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

/// Of a member, or of an array's elements.
struct Type {
  BinaryType kind = BinaryType::Object;
  Primitive primitive = Primitive::None;
  std::string class_name;
};

/// What the first object of a class says about all of them.
struct Layout {
  struct Member {
    std::string name;
    Type type;
  };

  std::string name;
  bool is_system = false;
  std::vector<Member> members;
};

/// Ticks of 100 ns since the year 1, below two bits that say local time or UTC.
struct DateTime {
  uint64_t bits = 0;

  static DateTime LocalNow();
  bool operator==(const DateTime&) const = default;
};

}  // namespace vornly::nrbf
