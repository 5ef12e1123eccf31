/*
 * Collects console lines in a shared, locked buffer and copies them into a text at the next
 * update. A flag marks new lines, so the text is rebuilt only when something was written.
 */
#include "engine/ui/debug/console_view.h"

#include "engine/ui/graphics/text.h"
#include "runtime/objects/console.h"
#include "runtime/types/describe.h"

namespace Engine {

DESCRIBE(ConsoleView, Component) {
    FIELD_AS("Text", _text);
    FIELD_AS("MaxLines", _maxLines);
}

void ConsoleView::OnCreate() {
    // The listener holds the lines, not the view, which may be gone by the time another thread writes.
    _listener =
        Console::AddListener([lines = _lines, max = std::max(_maxLines, 1)](LogType type, std::string_view message) {
            std::string line = Console::Line(type, message);
            // Contents puts the line breaks between the lines itself, so those at the end are
            // dropped.
            while (!line.empty() && line.back() == '\n')
                line.pop_back();
            const std::scoped_lock lock(lines->Lock);
            lines->Kept.push_back(std::move(line));
            while (static_cast<int>(lines->Kept.size()) > max)
                lines->Kept.pop_front();
            lines->Changed = true;
        });
}

void ConsoleView::OnDestroy() {
    Console::RemoveListener(_listener);
}

std::string ConsoleView::Contents() const {
    const std::scoped_lock lock(_lines->Lock);
    std::string contents;
    for (const std::string& line : _lines->Kept) {
        if (!contents.empty())
            contents += '\n';
        contents += line;
    }
    return contents;
}

void ConsoleView::Update() {
    {
        // The lock ends with this block because Contents takes the same mutex, which a thread must
        // not lock twice. A line that arrives in between sets the flag again.
        const std::scoped_lock lock(_lines->Lock);
        if (!std::exchange(_lines->Changed, false))
            return;
    }
    if (_text)
        _text->SetText(Contents());
}

} // namespace Engine
