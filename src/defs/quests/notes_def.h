#pragma once

#include <string>
#include <vector>

#include "defs/restriction_def.h"

namespace TansyBrook {

struct NoteDef : virtual Object {
    std::string Id;
    RestrictionList Restriction;
};

struct NotesPageDef : virtual Object {
    /// The template of the page.
    std::string Prefab;
    RestrictionList Restriction;
    std::vector<Ref<NoteDef>> Notes;
};

/// The dashboard shows, in this order, the pages and notes whose restrictions pass.
struct NotesDef : virtual Object {
    std::vector<Ref<NotesPageDef>> Pages;
};

} // namespace TansyBrook
