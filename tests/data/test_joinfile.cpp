/*
 * Exercises the pack container and its run-length coding. Packs are either written by TJoinFile
 * itself (AddBuffer or AddFile, then Save) or assembled with BuildPack, which also serves to make
 * damaged ones. Open checks the header and directory and returns the number of elements, or 0 when
 * it refuses the file; an element's bytes come only with LoadElement or LoadBookmark. The loaded
 * buffer belongs to the pack and lasts until ReleaseData, another load of the same element, or a
 * new Open.
 */
#include "data/joinfile.h"
#include "data/rle.h"
#include "platform/files.h"

#include "packbytes.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::vector<unsigned char> Repeat(unsigned char c, size_t n) {
    return std::vector<unsigned char>(n, c);
}

// The unsigned arithmetic wraps, so the same n and seed give the same bytes and a test can call
// this again for the expected data. Seed 7 steps to 3429651764, whose bits 16 to 23 make the first
// byte, 108.
std::vector<unsigned char> Noise(size_t n, unsigned seed) {
    std::vector<unsigned char> v(n);
    for (auto& b : v) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<unsigned char>(seed >> 16);
    }
    return v;
}

// Gives an empty vector both for a failed load and for an empty element, so a test that must tell
// them apart has to check LoadElement itself. The bytes are copied and outlive the pack's buffer.
std::vector<unsigned char> Loaded(TJoinFile& pack, int index) {
    unsigned char* p = pack.LoadElement(index);
    if (!p) return {};
    return std::vector<unsigned char>(p, p + pack.Element(index)->dataSize);
}

} // namespace

TEST(JoinFile, SaveThenOpenRoundTrips) {
    TempDir dir;
    std::vector<unsigned char> picture(300 * 1024); // stripes: packs well
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<unsigned char>((i / 200) % 7);
    // Index 3 is an empty element, whose data() may be null. Index 4 is one byte longer than the
    // longest run a single code can hold (127).
    const std::vector<unsigned char> contents[] = {
        Bytes("short"), picture, Noise(5000, 7), {}, Repeat(0x41, 128), Bytes("aab"),
    };
    std::string sourceFile = dir.Write("source.bmp", Noise(1000, 3));

    TJoinFile out(dir.File("pack.bin").c_str());
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(out.AddBuffer(contents[i].data(), static_cast<int>(contents[i].size()), 10 + i,
                                100 + i, "a name longer than fourteen"),
                  0);
    ASSERT_EQ(out.AddFile(sourceFile.c_str(), 20, 0, "source.bmp"), 0);
    // A failed add must leave no element behind: Open below counts 7, six buffers and one file.
    EXPECT_EQ(out.AddFile(dir.File("missing").c_str(), 21, 0, "x"), -1);
    EXPECT_EQ(out.AddFile(dir.path().c_str(), 21, 0, "x"), -1); // a folder
    ASSERT_TRUE(out.Save());
    EXPECT_FALSE(platform::PathExists(dir.File("pack.bin.tmp").c_str()));

    TJoinFile in(dir.File("pack.bin").c_str());
    ASSERT_EQ(in.Open(), 7);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        TJoinElement* e = in.Element(i);
        EXPECT_EQ(e->bookmark, 10 + i);
        EXPECT_EQ(e->aux, 100 + i);
        // Names are cut to 14 characters, the last one here being the blank after "longer".
        EXPECT_STREQ(e->name, "a name longer ");
        EXPECT_EQ(e->nameLength, 14);
        EXPECT_EQ(e->data, nullptr); // nothing loaded until asked
        EXPECT_EQ(Loaded(in, i), contents[i]);
    }
    EXPECT_GT(in.Element(1)->packedSize, 0u);
    // Each run of 200 equal bytes takes two codes of two bytes (127 + 73), and there are 307200 /
    // 200 = 1536 runs: 6144 bytes and a closing one, under the limit of 7680.
    EXPECT_LT(in.Element(1)->packedSize, picture.size() / 40);
    EXPECT_EQ(in.Element(2)->packedSize, 0u); // noise does not pack
    EXPECT_EQ(in.Element(5)->packedSize, 0u); // too short to gain
    EXPECT_NE(in.LoadElement(3), nullptr);    // empty, but loaded
    EXPECT_EQ(in.Element(3)->dataSize, 0);
    EXPECT_EQ(Loaded(in, 6), Noise(1000, 3));
    EXPECT_EQ(in.FindBookmark(20), 6);

    // Saving an opened pack again (after adding one more) keeps what it held.
    ASSERT_EQ(in.AddBuffer("zz", 2, 30, 0, "new"), 0);
    ASSERT_TRUE(in.Save());
    TJoinFile again(dir.File("pack.bin").c_str());
    ASSERT_EQ(again.Open(), 8);
    EXPECT_EQ(Loaded(again, 1), picture);
    EXPECT_EQ(Loaded(again, 7), Bytes("zz"));
}

