#!/usr/bin/env python3
"""Kills the game while it paints, saves and finishes a picture, while it installs a room's item, while it sells gold,
the end of the adverts and the subscription for money, while it sells the Mall's paid box for gold, while it plays
the story's cutscenes and sells a stage of a quest for a star, while it gives a day of
the daily gifts, while it sells a skin in the wardrobe, while the magic brush paints, while the heroes walk, while it pays a pushed gift, while
the lessons of a new player play and while it plays the first adventure, leaves that adventure at moments after each
use of its objects, and fills its disk, then looks at what is left; and crashes it on purpose through the testers' menu, to see it start again."""

import argparse
import csv
import json
import random
import re
import resource
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
from collections import Counter
from contextlib import closing
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCENARIOS = ROOT / "tests/scenarios"
PROGRESS_FILE = "image_toadstool.txt"
# Under every overlay below, the game without its lessons, as the scenarios that are not about them play it.
NO_LESSONS = SCENARIOS / "overlays/no_lessons"
PAINTING_CONTENT = SCENARIOS / "overlays/no_rockets"
# The first quest's two cutscenes as short walks of a prop that need no taps, so that a kill can fall anywhere in them.
STORY_CONTENT = SCENARIOS / "overlays/story_kills"
# Scripts that end the game on purpose, and so cannot be played as the other scenarios are.
CRASH_SCENARIOS = SCENARIOS / "crash"
CELLS = 576
AUTOSAVE_FRAMES = 5 * 60
# The brush's booster type in the stored state, and the cells of one charge.
BRUSH, BRUSH_CELLS = 1, 150
COMPLETED = 2
STARS = 2
SAVE_ERRORS = ("Saving error", "could not be saved", "Cannot append")
# The album of this overlay pays 500 gold and the copper stove, whose price is the same 500 gold.
ALBUM_CONTENT = SCENARIOS / "overlays/cottage_album"
STOVE = "Kitchen/Slots/Kitchen_Stove/"
OLD_STOVE, NEW_STOVE = "Kitchen_Stove_Old", "Kitchen_Stove_Copper"
GOLD, GOLD_BEFORE_CLAIM, GOLD_AFTER_CLAIM = 1, 302, 802
# In this overlay two pictures put 41 gold into the piggy bank, past its partial amount; the bank's second pack is the
# store's product gold_huge of 7000 gold.
PIGGY_CONTENT = SCENARIOS / "overlays/purchases"
PACK, PACK_GOLD, PIGGY_PRODUCTS = "gold_huge", 7000, ("piggy_bank_partial", "piggy_bank_full")
RECEIPTS_FILE = "store_receipts.json"
# In this overlay the no-ads offer opens by itself after the first picture and then a minute after each showing until it
# is bought, for 3.99 and 1000 gold; the subscription's first month pays 1000 gold for its start and 500 for its first
# period.
NO_ADS_CONTENT = SCENARIOS / "overlays/no_ads"
NO_ADS, NO_ADS_GOLD, NO_ADS_OFFER = "com.varnholtgames.thimblecourt.noads", 1000, "NoAdsOfferEvent.v2"
SUBSCRIPTION, SUBSCRIPTION_GOLD = "subscription_monthly", 1500
# Paid and saved, a non-consumable that the store has not heard delivered comes again at the next start.
NON_CONSUMABLE_AGAIN = "Can't apply non consumable product twice"
# The prologue's first quest: a prehistory that a fresh game plays, then one stage bought with a star and paid with gold.
QUEST, PREHISTORY, STAGE = "00_001_Arrival", "00_001_Arrival_Prehistory", "00_001_Arrival_1"
# The overlay's prehistory lasts 3 s, its stage 3.5 s; the quest pays its gold and saves as the stage ends.
CUTSCENE_SECONDS, STAGE_SECONDS, QUEST_GOLD = 3, 3.5, 50
# A cutscene's prop is seen some time after it has begun: the prehistory's slides in from off the screen and is seen
# 0.2 s into it, and a stage played again at a start begins behind the launch screen. So the prehistory ends and saves
# 2.8 s after its prop is seen, a stage 3.3 s after it when played again and 3.5 s in a fresh round, and on a slower
# start earlier still. The kills inside a cutscene stay 0.3 s clear of an end 2.7 s after the prop, those around the
# stage's end span all of its ends.
CUTSCENE_END_AFTER_PROP = 2.7
KILLS_INSIDE_UNTIL = CUTSCENE_END_AFTER_PROP - 0.3
REWARD_KILLS = (CUTSCENE_END_AFTER_PROP - 0.3, STAGE_SECONDS + 1.5)
# In this overlay the daily gifts' second day pays 250 gold through its claim window, the third opens a box of two
# pictures and the fourth deals four cards, of which the first turned pays its picture. The calendar opens by itself at a
# start when a day after the first is due.
DAILY_CONTENT = SCENARIOS / "overlays/daily_bonus"
DAILY_GOLD, DAILY_BOX = 250, "DailyBonusLevels"
# Without the lessons a booted player has 300 gold; the Mall's paid box costs 200 of it and gives three pictures.
MALL_BOX, MALL_BOX_PRICE, MALL_BOX_PICTURES = "LevelsForCoins", 200, 3
OPENING_MALL_BOX = ("tap MainScreen/MallButton", "until MallWindow/Stores", 'tap "Pictures"',
                    "until PicturesStorePage/Boxes/PaidBox/Offer/Buy", "wait 0.5",
                    "tap PicturesStorePage/Boxes/PaidBox/Offer/Buy", "frames", *("wait 0.05", "frames") * 20,
                    "until LootBoxWindow/Begin", "wait 1", "tap LootBoxWindow/Tap", "frames", "wait 1.8",
                    "tap LootBoxWindow/Tap", "frames", "wait 1.2", "tap LootBoxWindow/Tap", "frames",
                    "until LootBoxWindow/Collect within 1.5", "wait 0.5", "tap LootBoxWindow/Tap",
                    "until not LootBoxWindow", "wait 1", "frames")
# With this configuration a JSON file of texts in the data folder's push_inbox is a pushed message; its gift is shown and
# paid as the main screen greets the player, and the file goes once the save that holds the gold is on disk.
PUSH_CONFIG, PUSH_INBOX, PUSH_GOLD = SCENARIOS / "overlays/push_inbox.json", "push_inbox", 250
TAKING_PUSH = ("until RewardWindow/Frame/Unpack/UnpackButton", "frames", "tap RewardWindow/Frame/Unpack/UnpackButton",
               "frames", "until BasicRewardScreen/Frame/Claim", "frames", "tap BasicRewardScreen/Frame/Claim",
               "until not BasicRewardScreen", *("wait 0.05", "frames") * 30, "wait 1")

# In this overlay the hedgehog's tab is there from the start and the player has 100 pixel bucks; her winter skin, the
# third, costs 30 of them.
WARDROBE_CONTENT = SCENARIOS / "overlays/wardrobe"
PIXEL_BUCKS, SKIN, SKIN_INDEX, SKIN_PRICE = 3, "TansyWinter", 2, 30
SKIN_BUTTON = f"WardrobeWindow/Sheet/Scroll/Items/{SKIN_INDEX}"
# Stars for the whole story: the first quest is skipped through, and the next quest's cutscene walks the cat in.
WALK_CONTENT = SCENARIOS / "overlays/story_days"
HEROES = {1: "Tansy", 3: "Cat"}
OFF_STAGE = [0, 0, -1000]
# After the last start, how many times each hero is seen to stop and walk on again.
WALK_ROUNDS = 12
# A hero read at the frame it comes may be a frame's walk from where it was saved.
PLACE_TOLERANCE = 0.05


@dataclass(frozen=True)
class Lesson:
    """A lesson of a new player's first run, as --tutorial-kills plays it in the game's own content. Each lesson
    begins where the one before it ends (the first after the prologue of a fresh game)."""
    id: str
    # From a start of the game, what waits for the lesson's first step to show.
    begun: tuple
    # The lesson's way through to its end and back to the rooms, a kill falls inside one of these at random.
    steps: tuple
    # From a start of the game after the lesson's end, what holds once it no longer plays (the next lessons may).
    gone: tuple
    # The first step whose kill may fall after a save that the lesson lets through: the end of a quest stage it plays
    # saves as important. The next start finds that quest completed and leaves the lesson out, rather than have it buy
    # the next stage, and `left_out` holds. None for a lesson that saves nothing before its end.
    saved_from: int = None
    left_out: tuple = ()


with open(ROOT / "content/Texts/tutorial.csv", newline="", encoding="utf-8") as texts:
    LESSON_TEXTS = {row["Key"]: row["English"] for row in csv.DictReader(texts)}


def says(key):
    """Waits for the mascot's line in English."""
    return f'until "{LESSON_TEXTS[key]}"'


def does_not_say(key):
    return f'expect not "{LESSON_TEXTS[key]}"'


def finishing_lesson_picture(lessons_done):
    """From a finished picture of a lesson through its end screens, until the lesson is recorded as done."""
    return ("until GameCompleteScreen/Continue", "tap GameCompleteScreen/Continue", "until GameCompleteScreen/Rewards/0",
            "until GameCompleteScreen/Continue", "tap GameCompleteScreen/Continue",
            f"until setting stateSaver.localState at Tutorials.CompletedTutorials.# = {lessons_done} within 20")


def skipping(cutscene):
    """Waits for the cutscene, skips it and waits for its end."""
    return f"until {cutscene}", "until QuestScreen/Skip", "tap QuestScreen/Skip", f"until not {cutscene}"


# In the order a new player meets them.
LESSONS = (
    Lesson("ShortBeginning_ColoringTutorial",
           ("until MainScreen/PlayButton/Arrow",),
           (("tap MainScreen/PlayButton", "until StartGameWindow/Arrow"),
            ("tap StartGameWindow/Start", says("tutorial.coloring.tap_cells"),
             # A kill after its first cells left them in the picture's file; the lesson starts the picture anew.
             "expect file image_tutorial_coloring.txt at ProgressState = 0"),
            ("paint 2", says("tutorial.coloring.hold_and_drag")),
            ("drag 270,384 by 0,190 hold 0.4 over 0.8", says("tutorial.coloring.well_done")),
            ("wait 1.2", "tap 270,480", says("tutorial.coloring.finish")),
            ("paint 100",),
            ("paint all", "until GameCompleteScreen/Continue", "tap GameCompleteScreen/Continue",
             "until GameCompleteScreen/Rewards/0", "until GameCompleteScreen/Continue", "tap GameCompleteScreen/Continue",
             "until MainScreen/PlayButton", "until not CurtainsLoadingScreen")),
           ("until MainScreen/PlayButton", "wait 3", does_not_say("tutorial.coloring.welcome"))),
    Lesson("ShortBeginning_BoosterBrushTutorial",
           (says("tutorial.brush.intro"),),
           (("wait 1.5", "tap 270,300", "until DrawingScreen/Boosters/0/Button/Arrow",
             # A kill after its first cells left them in the picture's file, which the lesson's reset deletes.
             "expect not file image_tutorial_brush.txt"),
            ("tap DrawingScreen/Boosters/0/Button", "until TutorialToolOverlay/DragGestureWidget"),
            ("drag 490,380 215,380 hold 0.3 over 0.8 rest 0.2", "drag 490,450 215,450 hold 0.3 over 0.8 rest 0.2",
             "drag 490,520 215,520 hold 0.3 over 0.8 rest 0.2", says("tutorial.brush.well_done")),
            ("wait 1", "tap 270,300", "paint 40"),
            ("paint all", *finishing_lesson_picture(2))),
           (says("tutorial.search.cant_find"), does_not_say("tutorial.brush.intro"))),
    Lesson("ShortBeginning_BoosterSearchTutorial",
           (says("tutorial.search.cant_find"),),
           (("wait 1.5", "tap 270,300", "until DrawingScreen/Colors/6/Arrow",
             # A kill after its first cells left them in the picture's file, which the lesson's reset deletes.
             "expect not file image_tutorial_search.txt"),
            ("tap DrawingScreen/Colors/6", "until DrawingScreen/Boosters/1/Button/Arrow"),
            ("tap DrawingScreen/Boosters/1/Button", says("tutorial.search.tap_picture")),
            ("tap 270,480", says("tutorial.search.found")),
            ("tap 270,480", f'until not "{LESSON_TEXTS["tutorial.search.found"]}"', "paint 70"),
            ("paint all", *finishing_lesson_picture(3))),
           (says("tutorial.quest.back"), does_not_say("tutorial.search.cant_find"))),
    Lesson("ShortBeginning_FirstQuestTutorial",
           (says("tutorial.quest.back"),),
           (("wait 1.5", f'tap "{LESSON_TEXTS["tutorial.quest.back"]}"', says("tutorial.quest.open_quests"),
             "until MainScreen/QuestsButton"),
            ("tap MainScreen/QuestsButton", "until QuestItems/0/Card/StartButton", says("tutorial.quest.start_stage")),
            ("tap QuestItems/0/Card/StartButton", "until 00_001_Arrival_1", "until QuestScreen/Skip",
             "tap QuestScreen/Skip", "until InputNameWindow/Field", "tap InputNameWindow/Field", "type Pumpkin",
             "tap InputNameWindow/Done", "until not InputNameWindow"),
            # The first stage's end saves as important.
            ("until QuestScreen/Skip", "tap QuestScreen/Skip", "until QuestScreen/Skip", "tap QuestScreen/Skip",
             "until not 00_001_Arrival_1"),
            (*skipping("00_002_Stove_Prehistory"), says("tutorial.quest.open_quests"), "until MainScreen/QuestsButton"),
            ("tap MainScreen/QuestsButton", says("tutorial.quest.start_stove"), "until QuestItems/0/Card/StartButton",
             "tap QuestItems/0/Card/StartButton", says("tutorial.quest.choose")),
            ("wait 1.5", f'tap "{LESSON_TEXTS["tutorial.quest.choose"]}"',
             "until SlotSelectorWindow/Sheet/Scroll/Items/0", "tap SlotSelectorWindow/Sheet/Scroll/Items/0",
             "tap SlotSelectorWindow/Sheet/Confirm", "until 00_002_Stove_1"),
            ("until QuestScreen/Skip", "tap QuestScreen/Skip", "until not 00_002_Stove_1",
             "until setting stateSaver.localState at Tutorials.CompletedTutorials.# = 4 within 20")),
           (says("tutorial.daily_bonus.gift"), does_not_say("tutorial.quest.back")),
           saved_from=3, left_out=("wait 5", does_not_say("tutorial.quest.back"))),
    Lesson("ShortBeginning_DailyBonusTutorial",
           (says("tutorial.daily_bonus.gift"),),
           (("wait 1.5", f'tap "{LESSON_TEXTS["tutorial.daily_bonus.gift"]}"',
             "until DailyBonusWindow/Content/0/Card/Arrow"),
            ("tap DailyBonusWindow/Content/0/Card", "until Claim"),
            ("tap Claim", "until not DailyBonusWindow",
             "until setting stateSaver.localState at Tutorials.CompletedTutorials.# = 5 within 20")),
           ("until MainScreen/PlayButton", "wait 3", does_not_say("tutorial.daily_bonus.gift"))),
)


