/*
 * Keeps push messages as JSON files in one folder, so the folder itself is the queue and no list
 * is held in memory. The route from Serve and Write both put files in under the same kind of name;
 * Messages lists, sorts and parses them, and Remove or SetAside takes one out by the id that
 * Messages gave. Until one of those is called, a message comes back at each call of Messages.
 */
#include "standins/notifications/push_inbox.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include <fmt/format.h>

#include "engine/game.h"
#include "runtime/data/files.h"
#include "runtime/data/json.h"
#include "runtime/objects/console.h"
#include "standins/server/local_server.h"

namespace TansyBrook {
namespace {

constexpr std::string_view Extension = ".json";
constexpr std::string_view PushPath = "/push";

/// The pairs of a message, or none when the JSON is not an object whose members are all texts.
std::optional<std::map<std::string, std::string>> ParametersOf(const Json& json) {
    if (!json.IsObject())
        return std::nullopt;
    std::map<std::string, std::string> parameters;
    for (const auto& [key, value] : json.AsObject()) {
        // One member of another kind spoils the whole message: {"gold": "5"} passes, {"gold": 5}
        // gives none.
        if (!value.IsText())
            return std::nullopt;
        parameters[key] = value.AsText();
    }
    return parameters;
}

/// Names sort in the order of writing: the time in microseconds, then a count for those of the same moment.
std::string NewMessageName() {
    static std::atomic<unsigned> count = 0;
    const auto now =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
    // The zero padding makes the order of the texts that of the numbers; without it a count of 10
    // would sort before 9. The count is atomic, so two threads in the same microsecond still get
    // different names.
    return fmt::format("push-{:020}-{:06}{}", now.count(), count++ % 1000000, Extension);
}

void WriteMessage(const std::filesystem::path& file, const std::map<std::string, std::string>& parameters) {
    Json json = Json::Object();
    for (const auto& [key, value] : parameters)
        json.Set(key, value);
    // Messages may scan the folder at the same moment, and would set a half-written file aside as
    // unreadable.
    WriteFileAtomically(file, json.Dump());
}

} // namespace

std::optional<std::filesystem::path> PushInbox::ConfiguredFolder() {
    const Json setting = Game::Current().Config("PushInbox");
    if (setting.IsNull())
        return std::nullopt;
    // An empty text must not pass: joined to the data folder it would name that folder itself, and
    // the .json files there would be taken for messages.
    if (!setting.IsText() || setting.AsText().empty())
        throw JsonError("The setting PushInbox must name a folder");
    const std::filesystem::path folder(setting.AsText());
    return folder.is_absolute() ? folder : Game::Current().DataFolder() / folder;
}

std::vector<InboxMessage> PushInbox::Messages() const {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened, such as one not made yet, gives an
    // empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(_folder, error)) {
        const std::string name = entry.path().filename().string();
        // Files set aside drop out through this test, since "a.json.refused" no longer ends in
        // ".json".
        if (entry.is_regular_file() && name.ends_with(Extension) && !name.starts_with('.'))
            files.push_back(entry.path());
    }
    // The directory iterator promises no order, so the age comes from the names alone.
    std::ranges::sort(files);
    std::vector<InboxMessage> messages;
    for (const auto& file : files) {
        const std::string id = file.filename().string();
        std::optional<std::map<std::string, std::string>> parameters;
        try {
            parameters = ParametersOf(Json::Parse(ReadFile(file)));
        } catch (const std::exception& failure) {
            Console::Log(fmt::format("[PushInbox] {}: {}", id, failure.what()));
        }
        // Empty after a failed read or parse as well as after JSON of the wrong shape, so both are
        // set aside here. The scan of the folder is over, so the rename cannot disturb it.
        if (!parameters) {
            Console::Error(fmt::format("[PushInbox] {} is not a JSON object of texts; it is set aside", id));
            SetAside(id, ".unreadable");
            continue;
        }
        messages.push_back({id, std::move(*parameters)});
    }
    return messages;
}

void PushInbox::Remove(const std::string& id) const {
    // A file already gone is no error; other failures throw.
    std::filesystem::remove(_folder / id);
}

void PushInbox::SetAside(const std::string& id, std::string_view suffix) const {
    std::error_code error;
    std::filesystem::rename(_folder / id, _folder / (id + std::string(suffix)), error);
    // After a failed rename the file keeps its name, and the next Messages returns to it.
    if (error)
        Console::Error(fmt::format("[PushInbox] {} cannot be set aside: {}", id, error.message()));
}

std::string PushInbox::Write(const std::map<std::string, std::string>& parameters) const {
    std::string name = NewMessageName();
    WriteMessage(_folder / name, parameters);
    return name;
}

std::optional<std::map<std::string, std::string>> PushInbox::ReadPush(const ServerRequest& request) {
    // When there are form fields the body is not looked at. Of a key sent twice the later value
    // stays.
    if (!request.Fields.empty()) {
        std::map<std::string, std::string> parameters;
        for (const auto& [key, value] : request.Fields)
            parameters[key] = value;
        return parameters;
    }
    try {
        return ParametersOf(Json::Parse(request.Body));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

void PushInbox::Serve(LocalServer& server, std::filesystem::path folder) {
    // The handler outlives this call, so it holds its own copy of the folder and needs no
    // PushInbox.
    server.AddRoute(HttpMethod::Post, PushPath, [folder](const ServerRequest& request) {
        const std::optional<std::map<std::string, std::string>> parameters = ReadPush(request);
        // An empty object parses well but carries nothing, so it is refused like a malformed push.
        if (!parameters || parameters->empty())
            return HttpResponse{.Status = 400, .Body = "A push is a JSON object of texts, or form fields\n"};
        const std::string name = NewMessageName();
        WriteMessage(folder / name, *parameters);
        return HttpResponse{.Headers = {{"Content-Type", "application/json"}},
                            .Body = Json::Object({{"id", name}}).Dump()};
    });
    Console::Notice(fmt::format("[PushInbox] Taking pushes at {}", server.Url(PushPath)));
}

} // namespace TansyBrook
