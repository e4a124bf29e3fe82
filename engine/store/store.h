#pragma once
// The game's key-value store: integers and strings by key, read and written in memory, committed
// to an SQLite file (WAL) once per frame in which something changed.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace pz {

// Why the player's saved progress is not what was last committed, for the notice the game shows.
struct StoreTrouble {
  // The file was unreadable as our store and now sits at keptAt; rescued of its values were
  // copied into the fresh store.
  bool movedAside = false;
  std::string keptAt;
  int rescued = 0;
  // Why no file is in use (empty when one is): changes are not saved until the next start.
  std::string notSaving;
};

class Store {
 public:
  using Value = std::variant<std::int32_t, std::string>;

  // Opens (or creates) the store at path. A corrupt or foreign file is moved aside and the
  // store starts fresh with whatever rows could still be read from it; when no file can be
  // used (I/O error, lock, permissions) the file is left alone and the store runs in memory
  // only. Never returns null.
  static std::unique_ptr<Store> open(const std::string& path);
  // A store that never touches disk (headless tests, tools).
  static std::unique_ptr<Store> openMemoryOnly();

  // Commits what is still pending, as a normal quit would.
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // The int at key; fallback when the key is absent or holds a string.
  std::int32_t getInt(const std::string& key, std::int32_t fallback = 0) const;
  // The string at key; fallback when the key is absent or holds an int.
  std::string getString(const std::string& key, std::string_view fallback = {}) const;
  // Whether key holds a value of either type.
  bool has(const std::string& key) const;
  // Every key with its value, sorted by key (a recording starts from them).
  std::vector<std::pair<std::string, Value>> entries() const;

  // Writes replace the key's value and type; writing the value already there changes nothing.
  void setInt(const std::string& key, std::int32_t value);
  void setString(const std::string& key, std::string_view value);
  // Removes key (a no-op when absent).
  void erase(const std::string& key);
  // Removes every key.
  void eraseAll();

  // End of frame: writes the keys changed since the last commit in one transaction. Returns
  // whether a transaction was committed; a failed one keeps the changes pending for the next call.
  bool commit();
  // Commits, then folds the WAL into the database file and truncates it (quit, scene load,
  // background). Returns false when either step failed.
  bool checkpoint();
  // Drops the connection without committing pending changes, as a killed process would.
  void abandon();

  // True exactly once after open moved a corrupt file aside, so the game can tell the player.
  bool takeCorruptionNotice();
  // What went wrong at open, if anything (see StoreTrouble); empty for a healthy store.
  std::optional<StoreTrouble> trouble() const { return trouble_; }
  // Whether changes reach a file (false when running in memory only or after abandon()).
  bool persistent() const { return db_ != nullptr; }
  // Whether any change is waiting for commit().
  bool pending() const { return !dirty_.empty(); }
  // Transactions committed since open (benchmarks check idle frames write nothing).
  std::int64_t transactionCount() const { return transactions_; }
  const std::string& path() const { return path_; }

  // Caps the database at maxPages pages (never below its current size) and returns the cap in
  // force, so tests can make the disk run full for real.
  std::int64_t setMaxPageCount(std::int64_t maxPages);

 private:
  struct Statements;

  explicit Store(std::string path);
  void attach(sqlite3* db);
  void closeConnection(bool checkpointOnClose);
  // Copies what can still be read from the moved-aside file into this fresh store.
  void rescueFrom(const std::string& damaged);
  void markChanged(const std::string& key, std::optional<Value> next);
  // Writes every dirty key in one transaction; returns the error that stopped it, if any.
  std::optional<std::string> writeDirty();

  std::string path_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> statements_;
  std::unordered_map<std::string, Value> values_;
  // Changed keys, each with the value it had at the last commit (nullopt: absent), so a change
  // undone within a frame is no change at all.
  std::unordered_map<std::string, std::optional<Value>> dirty_;
  std::int64_t transactions_ = 0;
  bool failing_ = false;
  int failed_commits_ = 0;
  bool corruption_notice_ = false;
  std::optional<StoreTrouble> trouble_;
};

}  // namespace pz
