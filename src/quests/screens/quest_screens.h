// What lies over a cutscene.
#pragma once

#include "binding/property.h"
#include "engine/scene/component.h"
#include "rooms/timeline/quest_note.h"
#include "ui/windows/window.h"

namespace Engine {
class Text;
}

namespace TansyBrook {

/// The skip button of a quest's cutscene; the scenario player opens it with the skip dispatcher's CanSkipProperty and
/// Skip.
class QuestScreen final : public Window {
public:
    QuestScreen(Ref<Property<bool>> canSkip, Callback<void()> skip)
        : Window("UI/QuestScreen/QuestScreen"), CanSkipProperty(std::move(canSkip)), _skip(std::move(skip)) {}

    void OnSkipButtonClick() { _skip(); }

    const Ref<Property<bool>> CanSkipProperty;

private:
    Callback<void()> _skip;
};

/// On the root of a note, such as UI/QuestScreen/Note, that a cutscene puts up and waits for.
class QuestNoteScreen final : public Component, public IQuestNoteScreen {
public:
    void Initialize(const std::string& localizedText, Callback<void()> onClose) override;
    /// Runs the close action, once; the note goes when it has faded.
    void OnCloseButtonClick();
    /// Takes the whole note away at once.
    void Destroy();

    Weak<Engine::Text> Text;

private:
    void OnCreate() override;

    Callback<void()> _onClose;
    bool _isClosing = false;
};

} // namespace TansyBrook
