#pragma once

#include <any>
#include <map>
#include <string>

#include "defs/records/reward_def.h"

namespace TansyBrook {

/// What the rewards of one check tell each other, so that two of them do not count on the same picture.
class RewardAvailabilityCheckContext {
public:
    struct Keys {
        /// The ids of the pictures already claimed, a std::vector<std::string>.
        static constexpr char Paintings[] = "paintings";
    };

    /// The value under the key, made empty on first use; null when it is of another type.
    template <class T>
    T* GetData(const std::string& key) {
        return std::any_cast<T>(&_data.try_emplace(key, T()).first->second);
    }

private:
    std::map<std::string, std::any> _data;
};

/// Whether rewards can still be given. An empty composite cannot; an empty list can.
namespace RewardDefExtensions {

bool IsRewardAvailable(const Ref<RewardDef>& reward, Container& container, RewardAvailabilityCheckContext& context);
bool IsRewardsAvailable(const RewardList& rewards, Container& container, RewardAvailabilityCheckContext& context);
bool IsRewardsAvailable(const RewardList& rewards, Container& container);

} // namespace RewardDefExtensions
} // namespace TansyBrook
