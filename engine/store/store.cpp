/*
 * Serves reads and writes from the in-memory map `values_` and pushes changes to SQLite in
 * batches. Every setter and eraser goes through `markChanged`, which updates `values_` at once and
 * records the key in `dirty_`; `commit` then has `writeDirty` write those keys' current values in
 * one transaction. A null `db_` means memory-only mode: reads and writes still work, but `commit`
 * just forgets the pending keys. `open` chooses the mode, and a failed commit leaves `dirty_`
 * intact so that the next call tries again.
 */
#include "engine/store/store.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/store/store_file.h"

namespace pz {
namespace {

// These codes are stored in the `type` column and must match those `decodeRow` checks in
// store_file.cpp; a row with another code is skipped on load.
constexpr int kTypeInt = 0;
constexpr int kTypeString = 1;

sqlite3_stmt* prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
    // After a failed prepare `stmt` is null, and finalizing null does nothing.
    sqlite3_finalize(stmt);
    return nullptr;
  }
  return stmt;
}

// Steps a statement that returns no rows and makes it ready for reuse.
int run(sqlite3_stmt* stmt) {
  const int rc = sqlite3_step(stmt);
  // The reset must come before the next bind, since SQLite refuses to bind to a statement that is
  // still mid-run. Clearing the bindings also matters: the upsert binds either ival or sval, and
  // the other must be NULL rather than left over from the previous key.
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc;
}

}  // namespace

// The statements belong to one connection and must be destroyed before it is closed. A statement
// that failed to prepare stays null, which `ready` reports and the destructor tolerates.
struct Store::Statements {
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;

  explicit Statements(sqlite3* db)
      : begin(prepare(db, "BEGIN IMMEDIATE")),
        commit(prepare(db, "COMMIT")),
        rollback(prepare(db, "ROLLBACK")),
        upsert(prepare(db,
                       "INSERT INTO kv(key, type, ival, sval) VALUES(?1, ?2, ?3, ?4)"
                       " ON CONFLICT(key) DO UPDATE SET type = excluded.type,"
                       " ival = excluded.ival, sval = excluded.sval")),
        erase(prepare(db, "DELETE FROM kv WHERE key = ?1")) {}
  ~Statements() {
    for (sqlite3_stmt* s : {begin, commit, rollback, upsert, erase}) sqlite3_finalize(s);
  }
  bool ready() const { return begin && commit && rollback && upsert && erase; }
};

Store::Store(std::string path) : path_(std::move(path)) {}

std::unique_ptr<Store> Store::open(const std::string& path) {
  std::unique_ptr<Store> store(new Store(path));
  StoreFile file = openStoreFile(path);
  std::optional<std::string> moved;
  if (file.status == StoreFileStatus::Corrupt) {
    store->corruption_notice_ = true;
    std::string error;
    moved = moveStoreFileAside(path, error);
    if (!moved) {
      log().error("store: " + path + " is unreadable (" + file.problem + ") and " + error +
                  "; progress stays in memory only this session");
      store->trouble_ = StoreTrouble{false, path, 0, file.problem + "; " + error};
      return store;
    }
    log().error("store: " + path + " was unreadable (" + file.problem + "); moved it to " + *moved +
                " and started a fresh store");
    store->trouble_ = StoreTrouble{true, *moved, 0, {}};
    // The damaged file has been renamed, so this second call creates a new one at the same path.
    // It can fail too, and then the next check adds `notSaving` to the trouble already recorded,
    // keeping `movedAside` and `keptAt`.
    file = openStoreFile(path);
  }
  if (file.status != StoreFileStatus::Ok) {
    log().error("store: cannot use " + path + " (" + file.problem +
                "); progress stays in memory only this session");
    if (!store->trouble_) store->trouble_ = StoreTrouble{false, path, 0, {}};
    store->trouble_->notSaving = file.problem;
    return store;
  }
  // The values are taken over before `attach`, so they stay readable in memory even if the
  // statements cannot be prepared.
  store->values_ = std::move(file.values);
  store->attach(file.db);
  if (moved && store->persistent()) store->rescueFrom(*moved);
  if (!store->persistent() && store->trouble_ && store->trouble_->notSaving.empty())
    store->trouble_->notSaving = "cannot prepare statements";
  return store;
}

