#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/prefs/sqlite_preference_store.hpp"
#include "temp_data_dir.hpp"

namespace mg {
namespace {

using namespace std::chrono_literals;

// A preference store in a fresh temporary directory, removed afterwards.
class BenchStore {
public:
    explicit BenchStore(WalCheckpointer::Policy checkpoints = {})
        : store(dir.path() / "prefs.sqlite3", checkpoints) {}
    SqlitePreferenceStore* operator->() { return &store; }

private:
    bench::TempDataDir dir{"mg-prefs-bench"};
    SqlitePreferenceStore store;
};

// Keys shaped like the game's, over a store of about the game's size.
std::vector<std::string> gameLikeKeys() {
    std::vector<std::string> keys;
    for (const char* family : {"levelUnlocked-", "weaponUnlocked-", "weaponEquipped-"}) {
        for (int i = 0; i < 20; ++i) keys.push_back(family + std::to_string(i));
    }
    return keys;
}

void SetInt(benchmark::State& state) {
    BenchStore store;
    const auto keys = gameLikeKeys();
    int value = 0;
    for (auto _ : state) {
        store->setInt(keys[static_cast<size_t>(value) % keys.size()], value);
        ++value;
    }
}
BENCHMARK(SetInt);

void GetInt(benchmark::State& state) {
    BenchStore store;
    const auto keys = gameLikeKeys();
    for (size_t i = 0; i < keys.size(); ++i) store->setInt(keys[i], static_cast<int>(i));
    size_t next = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store->getInt(keys[next++ % keys.size()]));
}
BENCHMARK(GetInt);

// Argument: text length in bytes: a weapon name, and about the size of the save record.
void SetText(benchmark::State& state) {
    BenchStore store;
    std::string text(static_cast<size_t>(state.range(0)), 'Q');
    char change = 'a';
    for (auto _ : state) {
        text[0] = change = change == 'z' ? 'a' : static_cast<char>(change + 1);
        store->setText("save", text);
    }
}
BENCHMARK(SetText)->Arg(16)->Arg(2048);

// Writes while the background thread checkpoints as often as it can: the slowest write
// is the longest a frame could wait on the store.
void SetIntDuringCheckpoints(benchmark::State& state) {
    BenchStore store({.period = 1ms});
    int value = 0;
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        store->setInt("controlSenstivity", value++);
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        slowest = std::max(slowest, took.count());
    }
    state.counters["slowest_us"] = slowest;
}
BENCHMARK(SetIntDuringCheckpoints);

}  // namespace
}  // namespace mg
