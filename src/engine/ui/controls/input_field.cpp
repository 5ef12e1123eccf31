/*
 * Edits one line of text from key strokes, pointer and clipboard, and shows it through a Text
 * component. The text is held as code points, with a caret and an anchor as indices into it; what
 * lies between the two is the selection. Strokes come in through Update, and every edit by the
 * user ends in ReplaceSelection, which filters the input, updates the label and raises
 * ValueChanged. Focus belongs to the event system: Focus and Blur only ask it for a change, and
 * OnSelect and OnDeselect record the result. ShowCaret places the caret, and slides a label that
 * is too long for its view.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/host/host_window.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/graphics/text.h"
#include "runtime/tasks/time.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

constexpr float CaretWidth = 4;
constexpr double BlinkSeconds = 1;

} // namespace

DESCRIBE_ENUM(InputContent, Standard, Integer, Decimal);

DESCRIBE(InputField, Selectable) {
    type.AddAccessor(
        "Text", [](InputField& self) { return self.GetText(); },
        [](InputField& self, const std::string& text) { self.SetText(text); });
    FIELD(Label);
    FIELD(Placeholder);
    FIELD(CharacterLimit);
    FIELD(ContentType);
    FIELD(Masked);
    FIELD(SelectionColor);
    COMMAND(Focus);
}

std::string InputField::GetText() const {
    return EncodeUtf8(_text);
}

// Text equal to the present one leaves caret and selection alone and raises nothing. Text set by
// code does not go through Accepts, unlike typed or pasted text.
void InputField::SetText(const std::string& text) {
    if (DecodeUtf8(text) == _text)
        return;
    SetTextWithoutNotify(text);
    ValueChanged.Raise(GetText());
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    _text = DecodeUtf8(text);
    // Moves the anchor along too, so that neither index points past the end of a shorter text.
    MoveCaret(static_cast<int>(_text.size()), false);
    ShowText();
}

void InputField::Focus() {
    if (CanInteract())
        EventSystem::Current().SetSelected(Node());
}

void InputField::Blur() {
    if (_focused)
        EventSystem::Current().SetSelected(nullptr);
}

void InputField::OnPointerDown(const Ref<PointerEventData>& event) {
    Focus();
    MoveCaretTo(event->Position, false);
    // A second click selects everything, by the same path as Control+A.
    if (event->ClickCount > 1)
        HandleShortcut({.Key = KeyCode::A});
}

void InputField::OnDrag(const Ref<PointerEventData>& event) {
    MoveCaretTo(event->Position, true);
}

// Takes only drags that go more sideways than up or down: 12 across and 5 down selects text, 5
// across and 12 down is declined.
bool InputField::WantsDrag(const PointerEventData& event) const {
    const Vector2 way = glm::abs(event.Position - event.PressPosition);
    return _focused && way.x > way.y;
}

void InputField::OnSelect() {
    _focused = true;
    _blinkStart = Time::UnscaledNow();
}

void InputField::OnDeselect() {
    // OnDisable calls this directly after Blur, so the flag is cleared in the same step as it is
    // tested, and EditEnded is raised once for each time the field had the focus.
    if (!std::exchange(_focused, false))
        return;
    // With the focus flag already cleared, this hides the caret and slides the label back to its
    // start.
    ShowCaret();
    EditEnded.Raise(GetText());
}

void InputField::Validate() const {
    if (!FindLabel())
        throw std::logic_error("an input field needs a Text below it");
}

Ref<Text> InputField::FindLabel() const {
    if (Label)
        return Label;
    for (const Ref<Text>& text : Node()->GetComponentsInChildren<Text>(true)) {
        // Skips a Text on the field's own object and those of the placeholder, which would
        // otherwise be taken for the label.
        if (text->Node() != Node() && !(Placeholder && text->Node()->IsWithin(Placeholder)))
            return text;
    }
    return nullptr;
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // Throws before the label is used, since FindLabel may return null.
    Validate();
    Label = FindLabel();
    Label->SetRichText(false);
    Label->SetWrap(false);
    // The mask on the label's parent cuts off what ShowCaret slides out of view.
    Label->Node()->Parent()->GetOrAddComponent<RectMask>();
    // ShowText does nothing while the field is not running, so text set before now reaches the
    // label here.
    ShowText();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Blur();
    OnDeselect(); // The event system no longer reaches a component that has stopped running.
}

void InputField::Update() {
    if (!CanInteract())
        Blur();
    for (const KeyStroke& stroke : Input::KeyStrokes()) {
        // Asked anew for each stroke, because Return or Escape can take the focus away with
        // strokes still to come.
        if (_focused && EventSystem::Current().Enabled())
            Handle(stroke);
    }
    if (_focused)
        ShowCaret();
}

void InputField::Handle(const KeyStroke& stroke) {
    if (stroke.Control)
        return HandleShortcut(stroke);
    // Left or Right without Shift goes to the edge of a selection instead of one step on: with 2
    // to 5 selected, Left leads to 2 and Right to 5.
    const bool collapses = _caret != _anchor && !stroke.Shift;
    switch (stroke.Key) {
    case KeyCode::None: return ReplaceSelection(stroke.Text);
    case KeyCode::Backspace:
    case KeyCode::Delete:
        // With nothing selected, one character is selected first and then removed. In "abc" with
        // the caret at 3, Backspace selects 2 to 3 and leaves "ab"; at 0 the caret cannot move, so
        // nothing changes.
        if (_caret == _anchor)
            MoveCaret(_caret + (stroke.Key == KeyCode::Delete ? 1 : -1), true);
        return ReplaceSelection("");
    case KeyCode::Left: return MoveCaret(collapses ? SelectionStart() : _caret - 1, stroke.Shift);
    case KeyCode::Right: return MoveCaret(collapses ? SelectionEnd() : _caret + 1, stroke.Shift);
    case KeyCode::Home: return MoveCaret(0, stroke.Shift);
    case KeyCode::End: return MoveCaret(static_cast<int>(_text.size()), stroke.Shift);
    // Submitted comes before the focus is given up, so its receivers hear it ahead of EditEnded.
    case KeyCode::Return: Submitted.Raise(GetText()); return Blur();
    case KeyCode::Escape: return Blur();
    default: return;
    }
}

// Select all works without a window; the clipboard needs one. A masked field can be pasted into,
// but its text is neither copied nor cut.
void InputField::HandleShortcut(const KeyStroke& stroke) {
    const std::shared_ptr<HostWindow>& window = Screen::AttachedWindow();
    if (stroke.Key == KeyCode::A) {
        _anchor = 0;
        MoveCaret(static_cast<int>(_text.size()), true);
    } else if (window && stroke.Key == KeyCode::V) {
        ReplaceSelection(window->Clipboard());
    } else if (window && !Masked && _caret != _anchor && (stroke.Key == KeyCode::C || stroke.Key == KeyCode::X)) {
        window->SetClipboard(EncodeUtf8(_text.substr(SelectionStart(), SelectionEnd() - SelectionStart())));
        if (stroke.Key == KeyCode::X)
            ReplaceSelection("");
    }
}

// Clamps to 0 and the text's length, so callers may pass one step too far. Each call restarts the
// blinking, which keeps the caret visible while it moves.
void InputField::MoveCaret(int to, bool extendSelection) {
    _caret = std::clamp(to, 0, static_cast<int>(_text.size()));
    if (!extendSelection)
        _anchor = _caret;
    _blinkStart = Time::UnscaledNow();
}

// Needs the label that OnEnable finds. A point that cannot be placed on it leaves the caret where
// it is.
void InputField::MoveCaretTo(Vector2 screenPoint, bool extendSelection) {
    if (const std::optional<Vector2> point = ScreenToLocalPoint(*Label->Node(), screenPoint))
        MoveCaret(Label->CaretNear(*point), extendSelection);
}

void InputField::ReplaceSelection(const std::string& typed) {
    std::u32string head = _text.substr(0, SelectionStart());
    const std::u32string tail = _text.substr(SelectionEnd());
    for (const char32_t character : DecodeUtf8(typed)) {
        // Each character is tried with the text on both sides of it, and a refused one is left out
        // while the rest go on: "12a3" pasted into an empty Integer field gives "123".
        std::u32string longer = head + character;
        if (character >= ' ' && character != 0x7F && Accepts(longer + tail))
            head = std::move(longer);
    }
    MoveCaret(SelectionStart(), false);
    // Typing "b" over a selected "b" moves the caret but is no change, so no event follows.
    const bool changed = std::exchange(_text, head + tail) != head + tail;
    MoveCaret(static_cast<int>(head.size()), false);
    if (changed) {
        ShowText();
        ValueChanged.Raise(GetText());
    }
}

bool InputField::Accepts(const std::u32string& text) const {
    // The limit is held against the length in UTF-16, where a character beyond U+FFFF counts as
    // two.
    if (CharacterLimit > 0 && Utf16Length(EncodeUtf8(text)) > static_cast<size_t>(CharacterLimit))
        return false;
    if (ContentType == InputContent::Standard)
        return true;
    // A minus sign passes only in front, so "-1.5" is a Decimal and "1-2" is not. Unfinished input
    // such as "-" or an empty text passes too, or a number could not be typed from its first
    // character.
    return text.find_first_not_of(U"0123456789.", text.starts_with(U'-') ? 1 : 0) == std::u32string::npos &&
           std::ranges::count(text, U'.') <= (ContentType == InputContent::Decimal ? 1 : 0);
}

void InputField::ShowText() {
    if (!IsRunning())
        return;
    // A dot a character keeps the caret's place.
    Label->SetText(Masked ? EncodeUtf8(std::u32string(_text.size(), U'\u2022')) : GetText());
    if (Placeholder)
        Placeholder->SetActive(_text.empty());
}

void InputField::ShowCaret() {
    if (!Label)
        return;
    SceneObject& label = *Label->Node();
    const Rect caret = Label->CaretAt(_caret);
    const Rect view = label.LocalRect();
    const bool slides = _focused && Label->PreferredWidth() > view.width;
    // Moves no further than the caret needs. In a view from 0 to 100, a caret at 130 gives a slide
    // of 30; back at 60 the slide stays 30, and at 20 it drops to 20.
    const float slide = slides ? std::min(std::max(_slide, caret.x - view.Max().x), caret.x - view.x) : 0;
    // Shifts by the difference from the last slide, which keeps the position the label had of its
    // own.
    label.SetAnchoredPosition(label.AnchoredPosition() + Vector2(std::exchange(_slide, slide) - slide, 0));

    // Made on first focus, as a child of the label, so that it slides along with the text.
    if (!_caretImage && _focused) {
        _caretImage = SceneObject::Create("Caret", &label)->AddComponent<Image>();
        _caretImage->Node()->SetPivot({0, 0});
    }
    if (!_caretImage)
        return;
    // One rectangle serves as the caret and, widened, as the selection.
    const bool selects = _caret != _anchor;
    // A selection from 10 to 60 gives a rectangle 50 wide at 10, whichever end the caret is on; a
    // bare caret at 10 is CaretWidth wide.
    const float other = selects ? Label->CaretAt(_anchor).x : caret.x + CaretWidth;
    _caretImage->Node()->SetSize({std::abs(other - caret.x), caret.height});
    _caretImage->Node()->SetLocalPosition({std::min(caret.x, other), caret.y, 0});
    _caretImage->SetColor(selects ? SelectionColor : Label->Color());
    // Shown for the first half of each BlinkSeconds, counted from the last caret move; a selection
    // does not blink.
    const bool blinksOn = std::fmod(Time::UnscaledNow() - _blinkStart, BlinkSeconds) < BlinkSeconds / 2;
    _caretImage->SetEnabled(_focused && (selects || blinksOn));
}

} // namespace Engine
