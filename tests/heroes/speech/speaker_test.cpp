/*
 * Builds small scenes from JSON, lets game time run and checks what the speakers in them show and
 * sound. Most tests make a character with a Speaker, have it talk directly, through a behaviour or
 * through a timeline, and then read the spawned bubbles back from the HUD; the last ones watch the
 * audio history instead. Bubbles, window and history are shared state reached through statics, so
 * a test sees what other speakers did too. Time moves only in RunFrames and RunSeconds, so the
 * sums of those calls decide which clips and waits have ended when a check is made.
 */
#include <fmt/format.h>

#include <set>

#include "engine/animation/animator/animator.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/timeline/playable_director.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "heroes/speech/hero_sounds.h"
#include "heroes/speech/speaker.h"
#include "heroes/speech/speech_behaviours.h"
#include "heroes/view/hero_view.h"
#include "model/scenes/scenes_data.h"
#include "rooms/dialogs/npc_dialog_window.h"
#include "rooms/scene/characters.h"
#include "rooms/world_ui/bubbles.h"
#include "services/localization/localization_service.h"
#include "services/sound/sound_ids.h"
#include "support/services_test.h"
#include "ui/hud/hud.h"

namespace TansyBrook {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class SpeakerTest : public ServicesTest {
protected:
    // Speech bubbles are created through the HUD, so it is set up before a test body can make a
    // speaker talk.
    SpeakerTest() { HUD::Initialize(); }
    // The dialog window is reached through a static Instance, so it is taken down here rather than
    // left standing for the next test.
    ~SpeakerTest() override { NpcDialogWindow::DestroyWindow(); }

    /// A side character with a speech point over its head.
    static Ref<Speaker> Character(const std::string& name, const std::string& more = "") {
        // The name serves twice, as the node's name and as its TimelineReference id, which is how
        // a DialogTrack named "Cat" finds this character. `more` is pasted in right after the
        // SideCharacter object, so it has to begin with a comma or the JSON does not parse.
        return Instantiate(fmt::format(R"({{"name": "{}", "position": [1, 0, 0], "TimelineReference": {{"id": "{}"}},
            "Speaker": {{"SpeechPoint": "Head"}}, "SideCharacter": {{"Name": "character.cat.name"}}{},
            "children": [{{"name": "Head", "position": [0, 1, 0]}}]}})",
                                       name, name, more))
            ->GetComponent<Speaker>();
    }

    // Texts of the bubbles of all speakers together, in the order SpawnedBubbles gives them. A
    // test with two characters therefore sees whether one of them removed the other's bubble.
    static std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const Ref<SpeechBubble>& bubble : SpeechBubble::SpawnedBubbles())
            lines.push_back(bubble->MessageText->GetText());
        return lines;
    }

    /// Whether the bubble's tail is right of its middle, as the mirrored bubble has it.
    static bool TailOnTheRight(const Ref<SpeechBubble>& bubble) {
        // Mirroring is judged by where the two parts really stand, so the answer holds however the
        // bubble brings it about.
        return bubble->Node()->Find("Tail")->Position().x > bubble->Node()->Find("Body")->Position().x;
    }
};

