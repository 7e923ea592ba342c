#pragma once

// Instance IDs tell a shape from its copies. They come from one counter for the whole process.

namespace ovk {

int NextInstanceID();

// The key itself, unless it lies among the numbers that the counter hands out.
int InstanceIDForKey(int key);

// Moves the counter past an ID that a record held.
void SkipInstanceID(int id);

} // namespace ovk
