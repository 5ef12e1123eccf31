#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"
#include "runtime/values/ordered_map.h"

namespace Engine {
struct HostEvent;
} // namespace Engine

namespace TansyBrook {

class SdkOverlay;

enum class SupportSdkStatus { NotInitialized, InProgress, Initialized, Failed };

/// An article of the help centre: its question and its answer, both text keys.
struct HelpCenterArticle {
    std::string Title;
    std::string Body;
};

struct HelpCenterCategory {
    int64_t Id = 0;
    /// A text key.
    std::string Title;
    std::vector<HelpCenterArticle> Articles;
};

/// Stands in for the support desk's SDK on the device: a contact form whose sent tickets go, a JSON object a line, to
/// support_tickets.jsonl in the data folder, and a help centre whose articles come from
/// content/Standins/HelpCenter.json. A ticket carries the message as typed, the hidden fields added since the SDK was
/// made (a field added again keeps its place and takes the new text) and the identity, if one was set. The setting
/// `Support` holds `HelpCenter` (true by default; false shows the help centre's "not enabled" screen) and
/// `FailToInitialize`.
class SupportSdk final : public virtual Object {
public:
    static constexpr char TicketsFile[] = "support_tickets.jsonl";
    static constexpr char HelpCenterKey[] = "Standins/HelpCenter.json";
    /// The longest message the form takes, in characters.
    static constexpr size_t MessageLimit = 4000;

    using Translator = Callback<std::string(const std::string&)>;

    /// `locale` is the language of its screens, a language code such as "en" or "ru".
    SupportSdk(std::string locale, Translator translate);

    /// Initialises over one frame, as the SDK does, unless told to fail.
    SupportSdkStatus Status() const { return _status; }
    const std::string& Locale() const { return _locale; }
    static bool IsHelpCenterEnabled();
    /// Whether one of its screens is on: the game waits on it while the player is in the contact form.
    bool IsOpen() const { return _screen != nullptr; }

    void AddInvisibleCustomField(int64_t fieldId, std::string text) { _fields.Set(fieldId, std::move(text)); }
    void SetAnonymousIdentity(std::string email, std::string name);
    /// Shows the contact form, with `initialText` in its message.
    void OpenContactForm(std::string initialText);
    /// Shows the help centre, listing only the category given, or its "not enabled" screen.
    void OpenHelpCenter(std::optional<int64_t> onlyCategory = std::nullopt);
    /// Takes its screen away.
    void Close();
    void Dispose() override { Close(); }

    /// The help centre's content.
    static std::vector<HelpCenterCategory> LoadHelpCenter();

private:
    void Setup() override;
    Task<> InitializeAsync();
    Ref<SdkOverlay> Show(std::string_view templateKey);
    void OnFormTapped(const std::string& button);
    void OnFormTyped(const Engine::HostEvent& event);
    void ShowMessage();
    void SendTicket();
    void OnHelpCenterTapped(const std::string& button);
    void ShowCategories();
    void ShowCategory(size_t index);
    void ShowArticle(const HelpCenterArticle& article);
    void ShowItems(const std::vector<std::string>& titles);

    std::string _locale;
    Translator _translate;
    SupportSdkStatus _status = SupportSdkStatus::NotInitialized;
    OrderedMap<int64_t, std::string> _fields;
    std::optional<std::pair<std::string, std::string>> _identity;
    Ref<SdkOverlay> _screen;
    std::u32string _message;
    bool _sent = false;
    std::vector<HelpCenterCategory> _categories;
    /// The category listed, and the article read, in the help centre.
    std::optional<size_t> _category;
    bool _readingArticle = false;
};

} // namespace TansyBrook
