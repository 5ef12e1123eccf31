/*
 * Plays a support desk inside the game with two overlay screens: a contact form that appends
 * tickets to a local file, and a help centre browsed by category and article. Both open only after
 * initialisation has succeeded, and both go through Show, so at most one is on at a time and the
 * one screen reference tells whether any is. Taps and typing arrive as events from the overlay and
 * change the members kept here, which are then written to the screen's named objects.
 */
#include "standins/support/support_sdk.h"

#include <algorithm>

#include "engine/assets/content_store.h"
#include "engine/game.h"
#include "engine/host/host_event.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/text.h"
#include "runtime/data/files.h"
#include "runtime/data/json.h"
#include "runtime/data/json_stream.h"
#include "runtime/objects/console.h"
#include "runtime/tasks/task.h"
#include "runtime/tasks/time.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"
#include "standins/ads/sdk_overlay.h"

namespace TansyBrook {
namespace {

constexpr char FormTemplate[] = "Standins/SupportContactForm";
constexpr char HelpCenterTemplate[] = "Standins/SupportHelpCenter";
/// The help centre's list shows this many items at most.
constexpr size_t ListLength = 6;

// The root object of the help centre's JSON; LoadHelpCenter unwraps it and returns just the list.
struct HelpCenterFile {
    std::vector<HelpCenterCategory> Categories;
};

// A `Support` entry that is not an object is treated as an empty one, so every lookup in it falls
// back.
Json Settings() {
    const Json settings = Game::Current().Config("Support", Json::Object());
    return settings.IsObject() ? settings : Json::Object();
}

// Only a JSON boolean counts: with `"HelpCenter": "false"` the value is a string, so the fallback,
// true, is returned. The settings are held in a local because `value` points into them.
bool Setting(std::string_view name, bool fallback) {
    const Json settings = Settings();
    const Json* value = settings.Find(name);
    return value && value->IsBool() ? value->AsBool() : fallback;
}

void SetText(const SdkOverlay& screen, std::string_view path, const std::string& text) {
    screen.Find(path)->GetComponent<Text>()->SetText(text);
}

} // namespace

DESCRIBE(HelpCenterArticle) {
    FIELD(Title);
    FIELD(Body);
}

DESCRIBE(HelpCenterCategory) {
    FIELD(Id);
    FIELD(Title);
    FIELD(Articles);
}

DESCRIBE(HelpCenterFile) {
    FIELD(Categories);
}

SupportSdk::SupportSdk(std::string locale, Translator translate)
    : _locale(std::move(locale)), _translate(std::move(translate)) {}

void SupportSdk::Setup() {
    InitializeAsync();
}

// The status stays InProgress until the next frame whichever way it ends, and opening either
// screen before then throws.
Task<> SupportSdk::InitializeAsync() {
    _status = SupportSdkStatus::InProgress;
    co_await NextFrame();
    _status = Setting("FailToInitialize", false) ? SupportSdkStatus::Failed : SupportSdkStatus::Initialized;
}

bool SupportSdk::IsHelpCenterEnabled() {
    return Setting("HelpCenter", true);
}

std::vector<HelpCenterCategory> SupportSdk::LoadHelpCenter() {
    return FromJson<HelpCenterFile>(Json::Parse(ContentStore::Current().Read(HelpCenterKey))).Categories;
}

void SupportSdk::SetAnonymousIdentity(std::string email, std::string name) {
    _identity.emplace(std::move(email), std::move(name));
}

// Closing first keeps to one screen: opening the help centre over the contact form disposes of the
// form.
Ref<SdkOverlay> SupportSdk::Show(std::string_view templateKey) {
    Close();
    _screen = New<SdkOverlay>(std::string(templateKey), _translate);
    return _screen;
}

// The member is emptied before Dispose runs, so IsOpen is already false by then and a nested Close
// finds nothing to do. The local reference keeps the overlay alive until the call returns.
void SupportSdk::Close() {
    if (const Ref<SdkOverlay> screen = std::exchange(_screen, nullptr))
        screen->Dispose();
}

void SupportSdk::OpenContactForm(std::string initialText) {
    // This comes before Show, so a call made too early throws and leaves the current screen and
    // message as they were.
    if (_status != SupportSdkStatus::Initialized)
        throw std::runtime_error("The support SDK is not initialised.");
    const Ref<SdkOverlay> form = Show(FormTemplate);
    // The message is held as UTF-32, so that one element is one code point: Backspace then never
    // leaves half of a UTF-8 sequence, and MessageLimit counts code points, not bytes.
    _message = DecodeUtf8(SanitiseUtf8(initialText));
    _sent = false;
    form->Tapped.Subscribe(this, &SupportSdk::OnFormTapped);
    form->Typed.Subscribe(this, &SupportSdk::OnFormTyped);
    form->Find("Sent")->SetActive(false);
    ShowMessage();
}

void SupportSdk::OnFormTapped(const std::string& button) {
    if (button == "Close")
        Close();
    else if (button == "Send" && !_sent)
        SendTicket();
}

void SupportSdk::OnFormTyped(const HostEvent& event) {
    if (_sent)
        return;
    if (event.Type == HostEvent::Kind::Text) {
        for (const char32_t character : DecodeUtf8(SanitiseUtf8(event.Text))) {
            // Characters below the space are dropped, so a line break enters only through the
            // Return key. With 3998 characters in the message, a pasted text of five adds its
            // first two.
            if (_message.size() < MessageLimit && character >= U' ')
                _message.push_back(character);
        }
    } else if (event.Key == "Backspace" && !_message.empty()) {
        _message.pop_back();
    } else if (event.Key == "Return" && _message.size() < MessageLimit) {
        _message.push_back(U'\n');
    } else {
        // Reached by other keys, by Backspace on an empty message and by Return on a full one;
        // nothing changed, so an error on show stays.
        return;
    }
    ShowMessage();
}

// Redraws the form from `_message`. The hint shows only while the message is empty, and any error
// from an earlier Send is cleared, so SendTicket must set its error after this, not before.
void SupportSdk::ShowMessage() {
    SetText(*_screen, "Field/Message", EncodeUtf8(_message));
    _screen->Find("Field/Hint")->SetActive(_message.empty());
    SetText(*_screen, "Error", "");
}

void SupportSdk::SendTicket() {
    // Spaces and line breaks alone are refused, and the form stays open for more typing.
    if (IsBlank(EncodeUtf8(_message))) {
        SetText(*_screen, "Error", _translate("support.form.empty"));
        return;
    }
    JsonWriter writer;
    writer.BeginObject()
        .Member("Time", static_cast<int64_t>(Time::DeviceClock().UnixSeconds()))
        .Member("Locale", _locale)
        .Member("Message", EncodeUtf8(_message));
    writer.Key("Identity");
    if (_identity)
        writer.BeginObject().Member("Email", _identity->first).Member("Name", _identity->second).EndObject();
    else
        writer.Null();
    writer.Key("Fields").BeginArray();
    for (const auto& [id, text] : _fields)
        writer.BeginObject().Member("Id", id).Member("Value", text).EndObject();
    writer.EndArray();
    try {
        // JSON escapes the line breaks within a message, so the one added here is what ends the
        // ticket's line.
        AppendToFile(Game::Current().DataFolder() / TicketsFile, writer.EndObject().Take() + "\n");
    } catch (const std::exception& error) {
        Console::Error(std::string("The support ticket could not be sent: ") + error.what());
        SetText(*_screen, "Error", _translate("support.form.failed"));
        return;
    }
    // Set only after the write has succeeded: a failed one leaves the message in place and Send
    // working for another try. From here on typing and Send are ignored, and Close still works.
    _sent = true;
    _screen->Find("Sent")->SetActive(true);
    _screen->Find("Send")->SetActive(false);
    _screen->Find("Field")->SetActive(false);
}

void SupportSdk::OpenHelpCenter(std::optional<int64_t> onlyCategory) {
    if (_status != SupportSdkStatus::Initialized)
        throw std::runtime_error("The support SDK is not initialised.");
    const Ref<SdkOverlay> screen = Show(HelpCenterTemplate);
    screen->Tapped.Subscribe(this, &SupportSdk::OnHelpCenterTapped);
    // State left by the last visit has to go before ShowItems runs, since that reads the category
    // and the list to decide on the Back button.
    _categories.clear();
    _category.reset();
    _readingArticle = false;
    screen->Find("Article")->SetActive(false);
    if (!IsHelpCenterEnabled()) {
        SetText(*screen, "Error", _translate("support.faq.notenabled"));
        ShowItems({});
        return;
    }
    SetText(*screen, "Error", "");
    _categories = LoadHelpCenter();
    if (onlyCategory) {
        const auto only = std::ranges::find(_categories, *onlyCategory, &HelpCenterCategory::Id);
        // A category that the help centre does not have would leave the player an empty page: all of them show.
        if (only == _categories.end()) {
            Console::Error("The help centre has no category " + std::to_string(*onlyCategory) +
                           "; it shows all of them");
        } else {
            // The braces copy the category before the assignment destroys the element that `only`
            // points to. The list now has one entry, hence index 0, whatever the category's Id.
            _categories = {*only};
            return ShowCategory(0);
        }
    }
    ShowCategories();
}

// Takes text keys and translates them itself, so callers pass titles untranslated. Rows past the
// end are hidden: three titles fill Item0 to Item2 and switch off Item3 to Item5.
void SupportSdk::ShowItems(const std::vector<std::string>& titles) {
    const Ref<SceneObject> list = _screen->Find("List");
    list->SetActive(!titles.empty());
    // With a single category there is no list to go back to. `_category` must therefore be set or
    // reset before this call.
    _screen->Find("Back")->SetActive(_category && _categories.size() > 1);
    for (size_t i = 0; i < ListLength; ++i) {
        const Ref<SceneObject> item = list->Find("Item" + std::to_string(i));
        item->SetActive(i < titles.size());
        if (i < titles.size())
            item->Find("Label")->GetComponent<Text>()->SetText(_translate(titles[i]));
    }
}

void SupportSdk::ShowCategories() {
    _category.reset();
    SetText(*_screen, "Heading", _translate("support.faq.title"));
    std::vector<std::string> titles;
    for (const HelpCenterCategory& category : _categories)
        titles.push_back(category.Title);
    ShowItems(titles);
}

void SupportSdk::ShowCategory(size_t index) {
    _category = index;
    const HelpCenterCategory& category = _categories.at(index);
    SetText(*_screen, "Heading", _translate(category.Title));
    std::vector<std::string> titles;
    for (const HelpCenterArticle& article : category.Articles)
        titles.push_back(article.Title);
    ShowItems(titles);
}

// Leaves `_category` alone, so that Back knows which list to return to. Back is shown even with a
// single category, as the article still has that list above it.
void SupportSdk::ShowArticle(const HelpCenterArticle& article) {
    _readingArticle = true;
    _screen->Find("List")->SetActive(false);
    _screen->Find("Article")->SetActive(true);
    _screen->Find("Back")->SetActive(true);
    SetText(*_screen, "Article/Question", _translate(article.Title));
    SetText(*_screen, "Article/Answer", _translate(article.Body));
}

void SupportSdk::OnHelpCenterTapped(const std::string& button) {
    if (button == "Close")
        return Close();
    if (button == "Back") {
        // Back goes up a level: from an article to its category, from a category to the list of them.
        if (_readingArticle) {
            _readingArticle = false;
            // ShowCategory brings back the list and the heading but does not touch the article, so
            // it is hidden here.
            _screen->Find("Article")->SetActive(false);
            return ShowCategory(*_category);
        }
        if (_category && _categories.size() > 1)
            return ShowCategories();
        return Close();
    }
    if (!button.starts_with("Item"))
        return;
    // The row's number follows the four letters: "Item2" gives 2. It means a category while none
    // is chosen, and an article of the chosen one after that; a number past the end is ignored.
    const size_t index = std::stoul(button.substr(4));
    if (!_category) {
        if (index < _categories.size())
            ShowCategory(index);
    } else if (const auto& articles = _categories.at(*_category).Articles; index < articles.size()) {
        ShowArticle(articles[index]);
    }
}

} // namespace TansyBrook
