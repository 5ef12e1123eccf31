#include <filesystem>

#include <fmt/format.h>

#include "../tests/support/temp_folder.h"
#include "bench_game.h"
#include "figures.h"
#include "liveops/mall/mall_window.h"
#include "liveops/mall/mall_window_pictures_page.h"
#include "runtime/types/container.h"
#include "ui/windows/window_manager.h"

using namespace TansyBrook;

namespace {

constexpr int Pictures = 1000;
constexpr int Owned = 300;
constexpr int SetOffers = 50;
constexpr int PicturesInASet = 4;

/// The set cards of the open pictures page.
int SetCards() {
    const Ref<MallWindow> window = RootContainer().Resolve<WindowManager>()->GetWindow<MallWindow>();
    const auto page = window ? window->CurrentPage().As<MallWindowPicturesPage>() : nullptr;
    return page ? page->Collections->Count() : 0;
}

/// A new player's first visit to the Mall's pictures page and then to its decor page, each timed from the tap on its
/// card to its first drawn frame. The game starts afresh for each, so that nothing made for an earlier visit is reused.
Sampler FirstVisit(const TempFolder& home, int& cards) {
    return [&home, &cards] {
        std::filesystem::remove_all(home / "data");
        BenchGame game(home.Path(), BenchGame::Drawing::On);
        game.OpenMall();
        double seconds = SecondsOf([&] { game.OpenMallStore(0, "PicturesStorePage/Collections/0"); });
        cards = SetCards();
        game.BackToMallStores();
        seconds += SecondsOf([&] { game.OpenMallStore(1, "MallWindow/Items/DecorItem[0]"); });
        game.Quit();
        return seconds;
    };
}

void MallGrowth(benchmark::State& state) {
    const TempFolder large, shipped;
    BenchGame::TurnLessonsOff(large.Path());
    BenchGame::TurnLessonsOff(shipped.Path());
    BenchGame::GrowCatalogue(large.Path(), Pictures - SetOffers * PicturesInASet, Owned);
    BenchGame::AddSetOffers(large.Path(), SetOffers, PicturesInASet);
    int largeCards = 0, shippedCards = 0;
    ReportRatio(state, "mall_growth", FirstVisit(large, largeCards), FirstVisit(shipped, shippedCards));
    if (largeCards != shippedCards + SetOffers)
        throw std::runtime_error(
            fmt::format("The pictures page showed {} sets for sale, not {}", largeCards, shippedCards + SetOffers));
}

BENCHMARK(MallGrowth)->Iterations(7);

} // namespace
