#pragma once

#include <cstdint>

/// What `new` and `delete` have done so far in this program.
namespace drossmere::Heap {

std::int64_t Allocations();
/// The bytes asked for and not yet given back.
std::int64_t LiveBytes();

}  // namespace drossmere::Heap
