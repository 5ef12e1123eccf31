#include "adventures/items/item_converter_appraiser.h"

#include <algorithm>
#include <ranges>

#include "defs/adventures/adventures_def.h"
#include "defs/game_def.h"
#include "model/adventures/items_controller.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {

DESCRIBE(ItemConverterAppraiser, Context) {
    PROPERTY(TotalProfitProperty);
    PROPERTY(CanConvertProperty);
    PROPERTY(IsAnimatingProperty);
}

namespace {

struct Candidate {
    Ref<ItemData> Item;
    double Profit = 0;
    int Remaining = 0;
};

} // namespace

int ItemConverterAppraiser::PaintingPrice() const {
    return _gameDef->Adventures->ItemConverterDef->PaintingPrice;
}

void ItemConverterAppraiser::Setup() {
    Context::Setup();
    _items->ItemChanged.Subscribe(this, &ItemConverterAppraiser::OnItemChanged);
    UpdateInfo();
}

void ItemConverterAppraiser::Dispose() {
    _items->ItemChanged.UnsubscribeAll(this);
    Context::Dispose();
}

void ItemConverterAppraiser::OnItemChanged(const Ref<ItemData>&) {
    UpdateInfo();
}

void ItemConverterAppraiser::UpdateInfo() {
    float total = 0;
    for (const Ref<ItemData>& item : *_itemsData->Items)
        total += item->Def->ConvertProfit * static_cast<float>(item->Amount());
    TotalProfitProperty->SetValue(total);
    CanConvertProperty->SetValue(CanAfford());
}

bool ItemConverterAppraiser::CanAfford() const {
    return TotalProfit() >= static_cast<float>(PaintingPrice());
}

ItemConverter::Payment ItemConverterAppraiser::CollectPayment(bool greedy) const {
    std::vector<Candidate> candidates;
    for (const Ref<ItemData>& item : *_itemsData->Items) {
        if (item->Amount() >= 1 && item->Def->ConvertProfit > 0)
            candidates.push_back({item, item->Def->ConvertProfit, item->Amount()});
    }
    std::ranges::stable_sort(candidates, {}, &Candidate::Profit);

    ItemConverter::Payment payment;
    double price = PaintingPrice();
    const auto take = [&](Candidate& candidate, int count) {
        payment.Add(candidate.Item, count);
        price -= candidate.Profit * count;
        candidate.Remaining -= count;
    };

    // Rounds of equal counts of every kind still in the round; the most valuable kind leaves when a round cannot be
    // paid, or when a kind has run out.
    std::vector<Candidate*> round;
    for (Candidate& candidate : candidates)
        round.push_back(&candidate);
    while (!round.empty() && price > 0) {
        int least = round.front()->Remaining;
        double sum = 0;
        for (const Candidate* candidate : round) {
            least = std::min(least, candidate->Remaining);
            sum += candidate->Profit;
        }
        const int count = std::min(least, FloorToInt(price / sum));
        if (count < 1) {
            round.pop_back();
            continue;
        }
        for (Candidate* candidate : round)
            take(*candidate, count);
    }

    // What whole items of each kind still fit under the price.
    for (Candidate& candidate : candidates)
        take(candidate, std::max(0, std::min(candidate.Remaining, FloorToInt(price / candidate.Profit))));

    // One item more of the most valuable kind that has any, then the cheaper kinds give back what the excess allows.
    if (price > 0 && greedy) {
        for (Candidate& candidate : candidates | std::views::reverse) {
            const int held = payment.Items.GetOr(candidate.Item, 0);
            take(candidate, std::max(-held, std::min(candidate.Remaining, CeilToInt(price / candidate.Profit))));
        }
    }
    return payment;
}

} // namespace TansyBrook
