#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "runtime/data/json.h"
#include "runtime/objects/object.h"

/// Reading an old state document, in which any member may be missing. Paths are dotted: "Quests.CompletedQuests".
namespace TansyBrook::StateDocument {

/// Null for a member that is missing or is JSON null.
Json* Find(Json& root, std::string_view path);
/// Null unless the member is an array.
Json::Items* FindArray(Json& root, std::string_view path);
/// Throws unless the member is an array.
Json::Items& RequireArray(Json& root, std::string_view path);
/// The elements to loop over; none unless the member is an array.
std::span<Json> Elements(Json& root, std::string_view path);
/// Empty unless the member is a text.
std::string Text(Json& root, std::string_view path);
/// Zero for a missing member.
int Number(Json& root, std::string_view path);
/// Whether the member is an array that holds this text.
bool Lists(Json& root, std::string_view path, std::string_view text);
/// The first element of the array whose `member` is `value`; null when there is none.
Json* FindEntry(Json& root, std::string_view path, std::string_view member, const Json& value);

void RemoveMembers(Json& object, std::initializer_list<std::string_view> names);
/// Removes every occurrence of these texts, if the member is an array.
void RemoveTexts(Json& root, std::string_view path, std::initializer_list<Json> texts);

} // namespace TansyBrook::StateDocument
