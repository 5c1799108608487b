/*
 * Builds text blocks in memory and holds lookup, validation and loading to one layout: a
 * little-endian count, eight bytes per entry (key, then the text's offset from the block's start),
 * then the terminated texts. MakeBlock lays the bytes out, and the fixture loads them into the
 * global theStrings, where GetText searches. Tests that use GetTextIn keep a block of their own
 * and free it themselves. The damage tests start from a sound block and change or cut one thing at
 * a time.
 */
#include "data/strings.h"

#include "data/joinfile.h"
#include "data/le.h"
#include "packbytes.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// MakeBlock doesn't sort, so tables meant to load must be listed by ascending section, then index;
// CheckTextBlock refuses keys out of order.
struct Entry {
    int section, index;
    const char* text;
};

// A block with the entries in the given order; equal texts share one offset.
std::vector<unsigned char> MakeBlock(const std::vector<Entry>& entries) {
    std::vector<unsigned char> b(4 + 8 * entries.size());
    WriteU32LE(b.data(), static_cast<uint32_t>(entries.size()));
    std::vector<std::pair<std::string, uint32_t>> placed;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Zero can mean "not placed yet" because with one entry the first text already starts at
        // 12.
        uint32_t offset = 0;
        for (auto& p : placed)
            if (p.first == entries[i].text) offset = p.second;
        if (!offset) {
            offset = static_cast<uint32_t>(b.size());
            b.insert(b.end(), entries[i].text, entries[i].text + strlen(entries[i].text) + 1);
            placed.emplace_back(entries[i].text, offset);
        }
        // Section 13, index 9 gives the key 0x000D0009. An index above 0xFFFF would run into the
        // section's bits.
        WriteU32LE(&b[4 + 8 * i], static_cast<uint32_t>(entries[i].section) << 16 |
                                      static_cast<uint32_t>(entries[i].index));
        WriteU32LE(&b[8 + 8 * i], offset);
    }
    return b;
}

// Holds a block loaded from memory as theStrings for one test.
class StringTableTest : public ::testing::Test {
  protected:
    // May be called repeatedly in one test, since it frees the previous block first. The ASSERT
    // leaves only this function, not the test that called it.
    void Use(const std::vector<Entry>& entries) {
        std::vector<unsigned char> bytes = MakeBlock(entries);
        free(theStrings);
        theStrings = LoadTextBlock(bytes.data(), bytes.size());
        ASSERT_NE(theStrings, nullptr);
    }
    void TearDown() override {
        free(theStrings);
        theStrings = nullptr;
    }
};

} // namespace

TEST_F(StringTableTest, LookupTable) {
    const std::vector<std::vector<Entry>> tables = {
        {{0, 5, "solo"}},
        {{0, 1, "uno"}, {0, 2, "due"}},
        {{0, 0, "Meridane"},
         {0, 1, "caption"},
         {0, 7, "sette"},
         {0, 0xFFFF, "last of 0"},
         {1, 0, "uno-zero"},
         {1, 4, "Manca il puntatore"},
         {10, 3, "area"},
         {13, 9, "fine"}},
    };
    for (const auto& table : tables) {
        Use(table);
        for (const Entry& e : table)
            EXPECT_STREQ(GetText(e.section, e.index), e.text) << e.section << "," << e.index;
    }
    // Keys between and around the last table's keys.
    for (auto [s, i] : std::vector<std::pair<int, int>>{
             {0, 2}, {0, 6}, {1, 1}, {9, 0}, {14, 0}, {13, 10}, {-1, 0}, {0, -1}, {0, 65536}}) {
        // Joined unchecked, section 0 with index 65536 would give 0x00010000, the key of
        // "uno-zero"; both numbers must be checked before they are combined.
        EXPECT_STREQ(GetText(s, i), "") << s << "," << i;
    }
    EXPECT_NE(GetText(99, 0), nullptr);
}

TEST_F(StringTableTest, SharedTextsGiveTheSamePointer) {
    Use({{0, 1, "OK"}, {3, 2, "OK"}, {4, 0, "Annulla"}});
    // Compares addresses, not characters: both entries hold offset 28, and loading has to keep
    // that sharing.
    EXPECT_EQ(GetText(0, 1), GetText(3, 2));
    EXPECT_NE(GetText(0, 1), GetText(4, 0));
}

