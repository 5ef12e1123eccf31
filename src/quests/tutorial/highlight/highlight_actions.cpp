#include "quests/tutorial/highlight/highlight_actions.h"

#include <optional>
#include <stdexcept>
#include <unordered_set>

#include <fmt/format.h>

#include "core/logging/log.h"
#include "core/service_locator.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "painting/view/image_placement.h"
#include "painting/view/tutorial_tool_overlay.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"
#include "ui/elements/element_groups.h"
#include "ui/elements/element_manager.h"
#include "ui/elements/highlighter.h"
#include "ui/elements/lockable.h"

namespace TansyBrook {
namespace {

/// Highlights the elements whose ids have a match and, when asked, locks all the others, and lets go of each again.
/// With an arrow pattern, only the highlighted elements that match it get the arrow that the settings ask for. One
/// group does both, so that each element, every cell of a picture among them, is searched once, and what is highlighted
/// is never locked.
class FocusGroup final : public ElementGroup {
public:
    FocusGroup(std::string pattern, const HighlightSettings& settings, const std::string& arrowPattern,
               bool locksOthers)
        : ElementGroup(std::move(pattern)), _settings(settings), _locksOthers(locksOthers) {
        if (!settings.ShowArrow || IsBlank(arrowPattern))
            return;
        _noArrowSettings = settings;
        _noArrowSettings->ShowArrow = false;
        _arrowPattern.emplace(arrowPattern);
    }

    bool IsPass(const IElement& element) const override { return _locksOthers || ElementGroup::IsPass(element); }
    void OnAdd(const Ref<IElement>& element) override {
        if (!ElementGroup::IsPass(*element)) {
            if (const auto lockable = element.As<ILockable>())
                lockable->SetLocked(true);
            return;
        }
        _highlighted.insert(element.Get());
        if (const auto highlightable = element.As<IHighlightable>())
            highlightable->SetHighlighted(true, SettingsFor(*element));
    }
    // Decided by what was done, since the id may have changed meanwhile.
    void OnRemove(const Ref<IElement>& element) override {
        if (!_highlighted.erase(element.Get())) {
            if (const auto lockable = element.As<ILockable>())
                lockable->SetLocked(false);
            return;
        }
        if (const auto highlightable = element.As<IHighlightable>())
            highlightable->SetHighlighted(false, _settings);
    }

private:
    const HighlightSettings& SettingsFor(const IElement& element) const {
        return !_noArrowSettings || _arrowPattern->IsMatch(element.Id()) ? _settings : *_noArrowSettings;
    }

    HighlightSettings _settings;
    std::optional<HighlightSettings> _noArrowSettings;
    std::optional<Pattern> _arrowPattern;
    bool _locksOthers;
    /// By identity; the manager hands each back before it goes.
    std::unordered_set<const Object*> _highlighted;
};

} // namespace

DESCRIBE(HightlightElementAction, FsmStateAction) {
    FIELD(Regexp);
    FIELD(ArrowRegexp);
    FIELD(LockEverythingElse);
    FIELD(Settings);
}

DESCRIBE(ShowTutorialToolOverlayAction, FsmStateAction) {
    FIELD(Size);
    FIELD(Offset);
    FIELD(IsBackgroundVisible);
    FIELD(GesturePrefab);
}

DESCRIBE(FadeScreenAction, FsmStateAction) {}

DESCRIBE(HeldHideGroups, MachineLedger) {}

DESCRIBE(CreateHideGroupAction, FsmStateAction) {
    FIELD(Regexp);
    FIELD(GroupId);
}

DESCRIBE(DestroyGroupAction, FsmStateAction) {
    FIELD(GroupId);
}

void HightlightElementAction::OnEnter() {
    const Ref<ElementManager> manager = ServiceLocatorHack::Resolve<ElementManager>();
    _elementManager = manager;
    _group = New<FocusGroup>(Regexp.Get(Fsm()), Settings, ArrowRegexp.Get(Fsm()), LockEverythingElse.Get(Fsm()));
    manager->RegisterGroup(_group);
}

void HightlightElementAction::OnExit() {
    const Ref<ElementManager> manager = std::exchange(_elementManager, nullptr);
    if (const Ref<IElementGroup> group = std::exchange(_group, nullptr); group && manager)
        manager->UnregisterGroup(group);
}

void ShowTutorialToolOverlayAction::OnEnter() {
    if (!GesturePrefab)
        throw std::invalid_argument("GesturePrefab must not be null.");
    const std::vector<Ref<IImagePlacement>> placements = Scene::Current().FindAll<IImagePlacement>();
    if (placements.size() != 1)
        throw std::runtime_error(
            fmt::format("The tool overlay needs the one picture on screen, and there are {}", placements.size()));
    const Ref<IImagePlacement>& placement = placements.front();
    const Ref<TutorialToolOverlay> overlay = placement->TutorialToolOverlay();
    _overlay = overlay;
    overlay->Setup(Size, Offset.Get(Fsm()), IsBackgroundVisible, GesturePrefab, placement).Show();
}

void ShowTutorialToolOverlayAction::OnExit() {
    if (const Ref<TutorialToolOverlay> overlay = std::exchange(_overlay, nullptr))
        overlay->Hide();
}

void FadeScreenAction::OnEnter() {
    HighlighterFadeScreen::Use();
    _isUsing = true;
}

void FadeScreenAction::OnExit() {
    if (std::exchange(_isUsing, false))
        HighlighterFadeScreen::Unuse();
}

void HeldHideGroups::Activate(const std::string& id, const Ref<IElementGroup>& group) {
    GroupStorage::ActivateGroup(id, group);
    _groups.insert_or_assign(id, group);
}

void HeldHideGroups::Destroy(const std::string& id) {
    GroupStorage::DestroyGroup(id);
    _groups.erase(id);
}

void HeldHideGroups::ReleaseAll() {
    // Only what is still stored as this machine left it: another may have destroyed the group and stored its own.
    for (const auto& [id, group] : std::exchange(_groups, {})) {
        if (GroupStorage::FindGroup(id) == group)
            Log::Guard([&] { GroupStorage::DestroyGroup(id); });
    }
}

void CreateHideGroupAction::OnEnter() {
    // Done whatever happens: a refused id is an error in the script, and the state goes on.
    Finish();
    HeldHideGroups::Of(Fsm())->Activate(GroupId.Get(Fsm()), New<HideElementsGroup>(Regexp.Get(Fsm())));
}

void DestroyGroupAction::OnEnter() {
    Finish();
    HeldHideGroups::Of(Fsm())->Destroy(GroupId.Get(Fsm()));
}

} // namespace TansyBrook
