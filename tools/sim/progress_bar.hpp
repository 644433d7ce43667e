#pragma once
#include <chrono>
#include <cstdio>

namespace mg::sim {

// A one-line bar on the terminal, redrawn in place: how many missions are done, of how
// many, and the time so far. Off a terminal it writes only the finished line.
class ProgressBar {
public:
    ProgressBar(int steps, std::FILE* to);
    void show(int finished);
    // Ends the line.
    void finish();

private:
    int total;
    std::FILE* out;
    bool terminal;
    int lastDrawn = -1;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

}  // namespace mg::sim
