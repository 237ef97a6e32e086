// The picture library: every picture the game names by resource path, drawn on first use.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Image.h"

namespace art {

// How a picture sits in the world. The pivot is the point that lands on the sprite's position,
// as a fraction of the picture from its top-left corner (x to the right, y downwards), so (0.5,
// 0.5) is the centre. A picture is width / pixelsPerUnit world units wide at scale 1. The slice
// borders, in pixels, are non-zero for pictures meant to be stretched as nine pieces (buttons,
// panels): the corners keep their size and only the middle stretches.
struct PictureInfo {
  int width = 0;
  int height = 0;
  float pivotX = 0.5f;
  float pivotY = 0.5f;
  float pixelsPerUnit = 100.0f;
  int sliceLeft = 0;
  int sliceTop = 0;
  int sliceRight = 0;
  int sliceBottom = 0;
};

// Every path the game names, in a stable order, with the letter case the game's own code uses
// (the game builds them with look/Pictures.h). Sizes are in ArtUnits.h; pivots are central
// unless said otherwise.
//  Cards/Face, Cards/Shadow (the card grown by 24 px, blurred), Cards/Glow (a gold outline for
//    the "count" highlight), Cards/Types/Type0..5/Club|Diamond|Heart|Spade (256 px squares),
//    Cards/CardBacks/CardBack0..7, Cards/CardTypes/CardType0..5 (style previews),
//    Cards/Courts/Jack|Queen|King + Red|Dark (optional emblems for court cards).
//  Backgrounds/Background0..7 (fill the 1080p camera), Tables/table0..7 (the railed mat with its
//    shadow margin), SettingsBackgrounds/Background0..7 (picker tiles), Avatars/avatar_0..20.
//  Board/Pegboard (holes in look/Pegboard.h), Board/PegYellow|PegRed|PegBlue|PegGreen (pivot
//    at the tip), Board/PegShadow, Board/HoleMarker and Board/GameHoleMarker (white, to be
//    tinted), Board/CribMarker.
//  UI/ButtonPrimary|Secondary|Gold|Danger|Disabled, UI/ButtonRound|RoundGold|RoundDark, UI/Panel,
//    UI/PanelDark, UI/ScoreBubbleHuman|Computer, UI/ToggleOn|Off, UI/SliderTrack|Fill|Knob,
//    UI/ProgressBack|Fill, UI/InputField, UI/Tab|TabSelected, UI/RibbonGold|Red, UI/CountBox,
//    UI/CardSlot, UI/Rays, UI/Blocker (a dark veil to stretch over the screen), UI/ButtonChoice
//    (near white, to be tinted), UI/DailyBadge (a dark plate with a light rim), UI/Glow,
//    UI/NoticePill (a red pill to write a word on).
//  Icons/...: white glyphs for round buttons (Settings, SoundOn, SoundOff, Menu, Back, Close,
//    Info, Shop, Play) and coloured emblems (Coin, Star, Trophy, Gift, Check, Lock, Video, Level).
std::vector<std::string> AllPicturePaths();

// Size, pivot and units of a picture; nullopt for a path no picture answers to. Letter case is
// ignored: "Cards/CardBacks/Cardback3" and "cards/cardbacks/CardBack3" are one picture.
std::optional<PictureInfo> PictureInfoFor(std::string_view path);

// Draws the picture afresh (no cache); nullopt for an unknown path.
std::optional<engine::Image> RenderPicture(std::string_view path);

// The picture from the per-process cache; on the first request read from the picture folder,
// or drawn (and written there) when its file is missing, stale or damaged. nullptr for an
// unknown path. Safe to call from several threads.
std::shared_ptr<const engine::Image> CachedPicture(std::string_view path);

// The picture as CachedPicture finds it, but no longer kept in the per-process cache (the taker
// keeps it): so its pixels go when the taker lets them go. nullptr for an unknown path.
std::shared_ptr<const engine::Image> TakePicture(std::string_view path);
// The picture read from the picture folder, or drawn (and written there), kept nowhere in memory.
std::optional<engine::Image> KeptPicture(std::string_view path);

// Draws the listed pictures into the cache, spread over the machine's cores, and returns when
// all are there; unknown paths are skipped. For start-up, where the large pictures of the first
// frame can be drawn side by side.
void WarmPictures(const std::vector<std::string>& paths);

// Drops every picture cached in memory (the next request reads or draws it again).
void ClearPictureCache();

// Keeps drawn pictures in `folder` (created when missing), under the art's version, so the next
// start reads them instead of drawing them. Gives an empty text, or one line for the log saying
// why it cannot: then pictures are drawn at every start, as without a folder.
std::string UsePictureFolder(const std::filesystem::path& folder);
void StopUsingPictureFolder();

// The pictures a scene loaded in its first frames on an earlier start, kept in the picture
// folder to be warmed before its first frame; empty without a folder or a list.
std::vector<std::string> FirstPictures(std::string_view scene);
void KeepFirstPictures(std::string_view scene, const std::vector<std::string>& paths);

}  // namespace art
