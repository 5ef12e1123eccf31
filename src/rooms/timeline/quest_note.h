#pragma once

#include <string>

#include "runtime/objects/event.h"

namespace TansyBrook {

/// The component of a note that a cutscene puts up with its text, and that calls back once when it is closed.
class IQuestNoteScreen : public virtual Object {
public:
    virtual void Initialize(const std::string& localizedText, Callback<void()> onClose) = 0;
};

} // namespace TansyBrook
