// What the game's launch and memory are compared with: open the same context and draw one bare frame.
#include "bench/BareFrame.h"
#include "host/headless/OffscreenSurface.h"

int main() {
    const host::OffscreenSurface surface{kBenchWidth, kBenchHeight};
    BareFrame{}.draw();
}
