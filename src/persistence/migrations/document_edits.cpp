/*
 * Looks up and edits members of a JSON document by dotted path. Find walks the path, and the other
 * functions that take one build on it, directly or through FindArray. A missing member thus ends
 * as null, zero, an empty text or no elements, except in RequireArray, which throws.
 */
#include "persistence/migrations/document_edits.h"

#include <algorithm>

#include "runtime/text/text.h"

namespace TansyBrook::StateDocument {

Json* Find(Json& root, std::string_view path) {
    Json* found = &root;
    for (const std::string& name : Split(path, '.')) {
        // For "Quests.CompletedQuests" the first round moves to Quests and the second to its
        // CompletedQuests; a null on the way ends the search.
        found = found->Find(name);
        if (!found || found->IsNull())
            return nullptr;
    }
    return found;
}

Json::Items* FindArray(Json& root, std::string_view path) {
    Json* found = Find(root, path);
    return found && found->IsArray() ? &found->AsArray() : nullptr;
}

Json::Items& RequireArray(Json& root, std::string_view path) {
    Json::Items* array = FindArray(root, path);
    if (!array)
        throw JsonError(fmt::format("{} is not an array", path));
    return *array;
}

std::span<Json> Elements(Json& root, std::string_view path) {
    Json::Items* array = FindArray(root, path);
    return array ? std::span(*array) : std::span<Json>();
}

std::string Text(Json& root, std::string_view path) {
    const Json* found = Find(root, path);
    return found && found->IsText() ? found->AsText() : "";
}

int Number(Json& root, std::string_view path) {
    const Json* found = Find(root, path);
    // JSON null counts as missing here too, since Find gives null for both; a value of another
    // kind is left to AsInt.
    return found ? found->AsInt() : 0;
}

bool Lists(Json& root, std::string_view path, std::string_view text) {
    return std::ranges::count(Elements(root, path), Json(text)) > 0;
}

Json* FindEntry(Json& root, std::string_view path, std::string_view member, const Json& value) {
    for (Json& entry : Elements(root, path)) {
        // An entry without the member never matches, even when the value sought is JSON null.
        if (const Json* found = entry.Find(member); found && *found == value)
            return &entry;
    }
    return nullptr;
}

void RemoveMembers(Json& object, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        object.Remove(name);
}

void RemoveTexts(Json& root, std::string_view path, std::initializer_list<Json> texts) {
    if (Json::Items* array = FindArray(root, path))
        std::erase_if(*array, [&](const Json& element) { return std::ranges::count(texts, element) > 0; });
}

} // namespace TansyBrook::StateDocument