TEST(JoinFile, SaveToUnwritablePlaceFails) {
    TJoinFile out("/nonexistent/folder/pack.bin");
    out.AddBuffer("abc", 3, 1, 0, "a");
    EXPECT_FALSE(out.Save());
}

TEST(JoinFile, OpenRejectsForeignAndEmptyPacks) {
    TempDir dir;
    std::vector<unsigned char> lastByte = BuildPack({Raw(1, Bytes("x"))});
    // Byte 15 is zero in a valid magic, so a comparison that stopped at a NUL would miss this
    // change.
    lastByte[15] = '!';
    std::vector<unsigned char> firstByte = BuildPack({Raw(1, Bytes("x"))});
    std::vector<unsigned char> emptyPack = BuildPack({});
    std::vector<unsigned char> halfHeader(emptyPack.begin(), emptyPack.begin() + 20);
    firstByte[0] = 'v';
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"magic differs in its zero byte", lastByte},
        {"magic differs in its first byte", firstByte},
        {"count 0", BuildPack({})},
        {"empty file", {}},
        {"header only half there", halfHeader},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TJoinFile pack(dir.Write("p.bin", c.bytes).c_str());
        EXPECT_EQ(pack.Open(), 0);
        EXPECT_EQ(pack.count, 0);
    }
    TJoinFile missing(dir.File("nothing.bin").c_str());
    EXPECT_EQ(missing.Open(), 0);
    TJoinFile folder(dir.path().c_str());
    EXPECT_EQ(folder.Open(), 0);
}

TEST(JoinFile, ReopeningStartsFromAnEmptyList) {
    TempDir dir;
    std::string path = dir.Write("p.bin", BuildPack({Raw(1, Bytes("a")), Raw(2, Bytes("b"))}));
    TJoinFile pack(path.c_str());
    ASSERT_EQ(pack.Open(), 2);
    // Leaves a loaded buffer for the second Open to drop; the count must stay at 2 and not grow to
    // 4.
    pack.LoadElement(0);
    ASSERT_EQ(pack.Open(), 2);
    EXPECT_EQ(pack.count, 2);
    EXPECT_EQ(pack.Element(0)->data, nullptr);
    // Refusing the new file must also clear the two elements of the earlier one.
    dir.Write("p.bin", BuildPack({}));
    EXPECT_EQ(pack.Open(), 0);
    EXPECT_EQ(pack.count, 0);
}

TEST(JoinFile, BookmarksAndOffsets) {
    TempDir dir;
    std::string path =
        dir.Write("p.bin", BuildPack({Raw(4, Bytes("first4")), Raw(0, Bytes("arrow1")),
                                      Raw(0, Bytes("arrow2")), Raw(4, Bytes("second4")),
                                      Raw(7, Bytes("seven"))}));
    TJoinFile pack(path.c_str());
    ASSERT_EQ(pack.Open(), 5);
    EXPECT_EQ(pack.FindBookmark(4), 0); // the first of two wins
    EXPECT_EQ(pack.FindBookmark(7), 4);
    EXPECT_EQ(pack.FindBookmark(99), -1);

    // An offset counts directory entries from the bookmark's first match, whatever bookmark those
    // entries carry. With 4 at index 0, offset 3 reaches the second 4 and offset 4 the entry with
    // bookmark 7; from 7 at index 4, offset 1 gives index 5, which is out of range.
    struct Case {
        int bookmark, offset;
        const char* expected; // null: nothing
    } cases[] = {
        {4, 0, "first4"}, {4, 2, "arrow2"}, {4, 3, "second4"},
        {4, 4, "seven"},  {4, 5, nullptr}, // past the directory
        {7, 1, nullptr},  {4, -1, nullptr}, {99, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bookmark << "," << c.offset);
        TJoinElement* e = pack.GetBookmarkElement(c.bookmark, c.offset);
        unsigned char* p = pack.LoadBookmark(c.bookmark, c.offset);
        if (!c.expected) {
            EXPECT_EQ(e, nullptr);
            EXPECT_EQ(p, nullptr);
            continue;
        }
        ASSERT_NE(e, nullptr);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(p), e->dataSize), c.expected);
    }
    EXPECT_EQ(pack.LoadElement(5), nullptr);
    EXPECT_EQ(pack.LoadElement(-1), nullptr);
}

