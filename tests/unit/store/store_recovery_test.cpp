// Bad files, failing commits and folders where no file can live: the game always goes on.
#include <functional>
#include <regex>

#include "tests/unit/store/store_fixture.h"

namespace pz::test {
namespace {

// A real store file with enough keys to span many pages, checkpointed into the main file.
void writeFullStore(const std::string& path) {
  // 500 values of 200 bytes put 100,000 bytes of text in the file, so halving it cuts away real
  // data. The checkpoint must succeed because the callers damage only the main file, and the store
  // closes when this function returns, before they touch it.
  auto store = Store::open(path);
  for (int i = 0; i < 500; ++i) store->setString("key" + std::to_string(i), std::string(200, 'x'));
  ASSERT_TRUE(store->checkpoint());
}

void truncateTo(const std::string& path, std::uintmax_t size) {
  // resize_file would pad a shorter file with zeros instead of cutting it, so the size must really
  // shrink.
  ASSERT_GT(fs::file_size(path), size);
  fs::resize_file(path, size);
}

// make leaves the bad file at path before the store under test opens it; withSidecars also plants
// -wal and -shm files beside it.
struct CorruptCase {
  const char* name;
  std::function<void(const std::string& path)> make;
  bool withSidecars;
};
// GoogleTest finds PrintTo through the argument's namespace; without it a failing case would be
// printed as raw bytes.
void PrintTo(const CorruptCase& c, std::ostream* os) {
  *os << c.name;
}

class StoreCorruptTest : public StoreTest, public ::testing::WithParamInterface<CorruptCase> {
 protected:
  // Moved-aside databases, without their -wal/-shm companions.
  std::vector<std::string> movedDatabases() const {
    std::vector<std::string> out;
    for (const std::string& f : filesStartingWith("save.db.corrupt-")) {
      // The companions share the prefix, so with sidecars one moved database could show up as
      // three files and break the count of one.
      if (!f.ends_with("-wal") && !f.ends_with("-shm")) out.push_back(f);
    }
    return out;
  }
};

TEST_P(StoreCorruptTest, MovesTheFileAsideTellsOnceAndStartsFresh) {
  const std::string path = dbPath();
  GetParam().make(path);
  const std::string wal = std::string(1000, '\x5a');
  if (GetParam().withSidecars) {
    writeBytes(path + "-wal", wal);
    writeBytes(path + "-shm", std::string(32768, '\x01'));
  }
  // Taken after make has closed its own stores and before the open under test, so it holds exactly
  // the bytes that must turn up in the moved file.
  const std::string original = readBytes(path);
  // Some cases open a store to build their file; clearing here makes the counts below cover the
  // tested open alone.
  log().clearLines();

  auto store = Store::open(path);
  EXPECT_TRUE(store->persistent());
  EXPECT_TRUE(store->takeCorruptionNotice());
  // Taking the notice also clears it, so a second call returns false and the player is told once.
  EXPECT_FALSE(store->takeCorruptionNotice());
  // writeFullStore writes key1, so in the cases built from it this shows that no old data leaks
  // into the fresh store.
  EXPECT_FALSE(store->has("key1"));

  const std::vector<std::string> moved = movedDatabases();
  // An assertion that stops the test, since moved[0] is read below.
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_TRUE(std::regex_match(fs::path(moved[0]).filename().string(),
                               std::regex(R"(save\.db\.corrupt-\d{8}-\d{6})")));
  EXPECT_EQ(readBytes(moved[0]), original);
  if (GetParam().withSidecars) {
    EXPECT_EQ(readBytes(moved[0] + "-wal"), wal);
  }
  EXPECT_EQ(log().countContaining("store: " + path + " was unreadable"), 1);
  EXPECT_EQ(log().countContaining("moved it to " + moved[0]), 1);

  // The fresh file works like any other.
  store->setInt("a", 1);
  EXPECT_TRUE(store->commit());
  // Closes the store first, so the reopened one reads its value from disk.
  store.reset();
  auto reopened = Store::open(path);
  EXPECT_FALSE(reopened->takeCorruptionNotice());
  EXPECT_EQ(reopened->getInt("a"), 1);
  // Opening the healthy replacement must not move anything aside again.
  EXPECT_EQ(movedDatabases(), moved);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoreCorruptTest,
    ::testing::Values(
        CorruptCase{"garbage_bytes",
                    [](const std::string& p) { writeBytes(p, std::string(4096, '\xa5')); }, true},
        CorruptCase{"text_file",
                    [](const std::string& p) { writeBytes(p, "level=12\nsound=on\n"); }, false},
        CorruptCase{"truncated_to_half",
                    [](const std::string& p) {
                      // The first half keeps SQLite's 100-byte header, so the file still looks
                      // like a database but lacks pages.
                      writeFullStore(p);
                      truncateTo(p, fs::file_size(p) / 2);
                    },
                    false},
        CorruptCase{"truncated_inside_header",
                    [](const std::string& p) {
                      writeFullStore(p);
                      // 60 bytes end inside the 100-byte header, so not even that can be read in
                      // full.
                      truncateTo(p, 60);
                    },
                    false},
        CorruptCase{"wrong_table_shape",
                    [](const std::string& p) {
                      // A valid SQLite file whose kv table lacks the key and ival columns that the
                      // store's table has: soundness alone is not enough to be accepted.
                      rawSql(p,
                             "CREATE TABLE kv(k TEXT, v TEXT); INSERT INTO kv VALUES('a', '1');");
                    },
                    false},
        CorruptCase{"table_missing",
                    [](const std::string& p) {
                      // The version number claims a finished schema although kv does not exist, so
                      // the number cannot be taken as proof of the table.
                      rawSql(p, "CREATE TABLE other(x); PRAGMA user_version = 1;");
                    },
                    false},
        CorruptCase{"newer_schema",
                    [](const std::string& p) {
                      // The data is intact and only the version is raised to 2; such a file is set
                      // aside with its contents kept, not read or overwritten.
                      writeFullStore(p);
                      rawSql(p, "PRAGMA user_version = 2;");
                    },
                    false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(StoreTest, ASecondCorruptFileNeverReplacesTheFirst) {
  // Each pass closes its store at the end, then overwrites the fresh file with new garbage. Both
  // opens can fall within the same second, so a name made from the time alone could be the same
  // twice.
  for (char fill : {'\x11', '\x22'}) {
    writeBytes(dbPath(), std::string(4096, fill));
    auto store = Store::open(dbPath());
    EXPECT_TRUE(store->takeCorruptionNotice());
  }
  const auto moved = filesStartingWith("save.db.corrupt-");
  ASSERT_EQ(moved.size(), 2u);
  // The fills 0x11 and 0x22 differ, so unequal contents show that the first file was not
  // overwritten by the second.
  EXPECT_NE(readBytes(moved[0]), readBytes(moved[1]));
}

// A fault starts when injected and ends when the returned function runs.
struct FaultCase {
  const char* name;
  std::function<std::function<void()>(Store& store, const std::string& path)> inject;
};
void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.name;
}

class StoreFaultTest : public StoreTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(StoreFaultTest, FailedCommitIsLoggedOnceKeptAndRetried) {
  const std::string path = dbPath();
  const std::string big(64 * 1024, 'b');  // needs new pages, so a full disk refuses it
  auto store = Store::open(path);
  store->setInt("kept", 1);
  // One commit before the fault sets the transaction count to 1 and gives the retry something
  // older to replace.
  ASSERT_TRUE(store->commit());

  auto release = GetParam().inject(*store, path);
  store->setInt("kept", 2);
  store->setString("big", big);
  // Each call tries again and fails, yet the three failures together may log only one line.
  for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(store->commit());
  EXPECT_EQ(store->transactionCount(), 1);
  // A failed commit must leave the changes pending and readable, or the retry would have nothing
  // to write.
  EXPECT_TRUE(store->pending());
  EXPECT_EQ(store->getInt("kept"), 2);
  EXPECT_EQ(log().countContaining("store: cannot commit to " + path), 1);

  release();
  EXPECT_TRUE(store->commit());
  // Only successful commits are counted: three failures and one success take it from 1 to 2.
  EXPECT_EQ(store->transactionCount(), 2);
  EXPECT_EQ(log().countContaining("again after 3 failed attempts"), 1);

  // A new failure streak is reported anew.
  release = GetParam().inject(*store, path);
  store->setInt("kept", 3);
  store->setString("more", big);
  EXPECT_FALSE(store->commit());
  EXPECT_EQ(log().countContaining("store: cannot commit to " + path), 2);
  // The fault ends before the store goes, because the disk_full release uses the store and the
  // lock would get in the way of reopening. Abandoning then drops kept = 3 and "more", so the last
  // good commit, kept = 2, must be what is read.
  release();
  store->abandon();

  auto reopened = Store::open(path);
  EXPECT_EQ(reopened->getInt("kept"), 2);
  EXPECT_EQ(reopened->getString("big"), big);
  EXPECT_FALSE(reopened->has("more"));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StoreFaultTest,
    ::testing::Values(FaultCase{"disk_full",
                                [](Store& store, const std::string&) -> std::function<void()> {
                                  store.setMaxPageCount(
                                      1);  // clamps to the current size: no page to spare
                                  // Raises the limit to 1,073,741,824 pages, so the file can grow
                                  // again. The lambda holds a reference, so it must run while the
                                  // store is alive.
                                  return [&store] { store.setMaxPageCount(1 << 30); };
                                }},
                      FaultCase{"locked_by_another_process",
                                [](Store&, const std::string& path) -> std::function<void()> {
                                  sqlite3* other = nullptr;
                                  EXPECT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
                                  // The second connection keeps the write lock from here until its
                                  // ROLLBACK, so the store's commits are refused meanwhile.
                                  EXPECT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr,
                                                         nullptr),
                                            SQLITE_OK);
                                  // Captures the pointer by value, since the local variable is
                                  // gone by the time the release runs.
                                  return [other] {
                                    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
                                    sqlite3_close(other);
                                  };
                                }}),
    [](const auto& param) { return std::string(param.param.name); });

struct UnusablePathCase {
  const char* name;
  std::function<std::string(const fs::path& dir)> make;  // returns the store path
};
void PrintTo(const UnusablePathCase& c, std::ostream* os) {
  *os << c.name;
}

class StoreUnusablePathTest : public StoreTest,
                              public ::testing::WithParamInterface<UnusablePathCase> {};

TEST_P(StoreUnusablePathTest, RunsInMemoryAndSaysSo) {
  const std::string path = GetParam().make(dir_);
  auto store = Store::open(path);
  // Even an unusable path yields a store, so callers need no null check.
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->persistent());
  // A path that cannot be opened is not a corrupt file: there is no notice, and nothing is moved
  // aside.
  EXPECT_FALSE(store->takeCorruptionNotice());
  EXPECT_EQ(log().countContaining("store: cannot use " + path), 1);
  EXPECT_EQ(log().countContaining("memory only"), 1);

  store->setInt("a", 7);
  store->setString("b", "x");
  // False here means nothing reached a disk; the values stay readable below and no transaction is
  // counted.
  EXPECT_FALSE(store->commit());
  EXPECT_FALSE(store->checkpoint());
  EXPECT_EQ(store->transactionCount(), 0);
  EXPECT_EQ(store->getInt("a"), 7);
  EXPECT_EQ(store->getString("b"), "x");
  EXPECT_TRUE(filesStartingWith("save.db.corrupt-").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, StoreUnusablePathTest,
    ::testing::Values(UnusablePathCase{"folder_is_a_file",
                                       [](const fs::path& dir) {
                                         // A regular file stands where the parent folder should
                                         // be, so nothing can be created beneath it.
                                         writeBytes((dir / "blocker").string(), "not a folder");
                                         return (dir / "blocker" / "save.db").string();
                                       }},
                      UnusablePathCase{"path_is_a_folder",
                                       [](const fs::path& dir) {
                                         // The name itself is taken by a folder, which must stay
                                         // in place and not be renamed as a corrupt database.
                                         fs::create_directory(dir / "save.db");
                                         return (dir / "save.db").string();
                                       }}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace pz::test