// Needs `trouble_` to be set already, as `open` does when it moves a file. The rows go through
// `markChanged` so that they count as changes and reach the new file; if the commit fails they
// stay pending for later ones.
void Store::rescueFrom(const std::string& damaged) {
  auto rows = rescueStoreRows(damaged);
  if (rows.empty()) return;
  for (auto& [key, value] : rows) markChanged(key, std::move(value));
  const bool saved = commit();
  trouble_->rescued = int(rows.size());
  log().info("store: copied " + std::to_string(rows.size()) + " readable values from " + damaged +
             (saved ? " into the fresh store" : " into memory (the fresh store refused them)"));
}

std::unique_ptr<Store> Store::openMemoryOnly() {
  return std::unique_ptr<Store>(new Store({}));
}

// Takes ownership of `db`. The error text is read before the close, because it belongs to the
// connection.
void Store::attach(sqlite3* db) {
  db_ = db;
  statements_ = std::make_unique<Statements>(db_);
  if (!statements_->ready()) {
    log().error("store: cannot prepare statements on " + path_ + " (" + sqlite3_errmsg(db_) +
                "); progress stays in memory only this session");
    closeConnection(true);
  }
}

Store::~Store() {
  if (!db_) return;
  commit();
  // After the commit, keys are left here only if it failed.
  if (!dirty_.empty()) {
    log().error("store: " + std::to_string(dirty_.size()) + " changes could not be saved to " +
                path_);
  }
  closeConnection(true);
}

void Store::closeConnection(bool checkpointOnClose) {
  if (!db_) return;
  // `sqlite3_close` refuses with SQLITE_BUSY while statements exist, so they go first. With
  // `checkpointOnClose` false, the WAL is left beside the database instead of being folded in.
  statements_.reset();
  if (!checkpointOnClose) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(db_);
  db_ = nullptr;
}

std::int32_t Store::getInt(const std::string& key, std::int32_t fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* v = std::get_if<std::int32_t>(&it->second);
  return v ? *v : fallback;
}

std::string Store::getString(const std::string& key, std::string_view fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(fallback);
}

bool Store::has(const std::string& key) const {
  return values_.count(key) != 0;
}

std::vector<std::pair<std::string, Store::Value>> Store::entries() const {
  std::vector<std::pair<std::string, Value>> out(values_.begin(), values_.end());
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

void Store::setInt(const std::string& key, std::int32_t value) {
  markChanged(key, Value(value));
}

void Store::setString(const std::string& key, std::string_view value) {
  markChanged(key, Value(std::string(value)));
}

void Store::erase(const std::string& key) {
  markChanged(key, std::nullopt);
}

void Store::eraseAll() {
  // The keys are copied first because `markChanged` erases from `values_`, which would invalidate
  // the iterator of a loop over it.
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_) keys.push_back(key);
  for (const std::string& key : keys) markChanged(key, std::nullopt);
}

void Store::markChanged(const std::string& key, std::optional<Value> next) {
  const auto it = values_.find(key);
  std::optional<Value> current;
  if (it != values_.end()) current = it->second;
  if (current == next) return;

  // `try_emplace` keeps an existing entry, so the committed value survives repeated writes. With 5
  // committed, setting 7 records 5; setting 5 again finds that 5 equal to `next` and drops the
  // entry, leaving nothing to commit.
  const auto [dirty, fresh] = dirty_.try_emplace(key, current);
  if (dirty->second == next) dirty_.erase(dirty);
  if (next) {
    values_.insert_or_assign(key, std::move(*next));
  } else {
    // `it` is valid here: erasing an absent key has already returned above, since both optionals
    // were empty.
    values_.erase(it);
  }
}

