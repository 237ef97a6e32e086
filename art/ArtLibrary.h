// The picture library: every picture the game names by resource path, drawn on first use.
#pragma once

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

// Every path the game names, in a stable order, with the letter case the game's own code uses.
std::vector<std::string> AllPicturePaths();

// Size, pivot and units of a picture; nullopt for a path no picture answers to. Letter case is
// ignored: "Cards/CardBacks/Cardback3" and "cards/cardbacks/CardBack3" are one picture.
std::optional<PictureInfo> PictureInfoFor(std::string_view path);

// Draws the picture afresh (no cache); nullopt for an unknown path.
std::optional<engine::Image> RenderPicture(std::string_view path);

// The picture from the per-process cache, drawn on the first request; nullptr for an unknown
// path. Safe to call from several threads.
std::shared_ptr<const engine::Image> CachedPicture(std::string_view path);

// Draws the listed pictures into the cache, spread over the machine's cores, and returns when
// all are there; unknown paths are skipped. For start-up, where the large pictures of the first
// frame can be drawn side by side.
void WarmPictures(const std::vector<std::string>& paths);

// Drops every cached picture (the next request draws it again).
void ClearPictureCache();

}  // namespace art
