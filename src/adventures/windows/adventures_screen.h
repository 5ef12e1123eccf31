// The list of the adventures that the player may enter, with a load button.
#pragma once

#include "binding/collection.h"
#include "binding/selectable_item_context.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class AdventureLoader;
class AdventuresData;
class IWindowsService;
struct AdventureDef;

/// One adventure of the list: its icon, and whether it was finished.
class AdventureElement final : public BaseSelectableItemContext<AdventureElement> {
public:
    class Factory : public virtual Object {
    public:
        Ref<AdventureElement> Create(const Ref<AdventureDef>& def) const;

    private:
        Inject<AdventuresData> _adventures;
    };

    AdventureElement(Ref<AdventureDef> def, Ref<AdventuresData> adventures);

    const std::string& Id() const;
    const std::string& Icon() const;
    /// Whether the adventure is among the finished ones, whatever its quests say.
    bool IsCompleted() const;

    const Ref<AdventureDef> Def;

private:
    Ref<AdventuresData> _adventures;
};

/// The adventures whose restrictions pass, in definition order; the current one, or else the first, is selected.
class AdventuresScreen final : public Window {
public:
    /// Makes the list and fills it.
    class Factory : public virtual Object {
    public:
        Ref<AdventuresScreen> Create() const;

    private:
        Inject<IWindowsService> _windows;
    };

    static constexpr char Template[] = "UI/Adventure/AdventuresScreen";

    AdventuresScreen() : Window(Template) {}

    /// Fills the list anew.
    void InitAdventures();
    /// Enters the selected adventure, if any, and closes the list either way.
    void OnLoadAdventureButtonClick();
    void OnBackButtonClick() { Destroy(); }
    void Close() { Destroy(); }
    void Dispose() override;

    const Ref<Collection<AdventureElement>> Adventures = New<Collection<AdventureElement>>();

private:
    void Select(const Ref<AdventureElement>& element);
    void ClearAdventures();

    Inject<AdventuresData> _adventuresData;
    Inject<AdventureElement::Factory> _elements;
    Inject<AdventureLoader> _loader;
};

} // namespace TansyBrook
