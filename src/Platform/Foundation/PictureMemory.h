#pragma once

// How the process's allocator treats the large buffers that decoded pictures live in.
class PictureMemory
{
public:
    // Buffers of 128 KiB and more (every thumbnail and picture) are mapped on their own
    // and go back to the system as soon as they are freed. glibc otherwise raises that
    // threshold after the first such buffer is freed and puts later pictures in the heap,
    // where thumbnails dropped from a cache leave holes: the resident memory then grows with
    // the number of pictures ever read, not with the number held. Called once, at start.
    static void returnFreedPicturesAtOnce();
};
