#include "adventures/windows/adventures_screen.h"

#include "defs/adventures/adventures_def.h"
#include "defs/restriction_def.h"
#include "model/adventures/adventures_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(AdventureElement, SelectableItemContext) {
    PROPERTY(Def);
    PROPERTY(Id);
    PROPERTY(Icon);
    PROPERTY(IsCompleted);
}

DESCRIBE(AdventuresScreen, Window) {
    PROPERTY(Adventures);
    COMMAND(OnLoadAdventureButtonClick);
    COMMAND(OnBackButtonClick);
    COMMAND(Close);
}

AdventureElement::AdventureElement(Ref<AdventureDef> def, Ref<AdventuresData> adventures)
    : Def(std::move(def)), _adventures(std::move(adventures)) {}

const std::string& AdventureElement::Id() const {
    return Def->Id;
}

const std::string& AdventureElement::Icon() const {
    return Def->Icon;
}

bool AdventureElement::IsCompleted() const {
    return _adventures->CompletedAdventures.Contains(Def->Id);
}

void AdventuresScreen::Setup() {
    Window::Setup();
    InitAdventures();
}

void AdventuresScreen::Dispose() {
    Window::Dispose();
    ClearAdventures();
}

void AdventuresScreen::ClearAdventures() {
    for (const Ref<AdventureElement>& element : *Adventures)
        element->Clicked.UnsubscribeAll(this);
    Adventures->Clear();
}

void AdventuresScreen::InitAdventures() {
    ClearAdventures();
    for (const Ref<AdventureDef>& def : _adventuresData->Def()->Adventures) {
        if (!RestrictionDefUtils::IsPasses(def->Restriction))
            continue;
        const auto element = New<AdventureElement>(def, _adventuresData.Get());
        element->Clicked.Subscribe(this, &AdventuresScreen::Select);
        Adventures->Add(element);
    }
    if (Adventures->Count() == 0)
        return;
    Ref<AdventureElement> selected;
    if (const Ref<AdventureData> current = _adventuresData->CurrentAdventure()) {
        selected = Adventures->Find(
            [&current](const Ref<AdventureElement>& element) { return element->Id() == current->Def->Id; });
    }
    Select(selected ? selected : Adventures->At(0));
}

void AdventuresScreen::Select(const Ref<AdventureElement>& element) {
    for (const Ref<AdventureElement>& each : *Adventures)
        each->SetIsSelected(each == element);
    Adventures->SetSelectedItem(element);
}

void AdventuresScreen::OnLoadAdventureButtonClick() {
    if (const Ref<AdventureElement> selected = Adventures->SelectedItem()) {
        // TODO(adventures/loading): AdventureLoader::LoadAsync with selected->Id(), not awaited.
    }
    Destroy();
}

} // namespace TansyBrook
