// An interface world with the renderer's scene drawer attached: build controls through
// the platform fixture, then read what one frame draws.
#pragma once
#include "platform/UiFixture.h"
#include "render/GlyphAtlas.h"
#include "render/SceneDrawer.h"

namespace buzz::testing {

struct DrawnUi : UiWorld {
    GlyphAtlas atlas;
    SceneDrawer drawer{atlas};
    DrawList list;
    const DrawList& Draw() {
        drawer.Build(world, list);
        return list;
    }
};

} // namespace buzz::testing
