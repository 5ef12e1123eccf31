#pragma once

#include "binding/collection.h"
#include "binding/property.h"
#include "ui/windows/window.h"

namespace TansyBrook {

struct GameSave;

enum class StateOrigin { Local, Remote };
enum class StateStatus { Unknown, Selected, Discarded };

/// The card of one progress.
class StateItem final : public Context {
public:
    StateItem(const GameSave& save, StateOrigin origin, Callback<void(Ref<StateItem>)> onClick);

    void OnClick() { _onClick(this); }

    const Ref<Property<StateOrigin>> OriginProperty = New<Property<StateOrigin>>();
    const Ref<Property<int>> GoldProperty = New<Property<int>>();
    /// The number of completed pictures.
    const Ref<Property<int>> LevelProperty = New<Property<int>>();
    const Ref<Property<StateStatus>> StatusProperty = New<Property<StateStatus>>();

private:
    Callback<void(Ref<StateItem>)> _onClick;
};

/// Shows two competing progresses side by side. It stays open until whoever handles the choice closes it.
class ChooseGameStateWindow final : public Window {
public:
    using ConfirmHandler = Callback<void(StateOrigin, Ref<ChooseGameStateWindow>)>;

    ChooseGameStateWindow(const GameSave& local, const GameSave& remote, ConfirmHandler onConfirm);

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }
    bool PreventFromAutoCloseOnSystemReturn() const override { return true; }

    void OnStateItemClick(const Ref<StateItem>& item);
    void OnConfirmButtonClick();
    /// Tells the player that the choice did not reach the server, until they confirm again.
    void ShowFailure() { HasFailedProperty->SetValue(true); }

    const Ref<Collection<StateItem>> StateItems = New<Collection<StateItem>>();
    const Ref<Property<bool>> HasSelectedItemProperty = New<Property<bool>>();
    const Ref<VariableContext<StateItem>> SelectedItemVariableContext = New<VariableContext<StateItem>>();
    const Ref<Property<bool>> HasFailedProperty = New<Property<bool>>();

private:
    ConfirmHandler _onConfirm;
};

} // namespace TansyBrook