TEST(JoinFile, ReloadKeepsOneBufferAndReleaseFindsOnlyOwnBuffers) {
    TempDir dir;
    std::string path = dir.Write("p.bin", BuildPack({Raw(1, Bytes("abc")), Raw(2, Bytes("de"))}));
    TJoinFile pack(path.c_str());
    ASSERT_EQ(pack.Open(), 2);
    pack.LoadElement(0);
    unsigned char* second = pack.LoadElement(0); // the first buffer is freed (leak check)
    EXPECT_EQ(pack.Element(0)->data, second);
    EXPECT_EQ(pack.Element(0)->dataSize, 3);
    unsigned char* other = pack.LoadElement(1);

    // The bytes equal those of element 0, which shows that buffers are matched by address and not
    // by content.
    unsigned char foreign[3] = {'a', 'b', 'c'};
    pack.ReleaseData(foreign);
    pack.ReleaseData(nullptr);
    pack.ReleaseData(second + 1); // inside a buffer, but not its start
    EXPECT_EQ(pack.Element(0)->data, second);
    EXPECT_EQ(pack.Element(1)->data, other);

    pack.ReleaseData(second);
    EXPECT_EQ(pack.Element(0)->data, nullptr);
    EXPECT_EQ(pack.Element(0)->dataSize, 0);
    EXPECT_EQ(pack.Element(1)->data, other);
}

