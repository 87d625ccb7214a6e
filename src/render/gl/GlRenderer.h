// The OpenGL ES 2 backend, shared by the desktop and the web build: one shader, one
// texture (the glyph atlas with its solid block) and one vertex buffer, so a frame is a
// single batched draw. Needs a current GL context from the front-end.
#pragma once
#include "render/DrawList.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace buzz {

class GlyphAtlas;

class GlRenderer {
  public:
    GlRenderer() = default;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    /// Compiles the shader and uploads the atlas; false (after logging why) on failure.
    bool Init(const GlyphAtlas& atlas);
    /// Clears to the list's colour and draws its triangles into a `drawable`-pixel buffer.
    void Draw(const DrawList& list, glm::ivec2 drawable);
    /// Waits until the GPU has drawn everything (honest frame timings).
    void Finish() const;
    /// The current back buffer as RGBA rows, top row first (call before presenting).
    std::vector<uint8_t> ReadPixels(glm::ivec2 size) const;

  private:
    unsigned program_ = 0, texture_ = 0, buffer_ = 0;
    int screenUniform_ = -1, atlasUniform_ = -1;
    int positionAttrib_ = -1, uvAttrib_ = -1, colorAttrib_ = -1;
    size_t bufferBytes_ = 0;
};

} // namespace buzz
