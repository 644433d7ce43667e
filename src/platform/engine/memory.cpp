/*
 * Asks glibc to return free heap memory; does nothing elsewhere.
 */
#include "platform/engine/memory.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace mg {

void reclaimUnusedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace mg
