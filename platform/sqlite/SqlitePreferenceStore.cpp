// SQLite backend of the preference store: one row per key, a write-ahead log, a memory copy.
#include "platform/sqlite/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <cstdio>
#include <system_error>
#include <utility>
#include <variant>

#include "platform/DateTime.h"
#include "platform/Log.h"

namespace engine {
namespace {

// A second process holding the file (a second copy of the game) gets this long to let go.
constexpr int kBusyTimeoutMs = 2000;
constexpr char kDamagedSuffix[] = ".damaged-";
// The files SQLite may keep beside the store; a damaged store is moved aside with all of them.
constexpr const char* kCompanionSuffixes[] = {"", "-wal", "-shm", "-journal"};
constexpr int kMaxMoveAttempts = 100;

// The write-ahead log never leaves a half-written transaction visible after a kill; FULL makes
// every commit reach the disk before the setter returns, so a power cut loses nothing either.
constexpr char kSetupSql[] =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;";
constexpr char kTablesSql[] = "SELECT name FROM sqlite_master WHERE type = 'table'";
constexpr char kTableName[] = "prefs";
constexpr char kSelectSql[] = "SELECT key, kind, value FROM prefs";
constexpr char kUpsertSql[] = "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)";
constexpr char kDeleteSql[] = "DELETE FROM prefs WHERE key = ?1";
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
// full disk) leaves the file alone.
enum class Outcome { Opened, Damaged, Failed };

bool IsDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string TimestampSuffix() {
  const CivilTime c = SystemClock().LocalNow().Civil();
  char text[32];
  std::snprintf(text, sizeof(text), "%04d%02d%02d-%02d%02d%02d", c.year, c.month, c.day, c.hour,
                c.minute, c.second);
  return text;
}

std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  }
  if (text.size() > kMaxReasonLength) text = text.substr(0, kMaxReasonLength) + "...";
  return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
  return std::filesystem::path(path.string() + suffix);
}

// Picks a name for the damaged file that no earlier damaged copy uses.
std::filesystem::path AsideName(const std::filesystem::path& path) {
  const std::string base = kDamagedSuffix + TimestampSuffix();
  std::error_code ec;
  for (int attempt = 0; attempt < kMaxMoveAttempts; ++attempt) {
    const std::string suffix = attempt == 0 ? base : base + "-" + std::to_string(attempt);
    if (!std::filesystem::exists(WithSuffix(path, suffix), ec)) return WithSuffix(path, suffix);
  }
  return {};
}

// Renames the store and its companion files; the data is kept for whoever wants to look at it.
bool MoveAside(const std::filesystem::path& path, std::filesystem::path& aside,
               std::string& error) {
  aside = AsideName(path);
  if (aside.empty()) {
    error = "no free name to keep the damaged file under";
    return false;
  }
  for (const char* companion : kCompanionSuffixes) {
    const std::filesystem::path from = WithSuffix(path, companion);
    std::error_code ec;
    if (!std::filesystem::exists(from, ec)) continue;
    std::filesystem::rename(from, WithSuffix(aside, companion), ec);
    if (ec) {
      error = "it could not be moved aside (" + ec.message() + ")";
      return false;
    }
  }
  return true;
}

}  // namespace

// The open connection and the statements every write uses.
struct SqlitePreferenceStore::Database {
  sqlite3* db = nullptr;
  Statement upsert;
  Statement remove;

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

  Outcome Open(const std::filesystem::path& path, std::string& reason);
  Outcome CheckIntegrity(std::string& reason);
  Outcome CheckShape(std::string& reason);
  Outcome Load(MemoryPreferenceStore& into, std::string& reason);
};

Outcome SqlitePreferenceStore::Database::Open(const std::filesystem::path& path,
                                              std::string& reason) {
  const int code =
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    reason = Message();
    return IsDamage(code) ? Outcome::Damaged : Outcome::Failed;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // Both checks only read, so a file that turns out not to be a store is moved aside as it was.
  Outcome checked = CheckIntegrity(reason);
  if (checked == Outcome::Opened) checked = CheckShape(reason);
  if (checked != Outcome::Opened) return checked;
  int result = sqlite3_exec(db, kSetupSql, nullptr, nullptr, nullptr);
  if (result == SQLITE_OK) upsert = Prepare(kUpsertSql, result);
  if (result == SQLITE_OK) remove = Prepare(kDeleteSql, result);
  if (result == SQLITE_OK) return Outcome::Opened;
  reason = Message();
  return IsDamage(result) ? Outcome::Damaged : Outcome::Failed;
}

