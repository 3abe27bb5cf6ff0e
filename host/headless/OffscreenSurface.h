// An OpenGL ES 2 context and a surface to draw on, with no display: what the headless host gives the game.
#pragma once

#include <EGL/egl.h>

#include <span>

#include "engine/core/Geometry.h"

namespace host {

class OffscreenSurface {
public:
    /// Makes the context current. Throws std::runtime_error, with one line for the user, when there is none
    /// to be had.
    OffscreenSurface(int width, int height);
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;
    ~OffscreenSurface();

    /// Waits until all that was asked for is drawn.
    void finish() const;

    /// Top row first. The window is opaque, whatever alpha blending has left in it.
    void readPixels(std::span<engine::Rgba> pixels) const;

private:
    int width_, height_;
    EGLSurface surface_ = EGL_NO_SURFACE;
    EGLContext context_ = EGL_NO_CONTEXT;
};

}  // namespace host