TEST_F(SpeakerTest, StartSpeakMirrorsOnlyForTheRightAndStopSpeakRemovesItsOwnBubble) {
    const Ref<Speaker> speaker = Character("Cat");
    std::vector<Guid> ids;
    // The enum values become the texts "side 0", "side 1" and "side 2", which is how the bubbles
    // are told apart after the middle one is removed.
    for (const SpeakerPosition position : {SpeakerPosition::None, SpeakerPosition::Left, SpeakerPosition::Right})
        ids.push_back(speaker->StartSpeak(fmt::format("side {}", static_cast<int>(position)), position));
    RunFrames(2);
    ASSERT_EQ(speaker->Speeches().Size(), 3u);
    std::vector<bool> mirrored;
    for (const Guid& id : ids)
        mirrored.push_back(TailOnTheRight(Ref<SpeechBubble>(speaker->Speeches().At(id))));
    EXPECT_EQ(mirrored, (std::vector<bool>{false, false, true}));
    // The bubbles stand where one made over the speech point stands.
    const Ref<SpeechBubble> first = speaker->Speeches().At(ids[0]);
    // The yardstick bubble has the same prefab and the same text as the first one, so a difference
    // in position can only come from how the speaker places its own. The speaker did not make it,
    // so it is destroyed by hand before Lines() is compared.
    const Ref<SpeechBubble> overHead =
        HUD::Create<SpeechBubble>(Speaker::DefaultSpeechBubblePath, speaker->Node()->Find("Head"))
            ->Initialize("side 0");
    RunFrames(2);
    EXPECT_EQ(first->Node()->Position(), overHead->Node()->Position());
    overHead->Destroy();

    speaker->StopSpeak(ids[1]);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"side 0", "side 2"}));
    // The first stop must log nothing, so that the two errors counted below belong to the two
    // calls that follow: one with an id already used up, one with an id that was never given out.
    EXPECT_THAT(TakeErrors(), IsEmpty());
    speaker->StopSpeak(ids[1]);
    speaker->StopSpeak(Guid());
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("Failed to find speech bubble with id=" + ids[1].ToString()));
    // The failed stops must not take another bubble in place of the one they could not find.
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(SpeakerTest, ASpeechBubbleStaysOnTheScreenClearOfItsEdgesWhereverItsSpeakerStands) {
    const Ref<Speaker> speaker = Character("Cat");
    const Ref<SceneObject> hud = HUD::GetTransform();
    const Rect area = hud->LocalRect();
    // Far left, far right, far up, far down and one corner, where both axes have to be held back
    // at once.
    for (const Vector3& place : {Vector3(-1e4f, 0, 0), Vector3(1e4f, 0, 0), Vector3(0, 1e4f, 0), Vector3(0, -1e4f, 0),
                                 Vector3(-1e4f, 1e4f, 0)}) {
        speaker->Node()->SetPosition(place);
        const Guid id = speaker->StartSpeak("Yes, yes, I will paint you too, and the stove, and the kettle.",
                                            SpeakerPosition::Left);
        // The follower and the layout work over frames, so the position is read only after a few
        // have run.
        RunFrames(3);
        const Ref<SpeechBubble> bubble = speaker->Speeches().At(id);
        const Ref<WidgetTargetFollower> follower = bubble->Node()->GetComponent<WidgetTargetFollower>();
        ASSERT_TRUE(follower);
        const float margin = follower->EdgeMargin;
        EXPECT_GT(margin, 0) << "the speech bubble keeps clear of the screen's edges";
        // The rectangle is relative to the bubble's own position, so adding the two gives its
        // corners in the units of the HUD's rectangle. With an area from -960 to 960 and a margin
        // of 20, for instance, low.x has to be at least -940.5 and high.x at most 940.5, half a
        // unit being left for rounding.
        const Rect widget = bubble->Node()->LocalRect();
        const Vector2 at(bubble->Node()->LocalPosition());
        const Vector2 low = at + widget.Min();
        const Vector2 high = at + widget.Max();
        // A bubble of no size would pass the four edge checks too easily, so it must first be
        // shown to have a real width.
        EXPECT_GT(widget.width, 100) << "the bubble is laid out";
        EXPECT_GE(low.x, area.Min().x + margin - 0.5f) << place.x << ", " << place.y;
        EXPECT_GE(low.y, area.Min().y + margin - 0.5f) << place.x << ", " << place.y;
        EXPECT_LE(high.x, area.Max().x - margin + 0.5f) << place.x << ", " << place.y;
        EXPECT_LE(high.y, area.Max().y - margin + 0.5f) << place.x << ", " << place.y;
        // Each place starts without the bubble of the place before.
        speaker->StopSpeak(id);
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SpeakerTest, SpeakAsyncCountsItsTimeDownAndRemovesBubblesWhenAsked) {
    const Ref<Speaker> cat = Character("Cat");
    const Ref<Speaker> dog = Character("Dog");
    dog->StartSpeak("Woof", SpeakerPosition::Left);

    // An empty text with removeBubbles only takes the bubbles away.
    Task<> empty = cat->SpeakAsync("", 2, true);
    // The two seconds are not waited for when there is nothing to say: the task is complete on
    // return. The bubble that goes is the dog's, although the cat made the call.
    EXPECT_TRUE(empty.IsCompleted());
    EXPECT_THAT(Lines(), IsEmpty());

    // The clock of this part starts here. "Mew" is due to end at 1.0; the dog starts at 0.5 with
    // two seconds, so it is due at 2.5. The checks fall at 0.5, 1.05 and 2.55.
    Task<> first = cat->SpeakAsync("Mew", 1, false);
    RunSeconds(0.5);
    Task<> second = dog->SpeakAsync("Woof again", 2, true);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Woof again"});
    // The dog's call took the cat's bubble away, but the cat's task still waits out its own
    // second.
    EXPECT_FALSE(first.IsCompleted());
    RunSeconds(0.55);
    EXPECT_TRUE(first.IsCompleted());
    // When the cat's wait ends at 1.05 it must not take the dog's newer bubble with it.
    EXPECT_EQ(Lines(), std::vector<std::string>{"Woof again"});
    RunSeconds(1.5);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_THAT(Lines(), IsEmpty());

    // Without a duration the bubble stays; a cancellation ends the wait and takes the bubble.
    cat->Speak("For ever", 0, false);
    CancellationSource cancel;
    Task<> cancelled = dog->SpeakAsync("Until told", 10, false, cancel.Token());
    RunSeconds(1);
    cancel.Cancel();
    // The cancelled wait gets frames to notice its token, nine seconds before its time would have
    // run out. Only its own bubble goes; the cat's stays.
    RunFrames();
    EXPECT_TRUE(cancelled.IsCompleted());
    EXPECT_EQ(Lines(), std::vector<std::string>{"For ever"});
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SpeakerTest, AnEmotionTakesEveryonesSpeechAndHoldsBackTheDialogBubble) {
    const Ref<Speaker> cat = Character("Cat");
    const Ref<Speaker> dog = Character("Dog");
    cat->StartSpeak("Mew", SpeakerPosition::Left);
    dog->Speak("Woof", 0, false);
    const Ref<Sprite> heart = Assets::Current().Load<Sprite>("Emotions/Heart");
    // The last argument is the scale given to the bubble's node. Spawning clears the speech of
    // both characters, not only that of the dog who shows the emotion.
    dog->SpawnEmotionBubble(heart, 1.5f);
    EXPECT_THAT(Lines(), IsEmpty());
    const Ref<EmotionBubble> emotion = dog->EmotionBubble();
    ASSERT_TRUE(emotion);
    EXPECT_EQ(emotion->Node()->LocalScale(), Vector3(1.5f));
    EXPECT_EQ(Ref<Image>(emotion->Images[0])->Sprite(), heart);

    dog->ShowDialogBubble();
    EXPECT_FALSE(dog->DialogBubble());
    // The emotion goes by itself, and then the dialog bubble may come, once however often it is asked for.
    RunSeconds(3);
    EXPECT_FALSE(dog->EmotionBubble());
    dog->ShowDialogBubble();
    const Ref<DialogBubble> bubble = dog->DialogBubble();
    ASSERT_TRUE(bubble);
    dog->ShowDialogBubble();
    // Comparing the references shows that the second request kept the bubble; a fresh one in its
    // place would fail here.
    EXPECT_EQ(dog->DialogBubble(), bubble);
    dog->HideDialogBubble();
    // Hiding is given 0.4 seconds to finish, so a caller should not count on the bubble being gone
    // as soon as HideDialogBubble returns.
    RunSeconds(0.4);
    EXPECT_FALSE(dog->DialogBubble());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SpeakerTest, ACutsceneShowsItsLinesAndItsDialogBubbleOverTheSideCharacter) {
    Resolve<IScenesData>()->AnimalNames()->SetName(HeroType::Cat, "Pumpkin");
    Resolve<IScenesData>()->AnimalNames()->SetName(HeroType::Dog, "Biscuit");
    const Ref<Speaker> cat = Character("Cat");
    // The bubble clip covers 0 to 1 and the dialog clip 1.5 to 2.5. The checks fall at 0.5 inside
    // the first, at 1.1 just after it, and at 1.7 inside the second.
    const auto director =
        Instantiate(R"({"TimelineScenario": {"Id": "Intro"}, "TimelineReferenceBinder": {}, "PlayableDirector": {
            "Timeline": {"Duration": 4, "Tracks": [{"$Type": "DialogTrack", "Name": "Cat", "Clips": [
              {"Start": 0, "Duration": 1, "Asset": {"$Type": "DialogBubbleClip", "Message": "Hello there",
                "Position": "Right"}},
              {"Start": 1.5, "Duration": 1, "Asset": {"$Type": "DialogAsset", "Messages": ["Tea?"]}}]}]}}})")
            ->GetComponent<PlayableDirector>();
    director->Play();
    RunSeconds(0.5);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Hello there"});
    EXPECT_EQ(cat->Speeches().Size(), 1u);
    RunSeconds(0.6);
    EXPECT_THAT(Lines(), IsEmpty());
    // The speaker's own table is checked beside the HUD's list, since a bubble has to leave both.
    EXPECT_EQ(cat->Speeches().Size(), 0u);

    RunSeconds(0.6);
    ASSERT_TRUE(NpcDialogWindow::Instance());
    ASSERT_TRUE(cat->DialogBubble());
    // The window is held in a reference, so the second click reaches the same window whatever the
    // first one did to Instance().
    const Ref<NpcDialogWindow> window = NpcDialogWindow::Instance();
    window->OnSkipButtonClick();
    window->OnSkipButtonClick();
    RunSeconds(1.5);
    EXPECT_FALSE(cat->DialogBubble());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SpeakerTest, EachCharacterFindsItsSpeaker) {
    Instantiate(R"({"SideCharacter": {"Name": "character.cat.name"}})");
    // ElementsAre with one matcher demands exactly one error, so a character without a Speaker
    // must complain once and no more.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Failed to find Speaker on Side Charater.")));

    const Ref<Speaker> cat = Character("Cat");
    EXPECT_EQ(cat->Node()->GetComponent<ICharacter>()->Speaker(), cat);
    // A hero's own speaker, or else the one on its object.
    const Ref<SceneObject> hero = Instantiate(
        R"({"HeroView": {"Type": "Tansy"}, "Speaker": {}, "children": [{"name": "Voice", "Speaker": {}}]})");
    const Ref<HeroView> view = hero->GetComponent<HeroView>();
    EXPECT_EQ(view->Speaker(), hero->GetComponent<Speaker>());
    // An assigned SpeakerData wins over the Speaker component on the hero's own object, which
    // served as the fallback just above.
    view->SpeakerData = hero->Find("Voice")->GetComponent<Speaker>();
    EXPECT_EQ(view->Speaker(), hero->Find("Voice")->GetComponent<Speaker>());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SpeakerTest, ATapSaysOneOfThePhrasesOfItsKey) {
    const Ref<ILocalizationService> localization = Resolve<ILocalizationService>();
    LocalizationTable phrases;
    // Only the first two keys begin with "test.cat.phrase.". "test.catalogue" shares the letters
    // but not the dot, so it would slip in if matching were done on a shorter prefix.
    for (const auto& [key, english] : {std::pair{"test.cat.phrase.1", "Purr"},
                                       {"test.cat.phrase.2", "Nap time"},
                                       {"test.catalogue", "Not a phrase"},
                                       {"test.cat.untranslated", ""}}) {
        auto texts = std::make_shared<OrderedMap<Language, std::string>>();
        // An empty string here stands for a missing translation: the key enters the table with no
        // English text at all.
        if (*english)
            texts->Add(Language::English, english);
        phrases.Add(key, {key, texts});
    }
    localization->AddLocalizations(phrases);
    localization->SetLanguage(Language::English);
    const Ref<Speaker> cat =
        Character("Cat", R"(, "RandomSpeachBehaviour": {"key": "test.cat.phrase.", "duration": 1})");
    const Ref<RandomSpeachBehaviour> tapped = cat->Node()->GetComponent<RandomSpeachBehaviour>();
    EXPECT_EQ(tapped->Phrases().size(), 2u);
    std::set<std::string> said;
    // If both phrases are equally likely on each tap, twenty taps miss one of them about once in
    // 500,000 runs, so the set below is as good as certain. The count of one after each tap shows
    // that a new phrase replaces the last.
    for (int tap = 0; tap < 20; ++tap) {
        tapped->SpeakRandomPhrase();
        ASSERT_EQ(Lines().size(), 1u);
        said.insert(Lines()[0]);
    }
    EXPECT_EQ(said, (std::set<std::string>{"Purr", "Nap time"}));
    RunSeconds(1.1);
    EXPECT_THAT(Lines(), IsEmpty());

    // A key without a translation says nothing, and a key that matches nothing leaves a tap without effect.
    const Ref<Speaker> dog = Character("Dog", R"(, "RandomSpeachBehaviour": {"key": "test.cat.untranslated"})");
    dog->Node()->GetComponent<RandomSpeachBehaviour>()->SpeakRandomPhrase();
    const Ref<Speaker> mole = Character("Mole", R"(, "RandomSpeachBehaviour": {"key": "test.mole."})");
    // "Hm" is there to be spared. A tap with no matching phrase must not even clear the bubbles
    // that are already up.
    mole->StartSpeak("Hm", SpeakerPosition::Left);
    mole->Node()->GetComponent<RandomSpeachBehaviour>()->SpeakRandomPhrase();
    EXPECT_EQ(Lines(), std::vector<std::string>{"Hm"});
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SpeakerTest, EmotionsComeAfterEachWaitWhileEnabled) {
    // Both ends of the period are 1, which makes the random wait exactly one second: nothing at
    // 0.9, the first emotion at 1.1, and another wait over by 2.1.
    const Ref<Speaker> cat = Character(
        "Cat", R"(, "AutoSpawnEmotionBehaviour": {"sprite": "Emotions/Question", "period": [1, 1], "scale": 0.5})");
    RunSeconds(0.9);
    EXPECT_FALSE(cat->EmotionBubble());
    RunSeconds(0.2);
    const Ref<EmotionBubble> first = cat->EmotionBubble();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Node()->LocalScale(), Vector3(0.5f));
    RunSeconds(1);
    EXPECT_NE(cat->EmotionBubble(), first);
    cat->Node()->GetComponent<AutoSpawnEmotionBehaviour>()->SetEnabled(false);
    // Four seconds cover several periods and the life of the last emotion, so a behaviour that
    // went on spawning would be caught.
    RunSeconds(4);
    EXPECT_FALSE(cat->EmotionBubble());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SpeakerTest, AnimationSoundsAreHeardOnlyInsideAHeroVolume) {
    // The box reaches from 8 to 12 in x, 0 to 2 in y and -2 to 2 in z. The sounds start out at the
    // origin, outside it, and are later moved to (10.5, 0.2, 0), inside.
    Instantiate(R"({"name": "Kitchen", "position": [10, 1, 0], "BoxCollider": {"Size": [4, 2, 4], "IsTrigger": true},
        "HeroVolume": {"VolumeKey": "Kitchen"}})");
    // "Silent" is listed twice, first without an event and then with one. It is expected to stay
    // silent, so the first entry for an action decides and later ones are not searched.
    const Ref<HeroSounds> sounds = Instantiate(R"({"HeroSounds": {"actionSounds": [
        {"action": "Step", "soundEvent": "CHARACTER_STEP_CAT"},
        {"action": "Silent"}, {"action": "Silent", "soundEvent": "CHARACTER_CAT_PURR"},
        {"action": "Purr", "soundEvent": "CHARACTER_CAT_PURR"}]}})")
                                       ->GetComponent<HeroSounds>();
    // Gives the event posted by this one call, or nothing if the history did not grow. Without the
    // size check a silent action would report the sound of the call before it.
    const auto heard = [&](const std::string& action) {
        const size_t before = Audio::Current().History().size();
        sounds->AnimationActionSound(action);
        const auto& history = Audio::Current().History();
        return history.size() > before ? std::optional(history.back().Id) : std::nullopt;
    };
    EXPECT_TRUE(sounds->CheckSoundsMustBeIgnored());
    EXPECT_EQ(heard("Step"), std::nullopt);
    sounds->Node()->SetPosition({10.5f, 0.2f, 0});
    EXPECT_FALSE(sounds->CheckSoundsMustBeIgnored());
    EXPECT_EQ(heard("Step"), SoundIds::EVENTS::CHARACTER_STEP_CAT);
    EXPECT_EQ(heard("Purr"), SoundIds::EVENTS::CHARACTER_CAT_PURR);
    EXPECT_EQ(heard("Silent"), std::nullopt);
    EXPECT_EQ(heard(""), std::nullopt);
    EXPECT_EQ(heard("Unknown"), std::nullopt);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SpeakerTest, AWalkingHeroIsHeardInItsRoomOnly) {
    Instantiate(R"({"name": "Kitchen", "position": [0, 1, 0], "BoxCollider": {"Size": [6, 2, 4], "IsTrigger": true},
        "HeroVolume": {"VolumeKey": "Kitchen"}})");
    const Ref<SceneObject> tansy = Assets::Current().Instantiate("Heroes/Tansy");
    // Counts only the steps posted during its own 1.2 seconds, by starting at the history's size
    // on entry, so it can be called again after the move.
    const auto steps = [&] {
        const size_t before = Audio::Current().History().size();
        RunSeconds(1.2);
        const auto& history = Audio::Current().History();
        return std::count_if(history.begin() + static_cast<std::ptrdiff_t>(before), history.end(),
                             [](const auto& posted) { return posted.Id == SoundIds::EVENTS::CHARACTER_STEP_TANSY; });
    };
    tansy->GetComponent<Animator>()->SetBool("IsWalking", true);
    EXPECT_GE(steps(), 3);
    // She goes on walking out here with the animator untouched, so the silence comes from leaving
    // the volume and not from a stopped animation.
    tansy->SetPosition({0, 0, -1000});
    EXPECT_EQ(steps(), 0);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SpeakerTest, EachStrokeOfTansysBrushIsHeardOnce) {
    Instantiate(R"({"name": "Studio", "position": [0, 1, 0], "BoxCollider": {"Size": [6, 2, 4], "IsTrigger": true},
        "HeroVolume": {"VolumeKey": "Studio"}})");
    const Ref<SceneObject> tansy = Assets::Current().Instantiate("Heroes/Tansy");
    // Taken after she is created, so that nothing posted while she was being set up is counted.
    const size_t before = Audio::Current().History().size();
    for (int stroke = 0; stroke < 2; ++stroke) {
        tansy->GetComponent<Animator>()->SetTrigger("Paint");
        RunSeconds(1.6);
    }
    const auto& history = Audio::Current().History();
    // An exact count, unlike the lower bound for steps: a stroke posted twice fails as surely as
    // one that is missed.
    EXPECT_EQ(std::count_if(history.begin() + static_cast<std::ptrdiff_t>(before), history.end(),
                            [](const auto& posted) { return posted.Id == SoundIds::EVENTS::CHARACTER_TANSY_BRUSH; }),
              2);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
} // namespace TansyBrook
