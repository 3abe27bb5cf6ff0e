// How the hosts want the C library to keep the memory of the game's pictures.
#pragma once

namespace host {

/// Gives the memory of every large block back to the system when the block is freed. Call it once the GL
/// context is made and before the game decodes its first picture: the graphics driver's own start-up blocks
/// must keep their usual place, or every frame is drawn up to twice as slowly.
void giveLargeBlocksBack();

}  // namespace host