TEST_F(StringTableTest, NothingLoadedGivesEmptyTexts) {
    EXPECT_STREQ(GetText(0, 1), "");
    std::vector<unsigned char> empty = MakeBlock({});
    char* block = LoadTextBlock(empty.data(), empty.size());
    ASSERT_NE(block, nullptr); // an empty table is sound, it just finds nothing
    EXPECT_STREQ(GetTextIn(block, 0, 0), "");
    free(block);
}

TEST(StringTable, DamagedBlocksAreRefused) {
    // The entries end at 28; the texts start at 28, 32 and 36, and the block is 40 bytes long.
    std::vector<unsigned char> good = MakeBlock({{0, 1, "uno"}, {0, 2, "due"}, {1, 0, "tre"}});
    ASSERT_TRUE(CheckTextBlock(good.data(), good.size()));

    // Patches a copy, so cases don't add up. Entry i has its key at 4 + 8 * i and its offset at 8
    // + 8 * i: position 16 is the second entry's offset.
    auto with = [&](size_t at, uint32_t value) {
        std::vector<unsigned char> b = good;
        WriteU32LE(&b[at], value);
        return b;
    };
    std::vector<unsigned char> unterminated = good;
    unterminated.back() = 'x'; // the last text runs to the end of the block
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"shorter than the count", {1, 0}},
        {"count needs more entries than the block has", with(0, 1000)},
        {"count 0xFFFFFFFF", with(0, 0xFFFFFFFFu)},
        {"offset past the end", with(8, 5000)},
        {"offset at the very end", with(8, static_cast<uint32_t>(good.size()))},
        {"offset into the entries", with(16, 6)},
        {"keys out of order", with(4 + 8 * 2, 0)},
        {"last text not terminated", unterminated},
        {"only the entries, no texts", std::vector<unsigned char>(good.begin(), good.begin() + 28)},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(CheckTextBlock(c.bytes.data(), c.bytes.size()));
        EXPECT_EQ(LoadTextBlock(c.bytes.data(), c.bytes.size()), nullptr);
        EXPECT_EQ(LoadTextFile(dir.Write("meridane.str", c.bytes).c_str()), nullptr);
    }
    // Below 4 bytes the count is incomplete, below 28 the entries don't fit, and from 28 to 39 at
    // least the last text is missing or unterminated.
    for (size_t cut = 0; cut < good.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(CheckTextBlock(good.data(), cut));
    }
    EXPECT_EQ(LoadTextBlock(nullptr, 10), nullptr);
}

TEST(StringTable, LoadsFromFileAndFromPack) {
    TempDir dir;
    std::vector<unsigned char> bytes = MakeBlock({{0, 1, "Meridane"}, {1, 5, "Manca un font"}});
    char* block = LoadTextFile(dir.Write("meridane.str", bytes).c_str());
    ASSERT_NE(block, nullptr);
    EXPECT_STREQ(GetTextIn(block, 1, 5), "Manca un font");
    free(block);
    EXPECT_EQ(LoadTextFile(dir.File("missing.str").c_str()), nullptr);
    EXPECT_EQ(LoadTextFile(dir.path().c_str()), nullptr);
    EXPECT_EQ(LoadTextFile(dir.Write("empty.str", "").c_str()), nullptr);

    // The table is put second, behind three bytes too short to be a block, so taking whatever
    // comes first would fail.
    TJoinFile pack(
        dir.Write("resource.bin", BuildPack({Raw(2, {0, 0, 0}), Raw(1, bytes)})).c_str());
    ASSERT_EQ(pack.Open(), 2);
    block = LoadTextFromPack(&pack);
    ASSERT_NE(block, nullptr);
    EXPECT_STREQ(GetTextIn(block, 0, 1), "Meridane");
    EXPECT_EQ(pack.Element(1)->data, nullptr); // released after copying
    free(block);

    TJoinFile noTable(dir.Write("other.bin", BuildPack({Raw(1, {1, 2, 3})})).c_str());
    ASSERT_EQ(noTable.Open(), 1);
    EXPECT_EQ(LoadTextFromPack(&noTable), nullptr); // damaged block
    EXPECT_EQ(LoadTextFromPack(nullptr), nullptr);
}
