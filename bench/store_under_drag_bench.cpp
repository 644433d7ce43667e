#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

#include "platform/prefs/prefs.hpp"
#include "platform/prefs/sqlite_preference_store.hpp"
#include "player_data/helper.hpp"
#include "player_data/record_cipher.hpp"
#include "player_data/save_manager.hpp"
#include "temp_data_dir.hpp"

namespace mg {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How long one call took, and whether the system took the thread off its core meanwhile
// for other work (an involuntary switch). A call that waited on a lock or the disk gave up
// its core itself: that wait counts as the store's.
struct Timing {
    double micros;
    bool preempted;
};

template <class Call>
Timing timed(Call&& call) {
    rusage before{};
    getrusage(RUSAGE_THREAD, &before);
    const Clock::time_point start = Clock::now();
    call();
    const std::chrono::duration<double, std::micro> took = Clock::now() - start;
    rusage after{};
    getrusage(RUSAGE_THREAD, &after);
    return {took.count(), after.ru_nivcsw != before.ru_nivcsw};
}

// The save manager on the game's store, with the game's background checkpoints, in a fresh
// temporary directory. It times each save and watches the write-ahead log's size. On a busy
// machine the worst save is often one the system preempted, so it also reports the worst
// save that kept its core, and, as a reference, the worst time of the same record
// serialised and encrypted but not stored, timed right after each save.
class WatchedSaves {
public:
    // The bar for a write: a frame must never wait longer on the store.
    static constexpr double SlowWriteMicros = 1000.0;

    WatchedSaves() : store(file) {
        Prefs::bind(&store);
        Helper::hash = "store drag benchmark";
        // As at the game's start: the record is loaded (here: created and stored) first.
        manager.Load();
    }
    ~WatchedSaves() { Prefs::bind(nullptr); }

    // One change of the slider: the record saved as the settings panel saves it.
    void save(int step) {
        manager.state.sprintSpeed = 5.0f + static_cast<float>(step % 701) / 100.0f;
        const Timing saved = timed([&] { manager.Save(); });
        worstMicros = std::max(worstMicros, saved.micros);
        if (!saved.preempted) {
            worstKeptCoreMicros = std::max(worstKeptCoreMicros, saved.micros);
            if (saved.micros > SlowWriteMicros) ++slowKeptCore;
        }
        const Timing unstoredSave = timed(
            [&] { benchmark::DoNotOptimize(unstored.encrypt(Helper::Serialize(manager.state))); });
        worstUnstoredMicros = std::max(worstUnstoredMicros, unstoredSave.micros);
        std::error_code missing;
        const auto logBytes = std::filesystem::file_size(log, missing);
        if (!missing) largestLog = std::max(largestLog, static_cast<double>(logBytes));
        ++saves;
    }

    void report(benchmark::State& state) const {
        state.counters["saves"] = static_cast<double>(saves);
        state.counters["worst_write_us"] = worstMicros;
        state.counters["worst_unpreempted_write_us"] = worstKeptCoreMicros;
        state.counters["unpreempted_writes_over_1ms"] = static_cast<double>(slowKeptCore);
        state.counters["worst_unstored_us"] = worstUnstoredMicros;
        state.counters["largest_wal_MB"] = largestLog / (1024.0 * 1024.0);
    }

private:
    bench::TempDataDir dir{"mg-store-drag-bench"};
    const std::filesystem::path file = dir.path() / "prefs.sqlite3";
    const std::filesystem::path log = dir.path() / "prefs.sqlite3-wal";
    SqlitePreferenceStore store;
    SaveManager manager;
    RecordCipher unstored;
    double worstMicros = 0.0;
    double worstKeptCoreMicros = 0.0;
    double worstUnstoredMicros = 0.0;
    double largestLog = 0.0;
    long saves = 0;
    long slowKeptCore = 0;  // saves over the bar that kept their core
};

// A slider dragged for 10 seconds, reporting 120 changes a second, each one save, while
// the background thread checkpoints: the worst single write is the longest a frame waited
// on the store.
void SaveDuringSliderDrag(benchmark::State& state) {
    constexpr auto Drag = 10s;
    constexpr auto BetweenChanges = std::chrono::microseconds(1'000'000 / 120);
    for (auto _ : state) {
        WatchedSaves saves;
        const Clock::time_point start = Clock::now();
        int step = 0;
        for (Clock::time_point next = start; next - start < Drag; next += BetweenChanges) {
            std::this_thread::sleep_until(next);
            saves.save(step++);
        }
        saves.report(state);
    }
}
BENCHMARK(SaveDuringSliderDrag)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Saves as fast as they go for a few seconds: the log must stay small however fast the
// writes come.
void SaveBurst(benchmark::State& state) {
    constexpr auto Burst = 4s;
    for (auto _ : state) {
        WatchedSaves saves;
        const Clock::time_point start = Clock::now();
        for (int step = 0; Clock::now() - start < Burst; ++step) saves.save(step);
        saves.report(state);
    }
}
BENCHMARK(SaveBurst)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace mg