# The windows that a start after the lessons may show over the main screen, one after another, for their three
# pictures: the happy hours' announcement and the offers.
START_OFFERS = ("HappyHoursWindow", "SubscriptionWindow", "StarterPackOfferWindow")
# From the main screen after the lessons, the next stage of the story bought with the star that they leave and skipped
# to its end, which saves as important.
STAGE_AFTER_LESSONS = (
    "tap MainScreen/QuestsButton", "until QuestItems/0/Card/StartButton", "tap QuestItems/0/Card/StartButton",
    "until 00_002_Stove_2", "until QuestScreen/Skip", "tap QuestScreen/Skip", "until QuestScreen/Skip",
    "tap QuestScreen/Skip", "until not 00_002_Stove_2")


class Failure(Exception):
    pass


def require(condition, complaint):
    if not condition:
        raise Failure(complaint)


class Run:
    """One process of the driven game."""

    def __init__(self, program, folder, content=PAINTING_CONTENT, config=None):
        """With no content, the game's own, lessons and all; an overlay plays without the lessons, below its own."""
        self.folder = folder
        self.was_asked = False
        # It keeps Python's indifference to SIGXFSZ, so that a write past the size limit fails as on a full disk.
        self.process = subprocess.Popen(
            [program, "--data-dir", folder, "--seed", "1"]
            + (["--content-dir", NO_LESSONS, "--content-dir", content] if content else [])
            + (["--config", config] if config else []),
            cwd=SCENARIOS, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
            restore_signals=False)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()

    def send(self, commands):
        self.process.stdin.write("".join(command + "\n" for command in commands))
        self.process.stdin.flush()

    def answer(self):
        while True:
            line = self.process.stdout.readline()
            require(line, "the game ended by itself")
            answer = json.loads(line)
            require(answer["ok"], line)
            if answer["line"].startswith("stdin"):
                return answer

    def play(self, *commands):
        self.send(commands)
        return [self.answer() for _ in commands]

    def quit(self):
        self.play("quit")
        require(self.process.wait() == 0, f"the game quit with status {self.process.returncode}")

    def kill_after(self, commands, read, chance):
        """Sends the commands, reads the answers of the first `read`, and kills the game a moment later."""
        self.send(commands)
        for _ in range(read):
            self.answer()
        time.sleep(chance.uniform(0, 0.02))
        self.kill()

    def kill(self):
        """Returns the answers that had been given but not read."""
        self.process.kill()
        self.process.wait()
        return [json.loads(line) for line in self.process.stdout if line.endswith("\n")]

    def limit_file_size(self, size):
        resource.prlimit(self.process.pid, resource.RLIMIT_FSIZE, (size, resource.RLIM_INFINITY))

    def launch(self):
        # Killed between an upload and its answer, the game asks which of two equal copies to keep.
        self.was_asked = "ChooseGameStateWindow" in str(self.play("wait 3", "dump"))
        if self.was_asked:
            self.play("tap ChooseGameStateWindow/States/0", "tap ChooseGameStateWindow/Confirm",
                      "until not ChooseGameStateWindow", "wait 3")
        self.play("until LaunchScreen/Start", "tap LaunchScreen/Start")

    def start(self):
        """Returns how many cells the game has found painted, or None for a picture that is completed and paid."""
        self.launch()
        state = stored_state(self.folder)
        progress = json.loads((self.folder / PROGRESS_FILE).read_text())
        stars = amount_of(state, STARS)
        is_completed = progress["ProgressState"] == COMPLETED
        cells = sum(cell["IsPainted"] for cell in progress["Pixels"])
        # The state decides: after a kill between the two writes the file still holds the cells.
        if '"CompletedLevels":[{"Id":"toadstool"' in state:
            require(stars == 1, f"the completed picture has paid {stars} stars")
            self.play("until MainScreen/PlayButton", "wait 1", "expect not ContinueLevelPopup",
                      "expect not MainScreen/ContinueButton")
            return None
        require(stars == 0 and not is_completed, "the game state and the progress file disagree")
        self.play("until ContinueLevelPopup/Continue", "tap ContinueLevelPopup/Continue")
        if cells < CELLS:
            self.play("until DrawingScreen/Pause")
        return cells


def stored_state(folder):
    with closing(sqlite3.connect(f"file:{folder}/settings.db?mode=ro", uri=True)) as database:
        return database.execute("SELECT value FROM settings WHERE key = 'stateSaver.localState'").fetchone()[0]


def amount_of(state, resource):
    return sum(item["Amount"] for item in json.loads(state)["Resources"]["Resources"] if item["Type"] == resource)


def unfinished_writes(folder):
    return list(folder.glob(".image_*.tmp"))


def painting(cells, chance):
    """Strokes and pauses, with the time after each."""
    while cells > 0:
        stroke = min(cells, chance.randint(5, 40))
        cells -= stroke
        yield from (f"paint {stroke}", "frames")
        for _ in range(chance.choice((0, 0, 1, 3))):
            yield from ("wait 0.5", "frames")


def ending():
    yield from ("until GameCompleteScreen/Continue", "tap GameCompleteScreen/Continue")
    yield from ("until GameCompleteScreen/Rewards/0", "until GameCompleteScreen/Continue")
    yield from ("tap GameCompleteScreen/Continue", "until MainScreen/PlayButton")


def kill_at_random(run, cells, moment, chance):
    """Plays on from that many cells, kills the game, and returns all the answers that it gave."""
    left = CELLS - cells
    if moment == "finishing":
        commands = list(painting(max(left - 1, 0), chance))
        earliest = len(commands)
        # The save comes within the first seconds, so they are cut fine.
        commands += ["paint 1", "frames"] * min(left, 1) + ["wait 0.5", "frames"] * 8 + list(ending())
        read = chance.choice((earliest, chance.randrange(earliest, len(commands))))
    else:
        commands = list(painting(min(left - 1, 150), chance))
        read = chance.randint(0, len(commands))
    if moment == "saving":
        commands = commands[:read] + ["paint 1", "frames", "wait 6", "frames"]
    run.send(commands)
    answers = [run.answer() for _ in range(read)]
    if moment == "saving":
        # A poll may miss the write, so it also ends when the file has been replaced.
        file = run.folder / PROGRESS_FILE
        before, deadline = file.stat().st_mtime_ns, time.monotonic() + 5
        while not unfinished_writes(run.folder) and file.stat().st_mtime_ns == before and time.monotonic() < deadline:
            pass
    else:
        time.sleep(chance.uniform(0, 0.05))
    return answers + run.kill()


def frames_lost(answers, cells, cells_kept):
    """For how long the game had gone on after the first cell that is now gone was known to be painted."""
    first = last = None
    for answer in answers:
        require(answer["ok"], str(answer))
        cells += answer.get("cells", 0)
        last = answer.get("frames", last)
        if "frames" in answer and first is None and cells > cells_kept:
            first = last
    return 0 if first is None else last - first


def check_kills(program, opened, folder, kills, chance):
    """One player's folder lives through kill after kill, until the picture is completed and another takes over."""
    tally, longest_loss, killed = Counter(), 0, None
    while killed or tally["kills"] < kills:
        if not killed:
            shutil.rmtree(folder, ignore_errors=True)
            shutil.copytree(opened, folder)
        with Run(program, folder) as run:
            cells = run.start()
            require(not unfinished_writes(folder), "a half-written file was not cleared away")
            if killed and cells is not None:
                answers, cells_before = killed
                lost = frames_lost(answers, cells_before, cells)
                longest_loss = max(longest_loss, lost)
                require(cells >= cells_before, f"of {cells_before} saved cells {cells} are left")
                require(lost <= AUTOSAVE_FRAMES, f"{lost} frames of painting are gone")
                require(not any("GameCompleteScreen" in answer["command"] for answer in answers),
                        "a picture that was shown as completed is not")
            tally["asked which copy to keep"] += run.was_asked
            tally["found completed"] += cells is None
            tally["found painted but unpaid"] += cells == CELLS
            killed = None
            if cells is None or tally["kills"] == kills:
                continue
            moment = ("painting", "saving", "finishing")[tally["kills"] % 3 if cells < CELLS - 1 else 2]
            killed = kill_at_random(run, cells, moment, chance), cells
            tally.update({"kills": 1, moment: 1, "inside a write": bool(unfinished_writes(folder))})
    print(", ".join(f"{name}: {count}" for name, count in tally.items()) + f"; most lost: {longest_loss} frames")


def album_state(folder):
    """The gold, the stove's item and what it owns, and whether the album's reward has been taken."""
    state = json.loads(stored_state(folder))
    stove = next(slot for slot in state["Slots"]["Slots"] if slot["Id"] == "Kitchen_Stove")
    album = next(album for album in state["LevelsCollection"]["Collections"] if album["Id"] == "Garden")
    return amount_of(stored_state(folder), GOLD), stove["ItemId"], stove["AcquiredItems"], album["IsRewardReceived"]


def claiming():
    """From the main screen to the album's reward and back, with the time after each step."""
    yield from ("tap MainScreen/PlayButton", "until LevelsFeedWindow/Tabs/1", "tap LevelsFeedWindow/Tabs/1",
                "until Shelf/0/Gift", "tap Shelf/0", "until CollectionSetWindow/Claim")
    yield from ("tap CollectionSetWindow/Claim", "frames", "tap CollectionSetWindow/Claim")
    yield from ("wait 0.05", "frames") * 10
    yield from ("until CollectionSetWindow/Claimed", "wait 0.5", "key Escape", "until not CollectionSetWindow",
                "wait 0.5", "key Escape", "until not LevelsFeedWindow", f"until {STOVE}{NEW_STOVE}")


def check_album_kills(program, painted, folder, kills, chance):
    """The album's stove is being installed when the game is killed; each start must find the old stove and the reward
    still to take, or the new stove with the reward's gold, neither twice nor paid for."""
    tally, killed = Counter(), False
    while killed or tally["kills"] < kills:
        if not killed:
            shutil.rmtree(folder, ignore_errors=True)
            shutil.copytree(painted, folder)
        with Run(program, folder, ALBUM_CONTENT) as run:
            run.launch()
            # The start puts the camera on the hedgehog; the stove stands further left.
            run.play("until MainScreen/PlayButton", "until not FadeLoadingScreen", "wait 1", "drag 100,600 by 300,0")
            gold, item, owned, claimed = album_state(folder)
            other = {OLD_STOVE: NEW_STOVE, NEW_STOVE: OLD_STOVE}.get(item)
            require(other, f"the stove's slot holds {item}")
            # The kitchen shows the saved stove, and only that one.
            run.play(f"expect {STOVE}{item}", f"expect not {STOVE}{other}")
            if claimed:
                require((gold, item, owned) == (GOLD_AFTER_CLAIM, NEW_STOVE, [NEW_STOVE]),
                        f"after the reward: {gold} gold, {item} of {owned}")
            else:
                require((gold, item, owned) == (GOLD_BEFORE_CLAIM, OLD_STOVE, []),
                        f"before the reward: {gold} gold, {item} of {owned}")
            tally["asked which copy to keep"] += run.was_asked
            tally["found paid" if claimed else "found unpaid"] += killed
            killed = False
            if claimed or tally["kills"] == kills:
                continue
            commands = list(claiming())
            # From just before the first tap on the reward, which installs the stove, to the way back; as the game goes
            # through many frames in a few milliseconds, the moments of the tap itself are cut fine.
            earliest = commands.index("tap CollectionSetWindow/Claim")
            read = chance.choice((earliest, earliest, earliest + 1, chance.randint(earliest, len(commands) - 1)))
            run.kill_after(commands, read, chance)
            killed = True
            tally["kills"] += 1
    print(", ".join(f"{name}: {count}" for name, count in tally.items()))


def daily_state(folder):
    """The days taken, the gold, how often the daily box has opened and how many pictures the player has."""
    state = json.loads(stored_state(folder))
    box = next((box["OpenCount"] for box in state["LootBoxes"]["LootBoxes"] if box["Id"] == DAILY_BOX), 0)
    pictures = len(state["LevelsCollection"]["Collections"][0]["CurrentLevels"])
    return state["DailyBonuses"]["TakenRewards"], amount_of(stored_state(folder), GOLD), box, pictures


