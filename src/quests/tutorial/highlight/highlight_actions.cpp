#include "quests/tutorial/highlight/highlight_actions.h"

#include <optional>
#include <stdexcept>

#include <fmt/format.h>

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

/// Highlights what it takes and lets go of it again. With an arrow pattern, only the elements that match it get the
/// arrow that the settings ask for.
class HighlightElementsGroup final : public ElementGroup {
public:
    HighlightElementsGroup(std::string pattern, const HighlightSettings& settings, const std::string& arrowPattern)
        : ElementGroup(std::move(pattern)), _settings(settings) {
        if (!settings.ShowArrow || IsBlank(arrowPattern))
            return;
        _noArrowSettings = settings;
        _noArrowSettings->ShowArrow = false;
        _arrowPattern.emplace(arrowPattern);
    }

    void OnAdd(const Ref<IElement>& element) override {
        if (const auto highlightable = element.As<IHighlightable>())
            highlightable->SetHighlighted(true, SettingsFor(*element));
    }
    void OnRemove(const Ref<IElement>& element) override {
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
};

/// Locks every element that the highlight leaves out, until it lets go of it. It needs nobody else to release its
/// locks.
class LockOthersGroup final : public ElementGroup {
public:
    LockOthersGroup(const std::string& pattern, Ref<IElementGroup> highlight)
        : ElementGroup("^(?!" + pattern + ").*$"), _highlight(std::move(highlight)) {}

    /// What the highlight takes is never locked: an id in which the pattern matches further on than its start is left
    /// free as well, or the control pointed at could not be tapped. Asking the highlight costs one search, not two.
    bool IsPass(const IElement& element) const override { return !_highlight->IsPass(element); }
    void OnAdd(const Ref<IElement>& element) override {
        if (const auto lockable = element.As<ILockable>())
            lockable->SetLocked(true);
    }
    void OnRemove(const Ref<IElement>& element) override {
        if (const auto lockable = element.As<ILockable>())
            lockable->SetLocked(false);
    }

private:
    Ref<IElementGroup> _highlight;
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
    const std::string regexp = Regexp.Get(Fsm());
    _highlightGroup = New<HighlightElementsGroup>(regexp, Settings, ArrowRegexp.Get(Fsm()));
    manager->RegisterGroup(_highlightGroup);
    if (LockEverythingElse.Get(Fsm())) {
        _lockGroup = New<LockOthersGroup>(regexp, _highlightGroup);
        manager->RegisterGroup(_lockGroup);
    }
}

void HightlightElementAction::OnExit() {
    const Ref<ElementManager> manager = std::exchange(_elementManager, nullptr);
    const Ref<IElementGroup> highlight = std::exchange(_highlightGroup, nullptr);
    const Ref<IElementGroup> lock = std::exchange(_lockGroup, nullptr);
    if (!manager)
        return;
    if (highlight)
        manager->UnregisterGroup(highlight);
    if (lock)
        manager->UnregisterGroup(lock);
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

void CreateHideGroupAction::OnEnter() {
    // Done whatever happens: a refused id is an error in the script, and the state goes on.
    Finish();
    GroupStorage::ActivateGroup(GroupId.Get(Fsm()), New<HideElementsGroup>(Regexp.Get(Fsm())));
}

void DestroyGroupAction::OnEnter() {
    Finish();
    GroupStorage::DestroyGroup(GroupId.Get(Fsm()));
}

} // namespace TansyBrook
