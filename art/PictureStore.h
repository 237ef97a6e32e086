// Drawn pictures and made sounds kept on disk between runs, one checked file each, by the art's
// version.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Image.h"

namespace art::store {

// Uses `folder` (created when missing, proven writable) for the pictures of this version of the
// art. Gives an empty text, or one line saying why there is no cache; then nothing is kept.
std::string Open(const std::filesystem::path& folder);
// No folder any more: pictures are drawn and kept in memory only.
void Close();
bool IsOpen();

// The file a picture of this size is kept in; empty when no folder is open.
std::filesystem::path FileFor(std::string_view path, int width, int height);

// The picture as kept, when its file is whole: the right version, size, length and checksum.
// A damaged or stale file gives nothing, so the picture is drawn afresh and written again.
std::optional<engine::Image> Read(std::string_view path, int width, int height);
// Keeps the picture; a file is replaced only once the new one is complete.
void Write(std::string_view path, const engine::Image& image);

// The file a synthesized sound is kept in; empty when no folder is open.
std::filesystem::path SoundFileFor(std::string_view name);
// A sound's samples as kept, when its file is whole and of this sample rate; like a picture's,
// a damaged or stale file gives nothing and the sound is made afresh.
std::optional<std::vector<int16_t>> ReadSamples(std::string_view name, int sampleRate);
void WriteSamples(std::string_view name, int sampleRate, const std::vector<int16_t>& samples);

// A list of names kept by name (the pictures a scene showed first, the fonts it opened), one a
// line.
std::vector<std::string> ReadList(std::string_view name);
void WriteList(std::string_view name, const std::vector<std::string>& paths);

// The art's version the files are keyed by: changes whenever the art's sources do.
std::string_view Version();

}  // namespace art::store