def make_day_due(booted, folder, taken):
    """A copy of the booted folder in which `taken` days were taken two days ago, so that the next one is due."""
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(booted, folder)
    with closing(sqlite3.connect(folder / "settings.db")) as database:
        state = json.loads(database.execute(
            "SELECT value FROM settings WHERE key = 'stateSaver.localState'").fetchone()[0])
        state["DailyBonuses"] = {"TakenRewards": taken, "LastTakeDate": state["Timestamp"] - 2 * 86400,
                                 "NextTakeDate": state["Timestamp"] - 86400}
        database.execute("UPDATE settings SET value = ? WHERE key = 'stateSaver.localState'",
                         (json.dumps(state, separators=(",", ":")),))
        database.commit()


def taking_day(day):
    """From the calendar through the take of that day, with the time after each step."""
    yield from (f"tap DailyBonusWindow/Content/{day - 1}/Card", "frames")
    if day == 2:
        yield from ("until ItemDailyBonusWindow/Claim", "tap ItemDailyBonusWindow/Claim", "frames")
    elif day == 4:
        yield from ("until LuckyPaintingWindow/Deck/3", "wait 1", "tap LuckyPaintingWindow/Deck/1", "frames",
                    "until LuckyPaintingWindow/TakeOne", "tap LuckyPaintingWindow/TakeOne", "frames")
    else:
        yield from ("until LootBoxWindow", "frames", "wait 1", "tap LootBoxWindow", "frames", "wait 1",
                    "tap LootBoxWindow", "frames", "wait 1", "tap LootBoxWindow", "frames")
    yield from ("wait 0.05", "frames") * 20
    yield from ("until not DailyBonusWindow", "wait 1")


def check_daily_kills(program, booted, folder, kills, chance):
    """A day of the daily gifts is being taken when the game is killed; each start must find it paid and counted, or
    neither and offered again."""
    tally, killed = Counter(), False
    while killed or tally["kills"] < kills:
        if not killed:
            day = chance.choice((2, 3, 4))
            make_day_due(booted, folder, day - 1)
            before = daily_state(folder)
        with Run(program, folder, DAILY_CONTENT) as run:
            run.launch()
            taken = daily_state(folder)[0]
            paid = taken == day
            if paid:
                _, gold_before, box_before, pictures_before = before
                expected = {2: (day, gold_before + DAILY_GOLD, box_before, pictures_before),
                            3: (day, gold_before, box_before + 1, pictures_before + 2),
                            4: (day, gold_before, box_before, pictures_before + 1)}[day]
                found = daily_state(folder)
                require(found == expected, f"day {day} paid as {found}, not {expected}")
                run.play("wait 5", "expect not DailyBonusWindow")
            else:
                require(daily_state(folder) == before, f"day {day} unpaid left {daily_state(folder)} from {before}")
                run.play(f"until DailyBonusWindow/Content/{day - 1}/Card", "wait 3")
            tally["asked which copy to keep"] += run.was_asked
            tally["found paid" if paid else "found unpaid"] += killed
            killed = False
            if paid or tally["kills"] == kills:
                continue
            commands = list(taking_day(day))
            # The game runs ahead of the answers read, so the moments around the taps are cut fine.
            read = chance.choice((0, 1, 2, 3, 4, chance.randint(0, len(commands) - 1)))
            run.kill_after(commands, read, chance)
            killed = True
            tally["kills"] += 1
    print(", ".join(f"{name}: {count}" for name, count in tally.items()))


def mall_box_state(folder):
    """The gold, how often the Mall's paid box has opened and how many pictures the player has to paint."""
    state = json.loads(stored_state(folder))
    box = next((box["OpenCount"] for box in state["LootBoxes"]["LootBoxes"] if box["Id"] == MALL_BOX), 0)
    pictures = sum(len(collection["CurrentLevels"]) for collection in state["LevelsCollection"]["Collections"])
    return amount_of(stored_state(folder), GOLD), box, pictures


def check_mall_kills(program, booted, folder, kills, chance):
    """The Mall's paid box is being bought for gold and opened when the game is killed: from the tap on its price,
    through the coin's flight, the opening and its window, to the library. Each next start must find the gold spent
    once, the box counted once and its pictures given, or none of these."""
    tally, killed = Counter(), False
    while killed or tally["kills"] < kills:
        if not killed:
            shutil.rmtree(folder, ignore_errors=True)
            shutil.copytree(booted, folder)
            before = mall_box_state(folder)
            require(before[0] >= MALL_BOX_PRICE and before[1] == 0, f"the booted folder has {before}")
        with Run(program, folder, NO_LESSONS) as run:
            run.launch()
            run.play("until MainScreen/PlayButton", "until not FadeLoadingScreen", "wait 1")
            found = mall_box_state(folder)
            gold, opened, pictures = before
            paid = found == (gold - MALL_BOX_PRICE, opened + 1, pictures + MALL_BOX_PICTURES)
            require(paid or found == before, f"the box found as {found} from {before}: paid in part, or twice")
            tally["asked which copy to keep"] += run.was_asked
            tally["found paid" if paid else "found unpaid"] += killed
            killed = False
            if paid or tally["kills"] == kills:
                continue
            commands = list(OPENING_MALL_BOX)
            # From just before the tap on the price, with the moments right after it cut fine.
            earliest = commands.index("tap PicturesStorePage/Boxes/PaidBox/Offer/Buy")
            read = chance.choice((earliest, earliest + 1, earliest + 2, chance.randint(earliest, len(commands) - 1)))
            run.kill_after(commands, read, chance)
            killed = True
            tally["kills"] += 1
    print(", ".join(f"{name}: {count}" for name, count in tally.items()))


def push_state(folder):
    """The gold saved and whether the pushed message is still in the inbox."""
    return amount_of(stored_state(folder), GOLD), any((folder / PUSH_INBOX).glob("*.json"))


def check_push_kills(program, booted, folder, kills, chance):
    """A pushed gift is being shown and paid when the game is killed; the gold and the inbox must agree: unpaid and
    still there, or paid (and gone, or known as paid). Then it is taken to the end, and paid once in all."""
    tally = Counter()
    while tally["kills"] < kills:
        shutil.rmtree(folder, ignore_errors=True)
        shutil.copytree(booted, folder)
        reward = {"$Type": "ResourceRewardDef", "ResourceType": "Gold", "Amount": PUSH_GOLD}
        (folder / PUSH_INBOX).mkdir(exist_ok=True)
        (folder / PUSH_INBOX / "push-0.json").write_text(json.dumps({"Reward": json.dumps(reward)}))
        gold = push_state(folder)[0]
        with Run(program, folder, config=PUSH_CONFIG) as run:
            run.launch()
            read = chance.randint(0, len(TAKING_PUSH) - 1)
            run.kill_after(TAKING_PUSH, read, chance)
        tally["kills"] += 1
        found = push_state(folder)
        # Paid with the message still there is the stop between the save and the message's letting go: the save
        # knows it is paid, so the next start lets it go unpaid.
        require(found in ((gold, True), (gold + PUSH_GOLD, False), (gold + PUSH_GOLD, True)),
                f"killed, gold and inbox are {found} from {gold}")
        paid = found[0] > gold
        tally[("found paid" if paid else "found unpaid") + (", message kept" if paid and found[1] else "")] += 1
        with Run(program, folder, config=PUSH_CONFIG) as run:
            run.launch()
            run.play(*(("wait 5", "expect not RewardWindow") if paid else TAKING_PUSH))
            run.quit()
        require(push_state(folder) == (gold + PUSH_GOLD, False), f"paid as {push_state(folder)} from {gold}")
    print(", ".join(f"{name}: {count}" for name, count in tally.items()))


def store_receipts(folder):
    """The store's transactions by id; the file must be whole JSON whenever it exists."""
    file = folder / RECEIPTS_FILE
    if not file.exists():
        return {}
    try:
        receipts = json.loads(file.read_text())
    except ValueError as error:
        raise Failure(f"the store's receipts file is damaged: {error}")
    return {transaction["Id"]: transaction for transaction in receipts["Transactions"]}


def require_paid_once(paid, receipts):
    """Every transaction of the store is finished and paid once, and the game has paid no other."""
    transactions = [transaction for _, transaction in paid]
    require(len(set(transactions)) == len(transactions), f"a transaction is paid twice: {paid}")
    require(set(transactions) == set(receipts), f"paid {paid}, while the store has {list(receipts.values())}")
    require(all(transaction["Finished"] for transaction in receipts.values()),
            f"the store keeps unfinished purchases: {list(receipts.values())}")


def what_the_kill_left(folder, receipts, paid_now):
    """The store's newest transaction since `receipts`, and whether the game had saved it."""
    left = [transaction for id, transaction in store_receipts(folder).items() if id not in receipts]
    return ("not bought" if not left else "finished" if left[0]["Finished"] else
            "saved, unfinished" if any(id == left[0]["Id"] for _, id in paid_now) else "unsaved")


def purchases_state(folder):
    """The gold, the piggy bank's gold, and the transactions of the purchases that the game has paid."""
    state = json.loads(stored_state(folder))
    paid = [(purchase["ProductId"], purchase["TransactionId"]) for purchase in state["InApps"]["Purchases"]]
    return amount_of(stored_state(folder), GOLD), state["PiggyBank"]["GoldAmount"], paid


def picture_to_no_ads_offer():
    """From the main screen through the first picture and its advert to the no-ads offer."""
    yield from ("tap MainScreen/PlayButton", "until LevelsFeedWindow/Tile[0]", "tap LevelsFeedWindow/Tile[0]",
                "until StartGameWindow/Start", "tap StartGameWindow/Start", "paint all")
    yield from ("until GameCompleteScreen/Continue", "tap GameCompleteScreen/Continue", "until GameCompleteScreen/Rewards/0")
    yield from ("until GameCompleteScreen/Continue", "tap GameCompleteScreen/Continue")
    yield from ("until PlaceholderAd/Close", "tap PlaceholderAd/Close", "until NoAdsOfferWindow/Close")


def buying(product):
    """From the main screen to the store's sheet of the pack or of the piggy bank, then the rest after Buy."""
    if product == PACK:
        to_sheet = ["tap ResourceBar/Gold", "until BankWindow/Packs/1/Buy", "tap BankWindow/Packs/1/Buy"]
        after = ["until PurchaseSucceedWindow/Continue", "tap PurchaseSucceedWindow/Continue",
                 "until not PurchaseSucceedWindow"]
    else:
        to_sheet = ["until PiggyBankWidget", "tap PiggyBankWidget", "until PiggyBankWindow/BuyPartial",
                    "tap PiggyBankWindow/BuyPartial"]
        after = ["until PurchaseSucceedWindow/Continue", "tap PurchaseSucceedWindow/Continue",
                 "until not PurchaseSucceedWindow", "until not PiggyBankWindow"]
    return to_sheet + ["until PurchaseSheet/Buy"], ["tap PurchaseSheet/Buy", *after, "wait 2", "frames"]


def kill_in_purchase(run, to_sheet, after, moment, chance):
    """Goes to the store's sheet, buys, and kills the game at that moment."""
    run.play(*to_sheet)
    if moment == "sheet open":
        time.sleep(chance.uniform(0, 0.05))
        return run.kill()
    known = set(store_receipts(run.folder))
    wal = run.folder / "settings.db-wal"
    size = wal.stat().st_size if wal.exists() else 0
    run.send(after)
    if moment == "paid":
        run.answer()
        time.sleep(chance.uniform(0, 0.3))
        return run.kill()
    # The store writes the transaction, the game pays and saves it, then the store finishes it, all in one frame: the
    # kill follows the first of these writes that the poll sees.
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        try:
            if set(store_receipts(run.folder)) - known:
                break
        except (Failure, KeyError):
            pass
    if moment == "saved":
        while time.monotonic() < deadline and (wal.stat().st_size if wal.exists() else 0) == size:
            pass
    return run.kill()


def check_purchase_kills(program, filled, folder, kills, chance):
    """The bank's pack and the piggy bank's buy-out are being bought when the game is killed; after each next start
    every transaction of the store is finished and paid exactly once, and nothing else is paid."""
    tally, base = Counter(), None
    while tally["kills"] < kills or tally["rounds"] == 0:
        if base is None or tally["fresh"]:
            shutil.rmtree(folder, ignore_errors=True)
            shutil.copytree(filled, folder)
            tally["rounds"] += 1
        with Run(program, folder, PIGGY_CONTENT) as run:
            run.launch()
            run.play("until MainScreen/PlayButton", "until not FadeLoadingScreen", "wait 1")
            gold, piggy, paid = purchases_state(folder)
            if base is None:
                require(not paid and piggy > 0, f"the filled folder has {piggy} gold in the piggy bank and {paid}")
                base = gold, piggy
            receipts = store_receipts(folder)
            require_paid_once(paid, receipts)
            packs = sum(product == PACK for product, _ in paid)
            pigs = sum(product in PIGGY_PRODUCTS for product, _ in paid)
            require(packs <= 1 and pigs <= 1, f"bought more than was sold: {paid}")
            expected = (base[0] + packs * PACK_GOLD + pigs * base[1], 0 if pigs else base[1])
            require((gold, piggy) == expected, f"{gold} gold and {piggy} in the piggy bank after {paid}, not {expected}")
            tally["found paid"] += len(paid)
            tally["fresh"] = packs and pigs
            if tally["fresh"] or tally["kills"] == kills:
                continue
            product = PACK if not packs else PIGGY_PRODUCTS[0]
            moment = chance.choice(("sheet open", "bought", "saved", "paid"))
            kill_in_purchase(run, *buying(product), moment, chance)
            _, _, paid_now = purchases_state(folder)
            found = what_the_kill_left(folder, receipts, paid_now)
            tally.update({"kills": 1, f"{'pack' if product == PACK else 'piggy'} {moment}": 1, f"left {found}": 1})
    del tally["fresh"]
    print(", ".join(f"{name}: {count}" for name, count in tally.items()))


