#pragma once

#include <memory>

namespace platform {

template <auto destroy>
struct Destroyer {
    void operator()(auto* object) const { destroy(object); }
};

/// An object of a C library, with the function that frees it.
template <class T, auto destroy>
using Owned = std::unique_ptr<T, Destroyer<destroy>>;

} // namespace platform
