/*
 * Presents the local and the remote save as two cards and hands the chosen origin to the confirm
 * handler. Each card reads its figures from its save once, when it is made, and reports taps to
 * the window through a callback. The window keeps the selection, marks the cards by it, and passes
 * itself to the handler, which closes it or calls ShowFailure.
 */
#include "cloud_saves/choose_game_state_window.h"

#include "catalogue/collections/levels_collection_save.h"
#include "model/game_save.h"
#include "model/resources/resources_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(StateOrigin, Local, Remote);
DESCRIBE_ENUM(StateStatus, Unknown, Selected, Discarded);

DESCRIBE(StateItem, Context) {
    PROPERTY(OriginProperty);
    PROPERTY(GoldProperty);
    PROPERTY(LevelProperty);
    PROPERTY(StatusProperty);
    COMMAND(OnClick);
}

DESCRIBE(ChooseGameStateWindow, Window) {
    PROPERTY(StateItems);
    PROPERTY(HasSelectedItemProperty);
    PROPERTY(SelectedItemVariableContext);
    PROPERTY(HasFailedProperty);
    COMMAND(OnConfirmButtonClick);
}

StateItem::StateItem(const GameSave& save, StateOrigin origin, Callback<void(Ref<StateItem>)> onClick)
    : _onClick(std::move(onClick)) {
    // The list is kept in a local because the iterator found below points into it.
    const std::vector<ResourceSave> resources = save.Get<ResourcesSave>("Resources").Resources;
    const auto gold = std::ranges::find(resources, ResourceType::Gold, &ResourceSave::Type);
    // A save with no gold entry shows 0.
    GoldProperty->SetValue(gold == resources.end() ? 0 : gold->Amount);
    LevelProperty->SetValue(save.Get<LevelsCollectionSave>("LevelsCollection").GetCompletedLevelsCount());
    OriginProperty->SetValue(origin);
}

ChooseGameStateWindow::ChooseGameStateWindow(const GameSave& local, const GameSave& remote, ConfirmHandler onConfirm)
    : Window("UI/ChooseGameStateWindow/ChooseGameStateWindow", true), _onConfirm(std::move(onConfirm)) {
    const Callback<void(Ref<StateItem>)> onClick(this, &ChooseGameStateWindow::OnStateItemClick);
    StateItems->Add(New<StateItem>(local, StateOrigin::Local, onClick));
    StateItems->Add(New<StateItem>(remote, StateOrigin::Remote, onClick));
}

void ChooseGameStateWindow::OnStateItemClick(const Ref<StateItem>& item) {
    SelectedItemVariableContext->SetValue(item);
    HasSelectedItemProperty->SetValue(static_cast<bool>(item));
    // Tapping the remote card marks it Selected and the local one Discarded; tapping the local
    // card then swaps the two.
    for (const Ref<StateItem>& card : *StateItems)
        card->StatusProperty->SetValue(card == item ? StateStatus::Selected : StateStatus::Discarded);
}

void ChooseGameStateWindow::OnConfirmButtonClick() {
    // With nothing selected, confirming does nothing.
    if (const Ref<StateItem> selected = SelectedItemVariableContext->Value()) {
        // An earlier failure is cleared before the handler runs, so that a new one it reports is
        // not wiped out.
        HasFailedProperty->SetValue(false);
        _onConfirm(selected->OriginProperty->GetValue(), this);
    }
}

} // namespace TansyBrook
