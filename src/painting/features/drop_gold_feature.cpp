/*
 * Spreads the picture's gold over unpainted cells and turns it into coins when those cells are
 * painted. _caches holds what is still hidden, while GoldDropCollected in the picture's data
 * counts what has come out, so the remainder can be spread anew at setup and whenever a buff
 * arrives. Coins come from a pool and are collected by the pointer, by the limit on coins on
 * screen, or by FinishAsync(). Setup() must build the root and the pool before the other steps.
 */
#include "painting/features/drop_gold_feature.h"

#include <fmt/format.h>

#include "catalogue/assets/addressables_utils.h"
#include "catalogue/pictures/level_data.h"
#include "defs/remote/remote_value_def.h"
#include "model/rewards/resource_rewards.h"
#include "model/rewards/reward_def_utils.h"
#include "painting/buffs/painting_buffs.h"
#include "painting/surface/pixel_image_view.h"
#include "painting/view/image_placement.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"
#include "runtime/values/random.h"

namespace TansyBrook {

namespace {

constexpr std::string_view CoinTemplate = "CoreEffects/GoldDrop";
/// Gold cells keep this far apart for as long as there is room.
constexpr int DropRadius = 10;
constexpr int GoldPerCoin = 15;
constexpr float AutoCollectSeconds = 1.5f;

struct DropRewardItemsProbability {
    int RewardItemsCount;
    float Probability;
};
// The chances add up to 1, and give 1.35 coins a cell on average, or about 20 gold.
constexpr std::array<DropRewardItemsProbability, 3> CoinCounts{{{1, 0.7f}, {2, 0.25f}, {3, 0.05f}}};

int DrawCoinCount() {
    float draw = Random::Shared().Value();
    for (const auto& [count, probability] : CoinCounts) {
        // Each chance is taken off the draw until it runs out: 0.8 leaves 0.1 after the first and
        // falls below zero at the second, which gives 2 coins.
        draw -= probability;
        if (draw <= 0)
            return count;
    }
    // Rounding can leave a sliver of the draw after the last chance.
    return CoinCounts.back().RewardItemsCount;
}

// Counts only gold tagged "Core". A picture without a reward gives 0, and the sum stops at the
// integer limit instead of overflowing.
int CoreGoldOf(const LevelDef& picture) {
    int gold = 0;
    for (const Ref<RewardDef>& reward : picture.Reward ? RewardDefUtils::Unpack(picture.Reward) : RewardList()) {
        const auto resource = reward.As<ResourceRewardDef>();
        if (resource && resource->ResourceType == ResourceType::Gold && RewardDefUtils::HasTag(reward, "Core"))
            gold = SaturatingAdd(gold, reward->Amount());
    }
    return gold;
}

/// Which cells of a picture are too near to gold to hide more.
class CrowdedCells {
public:
    explicit CrowdedCells(Vector2Int size) : _size(size), _isCrowded(static_cast<size_t>(size.x) * size.y) {}

    // Relies on a pixel's Id being x + y * width, the index that AddAround() writes.
    bool Contains(const Pixel& pixel) const { return _isCrowded[pixel.Id]; }

