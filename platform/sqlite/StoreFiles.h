// The files of the preference store on disk: its companions, links, moving aside, write access.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine::store_files {

// The store and the files SQLite keeps beside it, companions first and the store itself last:
// the order a damaged store is moved aside in, so that a kill part-way never leaves a main file
// without its write-ahead log (SQLite drops a log whose main file is gone).
std::vector<std::filesystem::path> WithCompanions(const std::filesystem::path& store);

// The first of the store's files that is a symbolic link; empty when none is.
std::filesystem::path FirstLink(const std::filesystem::path& store);

// Why a store whose file is a link is refused, in one line with the fix.
std::string LinkReason(const std::filesystem::path& link);

// Renames the store and its companions to a ".damaged-<time>" name that none of them uses yet,
// so no earlier copy is replaced. Gives the new name of the store, or empty with `error` set.
std::filesystem::path MoveAside(const std::filesystem::path& store, std::string& error);

// Why the store cannot be written and the command that fixes it, in one line: the files this
// process may not write, and whether they belong to another user or lack their write bit.
// `sqliteMessage` is said when no file of the store explains it (a read-only disk).
std::string ReadOnlyReason(const std::filesystem::path& store, const std::string& sqliteMessage);

}  // namespace engine::store_files
