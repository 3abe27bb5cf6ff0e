/*
 * Gives the game a texture to draw into and copies that texture to the window. The constructor
 * leaves the texture's framebuffer bound, so drawing goes there from the start. show() switches to
 * the window's framebuffer, clears it to the colour of the bars, draws the texture as one
 * rectangle and switches back.
 */
#include "host/desktop/GamePicture.h"

#include <cmath>
#include <stdexcept>

#include "host/desktop/Letterbox.h"

namespace host {

namespace {

// A darker tone of the game's ink: calm beside the pastel scenes, and not a hole like black.
constexpr float kBars[] = {46 / 255.0f, 26 / 255.0f, 44 / 255.0f};

constexpr GLuint kCorner = 0;

// A corner runs from 0 to 1 and serves as the texture coordinate as it is; 2 * corner - 1
// stretches it over the viewport, so 0 lands on -1 and 1 on 1.
constexpr const char* kVertexShader = R"(
    attribute vec2 corner;
    varying vec2 texel;
    void main() {
        texel = corner;
        gl_Position = vec4(2.0 * corner - 1.0, 0.0, 1.0);
    })";

constexpr const char* kFragmentShader = R"(
    precision mediump float;
    uniform sampler2D picture;
    varying vec2 texel;
    void main() {
        gl_FragColor = texture2D(picture, texel);
    })";

// Deleting the shader here only marks it: GL keeps it while the program has it attached. A source
// that does not compile shows up as a failed link in the constructor.
void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}  // namespace

GamePicture::GamePicture(SDL_Point pixels) : pixels_(pixels) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.x, pixels.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Smooth when the window is larger or smaller than the picture, exact when it is the same size.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2 samples a texture whose sides are not powers of two only with clamped edges and
    // no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);

    program_ = glCreateProgram();
    attach(program_, GL_VERTEX_SHADER, kVertexShader);
    attach(program_, GL_FRAGMENT_SHADER, kFragmentShader);
    // A bound location takes effect at the next link, so this comes before it.
    glBindAttribLocation(program_, kCorner, "corner");
    glLinkProgram(program_);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("this display cannot draw the game off the window");
    }
}

GamePicture::~GamePicture() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
    glDeleteProgram(program_);
}

void GamePicture::show(SDL_Point window) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A scissor left on by the game would cut the clear and the picture, and blending would mix
    // the picture with the bars.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glViewport(0, 0, window.x, window.y);
    glClearColor(kBars[0], kBars[1], kBars[2], 1);
    glClear(GL_COLOR_BUFFER_BIT);

    // On whole pixels, so that a window of the picture's own size shows it texel for texel. GL counts rows
    // from the bottom.
    const SDL_FRect place = fitInside(pixels_, window);
    const auto left = std::lround(place.x), top = std::lround(place.y);
    // The size is the difference of the rounded edges. A 400 x 600 picture in a 400 x 601 window
    // has its top at 0.5, rounded to 1, and its bottom at 600.5, rounded to 601: height 600, and
    // 601 - 1 - 600 = 0 rows below it.
    const auto width = std::lround(place.x + place.w) - left, height = std::lround(place.y + place.h) - top;
    glViewport(static_cast<GLint>(left), static_cast<GLint>(window.y - top - height),
               static_cast<GLsizei>(width), static_cast<GLsizei>(height));

    static constexpr GLfloat kCorners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glUseProgram(program_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // With no buffer bound, GL takes kCorners as an address in memory and not as an offset into a
    // buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(kCorner);
    glVertexAttribPointer(kCorner, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDisableVertexAttribArray(kCorner);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

}  // namespace host
