#include "level/complete/game_complete_screen.h"

#include "catalogue/pictures/level_data.h"
#include "catalogue/pictures/playing_level_data.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "level/complete/game_reward_item.h"
#include "level/finish_game_command.h"
#include "model/player/lobby_data.h"
#include "model/resources/resources_data.h"
#include "model/rewards/resource_rewards.h"
#include "painting/backgrounds/core_background_controller.h"
#include "painting/gameplay/replay_recorder.h"
#include "painting/surface/dynamic_texture.h"
#include "painting/view/image_placement.h"
#include "runtime/container.h"
#include "runtime/describe.h"
#include "services/localization/localization_service.h"
#include "ui/flow/resource_flow_operation.h"
#include "view/tween.h"

namespace TansyBrook {
namespace {

constexpr double ReplayDelay = 0.4;
constexpr float ReplaySeconds = 2.2f;
constexpr double BubbleDelay = 0.5;
constexpr float FlightSeconds = 0.2f;
constexpr float StarsAfterGoldDelay = 0.1f;

bool IsGold(const Ref<RewardDef>& reward) {
    return reward.Is<RandomGoldRewardDef>() || FindResourceReward({reward}, ResourceType::Gold);
}

/// Shows the amount that the player had before this line was paid.
void HoldBack(ResourceData& resource, const Ref<GameRewardItem>& line) {
    if (line && !resource.IsLocked())
        resource.SetDisplayAmount(resource.DisplayAmount() - line->Amount);
}

} // namespace

DESCRIBE(GameCompleteScreen, Window) {
    PROPERTY(CanContinueProperty);
    PROPERTY(Rewards);
    PROPERTY(_imagePlacementCamera);
    PROPERTY(_easelTransform);
    PROPERTY(_coreBackground);
    PROPERTY(_originalTexture);
    PROPERTY(_drawingTexture);
    PROPERTY(_mascotText);
    PROPERTY(_gold);
    PROPERTY(_stars);
    PROPERTY(_goldRewardBase);
    PROPERTY(_baseGoldAmount);
    PROPERTY(_isOver);
    PROPERTY(_resultsShowing);
    PROPERTY(_resultsHiding);
    PROPERTY(_replayFinished);
    PROPERTY(_rewardsShowing);
    PROPERTY(_rewardsResourcesShowing);
    PROPERTY(_rewardsTitleHiding);
    PROPERTY(_mascotShowing);
    PROPERTY(_mascotHiding);
    PROPERTY(_mascotBubbleShowing);
    PROPERTY(_mascotBubbleHiding);
    COMMAND(OnContinueClick);
}

GameCompleteScreen::GameCompleteScreen(Ref<FinishGameCommand> finish, RewardList rewards, int baseGoldAmount)
    : Window("CoreRewards/GameCompleteScreen", true),
      _finish(std::move(finish)),
      _rewardDefs(std::move(rewards)),
      _baseGoldAmount(baseGoldAmount) {
    // TODO(features): take the piggy bank's reward out of the list.
    std::ranges::stable_partition(_rewardDefs, IsGold);
}

void GameCompleteScreen::Setup() {
    Window::Setup();
    _imagePlacementCamera = _finish->ImagePlacement->Camera();
    _easelTransform = _finish->ImagePlacement->ContentRoot();
    _coreBackground = _finish->CoreBackgroundController;
    _originalTexture = _lobby->CurrentColoring->Level->Texture();
    _drawingTexture = New<DynamicTexture>(_originalTexture->Size(), TextureFormat::Red);
    _mascotText = _localization->LocalizeRandomVariant("ui.gamerewardscreen.praise");
    _gold = _resources->Gold();
    _stars = _resources->Star();
}

Task<> GameCompleteScreen::ShowAll() {
    const Finally atTheEnd([this] {
        _gold->ResetDisplayAmount();
        _stars->ResetDisplayAmount();
        _isOver->SetValue(true);
    });
    co_await CreateAsync();
    if (!Node())
        throw std::runtime_error("The complete screen could not be created");
    Activate();

    PlayReplay();
    ShowMascotBubble();
    // TODO(features): while the piggy bank is available, its stand comes and goes in place of the mascot.
    co_await WhenAll({_resultsShowing->AnimateAsync(), _mascotShowing->AnimateAsync()});
    co_await Continue();

    InitializeRewards();
    _mascotBubbleHiding->Animate();
    co_await WhenAll({_resultsHiding->AnimateAsync(), _rewardsShowing->AnimateAsync(), _mascotHiding->AnimateAsync()});
    // TODO(features): the multiplier of happy hours on the gold line, then the piggy bank's share of the gold.
    // TODO(monetisation): offer the advert "MultiplyPicReward"; while it is offered, the title stays.
    co_await Continue();

    co_await _rewardsResourcesShowing->AnimateAsync();
    co_await WhenAll({DropRewards(), _rewardsTitleHiding->AnimateAsync()});
}

Task<> GameCompleteScreen::PlayReplay() {
    std::vector<Vector2Int> cells;
    for (const ReplayRecord& record : _finish->Recorder->GetReplay()) {
        for (const int id : record.Segments)
            cells.push_back(_finish->ImagePlacement->PixelIdToPixelPos(id));
    }
    const CancellationToken token = LifetimeCts().Token();
    co_await Delay(ReplayDelay, token);
    size_t shown = 0;
    co_await Tween::RunSteps(ReplaySeconds, token, [&](float progress) {
        for (; static_cast<float>(shown) < progress * static_cast<float>(cells.size()); ++shown)
            _drawingTexture->SetPixelR(cells[shown], 1);
        _drawingTexture->Flush();
        return true;
    });
    _drawingTexture->Fill(Color::White()).Flush();
    _replayFinished->Animate();
}

Task<> GameCompleteScreen::ShowMascotBubble() {
    co_await Delay(BubbleDelay, LifetimeCts().Token());
    _mascotBubbleShowing->Animate();
}

Task<> GameCompleteScreen::Continue() {
    CanContinueProperty->SetValue(true);
    _isContinuePressed = false;
    co_await WaitUntil([this] { return _isContinuePressed; }, LifetimeCts().Token());
    CanContinueProperty->SetValue(false);
}

void GameCompleteScreen::InitializeRewards() {
    std::vector<Ref<GameRewardItem>> lines;
    for (const Ref<RewardDef>& reward : _rewardDefs)
        lines.push_back(New<GameRewardItem>(reward));
    Rewards->SetItems(lines);
    _goldLine = FindLine("Gold");
    _starLine = FindLine("Star");
    // TODO(features): during happy hours the gold line starts from its amount less the base gold.
    _goldRewardBase->SetValue(_goldLine ? _goldLine->Amount : 0);
    HoldBack(*_stars, _starLine);
    HoldBack(*_gold, _goldLine);
}

Ref<GameRewardItem> GameCompleteScreen::FindLine(std::string_view resource) const {
    for (const Ref<GameRewardItem>& line : Rewards->Items()) {
        if (line->Resource == resource)
            return line;
    }
    return nullptr;
}

Task<> GameCompleteScreen::DropRewards() {
    std::vector<Task<>> drops;
    if (_goldLine && _goldLine->Amount > 0)
        drops.push_back(DropToBar(_goldLine, _gold, "ResourceEffects/PiggyBankCoin", 0));
    if (_starLine && _starLine->Amount > 0)
        drops.push_back(DropToBar(_starLine, _stars, "ResourceEffects/Star", drops.empty() ? 0 : StarsAfterGoldDelay));
    return WhenAll(std::move(drops));
}

Task<> GameCompleteScreen::DropToBar(Ref<GameRewardItem> line, Ref<ResourceData> resource, std::string effectKey,
                                     float delay) {
    try {
        if (delay > 0)
            co_await DelayRealtime(delay);
        const auto flight = _container->Create<ResourceFlowOperation>();
        flight->Initialize(this)
            .SetDuration(FlightSeconds)
            .SetEffectKey(effectKey)
            .SetSource("Rewards/" + line->Resource)
            .SetTarget("ResourceBar/" + line->Resource + "/Icon")
            .SetResources(nullptr, resource->DisplayAmountProperty, resource->IsLocked() ? 0 : line->Amount);
        co_await WhenAll({flight->RunAsync(), line->Hiding->AnimateAsync()});
    } catch (const std::exception& error) {
        Console::Exception(error);
    }
}

} // namespace TansyBrook
