#include "main_screen/main_screen.h"

#include "catalogue/pictures/level_data.h"
#include "catalogue/pictures/level_item.h"
#include "catalogue/pictures/lobby_data.h"
#include "core/commands/command_executor.h"
#include "core/logging/log.h"
#include "defs/game_def.h"
#include "defs/records/widgets_def.h"
#include "main_screen/entry_points.h"
#include "main_screen/resource_bar_component.h"
#include "main_screen/visibility/main_screen_elements_source.h"
#include "main_screen/visibility/visibility_listener.h"
#include "main_screen/visibility/visibility_resolver.h"
#include "main_screen/widgets/widget_base.h"
#include "model/adventures/adventure_level_presence.h"
#include "model/quests/quests_data.h"
#include "notices/simple_notices.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/describe.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {

namespace {

constexpr int MaxQuestNotifications = 3;
constexpr double QuestNotificationSeconds = 2;

struct PlayHandlers : std::vector<MainScreen::PlayHandler> {};

} // namespace

DESCRIBE(QuestNotificationItem, Context) {
    PROPERTY(Icon);
    PROPERTY(Name);
}

DESCRIBE(MainScreen, Window) {
    PROPERTY(Elements);
    PROPERTY(ResourceBar);
    PROPERTY(MallWidgetVariableContext);
    PROPERTY(QuestNotifications);
    PROPERTY(LeftWidgets);
    PROPERTY(RightWidgets);
    PROPERTY(LeftTopWidgets);
    PROPERTY(RightTopWidgets);
    PROPERTY(CurrentLevelVariableContext);
    PROPERTY(CanContinueProperty);
    COMMAND(OnPlayButtonClick);
    COMMAND(OnQuestsButtonClick);
    COMMAND(OnContinueButtonClick);
    COMMAND(OnQuitButtonClick);
}

void MainScreen::SubscribeOnPlayClicked(PlayHandler handler) {
    GameLocal<PlayHandlers>().push_back(std::move(handler));
}

void MainScreen::Reset() {
    GameLocal<PlayHandlers>().clear();
}

void MainScreen::Setup() {
    Window::Setup();
    _elements = New<ElementsController>();
    _resourceBar = _container->Create<ResourceBarComponent>();
    MallWidgetVariableContext->SetValue(_mall->CreateWidget());
    for (const Ref<WidgetDef>& definition : _gameDef->Widgets->MainScreenLeftWidgets)
        LeftWidgets->Add(WidgetBase::Create(*_container, definition));
    for (const Ref<WidgetDef>& definition : _gameDef->Widgets->MainScreenRightWidgets)
        RightWidgets->Add(WidgetBase::Create(*_container, definition));
    // While the quest player plays, the application holds Elements()->VisibilityScope(false).
    _elements->VisibilityUpdated.Subscribe(this, &MainScreen::UpdateCurrentLevel);
    UpdateCurrentLevel();
}

void MainScreen::Dispose() {
    _resourceBar->Dispose();
    for (const Ref<Collection<WidgetBase>>& widgets : {LeftWidgets, RightWidgets}) {
        for (const Ref<WidgetBase>& widget : widgets->Items())
            widget->Dispose();
        widgets->Clear();
    }
    _elements->Dispose();
    MallWidgetVariableContext->SetValue(nullptr);
    SetCurrentLevel(nullptr);
    Window::Dispose();
}

void MainScreen::OverridePlayOnce(PlayHandler callback) {
    if (!callback)
        throw std::invalid_argument("OverridePlayOnce needs a callback");
    _playOverride = std::move(callback);
}

Task<> MainScreen::OnPlayButtonClick() {
    // A window left standing over a picture that has begun, such as the stars' explanation, offers no second one.
    if (_lobby->CurrentColoring || std::exchange(_isHandlingPlay, true))
        co_return;
    try {
        // The stars' explanation reaches here from an adventure too. A picture ends at the cottage, which it brings
        // back, so the adventure is left first: kept, it would be entered a second time by its home button.
        if (InAdventure())
            co_await _adventures->LeaveAdventure();
        // A leave that failed keeps the player in the adventure, which offers no picture.
        if (!InAdventure())
            co_await Play();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    _isHandlingPlay = false;
}

Task<> MainScreen::Play() {
    if (_playOverride) {
        co_await _playOverride();
        _playOverride = nullptr;
        co_return;
    }
    std::vector<Task<>> runs;
    for (const PlayHandler& handler : PlayHandlers(GameLocal<PlayHandlers>()))
        runs.push_back(handler());
    co_await WhenAll(runs);
}

Task<> MainScreen::OnQuestsButtonClick() {
    co_await OpenDashboard(false);
}

Task<> MainScreen::OpenStory() {
    co_await OpenDashboard(true);
}

Task<> MainScreen::OpenDashboard(bool leaveAdventure) {
    // Nor does it open the story over a picture, whose stages could never play there, nor before a prehistory that is
    // due: that plays with the main screen put away, and a dashboard opened first would stay open behind it and
    // miss the quest that it brings. Two fingers on the button at once open it once.
    if (_lobby->CurrentColoring || _quests->IsAnyPrehistoryDue() || std::exchange(_isOpeningStory, true))
        co_return;
    QuestNotifications->Clear();
    try {
        if (leaveAdventure && InAdventure())
            co_await _adventures->LeaveAdventure();
        // A leave that failed leaves the player in the adventure, where the dashboard has no rooms to decorate.
        if (!(leaveAdventure && InAdventure()))
            co_await _dashboard->GetDashboard()->CreateAndActivateAsync();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    _isOpeningStory = false;
}

bool MainScreen::InAdventure() const {
    return _adventures && _adventures->IsAdventureLoaded();
}

void MainScreen::OnContinueButtonClick() {
    _levels->OfferToContinue(_lobby->LastPlayedLevel());
}

void MainScreen::OnQuitButtonClick() {
    _windows->GetScreen<ExitGameWindow>()->Activate();
}

void MainScreen::UpdateCurrentLevel() {
    const Ref<LevelData> level = _lobby->LastPlayedLevel();
    CanContinueProperty->SetValue(level && level->InProgress());
    SetCurrentLevel(level ? _tiles->Create(level, {this, &MainScreen::OnCurrentLevelClick}) : nullptr);
}

void MainScreen::SetCurrentLevel(const Ref<LevelItem>& tile) {
    if (const Ref<LevelItem> previous = CurrentLevelVariableContext->Value())
        previous->Dispose();
    CurrentLevelVariableContext->SetValue(tile);
}

void MainScreen::OnCurrentLevelClick(Ref<LevelItem> tile) {
    _levels->Play(tile->LevelData);
}

Task<> MainScreen::AddQuestNotification(Ref<QuestNotificationItem> notification) {
    if (QuestNotifications->Count() >= MaxQuestNotifications)
        QuestNotifications->RemoveAt(0);
    QuestNotifications->Add(notification);
    co_await Delay(QuestNotificationSeconds);
    QuestNotifications->Remove(notification);
}

void InstallMainScreen(Container& container) {
    container.Bind<MainScreenElementVisibilityListener>().As<IMainScreenElementVisibilityListener>();
    container.Bind<MainScreenElementVisibilityResolver>().As<IMainScreenElementDependencyResolver>();
    container.Bind<MainScreenElementsSource>().As<IMainScreenElementsSource>();
}

} // namespace TansyBrook
