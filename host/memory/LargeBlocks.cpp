#include "host/memory/LargeBlocks.h"

#include <cstdlib>  // says whether this is the GNU C library
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace host {
namespace {

/// The pixels of a picture of 128 x 128 points or more get a mapping of their own.
constexpr int kOwnMappingFrom = 256 * 1024;

}  // namespace

// The game decodes its pictures on worker threads, whose heaps keep what is freed in them. By default the C
// library raises its threshold for a mapping of its own to the largest block freed so far, so that after the
// first background every picture is carved from such a heap, and the memory of the pictures of scenes long
// gone is never given back. With a fixed threshold a picture's pixels go back to the system with the picture.
void giveLargeBlocksBack() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
}

}  // namespace host
