// SQLite backend of the preference store: one row per key, a write-ahead log, a memory copy.
#include "platform/sqlite/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <future>
#include <system_error>
#include <utility>
#include <variant>

#include "platform/Log.h"
#include "platform/sqlite/StoreFiles.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = MemoryPreferenceStore::Value;

// A second process holding the file (a second copy of the game) gets this long to let go.
constexpr int kBusyTimeoutMs = 2000;

// The write-ahead log never leaves a half-written transaction visible after a kill; FULL makes
// every commit reach the disk before the setter returns, so a power cut loses nothing either.
// FULL comes first, so that the switch to the log is on the disk before any value is.
constexpr char kJournalSql[] = "PRAGMA synchronous=FULL; PRAGMA journal_mode=WAL;";
constexpr char kCreateSql[] =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;";
// A new, empty file holds nothing to lose: it is switched to the write-ahead log and given its
// table without waiting for the disk (a kill at any point still leaves an empty store or one with
// its table), and the file is put on the disk aside, before the first value is written (see
// SyncBeforeWrite), so the start does not wait for it.
constexpr char kFreshJournalSql[] = "PRAGMA synchronous=OFF; PRAGMA journal_mode=WAL;";
constexpr char kPageCountSql[] = "PRAGMA page_count";
constexpr char kSchemaSql[] = "SELECT type, name FROM sqlite_master";
constexpr char kTableType[] = "table";
constexpr char kTableName[] = "prefs";
// Names SQLite keeps for its own bookkeeping (automatic indexes, statistics); no one else may
// use them.
constexpr char kInternalPrefix[] = "sqlite_";
constexpr char kSelectSql[] = "SELECT key, kind, value FROM prefs";
constexpr char kUpsertSql[] = "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)";
constexpr char kDeleteSql[] = "DELETE FROM prefs WHERE key = ?1";
constexpr char kBeginSql[] = "BEGIN IMMEDIATE";
constexpr char kRollbackSql[] = "ROLLBACK";
constexpr char kWriteCheckKey[] = "write check";
constexpr char kIntegrityOk[] = "ok";
// The integrity check may list many faults over many lines; the player is told in one.
constexpr size_t kMaxReasonLength = 160;

// The kind column; the numbers are part of the file format.
enum class Kind : int { Int = 0, Float = 1, String = 2 };

struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Why opening failed: a damaged file is moved aside, anything else (a lock, a permission, a
// full disk, a table the game cannot write) leaves the file alone.
enum class Outcome { Opened, Damaged, Failed };

bool IsDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  }
  if (text.size() > kMaxReasonLength) text = text.substr(0, kMaxReasonLength) + "...";
  return text;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
              : std::string();
}

// SQLite, told not to follow links, refuses a path that passes through any link; the folder may
// well be reached through one (a linked home folder), so it is resolved first and only the
// store's own files are refused as links.
fs::path OpenName(const fs::path& store) {
  std::error_code ec;
  const fs::path folder = fs::canonical(store.parent_path(), ec);
  return ec ? store : folder / store.filename();
}

}  // namespace

// The open connection and the statements every write uses.
struct SqlitePreferenceStore::Database {
  fs::path path;
  sqlite3* db = nullptr;
  Statement upsert;
  Statement remove;
  // A new store's file on its way to the disk; true once there.
  std::future<bool> fileSynced;

  explicit Database(fs::path store) : path(std::move(store)) {}
  ~Database() {
    upsert.reset();
    remove.reset();
    if (db) sqlite3_close(db);
  }

  std::string Message() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

  Statement Prepare(const char* sql, int& code) const {
    sqlite3_stmt* statement = nullptr;
    code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    return Statement(statement);
  }

  Outcome Failure(int code, std::string& reason) const;
  int Upsert(std::string_view key, const Value& value);
  int Remove(std::string_view key);
  Outcome Open(std::string& reason);
  Outcome Connect(std::string& reason);
  Outcome CheckIntegrity(std::string& reason);
  Outcome CheckShape(std::string& reason);
  Outcome CheckColumns(std::string& reason);
  bool IsEmpty() const;
  Outcome Create(int file, std::string& reason);
  void SyncBeforeWrite();
  Outcome Setup(std::string& reason);
  Outcome CheckWritable(std::string& reason);
  Outcome Load(MemoryPreferenceStore& into, std::string& reason);
};

