/*
 * Uploads a finished triangle list and draws it with one call, tinting an alpha-only atlas texture
 * by vertex colour. Init makes the program, texture and buffer and has to succeed before Draw can
 * show triangles. Draw sets the GL state it relies on every frame, and ReadPixels fetches the
 * result from the framebuffer. The GL objects belong to the renderer, so the context must still be
 * current when it is destroyed.
 */
#include "render/gl/GlRenderer.h"

#include "platform/Assert.h"
#include "platform/Log.h"
#include "render/GlyphAtlas.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace buzz {
namespace {

// Turns pixels, counted from the bottom left, into clip space: on a target 800 wide, x = 600 gives
// 600 / 800 * 2 - 1 = 0.5.
const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec2 u_screen;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The atlas supplies coverage alone and the colour comes from the vertex, so text and solid shapes
// can share this shader. The precision line is needed in ES, where fragment floats have no default
// precision.
const char* kFragmentShader = R"(
#ifdef GL_ES
precision mediump float;
#endif
uniform sampler2D u_atlas;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = vec4(v_color.rgb, v_color.a * texture2D(u_atlas, v_uv).a);
}
)";

// Returns 0 on failure, after logging the driver's message. GL never hands out 0 as a shader name,
// so Init can test the result directly.
GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        Log::Error(std::string("GlRenderer: shader does not compile: ") + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlRenderer::~GlRenderer() {
    // A name of 0 means that Init never got as far as making that object.
    if (buffer_) glDeleteBuffers(1, &buffer_);
    if (texture_) glDeleteTextures(1, &texture_);
    if (program_) glDeleteProgram(program_);
}

bool GlRenderer::Init(const GlyphAtlas& atlas) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vs || !fs) return false;
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion and go with the program, so the destructor has
    // no shader names to look after.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        Log::Error("GlRenderer: shader program does not link");
        return false;
    }
    screenUniform_ = glGetUniformLocation(program_, "u_screen");
    atlasUniform_ = glGetUniformLocation(program_, "u_atlas");
    positionAttrib_ = glGetAttribLocation(program_, "a_position");
    uvAttrib_ = glGetAttribLocation(program_, "a_uv");
    colorAttrib_ = glGetAttribLocation(program_, "a_color");

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The atlas has one byte per texel and its rows follow each other without padding, while GL
    // assumes rows aligned to 4 bytes by default.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, GlyphAtlas::Size, GlyphAtlas::Size, 0, GL_ALPHA,
                 GL_UNSIGNED_BYTE, atlas.Pixels().data());
    // Mipmaps keep small text smooth; the atlas side is a power of two as ES 2 requires.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenBuffers(1, &buffer_);
    return true;
}

void GlRenderer::Draw(const DrawList& list, glm::ivec2 drawable) {
    glViewport(0, 0, drawable.x, drawable.y);
    // Clearing comes before the early return, so an empty list still gives a frame of plain
    // background.
    glClearColor(list.clearColor.x, list.clearColor.y, list.clearColor.z, list.clearColor.w);
    glClear(GL_COLOR_BUFFER_BIT);
    BUZZ_ASSERT(program_ != 0, "the renderer draws before its Init succeeded");
    if (list.vertices.empty() || !program_) return;
    // Without depth test and culling, the order in the list decides what covers what, and the
    // winding of a triangle does not matter.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: painting alpha 0.5 over 1.0
    // gives 0.5 + 1.0 * 0.5 = 1.0.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniform2f(screenUniform_, static_cast<float>(drawable.x), static_cast<float>(drawable.y));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glUniform1i(atlasUniform_, 0);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const size_t bytes = list.vertices.size() * sizeof(Vertex);
    // Grows with half as much again to spare: a need of 40000 bytes allocates 60000, and later
    // frames up to that size reuse it. The null pointer allocates without filling; the upload
    // follows below.
    if (bytes > bufferBytes_) {
        bufferBytes_ = bytes * 3 / 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferBytes_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), list.vertices.data());
    // While a buffer is bound, GL reads the pointer argument as a byte offset into that buffer.
    const auto attrib = [](int location, int count, size_t offset) {
        glEnableVertexAttribArray(static_cast<GLuint>(location));
        glVertexAttribPointer(static_cast<GLuint>(location), count, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attrib(positionAttrib_, 2, offsetof(Vertex, position));
    attrib(uvAttrib_, 2, offsetof(Vertex, uv));
    attrib(colorAttrib_, 4, offsetof(Vertex, color));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(list.vertices.size()));
}

void GlRenderer::Finish() const {
    glFinish();
}

// GL delivers the bottom row first, so the rows are copied in reverse: with a height of 3, result
// rows 0, 1 and 2 come from rows 2, 1 and 0.
std::vector<uint8_t> GlRenderer::ReadPixels(glm::ivec2 size) const {
    const size_t row = static_cast<size_t>(size.x) * 4;
    std::vector<uint8_t> bottomUp(row * static_cast<size_t>(size.y));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> topDown(bottomUp.size());
    for (int y = 0; y < size.y; ++y)
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(size.y - 1 - y)),
                    row, topDown.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)));
    return topDown;
}

} // namespace buzz