def offers_state(folder):
    """The gold, the purchases that the game has paid, whether the no-ads offer runs and the subscription's periods."""
    state = json.loads(stored_state(folder))
    paid = [(purchase["ProductId"], purchase["TransactionId"]) for purchase in state["InApps"]["Purchases"]]
    offers = [offer["DefId"] for offer in (state.get("Events") or {}).get("OfferEvents") or []]
    periods = (state.get("Subscription") or {}).get("SubscriptionNumber", 0)
    return amount_of(stored_state(folder), GOLD), paid, NO_ADS_OFFER in offers, periods


def buying_in_window(product):
    """From the main screen, where the no-ads offer has opened by itself, to the store's sheet, then the rest after
    Buy. The subscription is bought from the settings once the no-ads offer is gone."""
    if product == NO_ADS:
        to_sheet = ["until NoAdsOfferWindow/Buy", "tap NoAdsOfferWindow/Buy",
                    f'expect error "Can\'t find event {NO_ADS_OFFER}"']
        after = ["until StackableRewardScreen/Claim", "tap StackableRewardScreen/Claim", "until not NoAdsOfferWindow"]
    else:
        to_sheet = ["tap SettingsButton", "until SettingsWindow/Subscription", "tap SettingsWindow/Subscription",
                    "until SubscriptionWindow/Offers/0/Buy", "tap SubscriptionWindow/Offers/0/Buy"]
        after = ["until PurchaseSucceedWindow/Continue", "tap PurchaseSucceedWindow/Continue",
                 "until not PurchaseSucceedWindow"]
    return to_sheet + ["until PurchaseSheet/Buy"], ["tap PurchaseSheet/Buy", *after, "wait 2", "frames"]


def check_offer_kills(program, bought_nothing, folder, kills, chance):
    """The no-ads offer's window and then the subscription's are buying when the game is killed; after each next start
    every transaction of the store is finished and paid exactly once, the no-ads offer runs exactly while its product
    is unpaid, and nothing else is paid."""
    tally, base = Counter(), None
    while tally["kills"] < kills or tally["rounds"] == 0:
        if base is None or tally["fresh"]:
            shutil.rmtree(folder, ignore_errors=True)
            shutil.copytree(bought_nothing, folder)
            tally["rounds"] += 1
        with Run(program, folder, NO_ADS_CONTENT) as run:
            # A minute later, so that the offer opens again.
            run.play("restart after 61", f'expect error "{NON_CONSUMABLE_AGAIN}"')
            run.launch()
            run.play("until MainScreen/PlayButton", "until not FadeLoadingScreen", "wait 1")
            gold, paid, offered, periods = offers_state(folder)
            if base is None:
                require(not paid and offered, f"the folder has bought {paid}, and the offer runs: {offered}")
                base = gold
            receipts = store_receipts(folder)
            require_paid_once(paid, receipts)
            no_ads = sum(product == NO_ADS for product, _ in paid)
            subscriptions = sum(product == SUBSCRIPTION for product, _ in paid)
            require(no_ads <= 1 and subscriptions <= 1 and periods == subscriptions, f"{periods} periods of {paid}")
            if offered and no_ads:
                # Killed after the save that records the purchase and before the one that completes the offer, the
                # game ends the offer as it starts, but saves that only with its next save: putting it away saves.
                run.play("focus off", "focus on")
                offered = offers_state(folder)[2]
                tally["offer ended at the start"] += 1
            require(offered != bool(no_ads), f"the no-ads offer runs: {offered}, after {paid}")
            expected = base + no_ads * NO_ADS_GOLD + subscriptions * SUBSCRIPTION_GOLD
            require(gold == expected, f"{gold} gold after {paid}, not {expected}")
            run.play("until NoAdsOfferWindow/Buy" if offered else "wait 2", "expect not PurchaseSucceedWindow")
            if not offered:
                run.play("expect not NoAdsOfferWindow")
            tally["found paid"] += len(paid)
            tally["fresh"] = no_ads and subscriptions
            if tally["fresh"] or tally["kills"] == kills:
                continue
            product = NO_ADS if not no_ads else SUBSCRIPTION
            moment = chance.choice(("sheet open", "bought", "saved", "paid"))
            to_sheet, after = buying_in_window(product)
            kill_in_purchase(run, to_sheet, after, moment, chance)
            _, paid_now, _, _ = offers_state(folder)
            found = what_the_kill_left(folder, receipts, paid_now)
            name = "no ads" if product == NO_ADS else "subscription"
            tally.update({"kills": 1, f"{name} {moment}": 1, f"left {found}": 1})
    del tally["fresh"]
    print(", ".join(f"{name}: {count}" for name, count in tally.items()))


def story_state(folder):
    """The stars, the gold, and the first quest's saved record, or None once it is completed."""
    state = json.loads(stored_state(folder))
    quests = state.get("Quests") or {}
    quest = next((quest for quest in quests.get("ActiveQuests") or [] if quest["DefId"] == QUEST), None)
    completed = QUEST in (quests.get("CompletedQuests") or [])
    return amount_of(stored_state(folder), STARS), amount_of(stored_state(folder), GOLD), quest, completed


def close_start_offers(run):
    """Closes each of START_OFFERS that the start shows, and waits for the main screen's bars to slide back."""
    for _ in START_OFFERS:
        shown = str(run.play("wait 1", "dump")[-1])
        offer = next((offer for offer in START_OFFERS if f"/{offer}/" in shown), None)
        if not offer:
            return
        run.play(f"tap {offer}/Close", f"until not {offer}")
    run.play("wait 1")


def start_story(run):
    """Starts the game, fresh or not, up to the point where the rooms or a cutscene show."""
    if "AskGdprWindow" in str(run.play("wait 3", "dump")):
        run.play("tap AskGdprWindow/Accept")
    run.launch()


def prehistory_saved(folder):
    quest = story_state(folder)[2]
    return bool(quest) and quest["State"] >= 2


def stage_saved(folder):
    return story_state(folder)[3]


def kill_in_cutscene(run, name, chance, ended, earliest=0, latest=KILLS_INSIDE_UNTIL):
    """Waits for the cutscene to show, lets it play for a random part of that span, and kills the game. Returns
    whether the save still had the cutscene unplayed at the kill, as `ended` reads the save: the game runs no frame
    between commands, and saves within its frames, so what the save holds after an answer is what the kill finds."""
    run.play(f"until {name}/Prop")
    run.play(f"wait {chance.uniform(earliest, latest):.2f}")
    inside = not ended(run.folder)
    time.sleep(chance.uniform(0, 0.01))
    run.kill()
    return inside


def check_story_kills(program, starred, folder, kills, chance):
    """The game is killed while the first quest's prehistory plays, in a fresh game; while its bought stage plays; and
    around the stage's end, as the quest is completed and paid. Each next start plays the cutscene again from its
    start, with no error, the star spent once and the stage still bought, or finds the quest completed and its gold
    paid; once the stage has played, the gold is paid once."""
    tally, killed, rounds = Counter(), None, 0
    while killed or tally["kills"] < kills:
        kind = killed or ("prehistory", "stage", "reward")[rounds % 3]
        if not killed:
            rounds += 1
            shutil.rmtree(folder, ignore_errors=True)
            if kind != "prehistory":
                shutil.copytree(starred, folder)
        with Run(program, folder, STORY_CONTENT) as run:
            if kind in ("prehistory", "past the prehistory"):
                start_story(run)
                again = killed
                if killed:
                    _, _, quest, completed = story_state(folder)
                    # Saving waits for the prehistory's end: the quest is saved as started or not yet at all, unless
                    # the kill came after that end.
                    played = quest and quest["State"] == 2 and killed == "past the prehistory"
                    require(not completed and (not quest or quest["State"] <= 1 or played),
                            f"after a kill in the prehistory: {quest}")
                    if played:
                        run.play("until MainScreen/PlayButton", "wait 2", f"expect not {PREHISTORY}")
                        tally["prehistory found played"] += 1
                        killed = None
                        continue
                    tally["prehistory played again"] += 1
                killed = None
                # A fresh round always kills; a cutscene played again after a kill is sometimes killed once more.
                if tally["kills"] < kills and (not again or chance.random() < 0.3):
                    inside = kill_in_cutscene(run, PREHISTORY, chance, prehistory_saved)
                    killed = "prehistory" if inside else "past the prehistory"
                    tally.update({"kills": 1, "in the prehistory" if killed == "prehistory" else
                                  "in the prehistory, found past its end": 1})
                    continue
                run.play(f"until {PREHISTORY}/Prop", f"until not {PREHISTORY}", "until MainScreen/PlayButton")
                continue
            start_story(run)
            again = killed
            if not killed:
                run.play("until MainScreen/QuestsButton", "until not FadeLoadingScreen", "wait 1")
                stars, gold, quest, _ = story_state(folder)
                require(stars > 0 and quest and quest["State"] == 2, f"the starred folder has {stars} stars, {quest}")
                base = stars, gold
                run.play("tap MainScreen/QuestsButton", "until QuestItems/0/Card/StartButton",
                         "tap QuestItems/0/Card/StartButton")
            else:
                stars, gold, quest, completed = story_state(folder)
                if completed:
                    # Only a kill after the stage's end may find it paid, and then the stage does not play again.
                    require(killed == "reward" and (stars, gold) == (base[0] - 1, base[1] + QUEST_GOLD),
                            f"after a kill in the {killed}: completed with {stars} stars and {gold} gold of {base}")
                    run.play("until MainScreen/PlayButton", "wait 2", f"expect not {STAGE}")
                    tally.update({"found paid": 1, "paid once": 1})
                    killed = None
                    continue
                require((stars, gold) == (base[0] - 1, base[1]),
                        f"after a kill in the {killed}: {stars} stars and {gold} gold, not {base[0] - 1} and {base[1]}")
                # The bought stage is the one at the saved index; before the purchase it was -1.
                require(quest and quest.get("PurchasedScenario", -1) == 0 and quest.get("CurrentScenario", 0) == 0,
                        f"after a kill in the {killed} the quest is saved as {quest}")
                tally["stage played again"] += 1
            if tally["kills"] < kills and (not again or chance.random() < 0.3):
                if kind == "reward":
                    kill_in_cutscene(run, STAGE, chance, stage_saved, *REWARD_KILLS)
                    tally["in the reward"] += 1
                elif kill_in_cutscene(run, STAGE, chance, stage_saved):
                    tally["in the stage"] += 1
                else:
                    # The stage had ended after all: the kill fell after its end, as those of the reward do.
                    kind = "reward"
                    tally["in the stage, found past its end"] += 1
                tally["kills"] += 1
                killed = kind
                continue
            killed = None
            run.play(f"until {STAGE}/Prop", f"until not {STAGE}", "until MainScreen/PlayButton", "wait 1")
            stars, gold, quest, completed = story_state(folder)
            require(completed and (stars, gold) == (base[0] - 1, base[1] + QUEST_GOLD),
                    f"after the stage: {stars} stars and {gold} gold of {base}, completed {completed}")
            tally["paid once"] += 1
    print(", ".join(f"{name}: {count}" for name, count in tally.items()))


def buying_stage():
    """From the main screen to the dashboard, the stage bought with a star at its start button, through the star's
    flight and the dashboard's going, to a moment after the stage has begun, with the time after each step."""
    yield from ("tap MainScreen/QuestsButton", "until QuestItems/0/Card/StartButton", "wait 0.5",
                "tap QuestItems/0/Card/StartButton", "frames")
    yield from ("wait 0.05", "frames") * 40
    yield from (f"until {STAGE}/Prop", "frames", "wait 0.5", "frames")


def check_stage_purchase_kills(program, starred, folder, kills, chance):
    """The first quest's stage is being bought with a star on the dashboard when the game is killed, between the tap
    on its start button and the save that holds the purchase, or soon after. Each next start must find the star spent
    and the stage bought, and play it again from its start, or neither, and offer the quest again; played to its end,
    the stage has spent one star and paid the quest's gold once."""
    tally, killed, base = Counter(), False, None
    while killed or tally["kills"] < kills:
        if not killed:
            shutil.rmtree(folder, ignore_errors=True)
            shutil.copytree(starred, folder)
        with Run(program, folder, STORY_CONTENT) as run:
            start_story(run)
            stars, gold, quest, completed = story_state(folder)
            base = base or (stars, gold)
            require(quest and not completed, f"after a kill in the purchase the quest is saved as {quest}")
            bought = quest.get("PurchasedScenario", -1) == 0
            require(bought or quest["State"] == 2, f"the quest is saved as {quest}")
            require(quest.get("PurchasedScenario", -1) in (-1, 0) and quest.get("CurrentScenario", 0) == 0,
                    f"the quest is saved as {quest}")
            require((stars, gold) == (base[0] - bought, base[1]),
                    f"{stars} stars and {gold} gold with the stage {'bought' if bought else 'not bought'}, from {base}")
            tally["asked which copy to keep"] += run.was_asked
            if killed:
                tally["found bought" if bought else "found unbought"] += 1
            killed = False
            if bought:
                # The stage plays again from its start.
                run.play(f"until {STAGE}/Prop", f"until not {STAGE}", "until MainScreen/PlayButton", "wait 1")
            else:
                run.play("until MainScreen/QuestsButton", "until not FadeLoadingScreen", "wait 1")
                commands = list(buying_stage())
                if tally["kills"] < kills:
                    earliest = commands.index("tap QuestItems/0/Card/StartButton")
                    read = chance.choice((earliest, earliest + 1, earliest + 2,
                                          chance.randint(earliest, len(commands) - 1)))
                    run.kill_after(commands, read, chance)
                    killed = True
                    tally["kills"] += 1
                    continue
                run.play(*commands, f"until not {STAGE}", "until MainScreen/PlayButton", "wait 1")
            stars, gold, quest, completed = story_state(folder)
            require(completed and (stars, gold) == (base[0] - 1, base[1] + QUEST_GOLD),
                    f"after the stage: {stars} stars and {gold} gold of {base}, completed {completed}")
            tally["paid once"] += 1
    print(", ".join(f"{name}: {count}" for name, count in tally.items()))


