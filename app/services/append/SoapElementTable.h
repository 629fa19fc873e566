// The element tables that drive the message classes: one row per element (element name,
// schema type, member, occurrence), in the order the elements are written. The generic
// writer, reader and defaults below walk a table; the classes hold only their members.
//
// A row's member is named by a pointer to member (`SoapMember::Of<&Record::Field>()`), and a
// constexpr table refuses to compile when a row's type is not its member's.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include "SoapObject.h"

// The schema types of the runtime; the classes of a service number theirs from
// SoapTypeFirstRecord on.
enum SoapBuiltInType : int {
  SoapTypeByte = 1,
  SoapTypeInt,
  SoapTypeDouble,
  SoapTypeBoolean,
  SoapTypeString,
  SoapTypeFirstRecord,
};

enum class SoapOccurrence { Optional, Required };

template <typename T, typename = void>
struct SoapTypeOf;
template <>
struct SoapTypeOf<char*> : std::integral_constant<int, SoapTypeString> {};
template <>
struct SoapTypeOf<int> : std::integral_constant<int, SoapTypeInt> {};
template <>
struct SoapTypeOf<double> : std::integral_constant<int, SoapTypeDouble> {};
template <>
struct SoapTypeOf<bool> : std::integral_constant<int, SoapTypeBoolean> {};
template <typename Record>
struct SoapTypeOf<Record*, std::enable_if_t<std::is_base_of_v<SoapObject, Record>>>
    : std::integral_constant<int, Record::kSoapType> {};

// Where a row's value lives in its object: the member itself for values, the pointee for a
// record pointer.
struct SoapMember {
  int type;
  void* (*value)(const SoapObject* owner);
  SoapObject* (*record)(const SoapObject* owner);
  void (*setRecord)(SoapObject* owner, SoapObject* record);

  template <auto Member>
  static constexpr SoapMember Of();

 private:
  template <typename T>
  struct Traits;
  template <typename O, typename V>
  struct Traits<V O::*> {
    using Owner = O;
    using Value = V;
  };
  template <auto Member>
  static void* ValueOf(const SoapObject* owner) {
    using Owner = typename Traits<decltype(Member)>::Owner;
    return &(const_cast<Owner*>(static_cast<const Owner*>(owner))->*Member);
  }
  template <auto Member>
  static SoapObject* RecordOf(const SoapObject* owner) {
    using Owner = typename Traits<decltype(Member)>::Owner;
    return static_cast<const Owner*>(owner)->*Member;
  }
  template <auto Member>
  static void SetRecordOf(SoapObject* owner, SoapObject* record) {
    using Traits = Traits<decltype(Member)>;
    static_cast<typename Traits::Owner*>(owner)->*Member =
        static_cast<typename Traits::Value>(record);
  }
};

template <auto Member>
constexpr SoapMember SoapMember::Of() {
  using Value = typename Traits<decltype(Member)>::Value;
  if constexpr (std::is_pointer_v<Value> && std::is_base_of_v<SoapObject, std::remove_pointer_t<Value>>)
    return SoapMember{SoapTypeOf<Value>::value, nullptr, &RecordOf<Member>, &SetRecordOf<Member>};
  else
    return SoapMember{SoapTypeOf<Value>::value, &ValueOf<Member>, nullptr, nullptr};
}

struct SoapElement {
  const char* name;      // "ns1:Rec_No"
  int type;              // SoapTypeString, ..., or a record's type
  SoapMember member;
  SoapOccurrence occurs;

  constexpr SoapElement(const char* elementName, int elementType, SoapMember where, SoapOccurrence occurrence)
      : name(elementName), type(elementType), member(where), occurs(occurrence) {
    if (elementType != where.type) throw std::logic_error("an element's type differs from its member's");
  }
};

struct SoapElementTable {
  const SoapElement* rows;
  size_t count;
  const SoapElement* begin() const { return rows; }
  const SoapElement* end() const { return rows + count; }
};

// Every value at its default: texts and records null, numbers 0, booleans false.
void SoapDefaultElements(SoapObject* object, const SoapElementTable& table);
// Marks the records the rows point at.
void SoapMarkElements(SoapContext* context, const SoapObject* object, const SoapElementTable& table);
// Writes <tag>, every row in table order (texts and records only when set), </tag>.
int SoapOutElements(SoapContext* context, const char* tag, const SoapObject* object, const SoapElementTable& table);
// Reads context->element as <tag>: children in any order, each row taken once, others
// skipped; in strict mode every required row must have been taken.
SoapObject* SoapInElements(SoapContext* context, const char* tag, SoapObject* object, const SoapElementTable& table);

// The per-type operations of a message class, from its table (Record::Elements()).
template <typename Record>
class SoapMessage : public SoapObject {
 public:
  int SoapType() const override { return Record::kSoapType; }
  void SetDefaults(SoapContext* context) override {
    if (context) soap = context;
    SoapDefaultElements(this, Record::Elements());
  }
  void MarkForSerialization(SoapContext* context) const override { SoapMarkElements(context, this, Record::Elements()); }
  int Put(SoapContext* context, const char* tag) const override { return Out(context, tag); }
  int Out(SoapContext* context, const char* tag) const override {
    return SoapOutElements(context, tag, this, Record::Elements());
  }
  SoapObject* Get(SoapContext* context, const char* tag) override { return In(context, tag); }
  SoapObject* In(SoapContext* context, const char* tag) override {
    return SoapInElements(context, tag, this, Record::Elements());
  }
};
