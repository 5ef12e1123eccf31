/*
 * Turns clicks on booster items into a switch of the enabled tool. A click goes through
 * SelectBooster, which moves the highlight, and then SelectTool, which disables the old tool and
 * enables the new one. A tool that reports itself disabled leads back the same way to the default
 * tool. Dispose undoes the subscriptions that AddBooster made.
 */
#include "painting/screen/toolbar.h"

#include "defs/records/booster_def.h"
#include "model/boosters/booster_data.h"
#include "painting/buffs/painting_buffs.h"
#include "painting/tools/tool.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(Toolbar, Context) {
    PROPERTY(Items);
}

Ref<BoosterItem> Toolbar::AddBooster(const Ref<ITool>& tool, const Ref<IBoosterData>& data, std::string category,
                                     bool isBuffActive) {
    const auto item =
        New<BoosterItem>(tool, data, std::move(category), _buffs->Create(data->Def()->Type, isBuffActive));
    item->Clicked.Subscribe(this, &Toolbar::OnItemClicked);
    Items->Add(item);
    tool->SetBoosterItem(item);
    tool->IsEnabledChanged.Subscribe(this, &Toolbar::OnToolEnabledChanged);
    return item;
}

void Toolbar::SelectBooster(Ref<BoosterItem> item) {
    if (item && !item->Tool->IsSelectable())
        return;
    // Choosing the selected booster again clears and restores its highlight, and SelectTool then
    // returns early because the tool is the same.
    if (const Ref<BoosterItem> previous = std::exchange(_selectedBooster, item))
        previous->SetIsSelected(false);
    if (item)
        item->SetIsSelected(true);
    SelectTool(item ? item->Tool : _defaultTool);
}

void Toolbar::SelectTool(Ref<ITool> tool) {
    if (tool == _selectedTool)
        return;
    // The tool is noted first: an empty booster switches itself off while it is enabled, which comes back here.
    if (const Ref<ITool> previous = std::exchange(_selectedTool, tool))
        previous->SetEnabled(false, false);
    if (tool)
        tool->SetEnabled(true, false);
}

void Toolbar::SetDefaultTool(const Ref<ITool>& tool) {
    _defaultTool = tool;
    SelectTool(tool);
}

void Toolbar::OnItemClicked(Ref<BoosterItem> item) {
    // A second click puts the booster away if its tool allows that; otherwise it counts as a fresh
    // selection and reports to the callback.
    if (item->IsSelected() && item->Tool->AllowDeselection()) {
        SelectBooster(nullptr);
        return;
    }
    SelectBooster(item);
    _onAnyToolSelected();
}

void Toolbar::OnToolEnabledChanged(Ref<ITool> tool) {
    if (!tool->IsEnabled())
        SelectBooster(nullptr);
}

void Toolbar::Dispose() {
    for (const Ref<BoosterItem>& item : *Items) {
        item->Clicked.UnsubscribeAll(this);
        item->Tool->IsEnabledChanged.UnsubscribeAll(this);
        item->Dispose();
    }
}

} // namespace TansyBrook