def wardrobe_state(folder):
    """The pixel bucks, whether the skin is owned, and the skin the hedgehog wears."""
    state = json.loads(stored_state(folder))
    owned = ((state.get("Wardrobe") or {}).get("OwnedItems") or [])
    tansy = next((hero for hero in (state.get("Heroes") or {}).get("Heroes") or [] if hero["Type"] == 1), {})
    return amount_of(stored_state(folder), PIXEL_BUCKS), owned, tansy.get("Skin")


def buying_skin():
    """From the main screen into the wardrobe, the skin previewed and bought, with the time after each step, and out
    again. The window takes no second press while the price flies."""
    yield from ("wardrobe", f"until {SKIN_BUTTON}", f"tap {SKIN_BUTTON}", "wait 0.5", f"tap {SKIN_BUTTON}/Buy", "frames")
    yield from ("wait 0.1", "frames") * 30
    yield from (f"until not {SKIN_BUTTON}/Buy", "wait 1", "key Escape", "until not WardrobeWindow", "wait 6", "frames")


def brush_state(folder):
    """The brushes in stock, and what the picture's file says: the brushes used on it, what is left of the charge and
    how many cells are painted."""
    state = json.loads(stored_state(folder))
    stock = next(booster["Amount"] for booster in state["Boosters"]["Boosters"] if booster["Type"] == BRUSH)
    progress = json.loads((folder / PROGRESS_FILE).read_text())
    painted = sum(cell["IsPainted"] for cell in progress["Pixels"])
    return stock, progress["BrushesSpent"], progress["Tools"]["Brush"]["PixelsLeft"], painted


def brushing(charged, chance):
    """Selects the brush unless its charge already has, and taps and drags it over the zoomed-out picture, with the
    time after each stroke. Up to one stroke may use the rest of a charge up; the finger that follows paints little."""
    if not charged:
        yield from ("tap DrawingScreen/Boosters/0/Button", "frames")
    for _ in range(chance.randint(1, 5)):
        y = chance.randint(260, 640)
        yield chance.choice((f"tap {chance.randint(60, 480)},{y}", f"drag {chance.randint(60, 300)},{y} by 160,0 "
                                                                    "hold 0.3 over 0.3"))
        yield "frames"
        for _ in range(chance.choice((0, 1, 1, 3))):
            yield from ("wait 0.5", "frames")
    yield from ("wait 6", "frames")


def check_brush_kills(program, stocked, folder, kills, chance):
    """The magic brush paints when the game is killed, most often just after the cell that starts a charge and spends
    a brush, but also on in the charge and after the autosave. Each next start must find every brush gone from the
    stock used on the picture (one more used, when the kill fell between the picture's file and the save), and every
    charge used on it either left in the file, which selects the brush again, or painted."""
    tally, base = Counter(), None
    while True:
        if base is None:
            shutil.rmtree(folder, ignore_errors=True)
            shutil.copytree(stocked, folder)
            base = brush_state(folder)
            require(base[0] > 0 and base[1:3] == (0, 0), f"the stocked folder has {base}")
        with Run(program, folder) as run:
            cells = run.start()
            require(cells is not None, "the picture was completed")
            stock, used, left, painted = brush_state(folder)
            spent, used = base[0] - stock, used - base[1]
            require(spent <= used <= spent + 1, f"{spent} brushes spent, {used} used on the picture")
            require(0 <= left <= BRUSH_CELLS and painted - base[3] + left >= used * BRUSH_CELLS,
                    f"{used} charges, of which {painted - base[3]} cells painted and {left} left")
            if left:
                run.play("until DrawingScreen/Boosters/0/Percent within 2")
            elif stock:
                run.play(f"expect DrawingScreen/Boosters/0/Count = {stock}")
            tally.update({"found charged" if left else "found with no charge": 1,
                          "found used but unpaid": used > spent, "asked which copy to keep": run.was_asked})
            if tally["kills"] == kills:
                break
            if not (stock or left):
                base = None
                continue
            # The screen comes zoomed in on a first cell; the strokes go over the whole picture.
            run.play("wheel 270,480 -8", "wait 1")
            commands = list(brushing(left > 0, chance))
            # The game runs ahead of the answers read, so the kills that are to fall within a second of a stroke, most
            # of them just after the first, which starts a charge, are played up to their moment before they come.
            first = 0 if left else 2
            if chance.random() < 0.75:
                strokes = [index for index in range(first, len(commands))
                           if commands[index].startswith(("tap ", "drag "))]
                stroke = strokes[0 if chance.random() < 0.6 else chance.randrange(len(strokes))]
                run.play(*commands[:stroke + 1], f"wait {chance.uniform(0, 1):.2f}")
                run.kill()
                tally["within a second of a stroke"] += 1
            else:
                run.kill_after(commands, chance.randint(first, len(commands) - 1), chance)
            tally["kills"] += 1
    print(", ".join(f"{name}: {count}" for name, count in tally.items()))


def check_wardrobe_kills(program, booted, folder, kills, chance):
    """A priced skin is being bought in the wardrobe when the game is killed; each next start must find it owned, worn
    and paid once, or neither owned nor paid."""
    tally, base, killed = Counter(), None, False
    while killed or tally["kills"] < kills:
        if not killed:
            shutil.rmtree(folder, ignore_errors=True)
            shutil.copytree(booted, folder)
        with Run(program, folder, WARDROBE_CONTENT) as run:
            run.launch()
            run.play("until MainScreen/PlayButton", "until not FadeLoadingScreen", "wait 1")
            bucks, owned, worn = wardrobe_state(folder)
            base = base or bucks
            if SKIN in owned:
                require(owned.count(SKIN) == 1 and bucks == base - SKIN_PRICE and worn == SKIN,
                        f"bought: {bucks} of {base} pixel bucks, owned {owned}, worn {worn}")
                run.play(f"expect hero Tansy at Skin = {SKIN}")
            else:
                require(bucks == base and worn != SKIN, f"not bought: {bucks} of {base} pixel bucks, worn {worn}")
            tally["asked which copy to keep"] += run.was_asked
            if killed:
                tally["found bought" if SKIN in owned else "found unbought"] += 1
            killed = False
            if SKIN in owned or tally["kills"] == kills:
                continue
            commands = list(buying_skin())
            # From the first press of the buy button, through the price's flight, to the next saves.
            earliest = commands.index(f"tap {SKIN_BUTTON}/Buy")
            read = chance.choice((earliest, earliest + 1, chance.randint(earliest, len(commands) - 1)))
            run.kill_after(commands, read, chance)
            killed = True
            tally["kills"] += 1
    print(", ".join(f"{name}: {count}" for name, count in tally.items()))


def saved_heroes(folder):
    """Where each hero in the save stands, by name."""
    state = json.loads(stored_state(folder))
    places = {}
    for hero in (state.get("Heroes") or {}).get("Heroes") or []:
        position = hero["Position"]
        places[HEROES.get(hero["Type"], hero["Type"])] = [position[axis] for axis in "xyz"] if isinstance(
            position, dict) else position
    return places


def cat_comes():
    """A fresh game through the first quest, skipped span by span around the name window, to the main screen after
    the next quest's cutscene has walked the cat in."""
    yield "include boot.drive"
    yield from ("tap MainScreen/QuestsButton", "until QuestItems/0/Card/StartButton", "tap QuestItems/0/Card/StartButton")
    yield from ("until QuestScreen/Skip", "tap QuestScreen/Skip", "until InputNameWindow/Field",
                "tap InputNameWindow/Field", "type Pumpkin", "tap InputNameWindow/Done", "until not InputNameWindow")
    yield from ("until QuestScreen/Skip", "tap QuestScreen/Skip") * 2
    yield from ("until not 00_001_Arrival_1", "until 00_002_Stove_Prehistory", "until QuestScreen/Skip",
                "tap QuestScreen/Skip", "until not 00_002_Stove_Prehistory", "until MainScreen/QuestsButton",
                "until hero Cat at AI = true")


def check_walk_kills(program, walking, folder, kills, chance):
    """The hedgehog and the cat go about the cottage, the game now and then put away, which saves, when it is
    killed; at each next start each hero comes where the save last had it, none off-stage, and its doings start;
    after the last start each hero keeps moving: it walks, stops (a pause, a seat, a chat) and walks on."""
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(walking, folder)
    tally, farthest = Counter(), 0.0
    for _ in range(kills + 1):
        saved = saved_heroes(folder)
        require(set(HEROES.values()) <= set(saved), f"the save has the heroes {list(saved)}")
        with Run(program, folder, WALK_CONTENT) as run:
            # The heroes come while the launch screen shows: they are read at the frame they come.
            came = run.play("until hero Tansy", "heroes")[-1]["heroes"]
            for name in HEROES.values():
                require(name in came, f"{name} did not come back: {came}")
                place = came[name]["Position"]
                require(place != OFF_STAGE and not came[name]["OffStage"], f"{name} is off-stage")
                moved = max(abs(a - b) for a, b in zip(place, saved[name]))
                farthest = max(farthest, moved)
                require(moved <= PLACE_TOLERANCE, f"{name} came at {place}, saved at {saved[name]}")
            run.launch()
            run.play("until MainScreen/PlayButton", "until hero Tansy at AI = true", "until hero Cat at AI = true")
            tally["started"] += 1
            if tally["kills"] == kills:
                run.play(*(f"until hero {name} at Walking = true within 10" for name in HEROES.values()))
                # A few minutes of their doings, none stopping for longer than its longest stop takes: the cat's nap
                # on its cushion, or a chat whose partner never comes.
                for _ in range(WALK_ROUNDS):
                    for name in HEROES.values():
                        run.play(f"until hero {name} at Walking = false within 30",
                                 f"until hero {name} at Walking = true within 30")
                run.quit()
                break
            # Put away and brought back now and then, the game saves where they stand; the kill may fall in a save.
            walking = []
            for _ in range(chance.randint(0, 3)):
                walking += [f"wait {chance.uniform(0, 4):.2f}", "focus off", "focus on"]
            run.send(walking + [f"wait {chance.uniform(0, 4):.2f}"])
            for _ in range(chance.randint(0, len(walking))):
                run.answer()
            time.sleep(chance.uniform(0, 0.01))
            run.kill()
            tally["kills"] += 1
            moved_since = saved_heroes(folder) != saved
            tally["saved on the way" if moved_since else "killed before a save"] += 1
    print(", ".join(f"{name}: {count}" for name, count in tally.items()) + f"; farthest from the save: {farthest:.3f}")


def lesson_figures(folder):
    """What a lesson may give, spend or paint, and the finished lessons and quests, as the game has saved them."""
    state = json.loads(stored_state(folder))
    resources = sorted((item["Type"], item["Amount"]) for item in state["Resources"]["Resources"])
    pictures = {part: sorted((collection["Id"], level["Id"]) for collection in state["LevelsCollection"]["Collections"]
                             for level in collection[part])
                for part in ("CurrentLevels", "InProgressLevels", "CompletedLevels")}
    tutorials = (state.get("Tutorials") or {}).get("CompletedTutorials") or []
    quests = (state.get("Quests") or {}).get("CompletedQuests") or []
    days = (state.get("DailyBonuses") or {}).get("TakenRewards", 0)
    return {"resources": resources, "boosters": state.get("Boosters"), "pictures": pictures, "tutorials": tutorials,
            "quests": quests, "days taken": days}


def server_tutorials(folder):
    """The finished lessons in the save server's copy of the player, none while it has none."""
    database = folder / "save_server.db"
    if not database.exists():
        return []
    with closing(sqlite3.connect(f"file:{database}?mode=ro", uri=True)) as connection:
        row = connection.execute("SELECT state FROM players").fetchone()
    return ((json.loads(row[0]).get("Tutorials") or {}).get("CompletedTutorials") or []) if row and row[0] else []


def require_finished(folder, lesson, finished):
    require(lesson_figures(folder) == finished,
            f"the lesson {lesson.id} ended with {lesson_figures(folder)}, not {finished}")


def require_finished_once(run, folder, lesson, finished, on_server):
    """`on_server` are the lessons that must have reached the save server by now. The lesson that follows another at
    once switches saving off as it begins, which may hold back the upload of the other's end until it ends itself."""
    require_finished(folder, lesson, finished)
    require_uploaded(run, folder, lesson, on_server)


def require_uploaded(run, folder, lesson, on_server):
    """Each of `on_server` is in the save server's copy once, and the lesson at most once."""
    # The important save of its end reaches the server a moment later.
    for _ in range(20):
        if all(id in server_tutorials(folder) for id in on_server):
            break
        run.play("wait 0.5")
    found = server_tutorials(folder)
    require(all(found.count(id) == 1 for id in on_server), f"the save server has the finished lessons {found}")
    require(found.count(lesson.id) <= 1, f"the save server has the finished lessons {found}")


def require_saved_inside(lesson, killed, figures, begun, saves):
    """After a kill past a save that the lesson let through, the game holds one of the states saved on its way,
    neither a lesson's record nor a payment more."""
    require(lesson.saved_from is not None and killed >= lesson.saved_from,
            f"after a kill in step {killed + 1} of {lesson.id} its quest is saved as completed: {figures}")
    require(lesson.id not in figures["tutorials"] and figures["tutorials"] == begun["tutorials"],
            f"after a kill in step {killed + 1} of {lesson.id} the lessons are saved as {figures['tutorials']}")
    # The last save on the way may be that of the stage at the lesson's end, just before the lesson's own.
    def unrecorded(state):
        return {**state, "tutorials": begun["tutorials"]}

    require(figures in [unrecorded(save) for save in saves],
            f"after a kill in step {killed + 1} of {lesson.id}: {figures}, not one of the states saved on the way {saves}")


