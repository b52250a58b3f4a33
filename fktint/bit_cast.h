#pragma once
// std::bit_cast where the standard library lacks it (Debian's emscripten libc++ has no
// <bit> bit_cast): the compiler builtin behind it, constexpr like the original.

#include <type_traits>

template <typename To, typename From>
constexpr To bitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                  std::is_trivially_copyable_v<From>);
    return __builtin_bit_cast(To, from);
}
