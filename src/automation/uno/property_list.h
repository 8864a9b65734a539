#pragma once
// The office properties read together in one call, each bound to its slot in the values the call returns:
// a value is found by its property's name, worked out when the code compiles, so a name missing from the
// list or a list out of order does not compile, and no list of slots has to be kept in step by hand.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

template <size_t N>
class PropertyList {
 public:
  // The names in the office's (alphabetical) order, which a read of several properties at once needs.
  template <typename... Names>
  consteval explicit PropertyList(Names... names) : names_{names...} {
    for (size_t i = 1; i < N; ++i)
      if (!(std::string_view(names_[i - 1]) < std::string_view(names_[i]))) throw "property names out of order";
  }

  // The slot of property `name` in the values read.
  consteval int operator[](std::string_view name) const {
    for (size_t i = 0; i < N; ++i)
      if (name == names_[i]) return static_cast<int>(i);
    throw "not a property of this list";
  }

  // This list with one more property after its own, whose slots stay as they are.
  consteval PropertyList<N + 1> With(const char* name) const {
    return Appended(name, std::make_index_sequence<N>());
  }

  std::span<const char* const> Names() const { return names_; }

 private:
  template <size_t... I>
  consteval PropertyList<N + 1> Appended(const char* name, std::index_sequence<I...>) const {
    return PropertyList<N + 1>(names_[I]..., name);
  }

  std::array<const char*, N> names_;
};

template <typename... Names>
PropertyList(Names...) -> PropertyList<sizeof...(Names)>;
