#pragma once

#include <string>

#include "engine/ui/controls/selectable.h"

namespace Engine {

class Image;
class Text;
struct KeyStroke;

enum class InputContent { Standard, Integer, Decimal };

/// One line of text that the player types after tapping it, with a caret, a selection and the clipboard.
class InputField : public Selectable, public ISelectHandler, public IDragHandler {
public:
    std::string GetText() const;
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    bool IsFocused() const { return _focused; }
    void Focus();

    void OnPointerDown(const Ref<PointerEventData>& event) override;
    void OnDrag(const Ref<PointerEventData>& event) override;
    bool WantsDrag(const PointerEventData& event) const override;
    void OnSelect() override;
    void OnDeselect() override;
    void Validate() const override;

    Event<const std::string&> ValueChanged;
    /// Return was pressed.
    Event<const std::string&> Submitted;
    /// It lost the keyboard, in whatever way.
    Event<const std::string&> EditEnded;

    /// Shows the text; by default the first Text below that is not the placeholder. A long text slides within it.
    Weak<Text> Label;
    /// Active while the field is empty.
    Weak<SceneObject> Placeholder;
    /// In UTF-16 code units; 0 is no limit.
    int CharacterLimit = 0;
    InputContent ContentType = InputContent::Standard;
    /// Shows a dot for each character, as for a code, and copies nothing out.
    bool Masked = false;
    Color SelectionColor{0.4f, 0.65f, 1, 0.35f};

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Ref<Text> FindLabel() const;
    void Blur();
    void Handle(const KeyStroke& stroke);
    void HandleShortcut(const KeyStroke& stroke);
    void MoveCaret(int to, bool extendSelection);
    void MoveCaretTo(Vector2 screenPoint, bool extendSelection);
    void ReplaceSelection(const std::string& typed);
    bool Accepts(const std::u32string& text) const;
    void ShowText();
    void ShowCaret();
    int SelectionStart() const { return std::min(_caret, _anchor); }
    int SelectionEnd() const { return std::max(_caret, _anchor); }

    std::u32string _text;
    int _caret = 0;
    /// The other end of the selection.
    int _anchor = 0;
    bool _focused = false;
    double _blinkStart = 0;
    /// How far the label is moved to the left to keep the caret in view.
    float _slide = 0;
    Weak<Image> _caretImage;
};

} // namespace Engine
