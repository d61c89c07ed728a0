#pragma once
#include <cstddef>

namespace engine::detail {

// Bullet's memory goes through per-thread free lists by size (an allocator cache like the
// coroutine frames'), so that the broadphase nodes and pair-cache entries a step frees and makes
// again, as bodies move between Bullet's resting and moving sets, do not reach the heap. It is
// set when this file's library is loaded, before any Bullet object exists; calling this is what
// links it in, and returns whether it is in use.
bool UseBulletAllocator();

// Fills this thread's lists up to a few hundred kept blocks of the small sizes and a few of
// each larger one (about 1.4 MiB in all), so that a scene's first crash or fall, or a pooled
// body's first time out, takes kept blocks rather than the heap. A scene calls it once its level
// is built: after the structure pass of its first step.
void WarmBulletBlocks();

// What Bullet's btAlignedAlloc and btAlignedFree call: `alignment` is a power of two.
void* BulletAlloc(size_t size, int alignment);
void BulletFree(void* block);

}  // namespace engine::detail
