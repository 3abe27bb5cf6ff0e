/*
 * Gathers quads in memory and draws them all in one call, through a textured or a plain shader
 * program that share one vertex layout. The first submit makes the programs and buffers, so
 * constructing a batch needs no GL context. A non-zero texturedProgram_ marks that they exist;
 * forgetContext zeroes it, and the next submit makes everything anew. Binding the texture is left
 * to the caller, before submit.
 */
#include "engine/render/QuadBatch.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/core/Log.h"

namespace engine {
namespace {

// These are the locations that link binds in both programs, so describe works with either.
enum Attribute : GLuint { kPlace, kTexel, kTint };

constexpr const char* kVertexShader = R"(
    attribute vec2 place;
    attribute vec2 texel;
    attribute vec4 tint;
    varying vec2 uv;
    varying lowp vec4 color;
    void main() {
        uv = texel;
        color = tint;
        gl_Position = vec4(place, 0.0, 1.0);
    })";

constexpr const char* kTexturedShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform highp sampler2D picture;
    varying vec2 uv;
    varying vec4 color;
    void main() { gl_FragColor = texture2D(picture, uv) * color; })";

constexpr const char* kPlainShader = R"(
    varying lowp vec4 color;
    void main() { gl_FragColor = color; })";

void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The attached shader is only flagged here; GL frees it along with the program.
    glDeleteShader(shader);
}

GLuint link(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, kVertexShader);
    attach(program, GL_FRAGMENT_SHADER, fragmentShader);
    // Locations take effect at linking, so they are bound before it.
    glBindAttribLocation(program, kPlace, "place");
    glBindAttribLocation(program, kTexel, "texel");
    glBindAttribLocation(program, kTint, "tint");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        logLine("Cannot build a shader: {}", reason);
    }
    return program;
}

GLenum toGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::zero: return GL_ZERO;
        case BlendFactor::one: return GL_ONE;
        case BlendFactor::sourceAlpha: return GL_SRC_ALPHA;
        case BlendFactor::oneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::oneMinusDestinationAlpha: return GL_ONE_MINUS_DST_ALPHA;
    }
    return GL_ONE;
}

void describe(Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalised, so a tint of 255 reaches the shader as 1.0. The offset counts into the
    // buffer bound to GL_ARRAY_BUFFER at this moment.
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(QuadBatch::Vertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

QuadBatch::QuadBatch() {
    quads_.reserve(kCapacity);
}

QuadBatch::~QuadBatch() {
    if (!texturedProgram_) return;
    glUseProgram(0);
    glDeleteProgram(texturedProgram_);
    glDeleteProgram(plainProgram_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void QuadBatch::setUpContext() {
    texturedProgram_ = link(kTexturedShader);
    plainProgram_ = link(kPlainShader);

    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < kCapacity; ++quad) {
        // The two triangles share the edge between corners 1 and 2. Quad 1 gets 4, 5, 6, 6, 5, 7;
        // the last quad, 4095, ends at 16383, which fits a GLushort.
        for (const int corner : {0, 1, 2, 2, 1, 3})
            indices.push_back(static_cast<GLushort>(4 * quad + corner));
    }
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer_);
}

void QuadBatch::submit(bool textured, Blend blend) {
    if (!texturedProgram_) setUpContext();
    glUseProgram(textured ? texturedProgram_ : plainProgram_);
    // GL keeps this switch between draws, so both cases set it.
    blend == kBlendReplace ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    glBlendFunc(toGl(blend.source), toGl(blend.destination));

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads_.size() * sizeof(Corners)), quads_.data(),
                 GL_STREAM_DRAW);
    describe(kPlace, 2, GL_FLOAT, offsetof(Vertex, place));
    describe(kTexel, 2, GL_FLOAT, offsetof(Vertex, texel));
    describe(kTint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
    // Six indices to a quad, so 3 quads draw 18. The index buffer covers kCapacity quads; the
    // caller must submit once full() is true, since add does not check.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * quads_.size()), GL_UNSIGNED_SHORT, nullptr);
    quads_.clear();
}

bool QuadBatch::knowsContext() const {
    return glIsProgram(texturedProgram_) && glIsProgram(plainProgram_) && glIsBuffer(indexBuffer_);
}

// The names are dropped without being deleted: they belonged to the old context, and in a new one
// the same numbers may name other objects.
void QuadBatch::forgetContext() {
    texturedProgram_ = plainProgram_ = vertexBuffer_ = indexBuffer_ = 0;
    quads_.clear();
}

}  // namespace engine