// Says why `code` stopped the open, in words the player can act on.
Outcome SqlitePreferenceStore::Database::Failure(int code, std::string& reason) const {
  const int primary = code & 0xff;
  if (IsDamage(code)) {
    reason = OneLine(Message());
    return Outcome::Damaged;
  }
  if (primary == SQLITE_READONLY) {
    reason = store_files::ReadOnlyReason(path, Message());
  } else if (code == SQLITE_CANTOPEN_SYMLINK) {
    reason = store_files::LinkReason(path);
  } else if (primary == SQLITE_CONSTRAINT) {
    reason = "its table has columns or rules the game cannot fill (" + OneLine(Message()) +
             "), so nothing would be saved; it is left as it is: move it away or choose another "
             "folder with --data-dir";
  } else {
    reason = OneLine(Message());
  }
  return Outcome::Failed;
}

// The key and the value come from the game and the player, so they travel only as bound
// parameters, never inside the SQL text.
int SqlitePreferenceStore::Database::Upsert(std::string_view key, const Value& value) {
  SyncBeforeWrite();
  sqlite3_stmt* statement = upsert.get();
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (const auto* i = std::get_if<int32_t>(&value)) {
    sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Int));
    sqlite3_bind_int(statement, 3, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Float));
    sqlite3_bind_double(statement, 3, static_cast<double>(*f));
  } else {
    const std::string& s = std::get<std::string>(value);
    sqlite3_bind_int(statement, 2, static_cast<int>(Kind::String));
    sqlite3_bind_text(statement, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
  }
  const int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return code;
}

int SqlitePreferenceStore::Database::Remove(std::string_view key) {
  SyncBeforeWrite();
  sqlite3_stmt* statement = remove.get();
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  const int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return code;
}

