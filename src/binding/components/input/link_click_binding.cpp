/*
 * Looks up a command for each configured link at the bind, and runs the one whose Link equals the
 * tapped id.
 */
#include "binding/scene/binding.h"
#include "runtime/types/describe.h"
#include "view/text/linkable_text.h"

namespace TansyBrook {
namespace {

struct LinkCommand {
    std::string Link;
    std::string Path;
    // Set only between Bind and Unbind, so it is not a described field.
    BoundCommand Command;
};
DESCRIBE(LinkCommand) {
    FIELD(Link);
    FIELD(Path);
}

/// Calls the command of the first entry for the link that was tapped.
class OnLinkClickBinding final : public BaseBinding {
public:
    std::vector<LinkCommand> Links;

private:
    void Bind() override {
        for (LinkCommand& link : Links)
            link.Command = FindCommand(link.Path);
        Listen(_text, _text->OnLinkClicked, &OnLinkClickBinding::Follow);
    }

    void Unbind() override {
        for (LinkCommand& link : Links)
            link.Command = {};
    }

    void Follow(const std::string& id) {
        // An id without an entry does nothing. The command is copied first, as it may re-bind this
        // component and so reset the entry.
        if (const auto link = std::ranges::find(Links, id, &LinkCommand::Link); link != Links.end())
            BoundCommand(link->Command)();
    }

    Sibling<LinkableText> _text{this};
};
DESCRIBE(OnLinkClickBinding, BaseBinding) {
    FIELD(Links);
}

} // namespace
} // namespace TansyBrook
