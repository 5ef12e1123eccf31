/*
 * Connects the picture's paint events to the score and the score to the screen and the rewards.
 * OnInitialize works out the best possible score, creates the scoring state and subscribes; paint
 * events then feed that state, and OnTick advances it, stores the banked score in the level data
 * and refreshes the bar. The share last computed by ShowProgress decides what the markers pay in
 * OnModifyBaseGameRewards. Without a gold reward the bar stays hidden and nothing is scored or
 * paid.
 */
#include "painting/star_progress/star_progress_controller.h"

#include <fmt/format.h>

#include "catalogue/collections/levels_collection_controller.h"
#include "catalogue/pictures/level_data.h"
#include "core/utils/print_number_utils.h"
#include "defs/catalogue/levels_collection_def.h"
#include "engine/scene/scene_object.h"
#include "model/rewards/resource_rewards.h"
#include "model/rewards/reward_def_utils.h"
#include "painting/screen/pixel_screen.h"
#include "painting/star_progress/base_item_view.h"
#include "painting/star_progress/max_scores_computer.h"
#include "painting/surface/pixel_image_view.h"
#include "painting/view/pixel_image_controller.h"
#include "runtime/tasks/time.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {
namespace {

constexpr char DefaultSizeTag[] = "L";

} // namespace

void StarProgressController::OnInitialize() {
    // A repeated start first drops the previous picture's listeners and views. The markers are
    // cleared separately because OnReset leaves them, along with the last progress, so rewards can
    // still be paid after a reset.
    OnReset();
    _markers.reset();
    const Ref<RewardDef> gold =
        IsAvailable() ? FindResourceReward(RewardDefUtils::Unpack(LevelData()->Def->Reward), ResourceType::Gold)
                      : nullptr;
    Screen()->IsStarProgressVisibleProperty->SetValue(gold != nullptr);
    if (!gold)
        return;

    const Ref<LevelsSizesDef> size = _collections->GetLevelSizeDef(LevelData());
    _markers.emplace(*_config, size && !size->SizeTag.empty() ? size->SizeTag : DefaultSizeTag, gold->Amount());
    const Ref<PixelImageView> image = Screen()->Image();
    _maxScores = SaturatingCast<int>(MaxScoresComputer(_config, *image).GetMaxScores());
    // Scoring resumes from the score stored in the level data, so a picture left half painted
    // keeps its banked points.
    _scoring = Scoring{MultiplierProgress(_config),
                       {_config, LevelData()->StarProgressScores, _maxScores, image->TotalNumFragments()}};

    // The handlers come after the scoring state that they use.
    image->OnFragmentPainted.Subscribe(this, &StarProgressController::OnSuccessPaint);
    image->OnFragmentMispaint.Subscribe(this, &StarProgressController::OnFaultPaint);
    image->OnFragmentPaintedOnAlreadyPainted.Subscribe(this, &StarProgressController::OnPaintedOnAlreadyPainted);
    ShowProgress();
}

void StarProgressController::OnReset() {
    if (_scoring && Screen())
        Screen()->IsStarProgressVisibleProperty->SetValue(false);
    StopListening();
    _scoring.reset();
    _maxScores = 0;
    // The list is emptied as well as its nodes destroyed, because TryInitViewItems clones markers
    // only into an empty list. A view may already be gone, hence the check.
    for (const Weak<BaseItemView>& view : std::exchange(_itemViews, {})) {
        if (view)
            view->Node()->Destroy();
    }
}

void StarProgressController::OnSuccessPaint(const PixelList& pixels, PaintContext context) {
    for (size_t cell = 0; _scoring && cell < pixels.size(); ++cell) {
        // The multiplier goes first, so the cell that completes a tier already earns at the new
        // tier's rate.
        _scoring->Multiplier.OnSuccessPaint(context.Source);
        _scoring->Scores.OnSuccessPaint(context.Source, _scoring->Multiplier.Multiplier());
    }
}

void StarProgressController::OnFaultPaint(const PixelList& pixels, PaintContext context) {
    // Mispaints by any other source cost neither multiplier progress nor the stroke's timer.
    if (context.Source != PaintContext::SourceType::PixelPointTool)
        return;
    for (size_t cell = 0; _scoring && cell < pixels.size(); ++cell) {
        _scoring->Multiplier.OnFaultPaint();
        _scoring->Scores.OnFaultPaint();
    }
}

void StarProgressController::OnPaintedOnAlreadyPainted(const PixelList& pixels, PaintContext context, Color color) {
    // The last cell of the batch alone decides whether the drag may go on renewing its timer.
    if (_scoring && context.Source == PaintContext::SourceType::PixelPointTool && !pixels.empty())
        _scoring->Scores.OnPaintedOnAlreadyPainted(pixels.back()->HaveColor(color));
}

