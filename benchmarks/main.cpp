#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "UI/BuildShop/BuildShop.h"
#include "benchmarks/Heap.h"
#include "benchmarks/Instructions.h"
#include "benchmarks/Lists.h"
#include "headless/driver/Game.h"
#include "headless/state/Assets.h"
#include "headless/state/Events.h"
#include "headless/state/Shop.h"
#include "host/stores/DataReward.h"

// Measures every screen of the registry through its `show` entry, so a new screen needs no line
// here. `times` gives the slowest screens in microseconds; `instructions` and `screens`, which run
// under callgrind, and `heap` give figures that do not move with the machine's load.

namespace drossmere::headless {

namespace {

using bench::Instructions;
using SharedAssets = std::shared_ptr<const Assets>;

constexpr double kSecondsPerRun = 0.03;
constexpr int kRuns = 5;
constexpr int kSlowestListed = 5;
constexpr int kFewCards = 1000;
constexpr int kManyCards = 10'000;
/// A second of frames, in which a countdown that shows seconds redraws once.
constexpr int kIdleFrames = 50;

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

void ShowAndClose(Game& game, ScreenKey key) {
  Show(game, key);
  CloseAll();
}

/// Copies and destroys what a finished screen leaves on screen, the least that showing could cost.
/// Gives the number of objects copied.
std::size_t CopyAndDestroy(const std::vector<Object>& roots) {
  Tree& tree = Host().tree;
  std::size_t objects = 0;
  for (const Object root : roots) {
    const std::size_t before = tree.Count();
    const Object copy = tree.Copy(root, {});
    objects += tree.Count() - before;
    tree.Destroy(copy);
  }
  return objects;
}

/// Puts `cards` goods on the shop's list, out of order so that the grid has to sort, every one of
/// them in both sales when `onSale`, and opens the shop.
void StockGoods(Game& game, int cards, bool onSale) {
  constexpr int kFirstId = 100'000;
  auto& goods = Store<ConfigTable<CommodityRow>>();
  std::vector<ShopGoodsInfo>& list = Store<Shop>().list;
  CommodityRow row = *list.back().Data();
  list.clear();
  std::vector<ActivityInfo::Entry> sales;
  for (int card = 0; card < cards; ++card) {
    row.index = kFirstId + card;
    row.Sort = card * 37 % cards;
    goods.Put(row);
    list.push_back({.ItemId = row.index});
    sales.push_back({.val1 = row.index, .val2 = 80, .val3 = 0});
  }
  if (onSale) {
    for (ActivityInfo& activity : Store<Events>().activities) {
      if (activity.ActiveID == ACTIVETYPE::ACTIVE_SHOP_OFF_SALE ||
          activity.ActiveID == ACTIVETYPE::ACTIVE_LIMITED_SALE) {
        activity.Values = sales;
      }
    }
  }
  Show(game, UI_SHOP);
}

void RefillGoods(Game& game) {
  Get<BuildShop>().OnOpenProp();
  game.Settle();
}

/// Starts a countdown on the hub at the same moment of every run, so that the other countdowns
/// show the same texts, and runs frames until it has settled.
void StartCountdown(Game& game) {
  constexpr Milliseconds kStart = 10'000;  // Once the counters have counted up, and the shop has
                                           // been filled.
  while (Host().clock.Now() < kStart) game.Step();
  DataReward::Instance().RewardOverTimeCallBack.Start(3600);
  game.Step(kIdleFrames);
}

/// The least that a frame of a second costs. The frames of a second differ only in the countdowns
/// whose text changes in them.
std::int64_t LeastFrame(Game& game, Instructions& count) {
  std::int64_t least = INT64_MAX;
  for (int frame = 0; frame < kIdleFrames; ++frame) {
    least = std::min(least, count.Of([&] { game.Step(); }));
  }
  return least;
}

// Times

void TimeShow(benchmark::State& state, const SharedAssets& assets, ScreenKey key) {
  Game game(assets, "veteran");
  CloseAll();
  for (auto _ : state) ShowAndClose(game, key);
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

void ReportTimes(const SharedAssets& assets) {
  for (const RegistryList& list : Layer::Registry()) {
    benchmark::RegisterBenchmark(list.key.name.data(), TimeShow, assets, list.key)
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(kSecondsPerRun)
        ->Repetitions(kRuns);
  }
  Fastest times;
  benchmark::RunSpecifiedBenchmarks(&times);

  std::multimap<double, std::string_view, std::greater<>> slowest;
  for (const RegistryList& list : Layer::Registry()) {
    slowest.emplace(times[std::string(list.key.name)], list.key.name);
  }
  std::printf("slowest screens (a sixteenth of a 60 Hz frame is 1042 us):\n");
  for (int listed = 0; const auto& [time, name] : slowest) {
    if (++listed > kSlowestListed) break;
    std::printf("  %-24s %7.1f us\n", std::string(name).c_str(), time);
  }
}

// Instructions

/// The most costly of the screens by some count, and its key.
struct Heaviest {
  void Consider(std::int64_t instructions, ScreenKey key) {
    if (instructions > count) *this = {instructions, key.name};
  }

  std::int64_t count = 0;
  std::string_view key;
};

void ReportInstructions(const SharedAssets& assets, Instructions& count) {
  double logOpenings = 0;
  std::int64_t floor = 0;
  std::size_t objects = 0;
  for (const RegistryList& list : Layer::Registry()) {
    Game game(assets, "veteran");
    CloseAll();
    ShowAndClose(game, list.key);  // What a first opening makes once, later ones reuse.
    logOpenings += std::log(count.Of([&] { ShowAndClose(game, list.key); }));

    Show(game, list.key);
    const std::vector<Object> roots = Host().windows.VisibleRoots();
    CopyAndDestroy(roots);
    floor += count.Of([&] { objects += CopyAndDestroy(roots); });
  }
  const auto screens = static_cast<double>(Layer::Registry().size());
  std::printf("open instructions: %.0f\n", std::exp(logOpenings / screens));
  std::printf("floor per object: %.0f\n",
              static_cast<double>(floor) / static_cast<double>(objects));

  const auto refill = [&](int cards, bool onSale) {
    Game game(assets, "veteran");
    StockGoods(game, cards, onSale);
    RefillGoods(game);
    return static_cast<double>(count.Of([&] { RefillGoods(game); }));
  };
  for (const bool onSale : {false, true}) {
    std::printf("rows %s%d/%d: %.2f\n", onSale ? "on sale " : "", kManyCards, kFewCards,
                refill(kManyCards, onSale) / refill(kFewCards, onSale));
  }

  const auto idle = [&](int cards) {
    Game game(assets, "veteran");
    if (cards > 0) StockGoods(game, cards, false);
    StartCountdown(game);
    return LeastFrame(game, count);
  };
  const std::int64_t hub = idle(0);
  const std::int64_t withCards = idle(kManyCards);
  if (hub == withCards) {
    std::printf("idle instructions: %lld\n", static_cast<long long>(hub));
  } else {
    std::printf("idle instructions: %lld, but %lld with %d cards open\n",
                static_cast<long long>(hub), static_cast<long long>(withCards), kManyCards);
  }
}

/// The lists that grow long, the screen that costs most to open and fill, and the heaviest idle
/// frame with one screen open over the hub.
void ReportScreens(const SharedAssets& assets, Instructions& count) {
  for (const LongList& list : LongLists()) {
    const auto fill = [&](int rows) {
      Game game(assets, "veteran");
      list.stock(rows);
      return static_cast<double>(count.Of([&] { list.show(game); }));
    };
    std::printf("rows %s %d/%d: %.2f\n", std::string(list.name).c_str(), kManyCards, kFewCards,
                fill(kManyCards) / fill(kFewCards));
  }
  Heaviest slowest;
  for (const RegistryList& list : Layer::Registry()) {
    Game game(assets, "veteran");
    CloseAll();
    ShowAndClose(game, list.key);
    slowest.Consider(count.Of([&] { Show(game, list.key); }), list.key);
  }
  std::printf("slowest open instructions: %lld %s\n", static_cast<long long>(slowest.count),
              std::string(slowest.key).c_str());

  Heaviest heaviest;
  for (const RegistryList& list : Layer::Registry()) {
    Game game(assets, "veteran");
    StartCountdown(game);
    Show(game, list.key);
    heaviest.Consider(LeastFrame(game, count), list.key);
  }
  std::printf("idle instructions, heaviest: %lld %s\n", static_cast<long long>(heaviest.count),
              std::string(heaviest.key).c_str());
}

// The heap

std::int64_t IdleAllocations(const SharedAssets& assets) {
  Game game(assets, "veteran");
  StartCountdown(game);
  const std::int64_t before = Heap::Allocations();
  game.Step(1000);
  return Heap::Allocations() - before;
}

/// What further rounds of opening every screen hold on to. Time passes as much in the run that it
/// is measured against, so that what the host changes over time, such as the legion shop's offer
/// renewed every few hours, cancels out, and so does what opening first fills: the heap holds as
/// many nodes as were ever alive at once, and that peak settles in the first hundred rounds.
std::int64_t GrowthBytes(const SharedAssets& assets) {
  constexpr int kRounds = 1000;
  constexpr int kSettling = 100;
  const auto liveAfter = [&](int roundsOpening) {
    Game game(assets, "veteran");
    for (int round = 0; round < kRounds; ++round) {
      if (round < roundsOpening) {
        for (const RegistryList& list : Layer::Registry()) {
          CloseAll();
          Show(game, list.key);
        }
      }
      CloseAll();
      game.Wait(12);  // Until the last one-shot timer has run.
    }
    CloseAll();
    return Heap::LiveBytes();
  };
  const std::int64_t settled = liveAfter(kSettling);
  return liveAfter(kRounds) - settled;
}

void ReportHeap(const SharedAssets& assets) {
  std::printf("idle allocations: %lld\n", static_cast<long long>(IdleAllocations(assets)));
  std::printf("growth bytes: %lld\n", static_cast<long long>(GrowthBytes(assets)));
}

int Run(std::span<char*> arguments) {
  const std::string_view mode = arguments.size() > 1 ? arguments[1] : "";
  const SharedAssets assets = Assets::Load(Assets::SampleFolder());
  if (mode == "times") {
    ReportTimes(assets);
  } else if (mode == "instructions" && arguments.size() == 3) {
    Instructions count(arguments[2]);
    ReportInstructions(assets, count);
  } else if (mode == "screens" && arguments.size() == 3) {
    Instructions count(arguments[2]);
    ReportScreens(assets, count);
  } else if (mode == "heap") {
    ReportHeap(assets);
  } else {
    std::fprintf(stderr,
                 "usage: drossmere_bench times | instructions DUMPS | heap | screens DUMPS\n");
    return 2;
  }
  std::fflush(stdout);
  return 0;
}

}  // namespace

}  // namespace drossmere::headless

int main(int argc, char** argv) {
  try {
    return drossmere::headless::Run({argv, static_cast<std::size_t>(argc)});
  } catch (const std::exception& error) {
    std::fprintf(stderr, "drossmere_bench: %s\n", error.what());
    return 1;
  }
}
