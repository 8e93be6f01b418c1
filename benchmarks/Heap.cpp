#include "benchmarks/Heap.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

/// Stands before each block. The allocator's own idea of a block's size varies from run to run.
struct alignas(std::max_align_t) Header {
  std::int64_t size;
};

std::int64_t allocations = 0;
std::int64_t liveBytes = 0;

}  // namespace

std::int64_t drossmere::Heap::Allocations() { return allocations; }
std::int64_t drossmere::Heap::LiveBytes() { return liveBytes; }

void* operator new(std::size_t size) {
  auto* const header = static_cast<Header*>(std::malloc(sizeof(Header) + size));
  if (!header) throw std::bad_alloc();
  header->size = static_cast<std::int64_t>(size);
  ++allocations;
  liveBytes += header->size;
  return header + 1;
}

void operator delete(void* block) noexcept {
  if (!block) return;
  Header* const header = static_cast<Header*>(block) - 1;
  liveBytes -= header->size;
  std::free(header);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
