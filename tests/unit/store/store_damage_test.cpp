// Damage that is not the store's own fault: a full disk at start-up, files that are not ours,
// a damaged page. Progress survives each, and the store says what happened.
#include "tests/unit/store/fault_vfs.h"
#include "tests/unit/store/store_fixture.h"

namespace pz::test {
namespace {

// A store a player has been using: IQ 23 and enough keys to span many pages, checkpointed
// and closed normally, so no -wal lies beside it.
void writePlayedStore(const std::string& path) {
  // Stores 501 values in all, IQ and key1000 to key1499. Starting at 1000 gives every key four
  // digits, so text order equals number order. The store closes when the pointer goes out of
  // scope.
  auto store = Store::open(path);
  store->setInt("IQ", 23);
  for (int i = 0; i < 500; ++i) store->setString("key" + std::to_string(1000 + i), std::string(200, 'x'));
  ASSERT_TRUE(store->commit());
}

// Reads through SQLite directly, read-only, so the check does not pass through Store. Any failure,
// or a query without rows, gives -1. Finalizing a null statement does nothing, and the handle is
// closed even when opening failed.
int intQuery(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  int value = -1;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
      value = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
  }
  sqlite3_close(db);
  return value;
}

TEST_F(StoreTest, AnIoErrorAtOpenLeavesTheFileInPlaceAndTheNextStartUsesIt) {
  const std::string path = dbPath();
  writePlayedStore(path);
  // Without a -wal the main file holds every value, so its bytes alone can stand for the whole
  // store below.
  ASSERT_FALSE(fs::exists(path + "-wal"));
  const std::string before = readBytes(path);
  {
    FaultVfs::Installed vfs;
    // A database in WAL mode needs its -shm file mapped, so opening fails with an I/O error
    // although the database itself is intact.
    FaultVfs::failShm = true;
    auto store = Store::open(path);
    // An I/O error is not treated as damage: the store works from memory, raises no corruption
    // notice, and names the original path as the place where the data still is.
    EXPECT_FALSE(store->persistent());
    EXPECT_FALSE(store->takeCorruptionNotice());
    ASSERT_TRUE(store->trouble());
    EXPECT_FALSE(store->trouble()->movedAside);
    EXPECT_EQ(store->trouble()->keptAt, path);
    EXPECT_NE(store->trouble()->notSaving, "");
    store->setInt("IQ", 24);  // played on from memory
    store.reset();
  }
  EXPECT_TRUE(filesStartingWith("save.db.corrupt-").empty());
  // Equal bytes mean that neither the failed open nor the IQ of 24 set in memory reached the file,
  // so the next start reads 23.
  EXPECT_EQ(readBytes(path), before);

  auto next = Store::open(path);
  EXPECT_TRUE(next->persistent());
  EXPECT_FALSE(next->trouble());
  EXPECT_EQ(next->getInt("IQ"), 23);
}

// A -wal of some other database, left where ours would be.
void placeForeignWal(const std::string& path) {
  const std::string other = path + ".other";
  rawSql(other, "PRAGMA journal_mode = WAL; CREATE TABLE notes(t TEXT);");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
  // Normally the last connection to close copies the -wal into the main file and deletes it. This
  // setting leaves it in place, with the insert below still inside.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  ASSERT_EQ(sqlite3_exec(db, "INSERT INTO notes VALUES('hello')", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  // An empty -wal would be no test at all, since it would hold nothing foreign.
  ASSERT_GT(fs::file_size(other + "-wal"), 0u);
  fs::copy_file(other + "-wal", path + "-wal");
  fs::remove(other);
  fs::remove(other + "-wal");
}

TEST_F(StoreTest, AForeignWalIsKeptAsideAndTheStoreRescuedFromTheMainFile) {
  const std::string path = dbPath();
  writePlayedStore(path);
  const std::string main = readBytes(path);
  placeForeignWal(path);
  const std::string wal = readBytes(path + "-wal");

  auto store = Store::open(path);
  ASSERT_TRUE(store->persistent());
  ASSERT_TRUE(store->trouble());
  EXPECT_TRUE(store->trouble()->movedAside);
  // All 501 values come back, IQ and the 500 keys, because the normal close had left them in the
  // main file.
  EXPECT_EQ(store->trouble()->rescued, 501);
  EXPECT_EQ(store->getInt("IQ"), 23);
  EXPECT_EQ(store->trouble()->notSaving, "");
  // Both files kept as they were, side by side.
  const std::string kept = store->trouble()->keptAt;
  EXPECT_EQ(readBytes(kept), main);
  EXPECT_EQ(readBytes(kept + "-wal"), wal);

  // Closing first lets the next open show that the replacement works by itself, with the foreign
  // -wal no longer beside it.
  store.reset();
  auto next = Store::open(path);
  EXPECT_FALSE(next->trouble());
  EXPECT_EQ(next->getInt("IQ"), 23);
  EXPECT_EQ(intQuery(path, "PRAGMA application_id"), 0x507a6c61);
}

struct ForeignCase {
  const char* name;
  const char* sql;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const ForeignCase& c, std::ostream* os) {
  *os << c.name;
}
// The fixture already brings the test base class, so the parameter comes through
// WithParamInterface, which does not add a second one.
class StoreForeignFileTest : public StoreTest, public ::testing::WithParamInterface<ForeignCase> {};

TEST_P(StoreForeignFileTest, IsKeptAsideUntouchedNeverWrittenInto) {
  const std::string path = dbPath();
  rawSql(path, GetParam().sql);
  const std::string original = readBytes(path);

  auto store = Store::open(path);
  ASSERT_TRUE(store->trouble());
  EXPECT_TRUE(store->trouble()->movedAside);
  EXPECT_EQ(store->trouble()->rescued, 0);  // nothing of ours to copy
  // The third case does hold a kv table with an IQ of 9, but under another application id, so that
  // value must not be taken over.
  EXPECT_FALSE(store->has("IQ"));
  EXPECT_EQ(readBytes(store->trouble()->keptAt), original);
  EXPECT_TRUE(store->takeCorruptionNotice());
}

// The last argument turns each name into part of the test's name, where only letters, digits and
// underscores are allowed.
INSTANTIATE_TEST_SUITE_P(
    Files, StoreForeignFileTest,
    ::testing::Values(
        ForeignCase{"other_tables", "CREATE TABLE notes(t TEXT); INSERT INTO notes VALUES('a');"},
        ForeignCase{"only_an_index_table", "CREATE TABLE t(a); CREATE INDEX i ON t(a);"},
        ForeignCase{"our_shape_another_application",
                    "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
                    " ival INTEGER, sval TEXT) WITHOUT ROWID; INSERT INTO kv VALUES('IQ', 0, 9, NULL);"
                    " PRAGMA user_version = 1; PRAGMA application_id = 42;"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(StoreTest, AStoreFromBeforeTheApplicationIdIsKeptAndMarked) {
  const std::string path = dbPath();
  // No application_id is set, so SQLite leaves it at 0. That is accepted as ours with the right
  // table and user_version 1, whereas 42 in the foreign case is refused.
  rawSql(path,
         "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, ival INTEGER,"
         " sval TEXT) WITHOUT ROWID; INSERT INTO kv VALUES('IQ', 0, 12, NULL);"
         " PRAGMA user_version = 1;");
  auto store = Store::open(path);
  EXPECT_FALSE(store->trouble());
  EXPECT_EQ(store->getInt("IQ"), 12);
  store.reset();
  // Opening the store also wrote the id into the file, so later starts find it marked.
  EXPECT_EQ(intQuery(path, "PRAGMA application_id"), 0x507a6c61);
}

// Overwrites one leaf page of the kv table with noise.
void damageOneLeaf(const std::string& path) {
  // dbstat lists the pages of each table, and the offset of 10 takes the eleventh leaf by page
  // number. If the query fails, intQuery gives -1 and the check below stops the damage.
  const int page =
      intQuery(path, "SELECT pageno FROM dbstat WHERE name = 'kv' AND pagetype = 'leaf'"
                     " ORDER BY pageno LIMIT 1 OFFSET 10");
  const int size = intQuery(path, "PRAGMA page_size");
  // Page 1 carries the database header; overwriting it would ruin the whole file instead of some
  // rows.
  ASSERT_GT(page, 1);
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  // Pages count from 1, so page 12 of 4096 bytes starts at byte 11 * 4096 = 45056.
  f.seekp(std::streamoff(page - 1) * size);
  f << std::string(std::size_t(size), '\x5a');
}

TEST_F(StoreTest, ADamagedPageCostsOnlyItsOwnRows) {
  const std::string path = dbPath();
  writePlayedStore(path);
  damageOneLeaf(path);
  const std::string damaged = readBytes(path);
  log().clearLines();

  auto store = Store::open(path);
  ASSERT_TRUE(store->persistent());
  ASSERT_TRUE(store->trouble());
  EXPECT_TRUE(store->trouble()->movedAside);
  const int rescued = store->trouble()->rescued;
  // A 4 KiB leaf holds under 20 of these rows; every other row comes back.
  EXPECT_GE(rescued, 501 - 20);
  // Fewer than 501 shows that the noise really hit a page with rows; with all of them back, the
  // test would prove nothing.
  EXPECT_LT(rescued, 501);
  EXPECT_EQ(store->getInt("IQ"), 23);
  // The lowest and the highest of the numbered keys both survive, so the rescue carries on past
  // the bad page instead of stopping at it.
  EXPECT_EQ(store->getString("key1000"), std::string(200, 'x'));
  EXPECT_EQ(store->getString("key1499"), std::string(200, 'x'));
  // The rescue must only read the damaged file, so the copy set aside still has the same bytes,
  // noise included.
  EXPECT_EQ(readBytes(store->trouble()->keptAt), damaged);
  EXPECT_EQ(log().countContaining("copied " + std::to_string(rescued) + " readable values"), 1);

  // The copy is committed: it is there after a kill.
  store->abandon();
  auto next = Store::open(path);
  EXPECT_FALSE(next->trouble());
  EXPECT_EQ(next->getInt("IQ"), 23);
}

}  // namespace
}  // namespace pz::test
