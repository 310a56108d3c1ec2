#pragma once
// Bullet's memory: every block Bullet takes (bodies, shapes, broadphase entries, pairs, contact
// manifolds, the scratch arrays of a step) comes from the engine's recycled blocks, so what
// comes and goes all through a fight costs the heap nothing once the fight has been at its
// busiest.

namespace engine {

// Sends Bullet's allocations to the recycled blocks. Must run before any Bullet object exists,
// since a block has to go back to the allocator it came from: the physics world sets it up
// before the program starts.
void UseRecycledMemoryForBullet();

}  // namespace engine
