/*
 * Maps one uniform draw from the shared source onto the wanted result, so neither exclusions nor
 * weights ever need a second draw.
 */
#include "core/random/random_utils.h"

#include "core/collections/sequences.h"

#include <stdexcept>
#include <utility>

namespace TansyBrook {

int RandomUtils::GetRandomExcluding(int min, int max, std::span<const int> excluded) {
    if (excluded.empty())
        return Random::Shared().Range(min, max);
    // For min 0, max 5 and 1 and 3 excluded, the plain draw is 0 to 2, which SkipExcluded turns
    // into 0, 2 or 4.
    return SkipExcluded(Random::Shared().Range(min, LastDrawExcluding(min, max - 1, excluded) + 1), excluded);
}

int RandomUtils::LastDrawExcluding(int min, int last, std::span<const int> excluded) {
    const int64_t lastDraw = last - std::ssize(excluded);
    if (lastDraw < min)
        throw std::invalid_argument("Array excluded too big");
    return static_cast<int>(lastDraw);
}

int RandomUtils::SkipExcluded(int draw, std::span<const int> excluded) {
    // Stopping at the first larger value relies on the ascending order.
    for (const int value : excluded) {
        if (value > draw)
            break;
        ++draw;
    }
    return draw;
}

int WeightedRandomUtils::GetWeightedRandomIndex(size_t count, const std::function<float(int)>& weightOf) {
    std::vector<float> runningSums;
    float total = 0;
    for (int index = 0; std::cmp_less(index, count); ++index)
        runningSums.push_back(total += weightOf(index));

    const float draw = Random::Shared().Range(0.0f, total);
    // Weights 1, 0, 3 give sums 1, 1, 4: a draw of 2.5 finds index 2, and index 1 is never the
    // first to reach a draw.
    return FirstIndex(runningSums, [&](float sum) { return sum >= draw; });
}

} // namespace TansyBrook
