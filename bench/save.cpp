// One full PlayerData::Save of a typical save (serialise, encipher, store write), with the store
// in memory and with its file on disk (a journal line; the writer thread flushes and folds it);
// and the first two steps alone. min_us / median_us / max_us are single saves.
#include <benchmark/benchmark.h>

#include "bench/Latency.h"
#include "game/save/facade/PlayerData.h"
#include "game/save/json/SaveJson.h"
#include "game/save/storage/SPlayerPrefs.h"
#include "tests/support/TestWorld.h"

namespace {

using CoreScripts::PlayerData::PlayerData;
using CoreScripts::PlayerData::SaveModels::SaveData;

// A player some way in: level, coins with fractions, sessions, `timerCount` timers with arguments.
void MakeTypical(int timerCount = 3) {
  PlayerData::LoadSaves();
  PlayerData::Init();
  PlayerData::DataProgress()->SetCurrentLevelIndex(137);
  PlayerData::DataStatistic()->NewSession();
  PlayerData::DataResources()->AddMoney(1234.75, CoreScripts::Enums::TypeMoney::Coin);
  auto& timers = PlayerData::GetSaveManager()->SaveData.TimersData.Timers;
  for (int i = 0; i < timerCount; ++i) {
    auto timer = std::make_shared<TimeManagement::Core::Saves::TimerObject>();
    timer->Initialize(TimeManagement::Core::TypeTimer::NewModuleBuilding, 1700000000.0 + i, 1700003600.5 + i,
                      std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{i, 10 * i}));
    timers.push_back(timer);
  }
}

void BM_PlayerDataSaveInMemoryStore(benchmark::State& state) {
  Testing::TestWorld t;
  MakeTypical();
  for (auto _ : state) PlayerData::Save(false);
  state.counters["bytes"] =
      static_cast<double>(CoreScripts::Saves::WriteTaggedJson(PlayerData::GetSaveManager()->SaveData).size());
}
BENCHMARK(BM_PlayerDataSaveInMemoryStore)->Unit(benchmark::kMicrosecond);

// The main thread's share of a save, by the save's size (timers): serialising grows with it; the
// cipher and the write are the writer thread's.
void BM_PlayerDataSaveWithFileWrite(benchmark::State& state) {
  Testing::TempDir dir;
  Testing::TestWorld t;
  Engine::Application::SetDataPath(dir.path().string());
  MakeTypical(static_cast<int>(state.range(0)));
  Bench::Latency latency;
  for (auto _ : state) latency.Time([] { PlayerData::Save(false); });
  latency.Report(state);
  state.counters["bytes"] =
      static_cast<double>(CoreScripts::Saves::WriteTaggedJson(PlayerData::GetSaveManager()->SaveData).size());
}
BENCHMARK(BM_PlayerDataSaveWithFileWrite)->Arg(3)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_SerialiseOnly(benchmark::State& state) {
  Testing::TestWorld t;
  MakeTypical();
  const SaveData& save = PlayerData::GetSaveManager()->SaveData;
  for (auto _ : state) benchmark::DoNotOptimize(CoreScripts::Saves::WriteTaggedJson(save));
}
BENCHMARK(BM_SerialiseOnly)->Unit(benchmark::kMicrosecond);

void BM_EncipherOnly(benchmark::State& state) {
  Testing::TestWorld t;
  MakeTypical();
  std::string text = CoreScripts::Saves::WriteTaggedJson(PlayerData::GetSaveManager()->SaveData);
  for (auto _ : state) benchmark::DoNotOptimize(CoreScripts::Saves::SPlayerPrefs::Encrypt(text));
}
BENCHMARK(BM_EncipherOnly)->Unit(benchmark::kMicrosecond);

void BM_LoadAndDecipher(benchmark::State& state) {
  Testing::TestWorld t;
  MakeTypical();
  PlayerData::Save(false);
  for (auto _ : state) {
    CoreScripts::PlayerData::SaveManagers::SaveManagerBase manager;
    manager.Load();
    benchmark::DoNotOptimize(manager.SaveData.SaveCount);
  }
}
BENCHMARK(BM_LoadAndDecipher)->Unit(benchmark::kMicrosecond);

}  // namespace
