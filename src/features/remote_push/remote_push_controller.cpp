#include "features/remote_push/remote_push_controller.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/logging/log.h"
#include "defs/config_deserializer.h"
#include "defs/records/reward_def.h"
#include "engine/assets/assets.h"
#include "model/remote_push/remote_push_data.h"
#include "model/resources/resource_change_reason.h"
#include "model/rewards/reward_def_utils.h"
#include "model/rewards/rewards_controller.h"
#include "persistence/game_state_controller.h"
#include "rewards/reward_window.h"
#include "runtime/data/files.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "runtime/types/registry.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

DESCRIBE(RemotePushController) {}
DESCRIBE(ShowRemoteRewardsTask) {}

namespace {

/// A message comes from outside the game, so it is read more strictly than the game's own definitions: every kind is
/// named in full and is one that may stand there, and every asset is one of the content's, by a key inside it.
class PushedRewardReading final : public DefinitionReading {
public:
    PushedRewardReading() : DefinitionReading(UnknownMembers::Reject) {}

private:
    Ref<Object> ReadReference(const Json& json, TypeId declared, const Ref<Object>& existing) override {
        if (json.IsText() && !json.AsText().empty()) {
            const std::string& address = json.AsText();
            if (!IsSafeRelativePath(address) || !Assets::Current().Locate(declared, address))
                throw JsonError(fmt::format("'{}' is no address of the content", address));
        }
        return JsonReading::ReadReference(json, declared, existing);
    }

    const TypeInfo& ResolveKind(const Json& json, const TypeInfo& declared) override {
        const Json* member = json.Find("$Type");
        if (!member)
            member = json.Find("$type");
        if (!member)
            return JsonReading::ResolveKind(json, declared);
        const std::string name = member->IsText() ? member->AsText() : member->Dump();
        for (const TypeInfo* kind : Registry::Get().ConcreteKindsOf(declared.Id)) {
            if (kind->Name == name)
                return *kind;
        }
        throw JsonError(fmt::format("{} is no kind of {}", name, declared.Name));
    }
};

/// Every part of the reward must be there and pay something, as the gift window shows and the payment takes each; and
/// an icon is the key of an asset, so it too must be one of the content's.
void CheckParts(const Ref<RewardDef>& reward) {
    const RewardList singles = RewardDefUtils::Unpack(reward);
    if (singles.empty())
        throw JsonError("the reward is empty");
    for (const Ref<RewardDef>& single : singles) {
        if (!single)
            throw JsonError("a part of the reward is empty");
        if (single->Amount() <= 0)
            throw JsonError(fmt::format("a part of the reward pays nothing: {}", single->ToString()));
        const std::string& icon = single->Icon;
        if (!icon.empty() && (!IsSafeRelativePath(icon) || Assets::Current().Locations(icon).empty()))
            throw JsonError(fmt::format("the icon '{}' is no asset of the content", icon));
    }
}

} // namespace

Ref<RewardDef> RemotePushController::ReadReward(std::string_view json) {
    Ref<RewardDef> reward;
    PushedRewardReading().Read(Json::Parse(json), PlaceOf(reward));
    if (!reward)
        throw JsonError("the reward is empty");
    CheckParts(reward);
    return reward;
}

void RemotePushController::Setup() {
    _service->MessageReceived.Subscribe(this, &RemotePushController::OnMessageReceived);
    _gameState->AfterSave.Subscribe(this, &RemotePushController::CompleteSaved);
}

void RemotePushController::Dispose() {
    _service->MessageReceived.Unsubscribe(this, &RemotePushController::OnMessageReceived);
    _gameState->AfterSave.Unsubscribe(this, &RemotePushController::CompleteSaved);
}

void RemotePushController::CompleteOnceSaved(const std::string& messageId) {
    _paidMessages.push_back(messageId);
}

void RemotePushController::CompleteSaved() {
    for (const std::string& id : std::exchange(_paidMessages, {}))
        LetGo(id);
}

void RemotePushController::LetGo(const std::string& messageId) {
    _service->Complete(messageId);
    std::erase(_data->PaidMessages, messageId);
}

void RemotePushController::Initialize() {
    if (_data->IsEnabled)
        _service->Initialize();
}

void RemotePushController::SetEnabled(bool isEnabled) {
    _data->IsEnabled = isEnabled;
    if (isEnabled)
        _service->Initialize();
}

void RemotePushController::OnMessageReceived(const RemotePushMessage& message) {
    if (std::ranges::find(_data->PaidMessages, message.Id) != _data->PaidMessages.end()) {
        // Paid and saved, but the game stopped before the message was let go.
        Log::Trace(fmt::format("[RemotePushController] {} is paid already", message.Id));
        LetGo(message.Id);
        return;
    }
    const auto reward = message.Parameters.find(RewardKey);
    if (reward == message.Parameters.end()) {
        std::vector<std::string> pairs;
        for (const auto& [key, value] : message.Parameters)
            pairs.push_back(fmt::format("{}: {}", key, value));
        Log::Error(
            fmt::format("[RemotePushController] Can't find Reward key in parameters {}", fmt::join(pairs, ", ")));
        _service->Refuse(message.Id);
        return;
    }
    try {
        _data->Rewards.push_back({ReadReward(reward->second), message.Id});
    } catch (const JsonError& error) {
        Log::Trace(fmt::format("[RemotePushController] {}: {}", message.Id, error.what()));
        Log::Error("[RemotePushController] Can't deserialize message");
        _service->Refuse(message.Id);
    }
}

Task<> ShowRemoteRewardsTask::RunAsync(Any, ProgressCallback) {
    try {
        auto& pending = _data->Rewards;
        while (!pending.empty()) {
            const PendingRemoteReward next = pending.front();
            const auto window = _windows->GetScreen<RewardWindow>("Unknown", RewardDefUtils::Unpack(next.Reward));
            // Paid as the gift is unwrapped, so that its icons raise the counters to what there is; until then a stop
            // shows it again at the next start.
            window->IsUnpackedProperty->OnChange.Subscribe(window, [task = Weak(this), gift = Weak(window), next] {
                if (task && gift && gift->IsUnpackedProperty->GetValue() && task->Pay(next))
                    gift->HoldBackCounters();
            });
            co_await window->CreateActivateAndWaitWhileVisible();
            // A gift that goes still wrapped pays now.
            Pay(next);
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

bool ShowRemoteRewardsTask::Pay(const PendingRemoteReward& reward) {
    auto& pending = _data->Rewards;
    if (pending.empty() || pending.front().MessageId != reward.MessageId)
        return false;
    _rewards->Apply(reward.Reward, {EnumName(ResourceChangeReason::RemotePush), ""});
    pending.erase(pending.begin());
    // On disk before the message is let go, and saved as paid: a stop in between lets it go at the next start, unpaid
    // again.
    _data->PaidMessages.push_back(reward.MessageId);
    _controller->CompleteOnceSaved(reward.MessageId);
    _gameState->Save(true, "RemotePush");
    return true;
}

void InstallRemotePush(Container& container) {
    container.BindFactory<IRemotePushService>([](Container& owner) { return CreateRemotePushService(owner); });
    container.Bind<RemotePushController>().Eager();
}

} // namespace TansyBrook