// Packed streams, stored in a pack, and what loading them gives.
TEST(JoinFile, UnpackingTable) {
    // A control byte of 1 to 127 is followed by that many literal bytes; 0x81 to 0xFF repeats the
    // next byte as often as its low seven bits say; 0x00 and 0x80 end the stream. The leading 127
    // is such a control byte, so the expected data leaves it out.
    std::vector<unsigned char> lit127(1, 127);
    for (int i = 0; i < 127; ++i)
        lit127.push_back(static_cast<unsigned char>(i));
    std::vector<unsigned char> expect254(lit127.begin() + 1, lit127.end());
    expect254.insert(expect254.end(), 127, 0xEE);
    std::vector<unsigned char> stream254 = lit127;
    stream254.insert(stream254.end(), {0xFF, 0xEE, 0x00});

    struct Case {
        const char* name;
        // The unpacked size written in the directory, not the length of the stream. A stream has
        // to fill it: {2, 'a', 'b', 0x85, 'c', 0} gives 2 + 5 = 7 bytes, and a missing closing
        // byte is accepted once all 7 are there.
        uint32_t size;
        std::vector<unsigned char> stream;
        bool loads;
        std::vector<unsigned char> expected;
    } cases[] = {
        {"literal and run, closed by 0x00", 7, {2, 'a', 'b', 0x85, 'c', 0}, true, Bytes("abccccc")},
        {"closed by 0x80 instead", 7, {2, 'a', 'b', 0x85, 'c', 0x80}, true, Bytes("abccccc")},
        {"closing byte missing at the very end",
         7,
         {2, 'a', 'b', 0x85, 'c'},
         true,
         Bytes("abccccc")},
        {"literal 127 then run 127", 254, stream254, true, expect254},
        {"run would write past size", 4, {0x85, 'c', 0}, false, {}},
        {"literal would write past size", 2, {3, 'a', 'b', 'c', 0}, false, {}},
        {"literal would read past the stream", 5, {5, 'a', 'b'}, false, {}},
        {"run without its byte", 5, {0x85}, false, {}},
        {"stream ends before size is filled", 10, {0x85, 'c', 0}, false, {}},
        {"empty stream", 3, {0}, false, {}},
    };
    TempDir dir;
    std::vector<RawEntry> entries;
    for (const Case& c : cases)
        entries.push_back(Packed(1, c.size, c.stream));
    TJoinFile pack(dir.Write("p.bin", BuildPack(entries)).c_str());
    // Open takes the broken ones too: a bad stream shows only when it is unpacked.
    ASSERT_EQ(pack.Open(), static_cast<int>(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        unsigned char* p = pack.LoadElement(static_cast<int>(i));
        if (!c.loads) {
            EXPECT_EQ(p, nullptr);
            EXPECT_EQ(pack.Element(static_cast<int>(i))->data, nullptr);
            continue;
        }
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(std::vector<unsigned char>(p, p + c.size), c.expected);
    }
}

TEST(Rle, PackedStreamsUnpackToTheirData) {
    // Lengths 1000, 128 and 300 need more than one run code (128 is 127 + 1). The values 0 and
    // 0x80 are also closing codes, so they must count as data after a run code.
    const std::vector<unsigned char> inputs[] = {
        Repeat(7, 1000),
        Repeat(0, 128),
        Repeat(0x80, 300),
        Noise(2000, 1),
        Bytes("aaabbbcccdddeeefffggg"),
    };
    for (const auto& in : inputs) {
        std::vector<unsigned char> packed(in.size());
        size_t len = PackRle(in.data(), in.size(), packed.data());
        // PackRle returns 0 when packing would not make the data shorter, so this is no failure.
        if (len == 0) continue; // stored raw
        EXPECT_LT(len, in.size());
        EXPECT_EQ(packed[len - 1], 0);
        std::vector<unsigned char> out(in.size());
        ASSERT_TRUE(UnpackRle(packed.data(), len, out.data(), out.size()));
        EXPECT_EQ(out, in);
    }
    std::vector<unsigned char> noise = Noise(2000, 1), room(2000);
    EXPECT_EQ(PackRle(noise.data(), noise.size(), room.data()), 0u);
}

// Damaged packs: Open refuses them, or the damaged element does not load.
TEST(JoinFile, DamagedPacksAreRejected) {
    std::vector<unsigned char> good =
        BuildPack({Raw(1, Bytes("hello")), Packed(2, 300, {0xFF, 'x', 0xFF, 'y', 0xAE, 'z', 0})});
    // A 32-byte header, two directory entries of 32 bytes at 32 and 64, then the data at 96. The
    // changes below rely on this, with an entry's offset at +4 and its size at +8. The packed
    // entry gives 127 + 127 + 46 = 300 bytes.
    ASSERT_EQ(good.size(), 32u + 64 + 5 + 7);

    std::vector<unsigned char> outside = good;
    WriteU32LE(&outside[32 + 4], 100000); // offset of entry 0
    std::vector<unsigned char> straddling = good;
    // Offset 105 plus the 7 stored bytes ends at 112, past the file's 108.
    WriteU32LE(&straddling[64 + 4], static_cast<uint32_t>(good.size() - 3));
    std::vector<unsigned char> wrapping = good;
    // Added in 32 bits, 0xFFFFFFF0 + 0x20 gives 0x10, which looks like a place inside the file;
    // the range check must not wrap.
    WriteU32LE(&wrapping[32 + 4], 0xFFFFFFF0u);
    WriteU32LE(&wrapping[32 + 8], 0x20);
    std::vector<unsigned char> hugeSize = good;
    WriteU32LE(&hugeSize[64 + 8], 0xFFFFFFF0u); // a 7-byte stream cannot give 4 GiB
    std::vector<unsigned char> hugeRaw = good;
    WriteU32LE(&hugeRaw[32 + 8], 0x7FFFFFFFu);

    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"count larger than the directory", BuildPack({Raw(1, Bytes("hello"))}, 1000)},
        {"count 0xFFFFFFFF", BuildPack({Raw(1, Bytes("hello"))}, 0xFFFFFFFFll)},
        {"entry pointing outside the file", outside},
        {"entry running past the end", straddling},
        {"offset plus size wrapping around", wrapping},
        {"packed size claiming 4 GiB", hugeSize},
        {"raw size larger than the file", hugeRaw},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TJoinFile pack(dir.Write("p.bin", c.bytes).c_str());
        EXPECT_EQ(pack.Open(), 0);
    }
    // Truncated anywhere: inside the header, the directory or the data.
    for (size_t cut : {0ul, 10ul, 31ul, 32ul, 50ul, 95ul, 96ul, 99ul, good.size() - 1}) {
        SCOPED_TRACE(cut);
        std::vector<unsigned char> bytes(good.begin(), good.begin() + cut);
        TJoinFile pack(dir.Write("p.bin", bytes).c_str());
        EXPECT_EQ(pack.Open(), 0);
    }
    // The undamaged bytes must load, or the refusals above could have another cause.
    TJoinFile whole(dir.Write("p.bin", good).c_str());
    ASSERT_EQ(whole.Open(), 2);
    EXPECT_NE(whole.LoadElement(1), nullptr);
}

TEST(JoinFile, FileShortenedAfterOpenGivesNull) {
    TempDir dir;
    std::vector<unsigned char> bytes = BuildPack({Raw(1, Bytes("hello")), Raw(2, Noise(400, 2))});
    std::string path = dir.Write("p.bin", bytes);
    TJoinFile pack(path.c_str());
    ASSERT_EQ(pack.Open(), 2);
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(bytes.size() - 10)), 0);
    // Element 0 ends at byte 101 and is untouched; the cut takes the last 10 of element 1's 400
    // bytes.
    EXPECT_NE(pack.LoadElement(0), nullptr);
    EXPECT_EQ(pack.LoadElement(1), nullptr); // a short read is an error, not wrong data
    EXPECT_EQ(pack.Element(1)->data, nullptr);
    unlink(path.c_str());
    // Element 0 loaded a moment ago, so this shows that a load goes back to the path: a descriptor
    // kept open would still read an unlinked file.
    EXPECT_EQ(pack.LoadElement(0), nullptr); // file gone
}
