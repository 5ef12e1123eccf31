// The fortune wheel that is spun before a picture for a painting buff, and the window that shows the buff won.
#pragma once

#include "binding/collection.h"
#include "defs/painting/painting_buff_def.h"
#include "defs/roulettes/roulette_def.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class GameDef;
class IAdsController;
class IRouletteControllerProvider;
class IWindowsService;
class LevelData;
class RouletteController;
struct PaintingBuffRewardDef;

/// One sector of the wheel.
class RouletteItem final : public Context {
public:
    RouletteItem(RouletteSectorDef def, int index) : Def(std::move(def)) {
        IndexProperty->SetValue(index);
        IconPathProperty->SetValue(Def.Icon);
    }

    const RouletteSectorDef Def;
    const Ref<Property<int>> IndexProperty = New<Property<int>>();
    const Ref<Property<std::string>> IconPathProperty = New<Property<std::string>>();
};

/// The wheel of one roulette. A spin takes the roulette's ad when it has one, applies the won sector's rewards to the
/// picture and saves, and only then lets the template turn the wheel to the winner; the template raises IsSpinning
/// while it turns. Take hands over to the result window.
class FortuneWheelWindow final : public Window {
    DESCRIBED(FortuneWheelWindow);

public:
    FortuneWheelWindow(std::string rouletteId, Ref<LevelData> targetLevel);

    bool IsSpinning() const { return IsSpinningProperty->GetValue(); }
    bool IsBusy() const { return IsBusyProperty->GetValue(); }
    int WinnerIdx() const { return WinnerIdxProperty->GetValue(); }

    Task<> OnSpinClick();
    Task<> OnTakeClick();
    /// Leaves without a spin; ignored while one is under way.
    void OnCloseClick();

    const Ref<Collection<RouletteItem>> Items = New<Collection<RouletteItem>>();
    /// Written by the template only.
    const Ref<Property<bool>> IsSpinningProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsSpinningStartedProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsSpinningCompleteProperty = New<Property<bool>>();
    /// -1 until a spin has decided it.
    const Ref<Property<int>> WinnerIdxProperty = New<Property<int>>(-1);
    const Ref<Property<bool>> IsAdWatchRequiredProperty = New<Property<bool>>();
    const Ref<Property<bool>> IsBusyProperty = New<Property<bool>>();

    std::vector<PaintingBuffDef> PaintingBuffDefs;
    const Ref<LevelData> TargetLevel;
    /// None when the roulette is unknown, and then the wheel is empty.
    Ref<TansyBrook::RouletteController> RouletteController;
    RewardList Rewards;
    /// The first painting buff among the rewards.
    Ref<PaintingBuffRewardDef> PaintingBuffReward;

private:
    void Setup() override;
    void SetBusy(bool isBusy);
    Task<> OpenResult();

    Inject<IRouletteControllerProvider> _roulettes;
    Inject<GameDef> _gameDef;
    Inject<IAdsController> _ads;
    Inject<IWindowsService> _windows;
    const std::string _rouletteId;
};

/// Shows the buff won; as it goes, the buff's icon flies to the start window.
class FortuneWheelResultWindow final : public Window {
public:
    FortuneWheelResultWindow(const PaintingBuffDef& buff, int amount);

    // Text keys, and the amount as " x3" from 2 up.
    std::string Title;
    std::string TitleAmount;
    std::string Description;
    /// A sprite key.
    std::string IconPath;

private:
    void OnActiveChanged(bool isActive) override;

    Inject<Container> _container;
};

/// What the flight of the won buff shows.
class FortuneWheelRewardItem final : public Context {
public:
    explicit FortuneWheelRewardItem(std::string imagePath) { ImagePathProperty->SetValue(std::move(imagePath)); }

    const Ref<Property<std::string>> ImagePathProperty = New<Property<std::string>>();
};

} // namespace TansyBrook
