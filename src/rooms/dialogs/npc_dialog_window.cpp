/*
 * Runs cutscene dialogs on one shared panel kept per game. Show and ShowAsync both go through the
 * coroutine Display, which creates or reuses the panel, puts up one message at a time and polls
 * each frame until the player has dismissed it. The panel's side is the poll's only signal: Hide
 * clears _isVisible and the loop moves on. Cancelling the token ends the dialog without
 * onComplete, while the panel itself stays for the next dialog unless DestroyWindow releases it.
 */
#include "rooms/dialogs/npc_dialog_window.h"

#include "catalogue/assets/addressables_utils.h"
#include "core/logging/log.h"
#include "core/service_locator.h"
#include "engine/animation/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/describe.h"
#include "ui/windows/window_manager.h"
#include "view/text/type_writer_effect.h"

namespace TansyBrook {

DESCRIBE_ENUM(SpeakerPosition, None, Left, Right);

DESCRIBE(NpcDialogNameWidget, Component) {
    FIELD(NameLabel);
    FIELD(PinObject);
    FIELD(ColorizedGraphics);
}

DESCRIBE(NpcDialogWindow, Component) {
    FIELD(TargetAnimation);
    FIELD(MessageText);
    FIELD(TypeWriter);
    FIELD(NameWidget);
    COMMAND(OnSkipButtonClick);
    COMMAND(Hide);
}

namespace {

/// The panel of the running game and the dialog that runs in it.
struct DialogPanel {
    Weak<NpcDialogWindow> Window;
    SpeakerPosition LastSpeakerPosition = SpeakerPosition::None;
    std::optional<CancellationSource> LifeTime;
};

DialogPanel& Panel() {
    return GameLocal<DialogPanel>();
}

// Waited after every line, the last included, between its dismissal and the deactivation of the
// panel, so the "Hiding" clip has time to be seen.
constexpr double PauseBetweenLines = 1;

} // namespace

void NpcDialogNameWidget::SetData(const std::string& name, Color color) {
    NameLabel->SetText(name);
    for (const Weak<Graphic>& graphic : ColorizedGraphics)
        if (const Ref<Graphic> target = graphic)
            target->SetColor(color);
    if (const Ref<SceneObject> pin = PinObject)
        pin->SetActive(!name.empty());
}

Ref<NpcDialogWindow> NpcDialogWindow::Show(NpcDialogWindowData data, Callback<void()> onComplete) {
    // The dialog that ran is replaced, and never calls back.
    if (Panel().LifeTime)
        Panel().LifeTime->Cancel();
    // A cancelled source is spent, so each dialog gets a new one.
    Panel().LifeTime.emplace();
    Display(std::move(data), Panel().LifeTime->Token(), std::move(onComplete));
    return Panel().Window;
}

Task<Ref<NpcDialogWindow>> NpcDialogWindow::ShowAsync(NpcDialogWindowData data, CancellationToken token,
                                                      Callback<void()> onComplete) {
    // Display swallows cancellation and logs other errors, so this returns normally in those cases
    // too, with whatever panel exists then.
    co_await Display(std::move(data), token, std::move(onComplete));
    co_return Panel().Window;
}

void NpcDialogWindow::DestroyWindow() {
    // The shared pointer is emptied before the release, so Instance() already gives none while the
    // panel is taken down.
    if (const Ref<NpcDialogWindow> window = std::exchange(Panel().Window, nullptr))
        window->Release();
    if (Panel().LifeTime)
        Panel().LifeTime->Cancel();
}

Ref<NpcDialogWindow> NpcDialogWindow::Instance() {
    return Panel().Window;
}

Task<> NpcDialogWindow::Display(NpcDialogWindowData data, CancellationToken token, Callback<void()> onComplete) {
    try {
        DialogPanel& panel = Panel();
        // None is resolved before the comparison below, so a dialog with None followed by one with
        // Left keeps the same panel.
        const SpeakerPosition side = data.Position == SpeakerPosition::None ? SpeakerPosition::Left : data.Position;
        if (const Ref<NpcDialogWindow> window = panel.Window; window && panel.LastSpeakerPosition != side) {
            window->Release();
            panel.Window = nullptr;
        }
        // True on first use, after a change of side, and when the panel was destroyed elsewhere
        // and the weak pointer has emptied.
        if (!Ref<NpcDialogWindow>(panel.Window)) {
            panel.LastSpeakerPosition = side;
            const std::string_view path = side == SpeakerPosition::Right ? RightWindowPath : LeftWindowPath;
            const Ref<OptimizedLoadingResult> handle =
                AddressablesUtils::InstantiateOptimized(path, ServiceLocatorHack::ActiveContainer(), WindowsLayer());
            const Ref<SceneObject> instance = handle->Instance;
            const Ref<NpcDialogWindow> window = instance->GetComponent<NpcDialogWindow>();
            if (!window) {
                // No window has taken the handle yet, so it is disposed here. The exception ends
                // in the catch below: it is logged and onComplete is not called.
                handle->Dispose();
                throw std::runtime_error(fmt::format("The template '{}' has no NpcDialogWindow", path));
            }
            window->_handle = handle;
            panel.Window = window;
            // Stays hidden until ShowPanel, so the template's placeholder state is not seen; with
            // no messages it is never activated here.
            instance->SetActive(false);
        }
        for (const std::string& message : data.Messages) {
            Ref<NpcDialogWindow> window = panel.Window;
            window->MessageText->SetText(message);
            window->NameWidget->SetData(data.SpeakerName, data.Color);
            window->ShowPanel();
            // The panel is read again on every pass, because it can be released while this
            // coroutine is suspended.
            while ((window = panel.Window) && window->IsVisible())
                co_await NextFrame(token);
            token.ThrowIfCancelled();
            co_await Delay(PauseBetweenLines, token);
            if (const Ref<NpcDialogWindow> shown = panel.Window)
                shown->Node()->SetActive(false);
        }
        onComplete();
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void NpcDialogWindow::ShowPanel() {
    Node()->SetActive(true);
    TargetAnimation->Play("Showing");
    _isShowing = true;
    _isHiding = false;
    // The flags are set first, so that a callback arriving during this call would still leave
    // _isShowing false.
    TypeWriter->Play({this, &NpcDialogWindow::OnTyped});
    _isVisible = true;
}

void NpcDialogWindow::OnTyped() {
    _isShowing = false;
    // A line dismissed while it was typed goes on hiding.
    if (!_isHiding)
        TargetAnimation->Play("Showed");
}

void NpcDialogWindow::OnSkipButtonClick() {
    if (_isHiding)
        return;
    // The first tap only completes the typing; a tap after OnTyped dismisses the line.
    if (_isShowing) {
        TypeWriter->Complete();
        return;
    }
    Hide();
}

void NpcDialogWindow::Hide() {
    if (_isHiding)
        return;
    // _isShowing is left alone: if the line is still being typed, OnTyped clears it later and sees
    // _isHiding, so "Showed" does not replace "Hiding".
    _isHiding = true;
    TargetAnimation->Play("Hiding");
    _isVisible = false;
}

void NpcDialogWindow::Release() {
    // A panel made by Display goes through its loading handle; one without a handle destroys its
    // scene object directly.
    if (const Ref<OptimizedLoadingResult> handle = std::exchange(_handle, nullptr))
        handle->Dispose();
    else if (const Ref<SceneObject> node = Node())
        node->Destroy();
}

void NpcDialogWindow::Validate() const {
    // These names must match the ones passed to TargetAnimation->Play in this class.
    for (const std::string_view clip : {"Showing", "Showed", "Hiding"})
        TargetAnimation->RequireClip(clip);
}

} // namespace TansyBrook
