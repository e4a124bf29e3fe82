#include "engine/store/store_file.h"

#include <sqlite3.h>

#include <array>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <limits>
#include <vector>

#include "engine/log/log.h"

namespace pz {
namespace {

namespace fs = std::filesystem;

// One row per key. type says which column holds the value: 0 = int in ival, 1 = string in sval;
// WITHOUT ROWID because the key is the only lookup. PRAGMA user_version is the schema version.
constexpr int kSchemaVersion = 1;
// "Pzla": tells our store from any other SQLite file. Stores written before it was set read 0.
constexpr int kApplicationId = 0x507a6c61;
constexpr const char* kCreateSchema =
    "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, ival INTEGER,"
    " sval TEXT) WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "PRAGMA application_id = 1350200417;";
static_assert(kApplicationId == 1350200417);
constexpr int kTypeInt = 0;
constexpr int kTypeString = 1;

struct Column {
  std::string name;
  std::string type;
  bool key = false;
};
const std::array<Column, 4> kColumns{{
    {"key", "TEXT", true},
    {"type", "INTEGER", false},
    {"ival", "INTEGER", false},
    {"sval", "TEXT", false},
}};

// A failure while reading the file: damage means move it aside, anything else leaves it alone.
struct Failure {
  StoreFileStatus status;
  std::string problem;
};

StoreFileStatus classify(int rc) {
  switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
      return StoreFileStatus::Corrupt;
    // An I/O error (a full disk refusing the -shm file, a failing card) says nothing about
    // the file's content: moving it aside would lose a good store for a passing fault.
    default:
      return StoreFileStatus::Unavailable;
  }
}

Failure failure(sqlite3* db, int rc) {
  return {classify(rc), sqlite3_errmsg(db)};
}

std::string columnText(sqlite3_stmt* stmt, int i) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
  return text ? std::string(text, std::size_t(sqlite3_column_bytes(stmt, i))) : std::string();
}

std::string upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Runs sql row by row; onRow sees each row. Returns the failure, if any.
template <typename OnRow>
std::optional<Failure> query(sqlite3* db, const char* sql, OnRow onRow) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return failure(db, rc);
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) onRow(stmt);
  std::optional<Failure> result;
  if (rc != SQLITE_DONE) result = failure(db, rc);
  sqlite3_finalize(stmt);
  return result;
}

std::optional<Failure> exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return std::nullopt;
  Failure f{classify(rc), message ? message : sqlite3_errmsg(db)};
  sqlite3_free(message);
  return f;
}

int intPragma(sqlite3* db, const char* sql, std::optional<Failure>& f) {
  int value = 0;
  if (!f) f = query(db, sql, [&](sqlite3_stmt* s) { value = sqlite3_column_int(s, 0); });
  return value;
}

// What the file holds, read without writing anything.
struct Shape {
  bool fresh = false;      // no schema at all: a file we may create our table in
  bool needsAppId = false;  // our table from before the application id was set
};

// Whether the file is our store, by its header and its table; damage is not looked for here.
std::optional<Failure> checkShape(sqlite3* db, Shape& shape) {
  std::optional<Failure> f;
  const int version = intPragma(db, "PRAGMA user_version", f);
  const int appId = intPragma(db, "PRAGMA application_id", f);
  const int objects = intPragma(db, "SELECT count(*) FROM sqlite_schema", f);
  if (f) return f;
  if (appId != 0 && appId != kApplicationId) {
    return Failure{StoreFileStatus::Corrupt,
                   "another application's database (application id " + std::to_string(appId) + ")"};
  }
  if (version > kSchemaVersion) {
    return Failure{StoreFileStatus::Corrupt, "schema version " + std::to_string(version) +
                                                 " is newer than this game's " +
                                                 std::to_string(kSchemaVersion)};
  }

  std::vector<Column> found;
  f = query(db, "PRAGMA table_info(kv)", [&](sqlite3_stmt* s) {
    found.push_back({columnText(s, 1), upper(columnText(s, 2)), sqlite3_column_int(s, 5) != 0});
  });
  if (f) return f;
  if (found.empty()) {
    // Only a file with nothing in it is new; any other database is someone else's (or ours
    // overwritten by a stray -wal) and is kept aside rather than written into.
    if (version != 0 || appId != 0 || objects != 0) {
      return Failure{StoreFileStatus::Corrupt,
                     "not a store of this game: table kv is missing (" + std::to_string(objects) +
                         " other schema objects)"};
    }
    shape.fresh = true;
    return std::nullopt;
  }
  bool same = found.size() == kColumns.size();
  for (std::size_t i = 0; same && i < found.size(); ++i) {
    same = found[i].name == kColumns[i].name && found[i].type == kColumns[i].type &&
           found[i].key == kColumns[i].key;
  }
  if (!same) {
    std::string columns;
    for (const Column& c : found) columns += (columns.empty() ? "" : ", ") + c.name + " " + c.type;
    return Failure{StoreFileStatus::Corrupt, "table kv has unexpected columns (" + columns + ")"};
  }
  shape.needsAppId = appId == 0;
  return std::nullopt;
}

