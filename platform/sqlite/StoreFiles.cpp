// The preference store's files: companions, links, moving a damaged store aside, write access.
#include "platform/sqlite/StoreFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>

#include "platform/DateTime.h"

namespace engine::store_files {
namespace {

namespace fs = std::filesystem;

// Companions first, the store ("") last; see WithCompanions.
constexpr const char* kSuffixes[] = {"-wal", "-shm", "-journal", ""};
constexpr char kDamagedSuffix[] = ".damaged-";
// The plain stamped name is tried first, then "-1" up to "-99".
constexpr int kMaxAsideAttempts = 100;
constexpr char kOtherFolderFix[] = " or choose another folder with --data-dir";

// The suffix goes after the whole name and replaces no extension: "prefs.sqlite" with "-wal" gives
// "prefs.sqlite-wal", the name SQLite itself looks for.
fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
  return fs::path(path.string() + suffix);
}

// Present as a file or as a link, even a dangling one.
bool Present(const fs::path& path) {
  std::error_code ec;
  // The status is that of the link itself, not of its target. With the error code overload nothing
  // is thrown, and a path whose status cannot be read counts as absent.
  return fs::exists(fs::symlink_status(path, ec));
}

// Local time to the second, so two calls within one second give the same text; FreeAsideName's
// counter tells those apart.
std::string TimestampSuffix() {
  const CivilTime c = SystemClock().LocalNow().Civil();
  char text[32];
  std::snprintf(text, sizeof(text), "%04d%02d%02d-%02d%02d%02d", c.year, c.month, c.day, c.hour,
                c.minute, c.second);
  return text;
}

// A name none of whose companion names is taken, so that no rename replaces a kept file.
fs::path FreeAsideName(const fs::path& store) {
  const std::string base = kDamagedSuffix + TimestampSuffix();
  for (int attempt = 0; attempt < kMaxAsideAttempts; ++attempt) {
    const std::string suffix = attempt == 0 ? base : base + "-" + std::to_string(attempt);
    const fs::path candidate = WithSuffix(store, suffix);
    bool taken = false;
    // All four names are tested, not just the store's: a rename on POSIX replaces an existing
    // target silently, so a lone "-wal" kept from before would be lost.
    for (const fs::path& file : WithCompanions(candidate))
      taken = taken || Present(file);
    if (!taken) return candidate;
  }
  // MoveAside takes the empty path as "no name found" and renames nothing.
  return {};
}

// Quoted for a POSIX shell, so the player can paste the command whatever the path holds.
std::string ShellQuoted(const fs::path& path) {
  std::string quoted = "'";
  // Within single quotes the shell takes everything literally except the quote itself, so each one
  // closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
  for (char c : path.string())
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string Joined(const std::vector<fs::path>& files, const char* separator, bool quoted) {
  std::string text;
  for (const fs::path& file : files)
    text += (text.empty() ? "" : separator) + (quoted ? ShellQuoted(file) : file.string());
  return text;
}

// The files of the store this process may not write, judged with its effective user.
std::vector<fs::path> Unwritable(const fs::path& store) {
  std::vector<fs::path> found;
  for (const fs::path& file : WithCompanions(store)) {
    // AT_EACCESS asks for the effective user, the one opening a file is judged by; a plain access
    // check would use the real one. Absent companions are skipped, as the check would fail for
    // them too.
    if (Present(file) && faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0)
      found.push_back(file);
  }
  return found;
}

}  // namespace

std::vector<fs::path> WithCompanions(const fs::path& store) {
  std::vector<fs::path> files;
  for (const char* suffix : kSuffixes)
    files.push_back(WithSuffix(store, suffix));
  return files;
}

fs::path FirstLink(const fs::path& store) {
  for (const fs::path& file : WithCompanions(store)) {
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(file, ec))) return file;
  }
  return {};
}

std::string LinkReason(const fs::path& link) {
  return link.string() +
         " is a symbolic link, which the game does not follow for its store; put the file "
         "itself in its place" +
         kOtherFolderFix;
}

fs::path MoveAside(const fs::path& store, std::string& error) {
  const fs::path aside = FreeAsideName(store);
  if (aside.empty()) {
    error = "no free name to keep the damaged file under";
    return {};
  }
  // Both lists come in the same suffix order, so index i pairs each file with its own new name,
  // and the kept copy still has its log beside it under a matching name.
  const std::vector<fs::path> from = WithCompanions(store), to = WithCompanions(aside);
  for (size_t i = 0; i < from.size(); ++i) {
    // Companions are often absent, and renaming a missing file would fail and end the move.
    if (!Present(from[i])) continue;
    std::error_code ec;
    fs::rename(from[i], to[i], ec);
    if (ec) {
      error = "it could not be moved aside (" + ec.message() + ")";
      return {};
    }
  }
  return aside;
}

std::string ReadOnlyReason(const fs::path& store, const std::string& sqliteMessage) {
  const std::vector<fs::path> files = Unwritable(store);
  if (files.empty()) {
    return "it cannot be written (" + sqliteMessage +
           "), so nothing would be saved; make its disk and folder writable" + kOtherFolderFix;
  }
  bool foreign = false, locked = false;
  for (const fs::path& file : files) {
    struct stat info {};
    // The file may have gone since Unwritable listed it; it then sets neither flag.
    if (stat(file.c_str(), &info) != 0) continue;
    // The flags are gathered over all the listed files, so one file may set `foreign` and another
    // `locked`; the reason and the command then name both.
    foreign = foreign || info.st_uid != geteuid();
    locked = locked || (info.st_mode & S_IWUSR) == 0;
  }
  const std::string subject =
      files.size() == 1 && files[0] == store ? "it" : Joined(files, ", ", false);
  const std::string why = foreign && locked ? "owned by another user and read-only"
                          : foreign         ? "owned by another user"
                          : locked          ? "read-only"
                                            : "not writable by this user";
  std::string fix;
  // The chown has to come first: only a file's owner (or root) may change its mode, and u+w gives
  // the write bit to whoever owns the file by then.
  if (foreign) fix = "sudo chown \"$USER\" " + Joined(files, " ", true);
  if (locked)
    fix += (fix.empty() ? "" : " && ") + std::string("chmod u+w ") + Joined(files, " ", true);
  fix = fix.empty() ? "give this user write access to it" : "run `" + fix + "`";
  return subject + " cannot be written (" + why + "), so nothing would be saved; " + fix +
         kOtherFolderFix;
}

}  // namespace engine::store_files