    void AddAround(Vector2Int center) {
        // The square is cut to the picture, or cells beyond the left or right edge would mark
        // those of a neighbouring row.
        const Vector2Int min = glm::max(center - DropRadius, 0), max = glm::min(center + DropRadius, _size - 1);
        for (int y = min.y; y <= max.y; ++y) {
            for (int x = min.x; x <= max.x; ++x) {
                // The distance is compared squared, and exactly 10 is far enough: an offset of (6,
                // 8) gives 100 and stays free, while (7, 7) gives 98 and is crowded.
                if ((x - center.x) * (x - center.x) + (y - center.y) * (y - center.y) < DropRadius * DropRadius)
                    _isCrowded[x + y * _size.x] = true;
            }
        }
    }

private:
    Vector2Int _size;
    std::vector<bool> _isCrowded;
};

/// Takes a random cell out of the list.
Ref<Pixel> DrawFrom(PixelList& pixels) {
    // Swapping with the last cell makes the removal cheap, at the cost of the list's order. The
    // list must not be empty.
    std::swap(pixels[Random::Shared().Index(pixels.size())], pixels.back());
    Ref<Pixel> drawn = std::move(pixels.back());
    pixels.pop_back();
    return drawn;
}

} // namespace

DESCRIBE(DropDebugMarker, Component) {}

DropGoldFeature::DropGoldFeature(const Ref<PixelImageView>& imageView, const Ref<IImagePlacement>& placement,
                                 const Ref<PixelImageController>& controller)
    : ImagePaintFeature(imageView, placement),
      _controller(controller),
      _coinsOnScreenLimit(New<RemoteIntDef>("Core.CoinsOnScreenLimit", 20)),
      _exceededCoinsDelay(New<RemoteFloatDef>("Core.ExceededCoinsDelay", 1.0f)),
      _baseGold(CoreGoldOf(*imageView->CurrentData()->Def)) {}

void DropGoldFeature::Setup() {
    const auto coin =
        AddressablesUtils::CheckCacheMiss(Assets::Current().LoadNow<Template>(CoinTemplate), CoinTemplate);
    _root = SceneObject::Create("[Drop Gold]", ImageView->Node(), _container);
    _coins = New<TemplateInstancesPool<DropResourceView>>(coin.GetTask().Result(), _root);
    // The markers are put under _root, so it has to exist by now.
    Redistribute();
    _controller->AddAnyActionListener(this);
}

Task<> DropGoldFeature::FinishAsync() {
    // A copy, because coins can go back to the pool during the waits below.
    const std::vector<Weak<DropResourceView>> coins = _coins->UsedItems();
    // Spreads the starts over the whole time: 10 coins begin 0.15 seconds apart. With no coins the
    // division gives infinity, but the loop that would use it does not run.
    const float step = AutoCollectSeconds / static_cast<float>(coins.size());
    std::vector<Task<>> collections;
    for (const Weak<DropResourceView>& coin : coins) {
        // The player, or the limit, may have taken it meanwhile.
        if (coin && coin->Node()->Active())
            collections.push_back(coin->CollectAsync(true, step, ReturnToPool()));
        co_await Delay(step);
    }
    // The last coins may still be on their way when the loop ends.
    co_await WhenAll(std::move(collections));
}

bool DropGoldFeature::CanHandleBuff(const IPaintingBuff& buff) const {
    return buff.Type() == PaintingBuffType::GoldMultiplier;
}

void DropGoldFeature::Buff(const Ref<IPaintingBuff>& buff) {
    if (const auto multiplier = buff.As<GoldMultiplierBuff>()) {
        // A later multiplier replaces the earlier one; they do not add up. The hidden gold is then
        // laid out again for the new total.
        _buff = multiplier;
        Redistribute();
    }
}

PixelImageController::AnyActionEventData DropGoldFeature::HandleAnyAction(const Ref<PointerEventData>& event) {
    bool isAnyTaken = false;
    const std::vector<Weak<DropResourceView>> coins = _coins->UsedItems();
    // Goes from the end of the list, and offers the event to each coin even after one has taken
    // it, so one touch can collect several.
    for (auto coin = coins.rbegin(); coin != coins.rend(); ++coin)
        isAnyTaken |= (*coin)->TryCollect(*event, ReturnToPool());
    // A tap that takes a coin does not paint, but a drag collects coins and goes on painting.
    const bool onlyCollects = isAnyTaken && !event->Dragging;
    return {.InterruptHandle = onlyCollects, .AllowPaintEvent = !onlyCollects};
}

void DropGoldFeature::Dispose() {
    ImagePaintFeature::Dispose();
    _coins->Dispose();
    // The controller is held weakly and may have gone first.
    if (_controller)
        _controller->RemoveAnyActionListener(this);
}

void DropGoldFeature::OnPaint(const PixelList& pixels) {
    for (const Ref<Pixel>& pixel : pixels) {
        // Extracting the entry takes it out of the map, so a cell gives its gold once.
        if (const auto cache = _caches.extract(pixel->Id)) {
            // Counted when the coins appear, not when they are picked up, so Redistribute() does
            // not hide the same gold again.
            ImageView->CurrentData()->GoldDropCollected += cache.mapped().Gold;
            Drop(cache.mapped().Gold, CenterOf(*pixel));
            cache.mapped().Marker->Destroy();
        }
    }
}

void DropGoldFeature::Redistribute() {
    for (const auto& [id, cache] : std::exchange(_caches, {}))
        cache.Marker->Destroy();

    const float multiplier = _buff && _buff->IsActive ? _buff->Multiplier.Get() : 1;
    // The multiplier applies to the whole base, and what has come out is then taken off: a base of
    // 100 at 1.5 with 40 out leaves 110 to hide. A result of zero or less hides nothing.
    const int gold =
        FloorToInt(static_cast<float>(_baseGold) * multiplier) - ImageView->CurrentData()->GoldDropCollected;
    PixelList candidates;
    // The list of pixels can have empty places, which are skipped along with the painted cells.
    std::ranges::copy_if(ImageView->Pixels(), std::back_inserter(candidates),
                         [](const Ref<Pixel>& pixel) { return pixel && !pixel->IsPainted; });
    Distribute(gold, std::move(candidates));
}

// The first pass takes random cells that are far enough from gold and sets the others aside, since
// a crowded cell never becomes free again. Only when no roomy cell is left does the second pass
// fill those set aside, whatever their distance. Both stop when the gold or the cells run out.
void DropGoldFeature::Distribute(int gold, PixelList candidates) {
    CrowdedCells crowded(ImageView->Size());
    PixelList passedOver;
    while (gold > 0 && !candidates.empty()) {
        const Ref<Pixel> pixel = DrawFrom(candidates);
        if (crowded.Contains(*pixel)) {
            passedOver.push_back(pixel);
        } else {
            gold -= Hide(gold, pixel);
            crowded.AddAround(pixel->Position);
        }
    }
    while (gold > 0 && !passedOver.empty())
        gold -= Hide(gold, DrawFrom(passedOver));
}

/// Puts some of the gold into the cell, and tells how much.
int DropGoldFeature::Hide(int gold, const Ref<Pixel>& pixel) {
    const auto marker =
        SceneObject::Create(fmt::format("[Drop] ({}, {})", pixel->Position.x, pixel->Position.y), _root);
    marker->AddComponent<DropDebugMarker>(pixel);
    marker->SetPosition(CenterOf(*pixel));
    // The last cell takes just what is left, so the total is exact: with 20 gold to go and 2 coins
    // drawn, it hides 20 and not 30.
    const int hidden = std::min(gold, DrawCoinCount() * GoldPerCoin);
    _caches[pixel->Id] = {hidden, marker};
    return hidden;
}

void DropGoldFeature::Drop(int gold, Vector3 worldPosition) {
    // A remainder gets a coin of its own: 20 gold makes 2 coins.
    for (; gold > 0; gold -= GoldPerCoin)
        _coins->GetInstance()->Init(ImagePlacement).SetPosition(worldPosition).PlayAnimation();

    const std::vector<Weak<DropResourceView>>& coins = _coins->UsedItems();
    // A negative limit counts as 0. The difference is signed, so with fewer coins than the limit
    // the loop does not run; 23 coins with a limit of 20 send off the first 3.
    const auto excess = std::ssize(coins) - std::max(_coinsOnScreenLimit.Get(), 0);
    for (int oldest = 0; oldest < excess; ++oldest)
        coins[oldest]->CollectAsync(_exceededCoinsDelay, true, DropResourceView::DefaultCollectDuration,
                                    ReturnToPool());
}

Vector3 DropGoldFeature::CenterOf(const Pixel& pixel) const {
    return {ImagePlacement->ConvertPixelPositionToWorld(pixel.Position), 0};
}

DropResourceView::Collected DropGoldFeature::ReturnToPool() {
    // Every way of collecting gets this same callback, which binds the pool to its Release().
    return {_coins, &TemplateInstancesPool<DropResourceView>::Release};
}

} // namespace TansyBrook
