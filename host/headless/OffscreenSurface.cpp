/*
 * Opens an OpenGL ES 2 context on an EGL pixel buffer, with no window system. The constructor
 * makes the context current on the calling thread, and finish and readPixels work on whichever
 * context is current there, so they belong between construction and destruction on that same
 * thread. All surfaces share one display.
 */
#include "host/headless/OffscreenSurface.h"

#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace host {

namespace {

// Opened once and never closed: loading the driver is the slow part of a launch.
EGLDisplay display() {
    // A static local is initialised once, so a failure is remembered too, as EGL_NO_DISPLAY. The
    // variable is set before the display is opened, and a value already in the environment is
    // kept.
    static const EGLDisplay opened = [] {
        // The same pixels on every machine, with or without a graphics card.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", /*replace=*/0);
        EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
        return eglInitialize(display, nullptr, nullptr) ? display : EGL_NO_DISPLAY;
    }();
    return opened;
}

}  // namespace

OffscreenSurface::OffscreenSurface(int width, int height) : width_(width), height_(height) {
    // clang-format off
    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    // clang-format on
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

    EGLConfig config = nullptr;
    EGLint found = 0;
    // eglChooseConfig can succeed and still match nothing, so the count is checked as well.
    if (eglChooseConfig(display(), wanted, &config, 1, &found) && found > 0) {
        surface_ = eglCreatePbufferSurface(display(), config, size);
        context_ = eglCreateContext(display(), config, EGL_NO_CONTEXT, version);
    }
    // If no configuration was found, both handles still hold their empty defaults and this one
    // test catches that case too.
    if (!surface_ || !context_ || !eglMakeCurrent(display(), surface_, surface_, context_)) {
        // A constructor that throws gets no destructor call, so whatever was made must be released
        // here.
        eglDestroyContext(display(), context_);
        eglDestroySurface(display(), surface_);
        throw std::runtime_error("there is no OpenGL ES 2 to draw with (is Mesa's EGL installed?)");
    }
}

OffscreenSurface::~OffscreenSurface() {
    // EGL puts off destroying a context or surface that is still current, so both are let go
    // first.
    eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display(), context_);
    eglDestroySurface(display(), surface_);
}

void OffscreenSurface::finish() const {
    glFinish();
}

void OffscreenSurface::readPixels(std::span<engine::Rgba> pixels) const {
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL hands over the bottom row first, so rows are swapped from both ends inwards. Of five
    // rows, 0 changes with 4 and 1 with 3, and the middle one stays. The span must hold exactly
    // width times height pixels.
    for (auto top = pixels.begin(), bottom = pixels.end() - width_; top < bottom;
         top += width_, bottom -= width_) {
        std::swap_ranges(top, top + width_, bottom);
    }
    for (engine::Rgba& pixel : pixels) pixel.a = 255;
}

}  // namespace host
