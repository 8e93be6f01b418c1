#pragma once

#include <string_view>
#include <tuple>

// A row's or a record's field list, written once beside its struct so that a host can read and
// write it by name:
//
//   struct HeadRow { int index = kInvalidInt32; std::string Head; };
//   FIELDS(HeadRow, index, Head);
//
// Each field is known by its member's name.

namespace drossmere {

/// One member of `T`, under its name.
template <class T, class Member>
struct Field {
  std::string_view name;
  Member T::*member;
};

template <class T, class Member>
Field(std::string_view, Member T::*) -> Field<T, Member>;

/// Whether `FIELDS` has listed the members of `T`, or of a base that `T` adds nothing to.
template <class T>
concept HasFields = requires(const T* type) {
  FieldsOf(type);
};

}  // namespace drossmere

#define DROSSMERE_FIELD_(Type, member) ::drossmere::Field{#member, &Type::member},

// Applies `macro(Type, member)` to each member in turn, up to 256 of them.
#define DROSSMERE_EACH_(macro, Type, ...) \
  __VA_OPT__(DROSSMERE_RESCAN_(DROSSMERE_EACH_STEP_(macro, Type, __VA_ARGS__)))
#define DROSSMERE_EACH_STEP_(macro, Type, first, ...) \
  macro(Type, first) __VA_OPT__(DROSSMERE_EACH_AGAIN_ DROSSMERE_NOTHING_(macro, Type, __VA_ARGS__))
#define DROSSMERE_EACH_AGAIN_() DROSSMERE_EACH_STEP_
#define DROSSMERE_NOTHING_ ()
#define DROSSMERE_RESCAN_(...) \
  DROSSMERE_RESCAN4_(DROSSMERE_RESCAN4_(DROSSMERE_RESCAN4_(__VA_ARGS__)))
#define DROSSMERE_RESCAN4_(...) \
  DROSSMERE_RESCAN3_(DROSSMERE_RESCAN3_(DROSSMERE_RESCAN3_(__VA_ARGS__)))
#define DROSSMERE_RESCAN3_(...) \
  DROSSMERE_RESCAN2_(DROSSMERE_RESCAN2_(DROSSMERE_RESCAN2_(__VA_ARGS__)))
#define DROSSMERE_RESCAN2_(...) \
  DROSSMERE_RESCAN1_(DROSSMERE_RESCAN1_(DROSSMERE_RESCAN1_(__VA_ARGS__)))
#define DROSSMERE_RESCAN1_(...) __VA_ARGS__

/// Lists the members of `Type` that its data holds.
#define FIELDS(Type, ...)                                                    \
  [[maybe_unused]] constexpr auto FieldsOf(const Type*) {                    \
    return std::tuple{DROSSMERE_EACH_(DROSSMERE_FIELD_, Type, __VA_ARGS__)}; \
  }                                                                          \
  static_assert(true)
