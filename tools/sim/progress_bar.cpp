/*
 * Draws a text bar that returns to the start of its line and overwrites itself. The constructor
 * finds out once whether the stream is a terminal; show draws only there, while finish writes a
 * full bar either way.
 */
#include "sim/progress_bar.hpp"

#include <unistd.h>

#include <algorithm>
#include <string>

namespace mg::sim {

namespace {

constexpr int BarWidth = 40;

}  // namespace

// At least one step, so that show cannot divide by zero.
ProgressBar::ProgressBar(int steps, std::FILE* to)
    : total(std::max(steps, 1)), out(to), terminal(::isatty(::fileno(to)) == 1) {}

void ProgressBar::show(int finished) {
    // A log file gets the finished line alone.
    if (!terminal || finished == lastDrawn) return;
    lastDrawn = finished;
    // Needs finished within 0 to total, or a string length below turns negative. At 5 of 20, 5 *
    // 40 / 20 fills 10 cells.
    const int filled = finished * BarWidth / total;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const std::string bar = std::string(static_cast<std::size_t>(filled), '#') +
                            std::string(static_cast<std::size_t>(BarWidth - filled), '.');
    std::fprintf(out, "\r[%s] %d/%d missions, %.1f s", bar.c_str(), finished, total, seconds);
    // The text has no line break, so a buffered stream could hold it back.
    std::fflush(out);
}

void ProgressBar::finish() {
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (terminal) std::fputs("\r", out);
    std::fprintf(out, "[%s] %d/%d missions, %.1f s\n", std::string(BarWidth, '#').c_str(), total,
                 total, seconds);
}

}  // namespace mg::sim