def check_tutorial_kills(program, work, kills, chance):
    """Each lesson is killed at a random moment inside it. The next start plays it again from its start, from the state
    saved as it began: what it gave, spent or painted is neither doubled nor half kept, and its picture is new again.
    Played to its end, it is in "Tutorials"."CompletedTutorials" once, and it reaches the save server by the end of the
    last lesson, which uploads what a lesson that followed another at once held back; a kill after its
    end leaves it finished, and no lesson comes back, and after the last lesson's the next important save brings the
    save server all five. A kill after the end of a quest stage played inside a lesson,
    which saves, finds that stage's state and leaves the lesson out."""
    tally = Counter()
    # The folder that each lesson starts from: a fresh one for the first, then what the lesson before it left.
    reached = work / "fresh"
    reached.mkdir()
    folder = work / "data"
    for index, lesson in enumerate(LESSONS):
        start = reached
        # A run with no kill gives the figures of the lesson's start and end, and of the saves on its way.
        shutil.rmtree(folder, ignore_errors=True)
        shutil.copytree(start, folder)
        with Run(program, folder, None) as run:
            start_story(run)
            run.play(*lesson.begun)
            begun = lesson_figures(folder)
            require(lesson.id not in begun["tutorials"], f"the lesson {lesson.id} begins finished")
            saves = []
            for commands in lesson.steps:
                run.play(*commands)
                if lesson.saved_from is not None and lesson_figures(folder) not in [begun, *saves]:
                    saves.append(lesson_figures(folder))
            finished = lesson_figures(folder)
            last = index + 1 == len(LESSONS)
            require_finished_once(run, folder, lesson, finished, finished["tutorials"] if last else [])
            # The next lesson follows: the state saved as it begins is where its own kills start from.
            if index + 1 < len(LESSONS):
                run.play(*LESSONS[index + 1].begun)
                run.quit()
        if index + 1 < len(LESSONS):
            reached = work / f"before {LESSONS[index + 1].id}"
            shutil.copytree(folder, reached)
        for _ in range(kills):
            shutil.rmtree(folder, ignore_errors=True)
            shutil.copytree(start, folder)
            with Run(program, folder, None) as run:
                start_story(run)
                run.play(*lesson.begun)
                killed = chance.randrange(len(lesson.steps))
                for commands in lesson.steps[:killed]:
                    run.play(*commands)
                # Inside the step: the game runs ahead of the answers read.
                run.send(lesson.steps[killed])
                time.sleep(chance.uniform(0, 0.5))
                run.kill()
            tally.update({"kills": 1, f"{lesson.id} in step {killed + 1}": 1})
            with Run(program, folder, None) as run:
                start_story(run)
                figures = lesson_figures(folder)
                if lesson.id in figures["tutorials"]:
                    # Only the last step runs past the lesson's end.
                    require(killed == len(lesson.steps) - 1, f"the lesson {lesson.id} is finished after step {killed + 1}")
                    run.play(*lesson.gone)
                    require_finished(folder, lesson, finished)
                    if last:
                        # The kill may have come between the lesson's important save and its upload, and the start
                        # that finds the device's copy as new as the server's sends nothing: the server catches up
                        # with the next important save.
                        close_start_offers(run)
                        run.play(*STAGE_AFTER_LESSONS)
                    require_uploaded(run, folder, lesson, finished["tutorials"] if last else [])
                    tally["found finished"] += 1
                elif figures["quests"] != begun["quests"]:
                    require_saved_inside(lesson, killed, figures, begun, saves)
                    run.play(*lesson.left_out)
                    tally["found past a stage it played"] += 1
                else:
                    run.play(*lesson.begun)
                    require(lesson_figures(folder) == begun,
                            f"after a kill in step {killed + 1} of {lesson.id}: {lesson_figures(folder)}, not {begun}")
                    for commands in lesson.steps:
                        run.play(*commands)
                    require_finished_once(run, folder, lesson, finished, finished["tutorials"] if last else [])
                    tally["played again from its start"] += 1
            # After its end, or once it was left out, and a restart, the lesson does not come back.
            with Run(program, folder, None) as run:
                start_story(run)
                if lesson.id in lesson_figures(folder)["tutorials"]:
                    run.play(*lesson.gone)
                    require(lesson_figures(folder)["tutorials"].count(lesson.id) == 1, "the lesson was recorded again")
                else:
                    run.play(*lesson.left_out)
    print(", ".join(f"{name}: {count}" for name, count in tally.items()))


# The first adventure, over the game without its lessons but for the adventure's first, in which the hedgehog clears the
# bush by the start, and with energy that never comes back by itself, so that every unit of it is accounted for.
ADVENTURE_CONTENT = SCENARIOS / "overlays/adventure_kills"
ADVENTURE, ADVENTURE_LESSON, LESSON_BUSH = "FoggyRavine_1", "AdventureDestroyTutorial", "Bush_01"
ADVENTURE_AUTOSAVE_FRAMES = 15 * 60
# The level's cells across and its rows, in world units; and pixels of a drag on the driver's screen that move the view
# a unit across and a unit deeper, and the pixels of the screen that a unit deeper takes there, at the level camera's
# resting distance of 28 units (they go as one over the distance).
CELL_WIDTH, ROW_DEPTH, PIXELS_ACROSS, PIXELS_DEEP, SCREEN_DEEP = 1.73, 1.5, 52, 63, 51
ENERGY, DYNAMITE = 0, 4
ITEMS = {"Wood": 1, "Fuel": 9, "Apple": 6}
SCREEN_MIDDLE = 270, 480
# A start puts the hedgehog just below the middle of the screen, by about an eighth of half its height, so that the open
# ground round her holds the middle: the middle shows a point that much deeper in the map. Half the screen's width
# shows this much of the map across.
HEDGEHOG_LEAD, HALF_ACROSS = 0.12 * SCREEN_MIDDLE[1] / SCREEN_DEEP, SCREEN_MIDDLE[0] / PIXELS_ACROSS
# The obstacles of the open ground and of the wood beyond the signpost, in the order the player clears them: each two
# cells or more from the one before, as the bubbles that a tap shows over its neighbours stay up. The last two logs give
# the rest of the wood for the bridge.
WOOD_OBSTACLES = ("Thorns_01", "Bush_02", "Log_01", "Bush_03", "Log_02", "Log_03")
# Past the bridge: the log at its end and the stump whose fuel the lantern needs.
BANK_OBSTACLES = ("Log_04", "Stump_03")
# Among the rocks the gold dynamite, lit, clears what stands within its reach for gold and no energy; the boulder on the
# path opens the glade with the owl's chest.
GOLD_DYNAMITE, GLADE_BOULDER, CHEST = "GoldDynamite_1", "Boulder_04", "Chest_1"
# The player's own dynamite is placed on the bramble among the rocks, and spent after its blast.
DYNAMITE_TARGET = "Thorns_03"
# Only these are cleared with energy; any other obstacle gone was in the reach of a dynamite.
ENERGY_CLEARED = {LESSON_BUSH, *WOOD_OBSTACLES, *BANK_OBSTACLES, GLADE_BOULDER}
with open(ROOT / "content/Texts/adventure_world.csv", newline="", encoding="utf-8") as texts:
    ADVENTURE_TEXTS = {row["Key"]: row["English"] for row in csv.DictReader(texts)}


def reward_parts(reward):
    """A reward of the definitions as (resource or item, amount) pairs."""
    if not reward:
        return []
    kind = reward["$Type"]
    if kind == "CollectionRewardDef":
        return [part for inner in reward["Rewards"] for part in reward_parts(inner)]
    if kind == "ResourceRewardDef":
        return [(reward["ResourceType"], reward["Amount"])]
    if kind == "ItemRewardDef":
        return [(reward["ItemType"], reward["Amount"])]
    return [(reward.get("BoosterType", kind), reward.get("Amount", 1))]


@dataclass
class AdventureLevel:
    """What the level's objects cost and pay, by name, and their names by persistent id."""
    names: dict
    cells: dict
    # The hedgehog's place by the gate, and the world places of the grid's first and last corner.
    start: tuple
    corners: tuple
    costs: dict
    pays: dict
    takes: dict
    quest_rewards: dict
    dynamite_price: int
    completion_reward: list


