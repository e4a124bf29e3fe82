// Reads, writes, per-frame commits and what survives a reopen or a kill.
#include <cstdint>
#include <limits>
#include <optional>

#include "tests/unit/store/store_fixture.h"

namespace pz::test {
namespace {

using Write = std::optional<Store::Value>;  // nullopt erases

// Writes go to writeKey and reads to readKey; the two differ where a case checks that a key is not
// found. The asInt and asString fields expect the built-in defaults 0 and "", the other two the
// caller's defaults 7 and "x".
struct ReadCase {
  const char* name;
  std::string writeKey;
  std::vector<Write> writes;  // applied in order
  std::string readKey;
  std::int32_t asInt;
  std::int32_t asIntOr7;
  std::string asString;
  std::string asStringOrX;
  bool present;
};

// The length is needed because a plain literal would end at the NUL and leave just "a". The 10
// bytes are a, NUL, b, space, two for ü, a space and three for 漢.
const std::string kNulText("a\0b \xC3\xBC \xE6\xBC\xA2", 10);
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// All cases are written into one store before any is read, so two cases may share a key only if
// they leave the same value, as Promp12 does with 5.
const std::vector<ReadCase> kReadCases = {
    {"absent", "", {}, "Missing", 0, 7, "", "x", false},
    {"int", "Score", {42}, "Score", 42, 42, "", "x", true},
    {"zero is present", "Zero", {0}, "Zero", 0, 0, "", "x", true},
    {"int min", "Low", {kMin}, "Low", kMin, kMin, "", "x", true},
    {"int max", "High", {kMax}, "High", kMax, kMax, "", "x", true},
    {"string read as int", "Name", {"hi"}, "Name", 0, 7, "hi", "hi", true},
    {"empty string is present", "Empty", {""}, "Empty", 0, 7, "", "", true},
    {"keys are case-sensitive", "Promp12", {5}, "promp12", 0, 7, "", "x", false},
    {"exact case", "Promp12", {5}, "Promp12", 5, 5, "", "x", true},
    {"quotes stay data",
     "it's'); DROP TABLE kv;--",
     {"O'Brien \"q\""},
     "it's'); DROP TABLE kv;--",
     0,
     7,
     "O'Brien \"q\"",
     "O'Brien \"q\"",
     true},
    {"nul and unicode", "Text", {kNulText}, "Text", 0, 7, kNulText, kNulText, true},
    {"string then int", "Flip", {"text", 9}, "Flip", 9, 9, "", "x", true},
    {"int then string", "Flop", {9, "text"}, "Flop", 0, 7, "text", "text", true},
    {"erased", "Gone", {5, std::nullopt}, "Gone", 0, 7, "", "x", false},
};

void apply(Store& store, const std::string& key, const Write& w) {
  if (!w) {
    store.erase(key);
  } else if (const auto* i = std::get_if<std::int32_t>(&*w)) {
    store.setInt(key, *i);
  } else {
    store.setString(key, std::get<std::string>(*w));
  }
}

void expectReads(const Store& store, const char* when) {
  for (const ReadCase& c : kReadCases) {
    SCOPED_TRACE(std::string(c.name) + " (" + when + ")");
    EXPECT_EQ(store.getInt(c.readKey), c.asInt);
    // The second default separates a stored zero from a missing key: Zero reads 0 both times,
    // Missing reads 0 and then 7.
    EXPECT_EQ(store.getInt(c.readKey, 7), c.asIntOr7);
    EXPECT_EQ(store.getString(c.readKey), c.asString);
    EXPECT_EQ(store.getString(c.readKey, "x"), c.asStringOrX);
    EXPECT_EQ(store.has(c.readKey), c.present);
  }
}

TEST_F(StoreTest, ReadsByTypeAndKeyBeforeAndAfterReopen) {
  auto store = Store::open(dbPath());
  ASSERT_TRUE(store->persistent());
  for (const ReadCase& c : kReadCases) {
    for (const Write& w : c.writes) apply(*store, c.writeKey, w);
  }
  expectReads(*store, "in memory");
  EXPECT_TRUE(store->commit());
  // Nothing is pending any more, and abandoning keeps the close from writing, so what the reopened
  // store reads came from the commit.
  store->abandon();

  auto reopened = Store::open(dbPath());
  expectReads(*reopened, "reopened");
  EXPECT_FALSE(reopened->takeCorruptionNotice());
  // SetUp cleared the log, so neither open nor the commit may have logged a line.
  EXPECT_EQ(log().lines().size(), 0u);
}

TEST_F(StoreTest, CommitWritesOnlyChangedKeysAndOnlyWhenSomethingChanged) {
  auto store = Store::open(dbPath());
  // With nothing to write, commit returns false and starts no transaction, which makes it cheap
  // enough to call each frame.
  for (int frame = 0; frame < 1000; ++frame) ASSERT_FALSE(store->commit());
  EXPECT_EQ(store->transactionCount(), 0);

  store->setInt("a", 1);
  store->setString("b", "two");
  store->setInt("c", 3);
  EXPECT_TRUE(store->commit());
  EXPECT_EQ(store->transactionCount(), 1);
  EXPECT_FALSE(store->commit());

  // None of these is a change: the same values, a change undone, a key born and erased.
  store->setInt("a", 1);
  store->setString("b", "two");
  // The value goes 1, 5, 1. Pending must be judged against the committed value; a mere changed
  // flag would stay set and cost a transaction.
  store->setInt("a", 5);
  store->setInt("a", 1);
  store->setString("temp", "x");
  store->erase("temp");
  store->erase("never");
  EXPECT_FALSE(store->pending());
  EXPECT_FALSE(store->commit());
  EXPECT_EQ(store->transactionCount(), 1);

  // If commit rewrote unchanged keys it would undo this edit made behind the store's back.
  rawSql(dbPath(), "UPDATE kv SET ival = 999 WHERE key = 'c'");
  // An overwrite and a delete share one transaction, so the count goes from 1 to 2.
  store->setInt("a", 5);
  store->erase("b");
  EXPECT_TRUE(store->commit());
  EXPECT_EQ(store->transactionCount(), 2);
  store->abandon();

  auto reopened = Store::open(dbPath());
  EXPECT_EQ(reopened->getInt("a"), 5);
  EXPECT_FALSE(reopened->has("b"));
  // The store still held 3 for this key, so reading 999 shows that the commit left its row alone.
  EXPECT_EQ(reopened->getInt("c"), 999);
}

TEST_F(StoreTest, EraseAllRemovesEveryKeyDurably) {
  auto store = Store::open(dbPath());
  store->setInt("a", 1);
  store->setString("b", "x");
  store->commit();
  // Both keys are already on disk, so the wipe must delete their rows as well as the values in
  // memory, while c, set afterwards in the same commit, survives.
  store->eraseAll();
  store->setInt("c", 3);
  EXPECT_TRUE(store->commit());
  store->abandon();

  auto reopened = Store::open(dbPath());
  EXPECT_FALSE(reopened->has("a"));
  EXPECT_FALSE(reopened->has("b"));
  EXPECT_EQ(reopened->getInt("c"), 3);
}

TEST_F(StoreTest, AbandonLosesOnlyWhatWasNotCommitted) {
  auto store = Store::open(dbPath());
  store->setInt("a", 1);
  store->setString("b", "kept");
  ASSERT_TRUE(store->commit());
  store->setInt("a", 2);
  store->setInt("c", 3);
  store->erase("b");
  // Drops an overwrite, a new key and an erase, so all three kinds of pending change are covered.
  store->abandon();
  // As after a kill, the committed frame lives only in the WAL: reopening must replay it.
  ASSERT_TRUE(fs::exists(dbPath() + "-wal"));
  EXPECT_GT(fs::file_size(dbPath() + "-wal"), 0u);
  // Destroying a store normally commits what is pending; after abandon it must not.
  store.reset();

  auto reopened = Store::open(dbPath());
  EXPECT_EQ(reopened->getInt("a"), 1);
  EXPECT_EQ(reopened->getString("b"), "kept");
  EXPECT_FALSE(reopened->has("c"));
}

TEST_F(StoreTest, ClosingCommitsWhatIsPending) {
  {
    // No commit is called: the end of this scope destroys the store, and that alone must save the
    // value.
    auto store = Store::open(dbPath());
    store->setInt("a", 4);
  }
  auto reopened = Store::open(dbPath());
  EXPECT_EQ(reopened->getInt("a"), 4);
}

TEST_F(StoreTest, CheckpointCommitsAndEmptiesTheWal) {
  auto store = Store::open(dbPath());
  store->setString("level", "12");
  // The value was never committed separately, so checkpoint has to commit it first, which is the
  // one transaction counted below.
  EXPECT_TRUE(store->checkpoint());
  EXPECT_EQ(store->transactionCount(), 1);
  EXPECT_FALSE(store->pending());
  // The journal file still exists but is cut to zero bytes; file_size would throw if it were
  // missing.
  EXPECT_EQ(fs::file_size(dbPath() + "-wal"), 0u);
  store->abandon();
  // With the WAL gone, only the database file itself can hold the value.
  fs::remove(dbPath() + "-wal");
  // The -shm file is SQLite's index into the journal, so it goes together with it.
  fs::remove(dbPath() + "-shm");

  auto reopened = Store::open(dbPath());
  EXPECT_EQ(reopened->getString("level"), "12");
}

}  // namespace
}  // namespace pz::test
