#pragma once
// Opening and checking the store's database file, and moving a bad one aside.
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/store/store.h"

struct sqlite3;

namespace pz {

enum class StoreFileStatus {
  Ok,           // db is open, checked, in WAL mode, with our table
  Corrupt,      // the file is there but unreadable as our store: move it aside
  Unavailable,  // no file can be used here (folder, permissions, lock): leave it alone
};

struct StoreFile {
  StoreFileStatus status = StoreFileStatus::Unavailable;
  sqlite3* db = nullptr;  // owned by the caller when status is Ok
  std::unordered_map<std::string, Store::Value> values;
  std::string problem;  // why the file could not be used
};

// Busy timeouts: opening and checkpointing may wait for a lock; a frame's commit must not stall.
inline constexpr int kStoreOpenBusyMs = 1000;
inline constexpr int kStoreFrameBusyMs = 10;

// Opens path (creating it and its folder if absent), checks it and loads every value.
StoreFile openStoreFile(const std::string& path);

// Every row still readable in a damaged store file at path (with its -wal, else without it);
// empty when none is, or when the file is not our store at all. Never writes to it.
std::unordered_map<std::string, Store::Value> rescueStoreRows(const std::string& path);

// Renames path and its -wal/-shm/-journal files to a fresh "<path>.corrupt-YYYYMMDD-HHMMSS"
// name (never over an existing file). Returns the new path, or nullopt with error set.
std::optional<std::string> moveStoreFileAside(const std::string& path, std::string& error);

}  // namespace pz