Outcome SqlitePreferenceStore::Database::CheckIntegrity(std::string& reason) {
  int code = SQLITE_OK;
  Statement check = Prepare("PRAGMA integrity_check", code);
  if (code == SQLITE_OK) code = sqlite3_step(check.get());
  if (code == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (text && std::string(text) == kIntegrityOk) return Outcome::Opened;
    reason = OneLine(text ? text : "the integrity check gave no answer");
    return Outcome::Damaged;
  }
  reason = Message();
  return IsDamage(code) ? Outcome::Damaged : Outcome::Failed;
}

// A store holds its one table, or none yet; anything else is some other program's database.
Outcome SqlitePreferenceStore::Database::CheckShape(std::string& reason) {
  int code = SQLITE_OK;
  Statement tables = Prepare(kTablesSql, code);
  bool hasTable = false;
  while (code == SQLITE_OK || code == SQLITE_ROW) {
    code = sqlite3_step(tables.get());
    if (code != SQLITE_ROW) break;
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(tables.get(), 0));
    if (!name || std::string(name) != kTableName) {
      reason = "it holds tables that are not a preference store";
      return Outcome::Damaged;
    }
    hasTable = true;
  }
  if (code != SQLITE_DONE) {
    reason = Message();
    return IsDamage(code) ? Outcome::Damaged : Outcome::Failed;
  }
  if (!hasTable) return Outcome::Opened;
  // Preparing the reader fails on a table of the right name but another shape.
  Statement select = Prepare(kSelectSql, code);
  if (code == SQLITE_OK) return Outcome::Opened;
  reason = "its table is not a preference store (" + Message() + ")";
  return IsDamage(code) || (code & 0xff) == SQLITE_ERROR ? Outcome::Damaged : Outcome::Failed;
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
      case Kind::String: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 2));
        const int length = sqlite3_column_bytes(select.get(), 2);
        into.SetString(name, text ? std::string_view(text, static_cast<size_t>(length)) : "");
        break;
      }
      default:
        Log::Warning("preference store: key \"" + std::string(name) +
                     "\" has a value of unknown kind and reads as absent");
    }
  }
  if (code == SQLITE_DONE) return Outcome::Opened;
  reason = Message();
  return IsDamage(code) ? Outcome::Damaged : Outcome::Failed;
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(
    const std::filesystem::path& dataFolder, std::string& error) {
  const std::filesystem::path path = dataFolder / kFileName;
  for (bool fresh = false;; fresh = true) {
    auto db = std::make_unique<Database>();
    MemoryPreferenceStore loaded;
    std::string reason;
    Outcome outcome = db->Open(path, reason);
    if (outcome == Outcome::Opened) outcome = db->Load(loaded, reason);
    if (outcome == Outcome::Opened) {
      std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(path, std::move(db)));
      store->cache_ = std::move(loaded);
      return store;
    }
    db.reset();  // the file must be closed before it can be moved
    error = "cannot open the preference store " + path.string() + ": " + reason;
    if (outcome == Outcome::Failed || fresh) return nullptr;
    std::filesystem::path aside;
    std::string moveError;
    if (!MoveAside(path, aside, moveError)) {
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
  sqlite3_stmt* upsert = db_->upsert.get();
  // The key and the value come from the game and the player, so they travel only as bound
  // parameters, never inside the SQL text.
  sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (const auto* i = std::get_if<int32_t>(&value)) {
    sqlite3_bind_int(upsert, 2, static_cast<int>(Kind::Int));
    sqlite3_bind_int(upsert, 3, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    sqlite3_bind_int(upsert, 2, static_cast<int>(Kind::Float));
    sqlite3_bind_double(upsert, 3, static_cast<double>(*f));
  } else {
    const std::string& s = std::get<std::string>(value);
    sqlite3_bind_int(upsert, 2, static_cast<int>(Kind::String));
    sqlite3_bind_text(upsert, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
  }
  // A statement outside BEGIN..COMMIT is its own transaction: committed when step returns.
  const int code = sqlite3_step(upsert);
  sqlite3_reset(upsert);
  sqlite3_clear_bindings(upsert);
  // The session goes on with the new value either way; the log says it did not reach the file.
  cache_.Set(key, value);
  if (code != SQLITE_DONE) {
    Log::Error("could not save the preference \"" + std::string(key) + "\" to " + path_.string() +
               ": " + db_->Message());
  }
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
  sqlite3_stmt* remove = db_->remove.get();
  sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  const int code = sqlite3_step(remove);
  sqlite3_reset(remove);
  sqlite3_clear_bindings(remove);
  cache_.DeleteKey(key);
  if (code != SQLITE_DONE) {
    Log::Error("could not delete the preference \"" + std::string(key) + "\" from " +
               path_.string() + ": " + db_->Message());
  }
}

}  // namespace engine