// Checks the file before anything writes to it, so a file we reject is moved aside untouched.
std::optional<Failure> check(sqlite3* db, Shape& shape) {
  std::string verdict;
  if (auto f =
          query(db, "PRAGMA quick_check(1)", [&](sqlite3_stmt* s) { verdict = columnText(s, 0); }))
    return f;
  if (verdict != "ok") return Failure{StoreFileStatus::Corrupt, "integrity check: " + verdict};
  return checkShape(db, shape);
}

// Adds the row's value to values; false when its type or value is not one we write.
bool decodeRow(sqlite3_stmt* s, std::unordered_map<std::string, Store::Value>& values) {
  const int type = sqlite3_column_int(s, 1);
  if (type == kTypeInt && sqlite3_column_type(s, 2) == SQLITE_INTEGER) {
    const sqlite3_int64 v = sqlite3_column_int64(s, 2);
    if (v >= std::numeric_limits<std::int32_t>::min() &&
        v <= std::numeric_limits<std::int32_t>::max()) {
      values.emplace(columnText(s, 0), std::int32_t(v));
      return true;
    }
  } else if (type == kTypeString && sqlite3_column_type(s, 3) == SQLITE_TEXT) {
    values.emplace(columnText(s, 0), columnText(s, 3));
    return true;
  }
  return false;
}

void warnSkipped(const std::string& path, int skipped) {
  if (skipped > 0) {
    log().warning("store: " + path + ": ignored " + std::to_string(skipped) +
                  " rows with an unknown type or out-of-range value");
  }
}

std::optional<Failure> load(sqlite3* db, const std::string& path,
                            std::unordered_map<std::string, Store::Value>& values) {
  int skipped = 0;
  auto f = query(db, "SELECT key, type, ival, sval FROM kv",
                 [&](sqlite3_stmt* s) { skipped += decodeRow(s, values) ? 0 : 1; });
  warnSkipped(path, skipped);
  return f;
}

// "file:" URI of path, with the characters a URI gives meaning to escaped.
std::string fileUri(const std::string& path, const char* query) {
  std::string uri = "file:";
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      constexpr const char* kHex = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
      uri += kHex[static_cast<unsigned char>(c) & 0xf];
    } else {
      uri += c;
    }
  }
  return uri + "?" + query;
}

// Reads what rows it can from a damaged file: forwards until the first unreadable page, then
// backwards from the end to it, so one bad page costs only the rows on it.
int readRows(sqlite3* db, const std::string& path,
             std::unordered_map<std::string, Store::Value>& values) {
  Shape shape;
  if (checkShape(db, shape) || shape.fresh) return -1;
  int skipped = 0;
  auto onRow = [&](sqlite3_stmt* s) { skipped += decodeRow(s, values) ? 0 : 1; };
  if (query(db, "SELECT key, type, ival, sval FROM kv ORDER BY key", onRow)) {
    query(db, "SELECT key, type, ival, sval FROM kv ORDER BY key DESC", onRow);
  }
  warnSkipped(path, skipped);
  return int(values.size());
}

}  // namespace

