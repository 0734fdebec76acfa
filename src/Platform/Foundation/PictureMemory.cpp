#include "PictureMemory.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

void PictureMemory::returnFreedPicturesAtOnce()
{
#if defined(M_MMAP_THRESHOLD)
    // Setting the threshold also turns off its raising.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}
