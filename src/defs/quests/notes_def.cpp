/*
 * Describes the notes, the pages that hold them and the list of those pages.
 */
#include "defs/quests/notes_def.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(NoteDef) {
    FIELD(Id);
    FIELD(Restriction);
}

DESCRIBE(NotesPageDef) {
    FIELD(Prefab);
    FIELD(Restriction);
    FIELD(Notes);
}

DESCRIBE(NotesDef) {
    FIELD(Pages);
}

} // namespace TansyBrook
