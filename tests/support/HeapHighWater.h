#pragma once

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>

// Clang says which sanitizer it builds with by __has_feature, GCC by macros of its own.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ORLEP_SANITIZER_HEAP
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ORLEP_SANITIZER_HEAP
#endif
#endif
#ifdef ORLEP_SANITIZER_HEAP
#include <sanitizer/allocator_interface.h>
#endif

namespace Platform {

/// The most that the heap held at once while `work` ran, beyond what it held before. Under a sanitizer, whose allocator
/// calls hooks at each allocation and release, that is counted exactly; the hooks go in as the program starts, before
/// any thread, and count only while asked to. Otherwise the heap is kept from shrinking, and how far it grew says at
/// least how much more it held: a hole that the heap had before may take in some of it.
class HeapHighWater {
public:
    template <class Work>
    static std::size_t During(const Work& work) {
#ifdef ORLEP_SANITIZER_HEAP
        EXPECT_TRUE(s_Hooked);
        s_Held = 0;
        s_Most = 0;
        s_IsCounting = true;
        work();
        s_IsCounting = false;
        return std::size_t(std::max<std::int64_t>(s_Most, 0));
#else
        mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
        const std::size_t before = mallinfo2().arena;
        work();
        const std::size_t after = mallinfo2().arena;
        mallopt(M_TRIM_THRESHOLD, 128 * 1024);
        return after > before ? after - before : 0;
#endif
    }

private:
#ifdef ORLEP_SANITIZER_HEAP
    static void Took(const volatile void*, std::size_t size) {
        if (!s_IsCounting) return;
        const std::int64_t held = s_Held += std::int64_t(size);
        for (std::int64_t most = s_Most; held > most && !s_Most.compare_exchange_weak(most, held);) {
        }
    }
    static void Gave(const volatile void* block) {
        if (s_IsCounting) s_Held -= std::int64_t(__sanitizer_get_allocated_size(const_cast<const void*>(block)));
    }
    static inline std::atomic<bool> s_IsCounting = false;
    static inline std::atomic<std::int64_t> s_Held = 0, s_Most = 0;
    static inline const bool s_Hooked = __sanitizer_install_malloc_and_free_hooks(&Took, &Gave) != 0;
#endif
};

} // namespace Platform