Outcome SqlitePreferenceStore::Database::Open(std::string& reason) {
  Outcome checked = Connect(reason);
  // Before anything is read: reading a store in write-ahead-log mode makes its index file, which
  // a read-only connection would leave behind read-only too.
  if (checked == Outcome::Opened && sqlite3_db_readonly(db, "main") == 1) {
    reason = store_files::ReadOnlyReason(path, "SQLite could open it only for reading");
    checked = Outcome::Failed;
  }
  // A new file has nothing to check, and its first write proves it can be written.
  if (checked == Outcome::Opened && IsEmpty()) {
    // Without a handle to put it on the disk aside, a new file takes the checks' way: slower, as
    // safe.
    const int file = ::open(OpenName(path).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (file >= 0) return Create(file, reason);
  }
  // The checks only read, so a file that turns out not to be a store is moved aside as it was.
  if (checked == Outcome::Opened) checked = CheckIntegrity(reason);
  if (checked == Outcome::Opened) checked = CheckShape(reason);
  if (checked == Outcome::Opened) checked = CheckWritable(reason);
  if (checked == Outcome::Opened) checked = Setup(reason);
  return checked;
}

Outcome SqlitePreferenceStore::Database::Connect(std::string& reason) {
  if (const fs::path link = store_files::FirstLink(path); !link.empty()) {
    reason = store_files::LinkReason(link);
    return Outcome::Failed;
  }
  // A link could still appear between the look and the open; SQLite then refuses it.
  constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW;
  const int code = sqlite3_open_v2(OpenName(path).c_str(), &db, kFlags, nullptr);
  if (code != SQLITE_OK) return Failure(db ? sqlite3_extended_errcode(db) : code, reason);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // Closing would fold the write-ahead log into the main file and delete it; a damaged store
  // must be kept as it was, log and all, and a refused one left alone.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  return Outcome::Opened;
}

Outcome SqlitePreferenceStore::Database::CheckIntegrity(std::string& reason) {
  int code = SQLITE_OK;
  Statement check = Prepare("PRAGMA integrity_check", code);
  if (code == SQLITE_OK) code = sqlite3_step(check.get());
  if (code != SQLITE_ROW) return Failure(code, reason);
  const std::string text = ColumnText(check.get(), 0);
  if (text == kIntegrityOk) return Outcome::Opened;
  reason = OneLine(text.empty() ? "the integrity check gave no answer" : text);
  return Outcome::Damaged;
}

// A store holds its one table, or none yet; anything else (another table, or a view, index or
// trigger of any name) is some other program's database.
Outcome SqlitePreferenceStore::Database::CheckShape(std::string& reason) {
  int code = SQLITE_OK;
  Statement schema = Prepare(kSchemaSql, code);
  bool hasTable = false;
  while (code == SQLITE_OK || code == SQLITE_ROW) {
    code = sqlite3_step(schema.get());
    if (code != SQLITE_ROW) break;
    const std::string type = ColumnText(schema.get(), 0), name = ColumnText(schema.get(), 1);
    if (name.rfind(kInternalPrefix, 0) == 0) continue;
    if (type == kTableType && name == kTableName) {
      hasTable = true;
      continue;
    }
    reason = OneLine("it holds a " + type + " named \"" + name +
                     "\", which is not part of a preference store");
    return Outcome::Damaged;
  }
  if (code != SQLITE_DONE) return Failure(code, reason);
  return hasTable ? CheckColumns(reason) : Outcome::Opened;
}

// Preparing the reader fails on a table of the right name but without the store's columns.
Outcome SqlitePreferenceStore::Database::CheckColumns(std::string& reason) {
  int code = SQLITE_OK;
  Statement select = Prepare(kSelectSql, code);
  if (code == SQLITE_OK) return Outcome::Opened;
  if ((code & 0xff) != SQLITE_ERROR) return Failure(code, reason);
  reason = "its table is not a preference store (" + OneLine(Message()) + ")";
  return Outcome::Damaged;
}

// No page yet: a file made just now, or left empty. A file that is not a database fails here
// or in the checks that follow.
bool SqlitePreferenceStore::Database::IsEmpty() const {
  int code = SQLITE_OK;
  Statement count = Prepare(kPageCountSql, code);
  return code == SQLITE_OK && sqlite3_step(count.get()) == SQLITE_ROW &&
         sqlite3_column_int64(count.get(), 0) == 0;
}

Outcome SqlitePreferenceStore::Database::Create(int file, std::string& reason) {
  int code = sqlite3_exec(db, kFreshJournalSql, nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) code = sqlite3_exec(db, kCreateSql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) {
    ::close(file);
    return Failure(code, reason);
  }
  fileSynced = std::async(std::launch::async, [file] {
    const bool synced = ::fdatasync(file) == 0;
    ::close(file);
    return synced;
  });
  return Setup(reason);
}

// A value's commit waits for its log only: the new file the log belongs to must be on the disk
// first, or a power cut could leave a log without its file, which SQLite then drops.
void SqlitePreferenceStore::Database::SyncBeforeWrite() {
  if (!fileSynced.valid() || fileSynced.get()) return;
  Log::Error("the new preference store " + path.string() +
             " could not be put on the disk; a power cut may lose what is saved");
}

Outcome SqlitePreferenceStore::Database::Setup(std::string& reason) {
  int code = sqlite3_exec(db, kJournalSql, nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) code = sqlite3_exec(db, kCreateSql, nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) upsert = Prepare(kUpsertSql, code);
  if (code == SQLITE_OK) remove = Prepare(kDeleteSql, code);
  return code == SQLITE_OK ? Outcome::Opened : Failure(code, reason);
}

// Some stores open and read but refuse every write: a file this user may not write (left by a
// run with sudo, say) or a table with columns the game cannot fill. One write of each kind,
// taken back at once, finds them before the player plays a game that would not be saved. It
// runs before the store is switched to its write-ahead log, so a refused file keeps every byte.
Outcome SqlitePreferenceStore::Database::CheckWritable(std::string& reason) {
  int code = sqlite3_exec(db, kBeginSql, nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) code = sqlite3_exec(db, kCreateSql, nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) upsert = Prepare(kUpsertSql, code);
  for (const Value& sample : {Value(int32_t{0}), Value(0.5f), Value(std::string(kWriteCheckKey))}) {
    if (code != SQLITE_OK) break;
    code = Upsert(kWriteCheckKey, sample);
    if (code == SQLITE_DONE) code = SQLITE_OK;
  }
  Outcome outcome = code == SQLITE_OK ? Outcome::Opened : Failure(code, reason);
  upsert.reset();  // prepared against a table the rollback may take away again
  const int rolledBack = sqlite3_exec(db, kRollbackSql, nullptr, nullptr, nullptr);
  // A transaction left open would keep every later write from being committed.
  if (outcome == Outcome::Opened && (rolledBack != SQLITE_OK || !sqlite3_get_autocommit(db)))
    outcome = Failure(rolledBack, reason);
  return outcome;
}

Outcome SqlitePreferenceStore::Database::Load(MemoryPreferenceStore& into, std::string& reason) {
  int code = SQLITE_OK;
  Statement select = Prepare(kSelectSql, code);
  while (code == SQLITE_OK || code == SQLITE_ROW) {
    code = sqlite3_step(select.get());
    if (code != SQLITE_ROW) break;
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    const int keyLength = sqlite3_column_bytes(select.get(), 0);
    if (!key) continue;
    const std::string_view name(key, static_cast<size_t>(keyLength));
    switch (static_cast<Kind>(sqlite3_column_int(select.get(), 1))) {
      case Kind::Int:
        into.SetInt(name, sqlite3_column_int(select.get(), 2));
        break;
      case Kind::Float:
        into.SetFloat(name, static_cast<float>(sqlite3_column_double(select.get(), 2)));
        break;
      case Kind::String:
        into.SetString(name, ColumnText(select.get(), 2));
        break;
      default:
        Log::Warning("preference store: key \"" + std::string(name) +
                     "\" has a value of unknown kind and reads as absent");
    }
  }
  return code == SQLITE_DONE ? Outcome::Opened : Failure(code, reason);
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(
    const std::filesystem::path& dataFolder, std::string& error) {
  const std::filesystem::path path = dataFolder / kFileName;
  for (bool fresh = false;; fresh = true) {
    auto db = std::make_unique<Database>(path);
    MemoryPreferenceStore loaded;
    std::string reason;
    Outcome outcome = db->Open(reason);
    if (outcome == Outcome::Opened) outcome = db->Load(loaded, reason);
    if (outcome == Outcome::Opened) {
      // A healthy store folds its log back in when it closes; see Connect.
      sqlite3_db_config(db->db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
      std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(path, std::move(db)));
      store->cache_ = std::move(loaded);
      return store;
    }
    db.reset();  // the file must be closed before it can be moved
    error = "cannot open the preference store " + path.string() + ": " + reason;
    if (outcome == Outcome::Failed || fresh) return nullptr;
    std::string moveError;
    const std::filesystem::path aside = store_files::MoveAside(path, moveError);
    if (aside.empty()) {
      error = "the preference store " + path.string() + " is damaged (" + reason + ") and " +
              moveError + "; move it away by hand or choose another folder with --data-dir";
      return nullptr;
    }
    Log::Error("the preference store " + path.string() + " was damaged (" + reason +
               "); it was kept as " + aside.string() + " and a fresh store was started");
  }
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path,
                                             std::unique_ptr<Database> db)
    : path_(std::move(path)), db_(std::move(db)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

void SqlitePreferenceStore::SetInt(std::string_view key, int32_t value) {
  Write(key, value);
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
  Write(key, value);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
  Write(key, std::string(value));
}

void SqlitePreferenceStore::Write(std::string_view key, const MemoryPreferenceStore::Value& value) {
  // Each start writes some values as they were (a choice asked again, say): a disk sync saved.
  if (Holds(key, value)) return;
  // A statement outside BEGIN..COMMIT is its own transaction: committed when step returns.
  const int code = db_->Upsert(key, value);
  // The session goes on with the new value either way; the log says it did not reach the file.
  cache_.Set(key, value);
  if (code == SQLITE_DONE) {
    if (const auto it = unsaved_.find(key); it != unsaved_.end()) unsaved_.erase(it);
  } else {
    unsaved_.emplace(key);
    Log::Error("could not save the preference \"" + std::string(key) + "\" to " + path_.string() +
               ": " + db_->Message());
  }
}

// The key holds the value already, of the same type, as the file has it.
bool SqlitePreferenceStore::Holds(std::string_view key, const Value& value) const {
  const Value* held = cache_.Find(key);
  if (!held || held->index() != value.index() || unsaved_.find(key) != unsaved_.end()) return false;
  if (const auto* f = std::get_if<float>(&value)) {
    // Compared bit for bit: -0.0 is not 0.0, and a stored NaN is the same NaN.
    return std::memcmp(f, &std::get<float>(*held), sizeof *f) == 0;
  }
  return *held == value;
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
  const int code = db_->Remove(key);
  cache_.DeleteKey(key);
  if (code != SQLITE_DONE) {
    Log::Error("could not delete the preference \"" + std::string(key) + "\" from " +
               path_.string() + ": " + db_->Message());
  }
}

}  // namespace engine
