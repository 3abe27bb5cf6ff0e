/*
 * Sets up a shader program, a vertex array and a texture once, in the constructor, and leaves them
 * all bound. draw() relies on those bindings, so its cost is only the clear, the draw call and the
 * wait. Both must run with the same GL context current, and nothing may rebind state in between.
 */
#include "bench/BareFrame.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <vector>

namespace {

constexpr GLfloat kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
constexpr const char* kVertexShader =
    "attribute vec2 corner; varying vec2 uv;"
    "void main() { uv = corner * 0.5 + 0.5; gl_Position = vec4(corner, 0.0, 1.0); }";
constexpr const char* kFragmentShader =
    "precision highp float; uniform sampler2D picture; varying vec2 uv;"
    "void main() { gl_FragColor = texture2D(picture, uv); }";

}  // namespace

BareFrame::BareFrame() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // A location takes effect only when the program is linked, so this must come first. It matches
    // the array enabled at index 0 below.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);
    glEnableVertexAttribArray(0);
    // With no buffer bound, GL keeps only the address and reads the corners at each draw, so they
    // must outlive the constructor.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);

    const std::vector<std::uint32_t> pixels(kBenchWidth * kBenchHeight, 0x80406020);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kBenchWidth, kBenchHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    // The default filter expects mipmaps, and a texture without them would sample as black. GLES2
    // also demands edge clamping for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void BareFrame::draw() const {
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // Waits until the picture is really drawn; otherwise a stopwatch around draw() would measure
    // little more than queueing the commands.
    glFinish();
}
