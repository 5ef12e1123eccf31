// The panel at the bottom of the screen in which a character of a cutscene speaks: its name on a coloured plate and
// its lines, each typed out letter by letter, finished by a tap and dismissed by the next.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "rooms/dialogs/speaker_position.h"
#include "runtime/tasks/task.h"
#include "runtime/values/math.h"

namespace Engine {
class Animation;
class Graphic;
class Text;
} // namespace Engine

namespace TansyBrook {

class OptimizedLoadingResult;
class TypeWriterEffect;

struct NpcDialogWindowData {
    NpcDialogWindowData(std::vector<std::string> messages, SpeakerPosition position, std::string speakerName,
                        Color color)
        : Messages(std::move(messages)), Position(position), SpeakerName(std::move(speakerName)), Color(color) {}

    /// Localised and filled in by the caller.
    std::vector<std::string> Messages;
    /// None counts as Left.
    SpeakerPosition Position;
    /// Empty for no speaker.
    std::string SpeakerName;
    Engine::Color Color;
};

/// The speaker's name plate.
class NpcDialogNameWidget final : public Component {
public:
    /// The name into the label, the colour into every colourised graphic. An empty name hides the plate.
    void SetData(const std::string& name, Color color);

    Weak<Text> NameLabel;
    Weak<SceneObject> PinObject;
    std::vector<Weak<Graphic>> ColorizedGraphics;
};

/// One panel at a time, kept while the speaker stays on its side. It is a scene object of its own, over the scene and
/// under the windows, driven by the dialog clips of cutscenes.
class NpcDialogWindow final : public Component {
public:
    static constexpr std::string_view LeftWindowPath = "UI/NpcDialogWindow/NpcDialogWindow";
    static constexpr std::string_view RightWindowPath = "UI/NpcDialogWindow/NpcDialogWindowMirrored";

    /// Starts the dialog, ending the one that runs, and gives the panel, made before the first wait. `onComplete` is
    /// called once the player has dismissed the last line, and never when the dialog ends otherwise.
    static Ref<NpcDialogWindow> Show(NpcDialogWindowData data, Callback<void()> onComplete = {});
    /// The same, ending when the last line is dismissed or the token is cancelled.
    static Task<Ref<NpcDialogWindow>> ShowAsync(NpcDialogWindowData data, CancellationToken token,
                                                Callback<void()> onComplete = {});
    /// Releases the panel and ends the dialog that runs.
    static void DestroyWindow();
    /// The panel, or none.
    static Ref<NpcDialogWindow> Instance();

    /// The tap on the panel: finishes the typing, or dismisses the line.
    void OnSkipButtonClick();
    /// Dismisses the line, typed out or not.
    void Hide();
    /// The panel holds a line the player has not dismissed.
    bool IsVisible() const { return _isVisible; }
    /// The line is still being typed.
    bool IsShowing() const { return _isShowing; }

    Weak<Animation> TargetAnimation;
    Weak<Text> MessageText;
    Weak<TypeWriterEffect> TypeWriter;
    Weak<NpcDialogNameWidget> NameWidget;

    void Validate() const override;

private:
    static Task<> Display(NpcDialogWindowData data, CancellationToken token, Callback<void()> onComplete);
    void ShowPanel();
    void OnTyped();
    void Release();

    Ref<OptimizedLoadingResult> _handle;
    bool _isShowing = false;
    bool _isHiding = false;
    bool _isVisible = false;
};

} // namespace TansyBrook