def adventure_level(program):
    level = json.loads((ROOT / "content/Adventures" / ADVENTURE / "Level.json").read_text())
    rows = (ROOT / "content/Adventures" / ADVENTURE / "Map.txt").read_text().rstrip().split("\n")
    defs = json.loads((ROOT / "content/Defs/Adventures.json").read_text())
    adventure = next(entry for entry in defs["Adventures"] if entry["Id"] == ADVENTURE)
    baked = json.loads((program.parent.parent / "content/Templates" / f"{ADVENTURE}.json").read_text())
    names = {}

    def walk(node):
        if isinstance(node, dict):
            if "PersistentId" in node:
                names[node["PersistentId"]["Guid"]] = node["name"]
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)

    walk(baked)
    costs, pays, takes = {}, {}, {}
    cells = {placed["Name"]: placed["Cell"] for placed in level["Objects"]}
    for placed in level["Objects"]:
        prefab = (ROOT / "content/Templates" / f"{placed['Prefab']}.json").read_text()
        cost = re.search(r'"energyCost":\s*(\d+)', prefab)
        if cost:
            costs[placed["Name"]] = int(cost[1])
        reward = ((placed.get("Components") or {}).get("RewardDataBehaviour") or {}).get("Reward")
        pays[placed["Name"]] = reward_parts(reward)
    for quest_object in adventure["QuestObjects"]:
        pays[quest_object["Id"]] = reward_parts(quest_object.get("Reward"))
        takes[quest_object["Id"]] = [(condition["Type"], condition["Amount"])
                                     for objective in quest_object.get("Objectives") or []
                                     for condition in objective["Condition"] if "Type" in condition]
    quest_rewards = {quest["Id"]: reward_parts(quest.get("Reward")) for quest in adventure["Quests"]}
    crate = next(placed for placed in level["Objects"] if placed["Name"] == GOLD_DYNAMITE)
    price = int(re.search(r'"Price":\s*(\d+)', (ROOT / "content/Templates" / f"{crate['Prefab']}.json").read_text())[1])
    completion = [part for reward in adventure.get("CompletionReward") or [] for part in reward_parts(reward)]
    # The last line is row 0; a row's cells stand in every other column, those of the odd rows shifted by one.
    grid = [((column - row % 2) // 2, row) for row, line in enumerate(reversed(rows))
            for column, symbol in enumerate(line) if not symbol.isspace()]
    columns, lines = [column for column, _ in grid], [row for _, row in grid]
    corners = place_of_cell((min(columns), min(lines))), place_of_cell((max(columns), max(lines)))
    return AdventureLevel(names, cells, place_of_cell(level["Start"]), corners, costs, pays, takes, quest_rewards, price,
                          completion)


def adventure_figures(folder, level):
    """The adventure as the game has saved it: the objects cleared, burned into and used, the quests, the finished
    lessons, the resources and the items."""
    state = json.loads(stored_state(folder))
    adventures = (state.get("Adventures") or {}).get("ActiveAdventures") or []
    record = next((entry for entry in adventures if entry["Id"] == ADVENTURE), {})
    destroyed, burned, used = set(), {}, set()
    for entry in ((record.get("LevelState") or {}).get("objectsStates") or []):
        name, saved = level.names.get(entry["Id"]), json.loads(entry["State"])
        if name is None:
            continue
        if saved.get("Burned", 0) < 0:
            destroyed.add(name)
        elif saved.get("Burned", 0) > 0:
            burned[name] = saved["Burned"]
        if saved.get("IsActivated"):
            used.add(name)
    resources = {item["Type"]: item["Amount"] for item in state["Resources"]["Resources"]}
    items = {item["Type"]: item["Amount"] for item in (state.get("Items") or {}).get("Items") or []}
    return {"destroyed": destroyed, "burned": burned, "used": used,
            "quests": {quest["DefId"]: (quest["State"], quest["IsRewardTaken"]) for quest in record.get("Quests") or []},
            "rewarded": bool(record.get("IsRewardAcquired")),
            "lessons": (state.get("Tutorials") or {}).get("CompletedTutorials") or [],
            "energy": resources.get(ENERGY, 0), "gold": amount_of(stored_state(folder), GOLD),
            "dynamite": resources.get(DYNAMITE, 0), "items": {kind: items.get(code, 0) for kind, code in ITEMS.items()}}


def require_paid_once_in_level(level, base, figures):
    """Energy, gold and items are what the start held, less what each cleared or burned obstacle cost and plus what
    each deed paid, each once; nothing is spent or paid without its deed saved beside it."""
    energy, gold, dynamite, items = base["energy"], base["gold"], base["dynamite"], dict(base["items"])

    def pay(parts, sign=1):
        nonlocal energy, gold
        for kind, amount in parts:
            if kind == "Energy":
                energy += sign * amount
            elif kind == "Gold":
                gold += sign * amount
            elif kind in items:
                items[kind] += sign * amount

    blasted = figures["destroyed"] - ENERGY_CLEARED
    require(not blasted or GOLD_DYNAMITE in figures["used"] or DYNAMITE_TARGET in blasted,
            f"{sorted(blasted)} are gone, but no dynamite that reaches them is saved as used")
    # The player's dynamite is spent with its blast, once.
    if DYNAMITE_TARGET in blasted:
        dynamite -= 1
    for name in figures["destroyed"]:
        if name not in blasted:
            energy -= level.costs[name]
        pay(level.pays.get(name, []))
    if GOLD_DYNAMITE in figures["used"]:
        gold -= level.dynamite_price
    energy -= sum(figures["burned"].values())
    for name in figures["used"]:
        pay(level.pays.get(name, []))
        pay(level.takes.get(name, []), -1)
    for quest, (_, taken) in figures["quests"].items():
        if taken:
            pay(level.quest_rewards[quest])
    if figures["rewarded"]:
        pay(level.completion_reward)
    expected = {"energy": energy, "gold": gold, "dynamite": dynamite, "items": items}
    found = {key: figures[key] for key in expected}
    require(found == expected, f"the adventure saved {found} after {sorted(figures['destroyed'])} cleared, "
                               f"{figures['burned']} burned and {sorted(figures['used'])} used; each paid once: {expected}")


def require_kept(before, figures):
    """Nothing that a save had kept is gone from a later one."""
    require(before["destroyed"] <= figures["destroyed"] and before["used"] <= figures["used"]
            and set(before["lessons"]) <= set(figures["lessons"]) and figures["rewarded"] >= before["rewarded"]
            and all(figures["quests"].get(quest, (-1,))[0] >= state for quest, (state, _) in before["quests"].items())
            and all(figures["burned"].get(name, 0) >= amount or name in figures["destroyed"]
                    for name, amount in before["burned"].items()),
            f"a later save has lost what an earlier kept: {before}, then {figures}")


def entering_adventure():
    return ("until MainScreen/AdventuresWidget", "tap MainScreen/AdventuresWidget", "until AdventureEventStartWindow/Play",
            "tap AdventureEventStartWindow/Play", "until AdventureLoadingScreen/Panel/Continue",
            "tap AdventureLoadingScreen/Panel/Continue", "until not AdventureLoadingScreen", "wait 2")


def adventure_says(key):
    return f'"{ADVENTURE_TEXTS[key]}"'


@dataclass(frozen=True)
class Deed:
    """A step of the player's way through the level, which `done` finds in the saved figures."""
    name: str
    done: object
    commands: tuple = ()
    # Clears this obstacle: the tap that shows its bubble among those of its neighbours, then a tap on that bubble.
    clears: str = None
    # Uses this quest object, through the bubble that hangs over it once it is ready, or by itself when there is none.
    uses: str = None
    # Played first, as the player waits for a cutscene that a start plays again to end.
    before: tuple = ()
    # Places the player's dynamite on this obstacle and lights it.
    blasts: str = None


# A start after the lantern plays the owl's cutscene again while the last quest has not been viewed.
AFTER_CUTSCENE = ("until not QuestScreen/Skip within 40", "until AdventureScreen/Quests/QuestsButton within 60")
USING = ("until QuestObjectWindow/Card/Buttons/Activate", "tap QuestObjectWindow/Card/Buttons/Activate",
         "until not QuestObjectWindow")


def clearing(name, before=()):
    return Deed(f"clearing {name}", lambda figures: name in figures["destroyed"], clears=name, before=before)


ADVENTURE_DEEDS = (
    # The arrival's cutscene ends in the lesson, whose dim holds the level's buttons until the bush is cleared.
    Deed("the arrival and the bridge", lambda figures: "A1L1Quest002" in figures["quests"],
         (f"until MascotPrefab ~ {adventure_says('adventures.tutorial.destroy.bushes')} within 60",)),
    # Each line of the lesson waits for a tap; the bush cleared, it praises the player and ends.
    Deed("the lesson", lambda figures: ADVENTURE_LESSON in figures["lessons"],
         (f"until MascotPrefab ~ {adventure_says('adventures.tutorial.destroy.bushes')} within 45", "wait 1.2",
          "tap 270,700", "wait 1.2", "tap 270,700", "until HintScreen/Strip/Label", f"tap {LESSON_BUSH}",
          f"until EnergyActionBubble_{LESSON_BUSH}", f"tap EnergyActionBubble_{LESSON_BUSH}", "frames",
          f"until not {LESSON_BUSH} within 20",
          f"until MascotPrefab ~ {adventure_says('adventures.tutorial.destroy.well_done')} within 20", "wait 1.2",
          "tap 270,700", "until setting stateSaver.localState at Tutorials.CompletedTutorials.# = 1 within 10")),
    Deed("the signpost", lambda figures: "Signpost_1" in figures["used"],
         (*USING, "frames", "until Thorns_01 within 10"), uses="Signpost_1"),
    *(clearing(name) for name in WOOD_OBSTACLES),
    # The four wood mend the bridge, which opens the far bank.
    Deed("the bridge", lambda figures: "BrokenBridge_1" in figures["used"],
         (*USING, "frames", "until not InteractableTargetReadyBubble within 15", "wait 2"), uses="BrokenBridge_1"),
    *(clearing(name) for name in BANK_OBSTACLES),
    # The lantern lit, the rocks open and the owl's cutscene plays.
    Deed("the lantern", lambda figures: "Lantern_1" in figures["used"],
         (*USING, "frames", "until QuestScreen/Skip within 20", *AFTER_CUTSCENE), uses="Lantern_1"),
    # The player's own dynamite, placed on the bramble and lit, clears it and what stands near it.
    Deed("the dynamite", lambda figures: DYNAMITE_TARGET in figures["destroyed"],
         ("until DynamiteToolScreen/Buttons/Apply", "tap DynamiteToolScreen/Buttons/Apply", "until not DynamiteToolScreen", "frames",
          f"until not {DYNAMITE_TARGET} within 15", "wait 2"), blasts=DYNAMITE_TARGET, before=AFTER_CUTSCENE),
    # The gold dynamite asks before it takes the gold, then burns and blasts.
    Deed("the gold dynamite", lambda figures: GOLD_DYNAMITE in figures["used"],
         ("until DynamiteActionBubble", "tap DynamiteActionBubble", "until DynamiteAcceptWindow/Accept",
          "tap DynamiteAcceptWindow/Accept", "until not DynamiteAcceptWindow", "frames", f"until not {GOLD_DYNAMITE} within 15",
          "wait 2"), uses=GOLD_DYNAMITE, before=AFTER_CUTSCENE),
    clearing(GLADE_BOULDER, before=AFTER_CUTSCENE),
    # The owl's chest pays as its window is tapped through; the final quest completes with it.
    Deed("the chest", lambda figures: CHEST in figures["used"],
         (*USING, "until ChestWindow/Begin", "tap ChestWindow/Tap", "until ChestWindow/Collect", "tap ChestWindow/Tap",
          "until not ChestWindow within 20"), uses=CHEST, before=AFTER_CUTSCENE),
    # The epilogue, then the completion reward in the big gift.
    Deed("the completion reward", lambda figures: figures["rewarded"],
         ("until AdventureFinishWindow/Card/Buttons/Continue within 60", "tap AdventureFinishWindow/Card/Buttons/Continue",
          "until RewardWindow/Frame/Unpack/UnpackButton", "tap RewardWindow/Frame/Unpack/UnpackButton",
          "until BasicRewardScreen/Frame/Claim", "tap BasicRewardScreen/Frame/Claim", "until not BasicRewardScreen",
          "wait 2")),
)


def place_of_cell(cell):
    """The world x and z of a cell: odd rows are shifted by half a cell."""
    column, row = cell[:2]
    return column * CELL_WIDTH + (row % 2) * CELL_WIDTH / 2, row * ROW_DEPTH


def cell_place(level, name):
    return place_of_cell(level.cells[name])


def start_view(level, hedgehog):
    """The point of the map in the middle of the screen as the level starts: ahead of the hedgehog, but never so near
    the grid's edge that the screen would show past it."""
    (low_x, low_z), (high_x, high_z) = level.corners

    def within(value, low, high):
        return (low + high) / 2 if low > high else max(low, min(high, value))

    x, z = hedgehog
    return (within(x, low_x + HALF_ACROSS, high_x - HALF_ACROSS),
            within(z + HEDGEHOG_LEAD, low_z + HEDGEHOG_LEAD, high_z - HEDGEHOG_LEAD))


def saved_hedgehog(folder):
    """Where the hedgehog stands on the map in the save; None before the level has first saved her."""
    state = json.loads(stored_state(folder))
    adventures = (state.get("Adventures") or {}).get("ActiveAdventures") or []
    record = next((entry for entry in adventures if entry["Id"] == ADVENTURE), {})
    for entry in (record.get("LevelState") or {}).get("objectsStates") or []:
        saved = json.loads(entry["State"])
        if "x" in saved and "ax" in saved:
            return saved["x"], saved["z"]
    return None


def bubble_at(run, name):
    """The middle of the bubble that stands over the object, or None while there is none in sight. The level's objects
    themselves are taps of the level's root, and a dump does not tell them apart."""
    for node in run.play("dump")[-1]["nodes"]:
        if node["path"].split("/")[-1] == f"EnergyActionBubble_{name}" and "rect" in node:
            x, y, width, height = node["rect"]
            return x + width / 2, y + height / 2
    return None


def panning_to(run, level, name):
    """The view is smaller than the map: the player drags the ground until the object is near the middle. The run
    keeps which point of the map the middle of the screen shows, corrected when a bubble over the object is in
    sight."""
    to_x, to_z = cell_place(level, name)
    for _ in range(4):
        if seen := bubble_at(run, name):
            run.camera = (to_x - (seen[0] - SCREEN_MIDDLE[0]) / PIXELS_ACROSS,
                          to_z + (seen[1] - SCREEN_MIDDLE[1]) / SCREEN_DEEP)
        x, z = run.camera
        across, deep = round((x - to_x) * PIXELS_ACROSS), round((to_z - z) * PIXELS_DEEP)
        # A short drag would be a tap on the ground, which walks the hedgehog away.
        if abs(across) <= 100 and abs(deep) <= 150:
            return
        across, deep = max(-200, min(200, across)), max(-300, min(300, deep))
        run.play(f"drag 270,450 by {across},{deep} over 0.4", "wait 1")
        run.camera = x - across / PIXELS_ACROSS, z + deep / PIXELS_DEEP


def deed_commands(run, level, deed):
    """Brings the deed's object into view and returns the commands that do the deed from there."""
    if deed.before:
        run.play(*deed.before)
    commands = list(deed.commands)
    if deed.clears:
        panning_to(run, level, deed.clears)
        bubble = f"EnergyActionBubble_{deed.clears}"
        # The hedgehog may still be busy with the one before: a tap then shows nothing, and the player taps again. A
        # bubble that a tap on a neighbour showed stands over the obstacle, and is tapped at once.
        for _ in range(5):
            if any(node["path"].endswith(bubble) for node in run.play("dump")[-1]["nodes"]):
                break
            shown = run.play(f"tap {deed.clears}", "wait 0.5", "dump")[-1]["nodes"]
            if any(node["path"].endswith(bubble) for node in shown):
                break
            run.play("wait 1")
        else:
            raise Failure(f"a tap on {deed.clears} shows no bubble")
        commands = [f"tap {bubble}", "frames", f"until not {deed.clears} within 20"]
    if deed.blasts:
        # With the tool chosen, a tap on the obstacle places the charge there.
        panning_to(run, level, deed.blasts)
        run.play("wait 2", "tap AdventureScreen/DynamiteButton", "until DynamiteToolScreen/Buttons/Cancel")
        commands = [f"tap {deed.blasts}", *commands]
    if deed.uses:
        ready = "HUD/InteractableTargetReadyBubble"
        panning_to(run, level, deed.uses)
        shown = any(node["path"].endswith(ready) for node in run.play("wait 1", "dump")[-1]["nodes"])
        commands = [f"tap {ready if shown else deed.uses}", *commands]
    return commands


def play_deed(run, level, deed, chance, kill=False):
    """Plays a deed and returns the frame count at its end. With `kill`, kills the game at a random moment of its way
    or of the time after it, and returns the frame count at its end if it got there, and the last frame count seen."""
    commands = deed_commands(run, level, deed) + ["frames"]
    if not kill:
        return run.play(*commands)[-1]["frames"]
    own = len(commands)
    # Past the deed's end the game goes on for a while, which an autosave may fall in.
    commands += [f"wait {chance.uniform(0, 20):.2f}", "frames"]
    run.send(commands)
    answers = [run.answer() for _ in range(chance.randint(0, len(commands)))]
    time.sleep(chance.uniform(0, 0.05))
    answers += [answer for answer in run.kill() if answer["line"].startswith("stdin")]
    frames = [answer["frames"] for answer in answers if "frames" in answer]
    return (answers[own - 1]["frames"] if len(answers) >= own else None), max(frames, default=0)


def check_adventure_kills(program, booted, folder, kills, chance):
    """The first adventure is played from the widget on to its end, and killed at random moments: in its cutscenes, in
    the lesson of its first bush, at the signpost, as the hedgehog clears the wood, at the bridge, the stump's fuel and
    the lantern, as the gold dynamite burns and blasts, at the boulder, the owl's chest and the completion reward, and
    as it autosaves. Each next start succeeds with no error in the log and enters the level again; the save keeps
    everything that an earlier save kept and every deed done more than one autosave period before the kill; its energy,
    gold and items are what the deeds it records pay and cost, each once (the obstacles in the dynamite's reach for its
    gold and no energy, the chest and the completion reward once); and a lesson cut short plays again from its start."""
    level = adventure_level(program)
    tally, longest, killed, base, fresh, afresh = Counter(), 0, None, None, True, False

    def summary():
        return ", ".join(f"{name}: {count}" for name, count in tally.items()) + f"; most lost: {longest} frames"

    while killed or tally["kills"] < kills:
        if fresh:
            shutil.rmtree(folder, ignore_errors=True)
            shutil.copytree(booted, folder)
            base, fresh = adventure_figures(folder, level), False
        figures = adventure_figures(folder, level)
        require_paid_once_in_level(level, base, figures)
        if killed:
            shown, last, before = killed
            require_kept(before, figures)
            for deed, frame in shown:
                if deed.done(figures):
                    continue
                # A lesson keeps saving off until its end: what it lets the player do is saved only with it.
                in_lesson = deed.name == "the lesson" or ADVENTURE_LESSON not in figures["lessons"]
                lost = last - frame
                require(in_lesson or lost <= ADVENTURE_AUTOSAVE_FRAMES + 2,
                        f"{deed.name} was done {lost} frames before the kill and is not saved")
                if not in_lesson:
                    longest = max(longest, lost)
                tally["deeds of a lesson cut short" if in_lesson else "deeds lost within the period"] += 1
            killed = None
            # Each save after a kill that passes its checks is told at once, so that a failure shows how far it got.
            tally["saves checked"] += 1
            print(f"{tally['saves checked']} of {kills} kills checked; {summary()}", flush=True)
        remaining = [deed for deed in ADVENTURE_DEEDS if not deed.done(figures)]
        with Run(program, folder, ADVENTURE_CONTENT) as run:
            # The level starts with the camera on the hedgehog, by the gate the first time.
            run.camera = start_view(level, saved_hedgehog(folder) or level.start)
            run.launch()
            run.play("until MainScreen/PlayButton", "until not FadeLoadingScreen")
            tally["asked which copy to keep"] += run.was_asked
            if not remaining:
                # Played through and paid: the start comes to the main screen with nothing paid again, and the lesson
                # does not come back.
                run.play("wait 3", "expect not AdventureLoadingScreen", "expect not AdventureFinishWindow",
                         f"expect not {adventure_says('adventures.tutorial.destroy.bushes')}")
                run.quit()
                require_paid_once_in_level(level, base, adventure_figures(folder, level))
                tally["rounds played through"] += 1
                fresh = True
                continue
            run.play(*entering_adventure())
            # Now and then, once the start after a kill has been seen to succeed, a new round begins, so that the kills
            # fall all along the way and not mostly in its last steps.
            if afresh:
                afresh, fresh = False, True
                continue
            if tally["kills"] == kills:
                for deed in remaining:
                    play_deed(run, level, deed, chance)
                run.quit()
                require_paid_once_in_level(level, base, adventure_figures(folder, level))
                break
            before = adventure_figures(folder, level)
            index = chance.randrange(len(remaining))
            shown = [(deed, play_deed(run, level, deed, chance)) for deed in remaining[:index]]
            deed = remaining[index]
            frame, last = play_deed(run, level, deed, chance, kill=True)
            if frame is not None:
                shown.append((deed, frame))
            killed = shown, max([last, *(frame for _, frame in shown)]), before
            tally.update({"kills": 1, f"in {deed.name}": 1})
            afresh = chance.random() < 0.3 and tally["kills"] < kills
    print(summary())


# After the tap that uses a quest object or clears an obstacle, the player goes home this many seconds later.
LEAVING_AFTER = (0.5, 1.5, 2.5, 3.5)


def check_adventure_leaves(program, booted, folder, chance):
    """The first adventure is played from the widget, and the player goes home at moments after the tap that uses
    each quest object or clears each obstacle of the way, while the hedgehog walks there and works. The home button
    saves at once and the level then goes; the save must hold what each use spent and paid together with the
    object's new state, each once, or none of these. A moment when a window covers the home button is passed over."""
    level = adventure_level(program)
    tally = Counter()
    for index, deed in enumerate(ADVENTURE_DEEDS):
        if not (deed.uses or deed.clears):
            continue
        for delay in LEAVING_AFTER:
            shutil.rmtree(folder, ignore_errors=True)
            shutil.copytree(booted, folder)
            base = adventure_figures(folder, level)
            with Run(program, folder, ADVENTURE_CONTENT) as run:
                run.camera = start_view(level, level.start)
                run.launch()
                run.play("until MainScreen/PlayButton", "until not FadeLoadingScreen", *entering_adventure())
                for earlier in ADVENTURE_DEEDS[:index]:
                    play_deed(run, level, earlier, chance)
                commands = deed_commands(run, level, deed)
                # Up to the tap that uses or clears it: past the object's window or the question of its price.
                used = 0 if deed.clears else next(
                    (at for at, command in enumerate(commands) if command.startswith("until not ")), 0)
                run.play(*commands[:used + 1], f"wait {delay}")
                in_sight = [node["path"] for node in run.play("dump")[-1]["nodes"]]
                if not any("AdventureScreen/" in path and path.endswith("/HomeButton") for path in in_sight):
                    tally["home covered"] += 1
                    continue
                run.play("tap AdventureScreen/HomeButton", "until MainScreen/AdventuresWidget within 40", "wait 2")
                run.quit()
            figures = adventure_figures(folder, level)
            require_paid_once_in_level(level, base, figures)
            tally["found done" if deed.done(figures) else "found not done"] += 1
            tally["left"] += 1
        print(f"{deed.name}: {', '.join(f'{name}: {count}' for name, count in tally.items())}", flush=True)


def check_cheat_crash(program, folder):
    """The testers' forced crashes end the game, at once or when their time is up, and the next start on the same
    folder comes back with its save and the menu locked again. The forced hangs hold the game and let it go on."""
    def drive(script, data):
        return subprocess.run([program, "--data-dir", data, script], cwd=CRASH_SCENARIOS, stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, timeout=300)

    for script in ("cheats_crash.drive", "cheats_crash_3.drive", "cheats_crash_5.drive"):
        data = folder / Path(script).stem
        crashed = drive(script, data)
        # A signal ends the plain builds; the sanitizers' build catches it, reports the deliberate fault and exits
        # with 1.
        require(crashed.returncode != 0, f"{script}: the forced crash did not end the game: it stopped with status 0")
        restarted = drive("cheats_after_crash.drive", data)
        require(restarted.returncode == 0,
                f"{script}: the start after the crash failed: {restarted.stdout.splitlines()[-1:]}")

    # Three hangs of half a minute each: a run much shorter than that did not hang. Each is on record while it lasts,
    # and gone from the record once the game goes on.
    started = time.monotonic()
    hangs = folder / "hung" / "Stability" / "anrs"
    seen = False
    with subprocess.Popen([program, "--data-dir", folder / "hung", "cheats_hang.drive"], cwd=SCENARIOS,
                          stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          text=True) as hung:
        while hung.poll() is None and time.monotonic() - started < 300:
            seen = seen or (hangs.is_dir() and any(hangs.iterdir()))
            time.sleep(0.5)
        if hung.poll() is None:
            hung.kill()
        answers = hung.stdout.read().splitlines()
    require(hung.returncode == 0, f"the run of the forced hangs failed: {answers[-1:]}")
    elapsed = time.monotonic() - started
    require(elapsed >= 3 * 30, f"the forced hangs held the game for less than their time: the run took {elapsed:.0f} s")
    require(seen, f"no report of a hang came in {hangs}")
    require(not any(hangs.iterdir()), f"a hang that ended is still on record in {hangs}")


def check_full_disk(program, opened, folder):
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(opened, folder)
    with Run(program, folder) as run:
        run.play(f"paint {CELLS - 10 - run.start()}", "wait 6")
        earlier = stored_state(folder), (folder / PROGRESS_FILE).read_text()
        run.play(*(f'expect error "{error}"' for error in SAVE_ERRORS))
        # Room for the short file of a completed picture, but neither for its cells nor for the game state.
        run.limit_file_size(2000)
        run.play("paint 5", "wait 6", f'expect log "{SAVE_ERRORS[0]}"', "paint all", *ending())
        run.quit()
    require(earlier == (stored_state(folder), (folder / PROGRESS_FILE).read_text()), "the earlier files have changed")
    require(not unfinished_writes(folder), "a half-written file was left")

    # Once there is room again, the next save makes up for those that failed.
    with Run(program, folder) as run:
        require(run.start() == CELLS - 10, "the cells saved before the disk was full are gone")
        run.play(*(f'expect error "{error}"' for error in SAVE_ERRORS))
        run.limit_file_size(0)
        run.play("paint all", "until GameCompleteScreen/Continue")
        run.limit_file_size(resource.RLIM_INFINITY)
        run.quit()
    with Run(program, folder) as run:
        require(run.start() is None, "a picture completed while the disk was full is not kept")
    print("full disk: the earlier files are intact")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("preset", help="the build to try: dev, release or asan")
    parser.add_argument("--kills", type=int, default=0, help="how often to kill the game")
    parser.add_argument("--album-kills", type=int, default=0, help="how often to kill the game as it installs a reward")
    parser.add_argument("--purchase-kills", type=int, default=0,
                        help="how often to kill the game as it sells a pack of gold and the piggy bank, and again as "
                             "the no-ads offer and the subscription sell theirs")
    parser.add_argument("--mall-kills", type=int, default=0,
                        help="how often to kill the game as it sells and opens the Mall's paid box of pictures")
    parser.add_argument("--story-kills", type=int, default=0,
                        help="how often to kill the game as it plays a quest's prehistory or stage, or pays it")
    parser.add_argument("--stage-kills", type=int, default=0,
                        help="how often to kill the game as it sells a quest's stage for a star on the dashboard")
    parser.add_argument("--daily-kills", type=int, default=0,
                        help="how often to kill the game as it gives a day of the daily gifts")
    parser.add_argument("--wardrobe-kills", type=int, default=0,
                        help="how often to kill the game as it sells a skin in the wardrobe")
    parser.add_argument("--brush-kills", type=int, default=0,
                        help="how often to kill the game as the magic brush paints, often just after a charge starts")
    parser.add_argument("--walk-kills", type=int, default=0, help="how often to kill the game while the heroes walk")
    parser.add_argument("--push-kills", type=int, default=0,
                        help="how often to kill the game as it shows and pays a pushed gift")
    parser.add_argument("--tutorial-kills", type=int, default=0,
                        help="how often to kill the game inside each lesson of a new player")
    parser.add_argument("--adventure-kills", type=int, default=0,
                        help="how often to kill the game as it plays the first adventure")
    parser.add_argument("--adventure-leaves", action="store_true",
                        help="go home from the first adventure at moments after each quest object's and obstacle's "
                             "use")
    parser.add_argument("--cheat-crash", action="store_true",
                        help="crash the game through the testers' menu, then start it again on its folder")
    parser.add_argument("--full-disk", action="store_true")
    parser.add_argument("--seed", type=int, default=1)
    arguments = parser.parse_args()
    program = ROOT / "build" / arguments.preset / "bin/tansybrook-drive"
    work = Path(tempfile.mkdtemp(prefix="tansybrook-durability-"))

    def played(name, content, *commands):
        """A data folder that these commands have made, for the checks to copy."""
        with Run(program, work / name, content) as run:
            run.play(*commands)
            run.quit()
        return work / name

    try:
        if arguments.kills or arguments.full_disk:
            played("opened", PAINTING_CONTENT, "include open_picture.drive", "paint 300")
        if arguments.album_kills:
            check_album_kills(program, played("painted", ALBUM_CONTENT, "include cottage_album_painted.drive"),
                              work / "data", arguments.album_kills, random.Random(arguments.seed))
        if arguments.purchase_kills:
            check_purchase_kills(program, played("filled", PIGGY_CONTENT, "include piggy_bank.drive"), work / "data",
                                 arguments.purchase_kills, random.Random(arguments.seed))
            offered = played("offered", NO_ADS_CONTENT, "include boot.drive", *picture_to_no_ads_offer(),
                             "tap NoAdsOfferWindow/Close", "until not NoAdsOfferWindow")
            check_offer_kills(program, offered, work / "data", arguments.purchase_kills, random.Random(arguments.seed))
        if arguments.mall_kills:
            check_mall_kills(program, played("booted for the Mall", NO_LESSONS, "include boot.drive"), work / "data",
                             arguments.mall_kills, random.Random(arguments.seed))
        if arguments.story_kills:
            check_story_kills(program, played("starred", STORY_CONTENT, "include quest_stage.drive"), work / "data",
                              arguments.story_kills, random.Random(arguments.seed))
        if arguments.stage_kills:
            check_stage_purchase_kills(program, played("starred to buy", STORY_CONTENT, "include quest_stage.drive"),
                                       work / "data", arguments.stage_kills, random.Random(arguments.seed))
        if arguments.daily_kills:
            check_daily_kills(program, played("booted", DAILY_CONTENT, "include boot.drive"), work / "data",
                              arguments.daily_kills, random.Random(arguments.seed))
        if arguments.wardrobe_kills:
            check_wardrobe_kills(program, played("dressing", WARDROBE_CONTENT, "include boot.drive"), work / "data",
                                 arguments.wardrobe_kills, random.Random(arguments.seed))
        if arguments.brush_kills:
            stocked = played("stocked with brushes", PAINTING_CONTENT, "include open_picture.drive", "paint 20",
                             "tap DrawingScreen/Boosters/0/Button", "until MiniShopWindow/Packs/1/Buy",
                             "tap MiniShopWindow/Packs/1/Buy", "until DrawingScreen/Boosters/0/Count = 3")
            check_brush_kills(program, stocked, work / "data", arguments.brush_kills, random.Random(arguments.seed))
        if arguments.walk_kills:
            check_walk_kills(program, played("walking", WALK_CONTENT, *cat_comes(), "wait 5"), work / "data",
                             arguments.walk_kills, random.Random(arguments.seed))
        if arguments.push_kills:
            check_push_kills(program, played("booted for pushes", PAINTING_CONTENT, "include boot.drive"),
                             work / "data", arguments.push_kills, random.Random(arguments.seed))
        if arguments.tutorial_kills:
            check_tutorial_kills(program, work, arguments.tutorial_kills, random.Random(arguments.seed))
        if arguments.adventure_kills:
            check_adventure_kills(program, played("booted for the adventure", ADVENTURE_CONTENT, "include boot.drive"),
                                  work / "data", arguments.adventure_kills, random.Random(arguments.seed))
        if arguments.adventure_leaves:
            check_adventure_leaves(program, played("booted to leave the adventure", ADVENTURE_CONTENT,
                                                   "include boot.drive"), work / "data", random.Random(arguments.seed))
        if arguments.kills:
            check_kills(program, work / "opened", work / "data", arguments.kills, random.Random(arguments.seed))
        if arguments.cheat_crash:
            check_cheat_crash(program, work / "crashed")
        if arguments.full_disk:
            check_full_disk(program, work / "opened", work / "data")
    except Failure as failure:
        sys.exit(f"{failure}\nThe data folder is kept in {work}")
    shutil.rmtree(work)


if __name__ == "__main__":
    main()
