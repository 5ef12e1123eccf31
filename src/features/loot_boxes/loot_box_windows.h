// The windows in which a box opens. They only show pictures that the player already has.
#pragma once

#include "binding/collection.h"
#include "ui/windows/window.h"

namespace TansyBrook {

class CommandExecutor;
class IExecutableAsyncCommand;
class IHapticsService;
class LevelData;
class LevelItem;
class LevelItemFactory;
class LootBoxAnimationsEventsHandler;
class LootBoxItem;

/// Pictures leave the box, the last of the list first, for a row of tiles; a final tap sends them on and closes.
class LootBoxWindowBase : public Window {
public:
    bool IsDropFinished() const { return IsDropFinishedProperty->GetValue(); }
    void Dispose() override;

    const Ref<Property<bool>> IsDropFinishedProperty = New<Property<bool>>();
    const Ref<Collection<LevelItem>> DroppedItems = New<Collection<LevelItem>>();

protected:
    LootBoxWindowBase(std::string templatePath, std::vector<Ref<LevelData>> dropLevels)
        : Window(std::move(templatePath)), _dropLevels(std::move(dropLevels)) {}

    /// The tile is hidden until FlyToTile has brought its picture.
    Ref<LevelItem> InsertTile(int position, const Ref<LevelData>& picture);
    /// A failure is logged.
    Task<> FlyToTile(Ref<LevelItem> tile, std::string effectKey, std::string source, bool lockInputs);
    /// Runs the command and closes the window, even if the command fails.
    Task<> Claim(Ref<IExecutableAsyncCommand> command);

    Inject<CommandExecutor> _commands;
    const std::vector<Ref<LevelData>> _dropLevels;
    bool _lockClicks = false;

private:
    Inject<Container> _container;
    Inject<LevelItemFactory> _tiles;
};

/// The paid box, which gives a picture a tap.
class LootBoxWindow final : public LootBoxWindowBase {
public:
    explicit LootBoxWindow(std::vector<Ref<LevelData>> dropLevels)
        : LootBoxWindowBase("UI/LootBoxWindow/LootBoxWindow", std::move(dropLevels)) {}

    bool LootBoxIsOpened() const { return LootBoxIsOpenedProperty->GetValue(); }
    int NeedToDropCount() const { return NeedToDropCountProperty->GetValue(); }
    void OnClick();

    const Ref<Property<bool>> LootBoxIsOpenedProperty = New<Property<bool>>();
    const Ref<Property<int>> NeedToDropCountProperty = New<Property<int>>();

private:
    void Setup() override;
    Task<> DropNext();
    Task<> FinishDrop();
    void DropToCollection();

    Inject<WindowManager> _openWindows;
    Inject<IHapticsService> _haptics;
    Weak<LootBoxAnimationsEventsHandler> _animations;
};

/// The free box, which opens and empties by itself. The back key is locked while it does, and during the claim.
class SmallLootBoxWindow final : public LootBoxWindowBase {
public:
    SmallLootBoxWindow(Ref<LootBoxItem> item, std::vector<Ref<LevelData>> dropLevels)
        : LootBoxWindowBase("UI/LootBoxWindow/SmallLootBoxWindow", std::move(dropLevels)), _item(std::move(item)) {}

    Task<> OnClick();
    void Dispose() override;

private:
    void OnActiveChanged(bool isActive) override;
    Task<> DropAll();
    void HoldBackKey(bool hold);

    Inject<BackButtonHandler> _backKey;
    Ref<LootBoxItem> _item;
    bool _holdsBackKey = false;
};

} // namespace TansyBrook
