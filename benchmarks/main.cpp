#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "UI/BuildShop/BuildShop.h"
#include "benchmarks/Heap.h"
#include "headless/driver/Game.h"
#include "headless/state/Assets.h"
#include "headless/state/Shop.h"
#include "host/stores/DataReward.h"

// Measures every screen of the registry through its `show` entry, so a new screen needs no line
// here.

namespace drossmere::headless {

namespace {

constexpr double kSecondsPerRun = 0.03;
constexpr int kRuns = 5;
constexpr int kSlowestListed = 5;

using SharedAssets = std::shared_ptr<const Assets>;

void CloseAll() {
  Host().prompts.DismissAll();
  Host().windows.CloseAll();
  Host().journal.TakeAll();
}

/// Opens a screen as its real opener would, with the screens that lead to it, and runs the frames
/// that finish it.
void Show(Game& game, ScreenKey key) {
  game.Offers().OpenSample(key);
  game.Settle();
}

void TimeShow(benchmark::State& state, const SharedAssets& assets, ScreenKey key) {
  Game game(assets, "veteran");
  CloseAll();
  for (auto _ : state) {
    Show(game, key);
    CloseAll();
  }
}

/// The least that showing could cost: copying and destroying the objects that it leaves on screen.
void TimeFloor(benchmark::State& state, const SharedAssets& assets, ScreenKey key) {
  Game game(assets, "veteran");
  CloseAll();
  Show(game, key);
  const std::vector<Object> roots = Host().windows.VisibleRoots();
  Tree& tree = Host().tree;
  for (auto _ : state) {
    for (const Object root : roots) tree.Destroy(tree.Copy(root, {}));
  }
}

void TimeGoodsTab(benchmark::State& state, const SharedAssets& assets, int cards) {
  Game game(assets, "veteran");
  constexpr int kFirstId = 100'000;
  auto& goods = Store<ConfigTable<CommodityRow>>();
  std::vector<ShopGoodsInfo>& list = Store<Shop>().list;
  CommodityRow row = *list.back().Data();
  list.clear();
  for (int card = 0; card < cards; ++card) {
    row.index = kFirstId + card;
    row.Sort = card * 37 % cards;  // Out of order, so that the grid has to sort.
    goods.Put(row);
    list.push_back({.ItemId = row.index});
  }
  Show(game, UI_SHOP);
  for (auto _ : state) {
    Get<BuildShop>().OnOpenProp();
    game.Settle();
  }
}

std::int64_t IdleAllocations(const SharedAssets& assets) {
  Game game(assets, "veteran");
  game.Wait(2);  // Until the counters have counted up.
  DataReward::Instance().RewardOverTimeCallBack.Start(3600);
  const std::int64_t before = Heap::Allocations();
  game.Step(1000);
  return Heap::Allocations() - before;
}

std::int64_t GrowthBytes(const SharedAssets& assets) {
  Game game(assets, "veteran");
  const auto liveAfter = [&game](int rounds) {
    for (int round = 0; round < rounds; ++round) {
      for (const RegistryList& list : Layer::Registry()) {
        CloseAll();
        Show(game, list.key);
      }
      CloseAll();
      game.Wait(12);  // Until the last one-shot timer has run.
    }
    CloseAll();
    return Heap::LiveBytes();
  };
  const std::int64_t after10 = liveAfter(10);
  return liveAfter(990) - after10;
}

/// Keeps the fastest run of each benchmark, in microseconds.
class Fastest final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const double time = run.GetAdjustedCPUTime();
      double& best = m_Times.try_emplace(run.run_name.function_name, time).first->second;
      best = std::min(best, time);
    }
  }

  double operator[](const std::string& name) const { return m_Times.at(name); }

 private:
  std::map<std::string, double> m_Times;
};

template <class Subject>
void Register(const std::string& name,
              void (*time)(benchmark::State&, const SharedAssets&, Subject),
              const SharedAssets& assets, Subject subject) {
  benchmark::RegisterBenchmark(name.c_str(), time, assets, subject)
      ->Unit(benchmark::kMicrosecond)
      ->MinTime(kSecondsPerRun)
      ->Repetitions(kRuns);
}

void Measure() {
  const SharedAssets assets = Assets::Load(Assets::SampleFolder());
  for (const RegistryList& list : Layer::Registry()) {
    Register(Join("show ", list.key.name), TimeShow, assets, list.key);
    Register(Join("floor ", list.key.name), TimeFloor, assets, list.key);
  }
  for (const int cards : {100, 1000}) Register(Join("rows ", cards), TimeGoodsTab, assets, cards);
  Fastest times;
  benchmark::RunSpecifiedBenchmarks(&times);

  std::multimap<double, std::string, std::greater<>> slowest;
  double logRatios = 0;
  for (const RegistryList& list : Layer::Registry()) {
    const double show = times[Join("show ", list.key.name)];
    slowest.emplace(show, list.key.name);
    logRatios += std::log(show / times[Join("floor ", list.key.name)]);
  }
  std::printf("slowest screens (a sixteenth of a 60 Hz frame is 1042 us):\n");
  for (int listed = 0; const auto& [time, name] : slowest) {
    if (++listed > kSlowestListed) break;
    std::printf("  %-24s %7.1f us\n", name.c_str(), time);
  }
  std::printf("show/floor: %.2f\n", std::exp(logRatios / static_cast<double>(slowest.size())));
  std::printf("rows 1000/100: %.2f\n", times["rows 1000"] / times["rows 100"]);
  std::printf("idle allocations: %s\n", Join(IdleAllocations(assets)).c_str());
  std::printf("growth bytes: %s\n", Join(GrowthBytes(assets)).c_str());
}

}  // namespace

}  // namespace drossmere::headless

int main() { drossmere::headless::Measure(); }
