#pragma once

#include <optional>
#include <string>

#include "painting/tools/tool.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class CommandExecutor;
class IBoosterData;
class IGameStateController;

/// Ties a tool to the player's stock of its booster. By default it takes no buff.
class BaseTool : public ITool {
public:
    /// A normal tool spends a booster a use; tutorials lock tools and make them free.
    enum class State { Normal, Locked, Free };

    bool IsEnabled() const final { return _isEnabled; }
    bool IsSelectable() const override { return !IsLocked(); }
    bool IsFree() const final { return _state == State::Free; }
    bool IsLocked() const final { return _state == State::Locked; }
    bool AllowDeselection() const override { return false; }

    void SetEnabled(bool enabled, bool notify) final;
    void SetBoosterItem(const Ref<BoosterItem>&) override {}
    bool CanHandleBuff(const IPaintingBuff&) const override { return false; }
    void Buff(const Ref<IPaintingBuff>& buff) override;
    void Release(Vector3) override { OnReleased.Raise(this); }

protected:
    static constexpr std::string_view ActivationSound = "Core_Booster_Activate";

    /// The finger has no `model`.
    BaseTool(Ref<IBoosterData> model, State state) : Model(std::move(model)), _state(state) {}

    virtual void OnEnabled() = 0;
    virtual void OnDisabled() = 0;
    virtual bool IsAvailableInternal() const;
    /// With a task, the stock changes only once it has given the context of the spending.
    virtual std::optional<Task<std::string>> GetAnalyticsContextAsync() { return std::nullopt; }
    /// Puts a use that TryUse allows into the picture, paid or free: its counter, and what a use that lasts still has
    /// to do. It comes before the spending, so that the progress written with it holds the use.
    virtual void RecordUse() {}

    /// For the start of OnEnabled. With nothing to spend it offers the booster for sale and switches the tool off.
    bool CanEnable();
    /// For the start of a use. It records the use and spends a booster, or switches the tool off.
    bool TryUse();
    void SetScreenEffect(float value) { ScreenEffect->SetValue(Clamp01(value)); }

    const Ref<IBoosterData> Model;

private:
    bool IsUsable() const { return IsFree() || (!IsLocked() && IsAvailableInternal()); }
    void SpendBooster();

    Inject<IGameStateController> _gameState;
    Inject<CommandExecutor> _commands;
    const State _state;
    bool _isEnabled = false;
};

} // namespace TansyBrook
