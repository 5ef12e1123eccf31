/*
 * Draws pseudo-random numbers from a single 32-bit state, reached through a getter and a setter so
 * that it can be kept elsewhere. Each draw goes through Next, so the same starting state and the
 * same calls give the same results.
 */
#include "core/random/random_generator.h"

#include "core/random/random_utils.h"

#include <memory>
#include <stdexcept>

namespace TansyBrook {

RandomGenerator::RandomGenerator() {
    // Held by both functions together, so that what the setter stores is what the getter reads
    // next.
    const auto state = std::make_shared<int32_t>(static_cast<int32_t>(Random::Shared().NextBits()));
    _getter = [state] { return *state; };
    _setter = [state](int32_t value) { *state = value; };
}

RandomGenerator::RandomGenerator(std::function<int32_t()> getter, std::function<void(int32_t)> setter)
    : _getter(std::move(getter)), _setter(std::move(setter)) {}

int32_t RandomGenerator::Next() {
    // Unsigned arithmetic wraps where signed overflow would be undefined, and the mask keeps the
    // result from being negative. State 0 gives 12345.
    const auto value = static_cast<int32_t>((static_cast<uint32_t>(_getter()) * 1103515245u + 12345u) & 0x7FFFFFFFu);
    _setter(value);
    return value;
}

int RandomGenerator::Range(int min, int max) {
    if (max < min)
        throw std::out_of_range("The range to draw from is empty");
    // Both ends are included. The width is 64-bit because 0 to the largest int has one value more
    // than an int can hold.
    return static_cast<int>(min + Next() % (int64_t{max} - min + 1));
}

int RandomGenerator::Range(int min, int max, std::span<const int> excluded) {
    const int last = RandomUtils::LastDrawExcluding(min, max, excluded);
    return RandomUtils::SkipExcluded(Range(min, last), excluded);
}

bool RandomGenerator::Dice(int chance) {
    // A chance of 0 never succeeds and one of 100 always does.
    return Next() % 100 < chance;
}

int RandomGenerator::GetWeightedRandomIndex(size_t count, const std::function<int(int)>& weightOf) {
    int64_t total = 0;
    for (int index = 0; std::cmp_less(index, count); ++index)
        total += weightOf(index);
    if (total == 0)
        throw std::invalid_argument("All weights are zero");

    // With weights 2, 0 and 3, a draw of 2 falls to 0, stays at 0, then reaches -3 and picks index
    // 2; a zero weight is never picked. weightOf must answer alike in both passes.
    int64_t remaining = Next() % total;
    for (int index = 0; std::cmp_less(index, count); ++index) {
        remaining -= weightOf(index);
        if (remaining < 0)
            return index;
    }
    return -1;
}

} // namespace TansyBrook
