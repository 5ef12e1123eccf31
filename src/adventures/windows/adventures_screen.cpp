/*
 * Builds a list of selectable adventures and loads the one selected. The factory gets the screen
 * and fills it before handing it out; each element's click then leads to Select, which records the
 * choice that the load button reads. The screen is subscribed to the elements it holds, so the
 * list must be emptied through ClearAdventures.
 */
#include "adventures/windows/adventures_screen.h"

#include "adventures/loading/adventure_loader.h"
#include "defs/adventures/adventures_def.h"
#include "defs/restriction_def.h"
#include "model/adventures/adventures_data.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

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

Ref<AdventureElement> AdventureElement::Factory::Create(const Ref<AdventureDef>& def) const {
    return New<AdventureElement>(def, _adventures.Get());
}

AdventureElement::AdventureElement(Ref<AdventureDef> def, Ref<AdventuresData> adventures)
    : Def(std::move(def)), _adventures(std::move(adventures)) {}

const std::string& AdventureElement::Id() const {
    return Def->Id;
}

const std::string& AdventureElement::Icon() const {
    return Def->Icon;
}

// Asked of the shared data at each call, so the element keeps no copy that could go stale.
bool AdventureElement::IsCompleted() const {
    return _adventures->CompletedAdventures.Contains(Def->Id);
}

Ref<AdventuresScreen> AdventuresScreen::Factory::Create() const {
    const auto screen = _windows->GetScreen<AdventuresScreen>();
    screen->InitAdventures();
    return screen;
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
    // Makes a repeated call harmless: without it the old elements would stay in the list beside
    // the new ones.
    ClearAdventures();
    for (const Ref<AdventureDef>& def : _adventuresData->Def()->Adventures) {
        if (!RestrictionDefUtils::IsPasses(def->Restriction))
            continue;
        const Ref<AdventureElement> element = _elements->Create(def);
        element->Clicked.Subscribe(this, &AdventuresScreen::Select);
        Adventures->Add(element);
    }
    // With no adventure passing its restriction there is no first element to fall back on, so
    // nothing is selected.
    if (Adventures->Count() == 0)
        return;
    Ref<AdventureElement> selected;
    if (const Ref<AdventureData> current = _adventuresData->CurrentAdventure()) {
        selected = Adventures->Find(
            [&current](const Ref<AdventureElement>& element) { return element->Id() == current->Def->Id; });
    }
    // With "a", "b" and "c" listed and "b" current, "b" is selected. If the current one was held
    // back by its restriction, the search finds nothing and "a" is taken.
    Select(selected ? selected : Adventures->At(0));
}

void AdventuresScreen::Select(const Ref<AdventureElement>& element) {
    // Visits every element, so the previous choice is cleared in the same pass and one at most
    // stays selected.
    for (const Ref<AdventureElement>& each : *Adventures)
        each->SetIsSelected(each == element);
    Adventures->SetSelectedItem(element);
}

void AdventuresScreen::OnLoadAdventureButtonClick() {
    if (const Ref<AdventureElement> selected = Adventures->SelectedItem()) {
        _loader->LoadAsync(selected->Id());
    }
    Destroy();
}

} // namespace TansyBrook
