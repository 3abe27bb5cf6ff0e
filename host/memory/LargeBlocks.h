// How the hosts want the C library to keep the memory of the game's pictures.
#pragma once

namespace host {

/// Gives the memory of every large block back to the system when the block is freed. Call it first thing,
/// before the game decodes its first picture.
void giveLargeBlocksBack();

}  // namespace host
