// Every scene's notice that progress can't be saved, on a canvas of its own above all
// others (see SaveNoticeScript).
#pragma once

namespace buzz {

class World;

namespace SaveNoticeBuilder {
/// Canvas order above every other canvas of the game.
constexpr int SortOrder = 1000;
void Build(World& world);
} // namespace SaveNoticeBuilder

} // namespace buzz