std::unordered_map<std::string, Store::Value> rescueStoreRows(const std::string& path) {
  // With its -wal first (the newest commits live there), then the main file alone, which is
  // what is left of our store when a stray -wal from another database sits beside it.
  for (const char* mode : {"mode=ro", "immutable=1"}) {
    sqlite3* db = nullptr;
    std::unordered_map<std::string, Store::Value> values;
    const int rc = sqlite3_open_v2(fileUri(path, mode).c_str(), &db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const int rows = rc == SQLITE_OK ? readRows(db, path, values) : -1;
    sqlite3_close(db);
    if (rows > 0) return values;
  }
  return {};
}

namespace {

std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

constexpr std::array<const char*, 3> kSidecars{"-wal", "-shm", "-journal"};

bool taken(const std::string& target) {
  std::error_code ec;
  if (fs::exists(target, ec) || ec) return true;
  for (const char* suffix : kSidecars) {
    if (fs::exists(target + suffix, ec) || ec) return true;
  }
  return false;
}

}  // namespace

StoreFile openStoreFile(const std::string& path) {
  StoreFile out;
  const fs::path folder = fs::path(path).parent_path();
  std::error_code ec;
  if (!folder.empty() && !fs::is_directory(folder, ec)) {
    fs::create_directories(folder, ec);
    if (ec) {
      out.problem = "cannot create folder " + folder.string() + ": " + ec.message();
      return out;
    }
  }

  sqlite3* db = nullptr;
  const int rc =
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    out.problem = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return out;
  }
  if (sqlite3_db_readonly(db, "main") == 1) {
    out.problem = "the file is read-only";
    sqlite3_close(db);
    return out;
  }
  // Until the file passes its checks, closing must not checkpoint: that would write a WAL into
  // a file we are about to move aside, and delete the WAL.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(db, kStoreOpenBusyMs);

  Shape shape;
  std::optional<Failure> f = check(db, shape);
  if (!f) {
    std::string mode;
    f = query(db, "PRAGMA journal_mode = WAL", [&](sqlite3_stmt* s) { mode = columnText(s, 0); });
    if (!f && mode != "wal") {
      log().warning("store: " + path + " cannot use WAL (journal mode is " + mode +
                    "); commits stay atomic but are slower");
    }
  }
  // FULL, not NORMAL: in WAL mode NORMAL skips the fsync at commit, so a power cut can undo the
  // last frames' commits; we promise a committed frame is durable, and only frames that changed
  // something commit, so the extra fsync is rare.
  if (!f) f = exec(db, "PRAGMA synchronous = FULL");
  if (!f && shape.fresh) {
    f = exec(db, (std::string("BEGIN IMMEDIATE;") + kCreateSchema + "COMMIT;").c_str());
    if (f && !sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");
  }
  if (!f && shape.needsAppId) f = exec(db, "PRAGMA application_id = 1350200417");
  if (!f) f = load(db, path, out.values);
  if (f) {
    out.status = f->status;
    out.problem = f->problem;
    out.values.clear();
    sqlite3_close(db);
    return out;
  }
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  sqlite3_busy_timeout(db, kStoreFrameBusyMs);
  out.status = StoreFileStatus::Ok;
  out.db = db;
  return out;
}

std::optional<std::string> moveStoreFileAside(const std::string& path, std::string& error) {
  const std::string base = path + ".corrupt-" + timestamp();
  std::string target = base;
  for (int n = 2; taken(target); ++n) target = base + "-" + std::to_string(n);

  std::error_code ec;
  fs::rename(path, target, ec);
  if (ec) {
    error = "cannot be renamed to " + target + " (" + ec.message() + "), so it stays as it is";
    return std::nullopt;
  }
  // A stale WAL next to the fresh file would be replayed into it, so the sidecars must go too.
  for (const char* suffix : kSidecars) {
    const std::string from = path + suffix;
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, target + suffix, ec);
    if (ec) {
      error = "was moved to " + target + " but " + from + " cannot be (" + ec.message() + ")";
      return std::nullopt;
    }
  }
  return target;
}

}  // namespace pz
