/*
 * Keeps two process-wide counters, heap bytes in use and their peak, by standing in for the C
 * allocation functions. Each replacement passes the call to glibc and books the block through
 * added or removed; the class at the end only reads the counters or restarts the peak.
 */
#include "AllocationMeter.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>

namespace {

// Atomic because any thread may allocate.
std::atomic<std::size_t> inUseBytes{0};
std::atomic<std::size_t> peakBytes{0};

}  // namespace

// The benchmark program interposes the C allocator: every allocation of the
// process passes through here to glibc's own functions, and the bytes each
// block really holds are counted. Under AddressSanitizer, which owns the
// allocator itself, nothing is counted.
#ifndef __SANITIZE_ADDRESS__
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* pointer);
}

namespace {

void added(void* pointer) {
    if (pointer == nullptr) {
        return;
    }
    // fetch_add returns the old total, so the size is added again: 1000 in use plus a block of 64
    // gives 1064.
    const std::size_t now = inUseBytes.fetch_add(malloc_usable_size(pointer)) + malloc_usable_size(pointer);
    std::size_t seen = peakBytes.load();
    // A failed exchange reloads seen, so the loop ends once this total is stored or another
    // thread's peak is at least as high.
    while (now > seen && !peakBytes.compare_exchange_weak(seen, now)) {
    }
}

void removed(void* pointer) {
    if (pointer != nullptr) {
        inUseBytes.fetch_sub(malloc_usable_size(pointer));
    }
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) {
    void* pointer = __libc_malloc(size);
    added(pointer);
    return pointer;
}

void* calloc(std::size_t count, std::size_t size) {
    void* pointer = __libc_calloc(count, size);
    added(pointer);
    return pointer;
}

void* realloc(void* pointer, std::size_t size) {
    // The old size has to be read before glibc may release the block.
    removed(pointer);
    void* moved = __libc_realloc(pointer, size);
    // When a non-zero request fails, the old block is still alive and is counted again. With size
    // 0 a null result adds nothing.
    added(moved != nullptr || size == 0 ? moved : pointer);
    return moved;
}

void* memalign(std::size_t alignment, std::size_t size) {
    void* pointer = __libc_memalign(alignment, size);
    added(pointer);
    return pointer;
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    // Goes through memalign above, which does the counting; adding here too would count the block
    // twice.
    return memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    void* pointer = memalign(alignment, size);
    if (pointer == nullptr) {
        return 12;  // ENOMEM
    }
    *out = pointer;
    return 0;
}

void free(void* pointer) {
    removed(pointer);
    __libc_free(pointer);
}
}
#endif

std::size_t AllocationMeter::inUse() {
    return inUseBytes.load();
}

std::size_t AllocationMeter::peak() {
    return peakBytes.load();
}

void AllocationMeter::resetPeak() {
    peakBytes.store(inUseBytes.load());
}
