// Files that only grow by whole lines: each line goes out in one write at the end of the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Appends `line` and a line end to the file at `path` (created when missing) in one write with
// O_APPEND, so that two writers never interleave inside a line. When an earlier write was cut
// short and left the file without a final line end, one goes first, so that the cut line stays
// apart and the new one stays whole. Gives an empty text, or one line saying why nothing (or
// only part of the line) was written.
std::string AppendLine(const std::filesystem::path& path, std::string_view line);

}  // namespace engine
