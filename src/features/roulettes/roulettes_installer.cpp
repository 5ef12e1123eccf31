/*
 * Connects the start window's wheel interface to the roulettes and registers the feature's
 * services. The entry picks a roulette, answers whether its ad can be shown, and opens the wheel
 * window for a picture. Callers see only IFortuneWheelEntry, since the class behind it is local to
 * this unit.
 */
#include "features/roulettes/roulettes_installer.h"

#include "defs/restriction_def.h"
#include "features/roulettes/fortune_wheel_windows.h"
#include "features/roulettes/painting_buff_reward.h"
#include "features/roulettes/roulette_controller.h"
#include "level/start/fortune_wheel_entry.h"
#include "model/rewards/reward_applier.h"
#include "model/roulettes/roulette_data.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

class FortuneWheelEntry final : public IFortuneWheelEntry {
public:
    std::string FindRoulette(const std::vector<std::string>& rouletteIds) override {
        // The order of the ids is their priority: with A unknown, B restricted and C and D open, C
        // is returned. An empty string means that no roulette fits.
        for (const std::string& id : rouletteIds) {
            if (const Ref<RouletteData> roulette = _roulettes->TryFind(id);
                roulette && RestrictionDefUtils::IsPasses(roulette->Def.Restrictions))
                return id;
        }
        return {};
    }

    bool IsAdAvailable(const std::string& rouletteId) override {
        // The controller is made just to answer this question and is dropped afterwards; the wheel
        // window gets its own. An unknown roulette answers false.
        const Ref<RouletteController> controller = _controllers->TryGetController(rouletteId);
        return controller && controller->IsAdAvailable();
    }

    // The wheel stays, perhaps hidden, until its result has been seen.
    Task<> Show(std::string rouletteId, Ref<LevelData> level) override {
        const auto wheel = _windows->GetScreen<FortuneWheelWindow>(std::move(rouletteId), std::move(level));
        // Activation is awaited first, and the task then lasts as long as the window does, so a
        // caller can await Show to go on after the wheel.
        co_await wheel->CreateAndActivateAsync();
        co_await wheel->UntilDestroyed();
    }

private:
    Inject<RouletteCollectionData> _roulettes;
    Inject<IRouletteControllerProvider> _controllers;
    Inject<IWindowsService> _windows;
};

} // namespace

void InstallRoulettes(Container& container) {
    container.Bind<RouletteControllerProvider>().As<IRouletteControllerProvider>().Transient();
    container.Bind<FortuneWheelEntry>().As<IFortuneWheelEntry>();
    // The applier's overrides are private, so callers reach them through the interface that it is
    // bound to.
    container.Bind<PaintingBuffRewardApplier>().As<IRewardApplier>();
}

} // namespace TansyBrook
