#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/objects/object.h"

namespace TansyBrook {

class LocalServer;
struct ServerRequest;

/// One message of the inbox: its file's name and its pairs of texts.
struct InboxMessage {
    std::string Id;
    std::map<std::string, std::string> Parameters;
};

/// Stands in for the mobile back end's push messaging. Each JSON file of text pairs in the folder that the setting
/// PushInbox names (from the data folder, unless absolute) is one message; `POST /push` to the local server writes
/// one, from a JSON object of texts or from form fields. A message stays until the game says it is done with it, so
/// that none is lost when the game stops before paying it.
class PushInbox final : public virtual Object {
public:
    /// None without the setting.
    static std::optional<std::filesystem::path> ConfiguredFolder();

    explicit PushInbox(std::filesystem::path folder) : _folder(std::move(folder)) {}

    const std::filesystem::path& Folder() const { return _folder; }
    /// Every message, oldest first. A file that is not an object of texts is set aside as "NAME.unreadable", logged.
    std::vector<InboxMessage> Messages() const;
    /// Done with: the message is removed.
    void Remove(const std::string& id) const;
    /// Refused: the message is kept as "NAME.refused", out of the way of the next start.
    void SetAside(const std::string& id, std::string_view suffix = ".refused") const;
    /// Writes a message; gives its id.
    std::string Write(const std::map<std::string, std::string>& parameters) const;

    /// The pairs of a `POST /push`: its form fields, else its body as a JSON object of texts. None for anything else.
    static std::optional<std::map<std::string, std::string>> ReadPush(const ServerRequest& request);
    /// Adds `POST /push`, which writes a message into the folder and answers with its id.
    static void Serve(LocalServer& server, std::filesystem::path folder);

private:
    std::filesystem::path _folder;
};

} // namespace TansyBrook
