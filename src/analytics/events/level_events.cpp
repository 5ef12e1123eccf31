/*
 * Turns the state of a level or an album into analytics parameters. The helpers each build one
 * group from LevelInfo or AlbumInfo, and the start and end events share them, so a key changed in
 * a helper changes in both. LevelEndEvent goes further: it holds some values back and puts them in
 * only when FillParameters runs, after the base class has added its own.
 */
#include "analytics/events/level_events.h"

#include "runtime/text/text.h"

namespace TansyBrook {

namespace {

EventParameters IdentityOf(const LevelInfo& level) {
    // The index counts from 0 and the reported id from 1, so LevelIdx 0 is sent as 1.
    return {
        {"level_id", level.LevelIdx + 1}, {"current_level_name", level.LevelId}, {"pixels_at_picture", level.Segments}};
}

EventParameters PerksOf(const LevelInfo& level) {
    // The wheel flag is sent as a number, 1 or 0, unlike the premium flag, which goes as "True" or
    // "False". The reward is sent even when it is Unknown.
    return {{"is_premium", level.IsPremium},
            {"is_wheel_used", level.WheelBuff != PaintingBuffType::Unknown ? 1 : 0},
            {"wheel_reward", level.WheelBuff}};
}

EventParameters CanvasOf(const LevelInfo& level) {
    return {{"is_saved", level.IsSaved},
            {"saved_pixels", level.SavedPixelsCount},
            {"picture_size", level.SizeTag},
            {"picture_canvas", level.SizeCanvas}};
}

EventParameters OfferOf(const AlbumInfo& album) {
    // Both ids are optional, so an album without an offer adds no values here and logs no error.
    return {EventParameter::Optional("offer_id", album.OfferId),
            EventParameter::Optional("product_id", album.ProductId)};
}

} // namespace

LevelStartEvent::LevelStartEvent(const LevelInfo& level, bool isContinued)
    : AnalyticsEventBase("LevelStart", IdentityOf(level), BaseParameters::First) {
    Add({Flag("is_continued", isContinued), {"picture_source", level.RewardContext}});
    Add(PerksOf(level));
    // The start sends the count plus one and the end sends it as it stands. For both to name the
    // same attempt, the count must have gone up by one in between: 2 at the start and 3 at the end
    // both give attempt 3.
    Add({{"attempt", level.AttemptsCount + 1}});
    Add(CanvasOf(level));
    Add(OfferOf(level.Album));
    Add({Optional("album_id", level.Album.AlbumId)});
}

LevelEndEvent::LevelEndEvent(const LevelInfo& level, const LevelOutcome& outcome)
    : AnalyticsEventBase("LevelEnd", IdentityOf(level), BaseParameters::First),
      _replacements{{"levels_completed", outcome.CompletedLevelsAmount},
                    Optional("last_level_name", outcome.LastLevelName, "no_picture")} {
    Add({{"status", outcome.Status},
         {"attempt", level.AttemptsCount},
         {"attempt_time", outcome.AttemptTime},
         {"picture_source", level.RewardContext, "unknown"}});
    Add(PerksOf(level));
    // Each resource makes its own key: an entry "hint" with count 2 becomes "spent_hint" with 2. A
    // resource that is not in the map adds no parameter.
    for (const auto& [resource, count] : outcome.Spent)
        Add({{"spent_" + resource, count}});
    Add(CanvasOf(level));
    Add(OfferOf(level.Album));
    Add({Optional("album_id", level.Album.AlbumId)});
    // The start configuration decides for all three: when it is blank, the end configuration and
    // the condition are left out too.
    if (!IsBlank(outcome.StartConfig)) {
        Add({Optional("dynamic_config_balance_at_start", outcome.StartConfig),
             Optional("dynamic_config_balance_at_end", outcome.EndConfig),
             Optional("dynamic_config_change_condition", outcome.ChangeCondition)});
    }
    for (const auto& [name, value] : outcome.Stats)
        Add({Optional(name, value)});
}

void LevelEndEvent::FillParameters(EventParameters& parameters) const {
    // The base class must fill the list first, or there would be nothing to replace. If it reports
    // levels_completed as 8 and the outcome holds 7, the entry with 8 is erased and 7 is appended,
    // so a replaced key moves to the end of the list. Without the erasure the key would appear
    // twice.
    AnalyticsEventBase::FillParameters(parameters);
    for (const EventParameter& replacement : _replacements) {
        std::erase_if(parameters, [&](const EventParameter& parameter) { return parameter.Key == replacement.Key; });
        parameters.push_back(replacement);
    }
}

AlbumStartedEvent::AlbumStartedEvent(const AlbumInfo& album)
    : AnalyticsEventBase("AlbumStarted", {{"album_id", album.AlbumId}}) {
    Add(OfferOf(album));
}

AlbumCompletedEvent::AlbumCompletedEvent(const AlbumInfo& album, int completionTime)
    : AnalyticsEventBase("AlbumCompleted", {{"album_id", album.AlbumId}}) {
    Add(OfferOf(album));
    Add({{"completion_time", completionTime}});
}

} // namespace TansyBrook