bool Store::commit() {
  if (dirty_.empty()) return false;
  if (!db_) {
    dirty_.clear();
    return false;
  }
  if (const std::optional<std::string> error = writeDirty()) {
    ++failed_commits_;
    // Only the first failure in a row is logged, as retries may come every frame.
    if (!failing_) {
      failing_ = true;
      log().error("store: cannot commit to " + path_ + " (" + *error + "); keeping " +
                  std::to_string(dirty_.size()) + " changes in memory and retrying every frame");
    }
    return false;
  }
  dirty_.clear();
  ++transactions_;
  if (failing_) {
    log().info("store: committed to " + path_ + " again after " + std::to_string(failed_commits_) +
               " failed attempts");
    failing_ = false;
    failed_commits_ = 0;
  }
  return true;
}

std::optional<std::string> Store::writeDirty() {
  Statements& s = *statements_;
  // A rollback that failed last time leaves the transaction open; clear it before starting anew.
  if (!sqlite3_get_autocommit(db_)) run(s.rollback);
  // IMMEDIATE takes the write lock at the start, so a competing writer is met here and not halfway
  // through the keys.
  bool ok = run(s.begin) == SQLITE_DONE;
  for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
    const std::string& key = it->first;
    const auto value = values_.find(key);
    sqlite3_stmt* stmt = value == values_.end() ? s.erase : s.upsert;
    // SQLITE_STATIC makes SQLite use the string without copying it, so `dirty_` and `values_` must
    // not change until `run` has cleared the bindings.
    sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (value != values_.end()) {
      if (const auto* i = std::get_if<std::int32_t>(&value->second)) {
        sqlite3_bind_int(stmt, 2, kTypeInt);
        sqlite3_bind_int(stmt, 3, *i);
      } else {
        const auto& text = std::get<std::string>(value->second);
        sqlite3_bind_int(stmt, 2, kTypeString);
        sqlite3_bind_text64(stmt, 4, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
      }
    }
    ok = run(stmt) == SQLITE_DONE;
  }
  if (ok) ok = run(s.commit) == SQLITE_DONE;
  if (ok) return std::nullopt;
  // Taken before the rollback, which would replace it.
  std::string message = sqlite3_errmsg(db_);
  // Some errors, such as a full disk, can make SQLite roll back by itself; a rollback is run only
  // if the transaction is still open.
  if (!sqlite3_get_autocommit(db_)) run(s.rollback);
  return message;
}

bool Store::checkpoint() {
  commit();
  if (!db_) return false;
  // `commit` also returns false when there was nothing to write, so leftover keys are what reveal
  // a failure.
  if (!dirty_.empty()) return false;
  sqlite3_busy_timeout(db_, kStoreOpenBusyMs);
  const int rc =
      sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  sqlite3_busy_timeout(db_, kStoreFrameBusyMs);
  if (rc != SQLITE_OK) {
    log().warning("store: cannot checkpoint " + path_ + " (" + sqlite3_errmsg(db_) + ")");
    return false;
  }
  return true;
}

// `values_` stays readable, and later changes follow the memory-only path.
void Store::abandon() {
  closeConnection(false);
  dirty_.clear();
}

bool Store::takeCorruptionNotice() {
  return std::exchange(corruption_notice_, false);
}

std::int64_t Store::setMaxPageCount(std::int64_t maxPages) {
  if (!db_) return 0;
  const std::string sql = "PRAGMA max_page_count = " + std::to_string(maxPages);
  sqlite3_stmt* stmt = nullptr;
  std::int64_t result = 0;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    result = sqlite3_column_int64(stmt, 0);
  }
  sqlite3_finalize(stmt);
  return result;
}

}  // namespace pz
