// What --help says of the commands that run the game, shared by the game and `cribbage`, which
// hands them on to it.
#pragma once

#include "app/Command.h"

namespace app {

// Gives the name, usage, summary and help of the commands that run the game, as constants any
// program can include without the code that runs them. Each leaves its run function null, so it
// can be listed as it stands but must not be called. A program that can run one passes it through
// WithRun, which returns a copy with the function filled in, and registers that copy. Keeping the
// wording in one place makes --help read the same in both programs.
inline constexpr Command kPlayCommand{
    "play",
    "[--scene NAME] [--size WxH] [--seed S] [--data-dir DIR] [--frames N] [--open-notification ID]",
    "opens the game in a window (the default command); --frames closes it after N frames", nullptr,
    "  --open-notification ID  starts as if the player had tapped notification ID of the data\n"
    "                          folder (`cribbage notifications` lists them)"};

// The numbers in this help are plain text, tied to nothing. The sides 16 to 8192 repeat kMinSide
// and kMaxSide, and 1920x1080 and seed 1 repeat the defaults in BootConfig, so a change there has
// to be made here by hand. The nullptr before the help fills the run field; it cannot be dropped,
// as the details come after it in Command.
inline constexpr Command kScreenshotCommand{
    "screenshot",
    "--scene NAME --out FILE.png [--frames N] [--size WxH] [--seed S] [--data-dir DIR] "
    "[--open-notification ID]",
    "draws a scene without a window, after N frames (1), and saves it as PNG", nullptr,
    "  --scene NAME    the scene to draw; `cribbage --help` lists the names\n"
    "  --out FILE.png  checked before drawing; the picture goes to a new file beside it that\n"
    "                  replaces FILE.png only once complete (through a link, its target)\n"
    "  --frames N      how many frames to run, the last one saved (1 to 1000000; 1)\n"
    "  --size WxH      the picture's size, each side 16 to 8192 pixels (1920x1080)\n"
    "  --seed S        the random seed (1); the same seed draws the same picture\n"
    "  --data-dir DIR  the folder of the profile and settings\n"
    "  --open-notification ID  as if the player had tapped notification ID of the data folder"};

// With --games 3 --seed 5 the games use seeds 5, 6 and 7, so a single game of a longer run can be
// named by its own seed. The four --miss defaults follow the --bot levels 0 to 3 in order: the
// default bot, level 3, passes over nothing, while level 0 passes over 20 percent.
// --open-notification is tied to --data-dir because the notification is looked up in that folder,
// and a run without one plays on a profile in memory.
inline constexpr Command kAutoplayCommand{
    "autoplay",
    "[--games N] [--seed S] [--difficulty 0..3] [--bot 0..3] [--miss P] "
    "[--bet N] [--count auto|self|muggins] [--fast-count] [--direct] [--json] [--data-dir DIR] "
    "[--open-notification ID]",
    "plays whole games headless with a bot in your seat, a line per game and a summary", nullptr,
    "  --games N        how many games, one after another (1 to 1000000; 1)\n"
    "  --seed S         the first game's seed (1); game k plays seed S+k-1, and the same seeds\n"
    "                   play the same games\n"
    "  --difficulty D   the computer: 0 Easy, 1 Medium, 2 Hard, 3 Expert (3), pressed on the\n"
    "                   bet screen\n"
    "  --bet N          the stake typed on the bet screen, which keeps it to its range (the\n"
    "                   screen's own stake)\n"
    "  --bot B          the bot in your seat chooses its cards as the computer of that level\n"
    "                   would (3)\n"
    "  --miss P         the percentage of combinations the bot passes over in its own count\n"
    "                   (by level: 20, 10, 5, 0)\n"
    "  --count MODE     auto: the game counts; self: the bot counts its hand and crib; muggins:\n"
    "                   the same, and what it misses goes to the computer (auto)\n"
    "  --fast-count     one bubble per hand in the game's count\n"
    "  --direct         skip the menu: straight into the game scene, each game staking 100\n"
    "  --json           one JSON object per game and for the summary\n"
    "  --data-dir DIR   play on the profile in DIR, whose coins, experience and statistics the\n"
    "                   games change (its count settings are put back at the end); without it\n"
    "                   a new profile in memory is used and nothing on disk is touched\n"
    "  --open-notification ID  with --data-dir: the run starts as if the player had tapped\n"
    "                   notification ID (`cribbage notifications` lists them)\n"
    "The run starts in the first scene; on a first launch the bot accepts the consent scene\n"
    "with a touch, and it closes every house ad as soon as it can (a video is waited out).\n"
    "Each game starts at the main menu: the bot opens the bet screen, presses the difficulty,\n"
    "types the stake, presses play, and leaves through the end screen. A run stops with exit\n"
    "status 1 when the bet screen cannot start a game (too few coins, no video).\n"
    "The summary gives the win rates, the first dealer's wins and\n"
    "the points per complete deal for the dealer and the non-dealer. A game in which nothing\n"
    "moves for 5 game-minutes is given up and reported; the exit status is then 1."};

}  // namespace app
