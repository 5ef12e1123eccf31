/*
 * Runs the league operations from commands on a scene component. Registration and save first pass
 * through ModifyMeta, which changes the controller's own statistics in place, so what they send
 * differs from one press to the next.
 */
#include "leagues/api/leagues_api_tester.h"

#include "core/logging/log.h"
#include "leagues/api/leagues_responses.h"
#include "leagues/leagues_controller.h"
#include "model/leagues/leagues_data.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"

namespace TansyBrook {

DESCRIBE(LeaguesAPITester, Component) {
    FIELD(playerRegistrationName);
    FIELD(score);
    COMMAND(RegistrationTest);
    COMMAND(LoadTest);
    COMMAND(SaveTest);
    COMMAND(LoadConfigTest);
    COMMAND(TestSerialization);
    COMMAND(ModifyMeta);
}

void LeaguesAPITester::RegistrationTest() {
    ModifyMeta();
    _leagues->RegisterAsync(playerRegistrationName);
}

void LeaguesAPITester::LoadTest() {
    _leagues->LoadAsync();
}

void LeaguesAPITester::SaveTest() {
    ModifyMeta();
    _leagues->ReportGameResultsAsync();
}

void LeaguesAPITester::LoadConfigTest() {
    _leagues->UpdateConfigAsync();
}

void LeaguesAPITester::TestSerialization() {
    Log::Trace(ToJson(CustomUserData{.hasSubscription = true}).Dump());
}

void LeaguesAPITester::ModifyMeta() {
    // A reference to the live data, so changes pile up: with the default score, two calls raise
    // RawScore by 20.
    PlayerMeta& meta = _leagues->Data()->Meta;
    meta.PicturesCountDiff += 1;
    meta.IsDonater = 1;
    meta.TimeDiff += 999;
    meta.RawScore += score;
    meta.RawScoreDiff += score;
    // Totals are set and differences are added to, so after three calls from zero CatAll is 1 and
    // CatDiff is 3.
    meta.BombAll = 1;
    meta.BucketAll = 1;
    meta.CatAll = 1;
    meta.DogAll = 1;
    meta.BombDiff += 1;
    meta.BucketDiff += 1;
    meta.CatDiff += 1;
    meta.DogDiff += 1;
}

} // namespace TansyBrook
