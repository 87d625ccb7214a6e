/*
 * Writes the state to a side file and renames it over the real one, at most once per period of
 * play.
 */
#include "LiveStateFile.h"

#include "harness/GameState.h"

#include <fstream>
#include <iostream>
#include <system_error>

namespace buzz {

LiveStateFile::LiveStateFile(std::filesystem::path file, double period)
    : file_(std::move(file)), part_(file_.string() + ".part"), period_(period) {}

void LiveStateFile::Update(World& world, double played) {
    if (played < next_) return;
    // Moved on before writing, so a failed write is tried again only after another period.
    next_ = played + period_;
    {
        // Closes at the end of this block, which flushes it before the rename.
        std::ofstream out(part_, std::ios::trunc);
        out << GameState::Collect(world, played).dump() << "\n";
        if (!out) {
            std::cerr << "buzzwork: cannot write " << part_ << "\n";
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(part_, file_, error);
    if (error) std::cerr << "buzzwork: cannot replace " << file_ << ": " << error.message() << "\n";
}

} // namespace buzz
