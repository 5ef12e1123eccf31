/*
 * Stores a generator's timing as bindable properties and copies it to and from the save record.
 * Both kinds of generator share one record type, and the gameplay variant adds its span's start
 * and reason to what the base handles.
 */
#include "model/generators/generator_data.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(GeneratorSave) {
    FIELD(LastGenTime);
    FIELD(NextGenTime);
    FIELD(PauseTime);
    FIELD(InfiniteEnergyStartTime);
    FIELD(InfiniteEnergyEndTime);
    FIELD(InfiniteReason);
}

DESCRIBE(GeneratorData, Context) {
    PROPERTY(LastGenTimeProperty);
    PROPERTY(PauseTimeProperty);
    PROPERTY(OverGeneratedProperty);
    PROPERTY(NextGenTimeProperty);
    PROPERTY(InfiniteEnergyEndTimeProperty);
}

DESCRIBE(GameplayEnergyGeneratorData, GeneratorData) {
    PROPERTY(InfiniteEnergyStartTimeProperty);
}

// The span's start and reason keep the record's defaults here; the gameplay override fills them
// in.
GeneratorSave GeneratorData::Save() const {
    return {.LastGenTime = LastGenTime(),
            .NextGenTime = NextGenTime(),
            .PauseTime = PauseTime(),
            .InfiniteEnergyEndTime = InfiniteEnergyEndTime()};
}

void GeneratorData::Restore(const GeneratorSave& save) {
    SetLastGenTime(save.LastGenTime);
    SetNextGenTime(save.NextGenTime);
    SetPauseTime(save.PauseTime);
    SetInfiniteEnergyEndTime(save.InfiniteEnergyEndTime);
}

GeneratorSave GameplayEnergyGeneratorData::Save() const {
    GeneratorSave save = GeneratorData::Save();
    save.InfiniteEnergyStartTime = InfiniteEnergyStartTime();
    save.InfiniteReason = _infiniteReason;
    return save;
}

// The start and the reason go in before the base sets the end, so that once the end is in place
// the whole span is consistent.
void GameplayEnergyGeneratorData::Restore(const GeneratorSave& save) {
    SetInfiniteEnergyStartTime(save.InfiniteEnergyStartTime);
    _infiniteReason = save.InfiniteReason;
    GeneratorData::Restore(save);
}

} // namespace TansyBrook