void StarProgressController::OnTick() {
    // While paused, neither the multiplier decays nor the stroke's timer runs.
    if (!_scoring || IsPaused() || !IsAvailable())
        return;
    _scoring->Multiplier.Update(Time::Delta());
    _scoring->Scores.Update(Time::Delta(), IsDragging());
    // Just the banked points are stored; those of an unfinished stroke are not in it yet.
    LevelData()->StarProgressScores = _scoring->Scores.TotalScores();
    ShowProgress();
}

bool StarProgressController::IsDragging() const {
    return Screen()->Controller()->PaintMode() == PaintMode::Dragging;
}

void StarProgressController::ShowProgress() {
    const ScoresAccumulator& scores = _scoring->Scores;
    // 300 banked points of a possible 1200 give 0.25. A best score of 0 counts as complete, which
    // also avoids the division.
    _logicalProgress = _maxScores > 0 ? Clamp01(scores.TotalScores() / static_cast<float>(_maxScores)) : 1;
    const float visualProgress = _markers->ComputeVisualProgress(_logicalProgress);
    // Tried on each refresh, since the prototypes may not be set yet when scoring starts. It runs
    // before the loop so that new clones get their state at once.
    TryInitViewItems();
    for (const Weak<BaseItemView>& view : _itemViews)
        view->ShowProgress(visualProgress);

    const PixelScreen& screen = *Screen();
    screen.StarProgressProperty->SetValue(visualProgress);
    screen.StarProgressMultiplierProgressProperty->SetValue(_scoring->Multiplier.PerTierVisualProgress());
    screen.StarProgressMultiplierValueTextProperty->SetValue(std::to_string(_scoring->Multiplier.Multiplier()));
    screen.StarProgressFingerInfoTextProperty->SetValue(fmt::format(
        "{}\u00A0\u00A0{}", SaturatingCast<int>(scores.IntermediateScores()), scores.TapInfo(IsDragging())));
    screen.StarProgressScoresInfoTextProperty->SetValue(
        fmt::format("{}/{}", PrintNumberUtils::Print(SaturatingCast<int>(scores.TotalScores())),
                    PrintNumberUtils::Print(_maxScores)));
}

void StarProgressController::TryInitViewItems() {
    const Ref<Component> star = Screen()->StarProgressStarItemViewProperty->GetValue();
    const Ref<Component> coin = Screen()->StarProgressCoinItemViewProperty->GetValue();
    if (!_itemViews.empty() || !star || !coin)
        return;
    const auto add = [this](const Component& prototype, float position, int count) {
        // The clone shares the prototype's parent, as its position is a fraction of that parent's
        // width.
        _itemViews.emplace_back(prototype.Node()->Clone(prototype.Node()->Parent())->GetComponent<BaseItemView>());
        _itemViews.back()->Init(position, count);
    };
    for (const RewardMarkers::Marker& marker : _markers->Items()) {
        add(*star, marker.Position, marker.Stars);
        add(*coin, marker.Position, marker.Gold);
    }
}

void StarProgressController::OnModifyBaseGameRewards(RewardList& baseRewards) {
    if (!_markers || !IsAvailable())
        return;
    // The share adds to what the level data already holds, while the amount in the reward list is
    // replaced.
    LevelData()->GoldCollectedNormalizedPerStarProgress +=
        PayMarkers(baseRewards, ResourceType::Gold, &RewardMarkers::Marker::Gold);
    LevelData()->StarsCollectedNormalizedPerStarProgress +=
        PayMarkers(baseRewards, ResourceType::Star, &RewardMarkers::Marker::Stars);
}

float StarProgressController::PayMarkers(RewardList& rewards, ResourceType type,
                                         int RewardMarkers::Marker::* kind) const {
    const Ref<RewardDef> base = FindResourceReward(rewards, type);
    // A reward list without this resource gets no new entry, and the collected share stays as it
    // was.
    if (!base)
        return 0;
    const RewardMarkers::Payment payment = _markers->Pay(kind, _logicalProgress);
    // A clone takes the original's place in the list, so changing the amount does not alter the
    // original definition for others that hold it.
    const Ref<RewardDef> paid = *std::ranges::find(rewards, base) = base->Clone();
    // With markers paying 20, 30 and 50 and the first two reached, the amount becomes 50 and the
    // returned share is 0.5.
    paid->SetAmount(payment.Amount);
    return payment.Share;
}

} // namespace TansyBrook
