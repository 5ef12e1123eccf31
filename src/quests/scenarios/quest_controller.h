// What a cutscene's timeline asks of the game at its markers.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/scene/component.h"
#include "engine/timeline/timeline_asset.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace Engine {
class PlayableDirector;
}

namespace TansyBrook {

class DecorController;
class GalleryCamera;
class IAnalyticsService;
class IDashboardWindows;
class IFunnelAnalyticsService;
class IWindowsService;
class LoadingScreen;
class NotificationEmitter;
class QuestsData;
class RemotePushData;
class VariablesController;
class WindowManager;
class WorldView;

/// On a scenario template's root: carries out the signals of its timeline for the quest it plays.
class QuestController final : public Component, public INotificationReceiver {
public:
    /// The names of the signals it answers.
    struct Signals {
        static constexpr char SyncCamera[] = "Sync Camera";
        static constexpr char AskNotification[] = "Ask Notification";
        static constexpr char QuestNotification[] = "Quest Notification";
        static constexpr char FinishQuest[] = "Finish Quest";
        static constexpr char ShowTaskManager[] = "Show Task Manager";
    };
    /// What the window that asks for notifications says over a cutscene.
    static constexpr char AskNotificationTextKey[] = "ui.asknotificationswindow.quest";

    /// The quest whose cutscene it is, or the story scenario's id.
    void Initialize(std::string questId) { _questId = std::move(questId); }
    const std::string& QuestId() const { return _questId; }

    void OnNotify(Playable& origin, INotification& notification, Object* context) override;

private:
    using Handler = std::function<void(Playable&)>;

    const std::unordered_map<std::string, Handler>& Handlers();
    /// The game's own markers, by their kind.
    void Handle(NotificationEmitter& emitter);
    Task<> SyncCamera();
    void ShowQuestNotification();
    /// Opens the dashboard over the cutscene.
    void ShowTaskManager();
    /// Holds the cutscene while a window asks for notifications; nothing while remote pushes are on.
    void AskNotification(Playable& origin);
    Task<> AskNotificationAsync(Ref<PlayableDirector> director);

    OptionalInject<WorldView> _worldView;
    OptionalInject<GalleryCamera> _galleryCamera;
    Inject<QuestsData> _quests;
    OptionalInject<WindowManager> _windowManager;
    Inject<IAnalyticsService> _analytics;
    Inject<IFunnelAnalyticsService> _funnels;
    Inject<VariablesController> _variables;
    Inject<DecorController> _decor;
    Inject<LoadingScreen> _loadingScreen;
    OptionalInject<IDashboardWindows> _dashboard;
    Inject<RemotePushData> _remotePush;
    Inject<IWindowsService> _windows;
    std::string _questId;
    std::unordered_map<std::string, Handler> _handlers;
};

} // namespace TansyBrook
