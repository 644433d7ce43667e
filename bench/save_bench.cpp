#include <benchmark/benchmark.h>

#include <string>

#include "platform/prefs/prefs.hpp"
#include "platform/prefs/sqlite_preference_store.hpp"
#include "player_data/helper.hpp"
#include "player_data/save_manager.hpp"
#include "temp_data_dir.hpp"

namespace mg {
namespace {

// The save manager on a real preference store in a fresh temporary directory, bound as the
// game binds it; everything is removed afterwards.
class SaveBenchRun {
public:
    SaveBenchRun() : store(dir.path() / "prefs.sqlite3") {
        Prefs::bind(&store);
        Helper::hash = "save benchmark key";
    }
    ~SaveBenchRun() { Prefs::bind(nullptr); }

    SaveManager manager;

private:
    bench::TempDataDir dir{"mg-save-bench"};
    SqlitePreferenceStore store;
};

// A dragged volume slider: each change of the value rebuilds, encrypts and stores the
// record. The values are those of a drag across a slider 640 reference pixels wide, whose
// shortest forms differ in length as real values do.
void SaveSliderDrag(benchmark::State& state) {
    SaveBenchRun run;
    int pixel = 0;
    for (auto _ : state) {
        run.manager.state.soundFxVolume = static_cast<float>(pixel++ % 641) / 640.0f;
        run.manager.Save();
    }
}
BENCHMARK(SaveSliderDrag)->Repetitions(9)->ReportAggregatesOnly(true);

// Balances that grow by a reward at each save, so that each text holds a value never
// saved before and shifts the rest of the record by its length.
void SaveGrowingBalance(benchmark::State& state) {
    SaveBenchRun run;
    for (auto _ : state) {
        run.manager.state.cash += 37;
        run.manager.Save();
    }
}
BENCHMARK(SaveGrowingBalance)->Repetitions(9)->ReportAggregatesOnly(true);

// The parts of a save, to show where its time goes. EncryptRecord is the cipher with
// nothing remembered: the first save of a run costs about this much more.
void SerializeRecord(benchmark::State& state) {
    SaveState record;
    for (auto _ : state) benchmark::DoNotOptimize(Helper::Serialize(record));
}
BENCHMARK(SerializeRecord);

void EncryptRecord(benchmark::State& state) {
    Helper::hash = "save benchmark key";
    const std::string xml = Helper::Serialize(SaveState{});
    for (auto _ : state) benchmark::DoNotOptimize(Helper::Encrypt(xml));
}
BENCHMARK(EncryptRecord);

// What a start costs: decrypting and parsing the stored record.
void ReadStoredRecord(benchmark::State& state) {
    Helper::hash = "save benchmark key";
    const std::string stored = Helper::Encrypt(Helper::Serialize(SaveState{}));
    for (auto _ : state)
        benchmark::DoNotOptimize(Helper::Deserialize<SaveState>(Helper::Decrypt(stored).value()));
}
BENCHMARK(ReadStoredRecord);

}  // namespace
}  // namespace mg
