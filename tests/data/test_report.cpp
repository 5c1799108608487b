// The text report LAST.TXT of one user's log.
#include "archive_fixture.h"

#include "data/le.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Exercises ExportLog, which looks a user up by name in USERS.VEL, goes through the log USERS.DAT,
// gives that user's usable entries to a formatter and writes the returned lines to LAST.TXT. Two
// of the formatters note their arguments in the shared list calls, which the fixture empties
// before each test. A payload that does not suit its kind is skipped, while an impossible length
// ends the reading. The result tells whether the user had entries and the report could be written,
// not whether it holds any text.
struct Call {
    int kind, length, mode;
    Bytes data;
};
std::vector<Call> calls;

// Records every call; the line names the kind and, for i32 payloads, the number.
char* RecordingFormatter(int kind, const unsigned char* data, int length, int mode) {
    // The payload is copied so that it can still be compared after ExportLog has returned.
    calls.push_back({kind, length, mode, Bytes(data, data + length)});
    char line[64];
    // The length alone decides here: a four-byte payload of whatever kind is shown as a number,
    // the others by their kind only.
    if (length == 4)
        snprintf(line, sizeof line, "k%d=%d\n", kind, static_cast<int>(ReadU32LE(data)));
    else
        snprintf(line, sizeof line, "k%d\n", kind);
    // A heap copy is needed because the array line is gone once this function returns.
    return strdup(line);
}

char* SilentFormatter(int kind, const unsigned char* data, int length, int mode) {
    calls.push_back({kind, length, mode, Bytes(data, data + length)});
    return nullptr;
}

// Used as a format string, this line would ask for arguments that do not exist; its CR LF would
// show up a changed or added line end.
char* PercentFormatter(int, const unsigned char*, int, int) {
    return strdup("100% %s %d\r\n");
}

Bytes Registry() {
    return TwoUserRegistry();
}

std::string Text(const Bytes& b) {
    return std::string(b.begin(), b.end());
}

class Report : public ::testing::Test {
  protected:
    void SetUp() override {
        // The list outlives a test, so leftovers would spoil the counts of the next one.
        calls.clear();
        a.Put("USERS.VEL", Registry());
    }
    ArchiveFolder a;
};

} // namespace

// User 1 owns three of the five entries; those numbered 2 and 0 are passed over without ending the
// walk. The name in capitals shows that the lookup ignores case.
TEST_F(Report, HandsTheUsersEntriesInOrderAndWritesTheLines) {
    a.Put("USERS.DAT", ByteBuilder()
                           .DatMagic()
                           .Entry(1, 1, TextPayload("05/03/2024", 11))
                           .Entry(2, 4, I32Payload(99))
                           .Entry(1, 4, I32Payload(8))
                           .Entry(0, 4, I32Payload(5))
                           .Entry(1, 7, {})
                           .b);
    TDataFile f(92, a.folder());
    std::string path = "old";
    ASSERT_TRUE(f.ExportLog(&path, "ANNA", RecordingFormatter, 2));
    EXPECT_EQ(path, a.Path("LAST.TXT"));
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, 1);
    EXPECT_EQ(calls[0].length, 11);
    EXPECT_EQ(calls[0].data, TextPayload("05/03/2024", 11));
    EXPECT_EQ(calls[1].kind, 4);
    EXPECT_EQ(calls[2].kind, 7);
    for (const Call& c : calls)
        EXPECT_EQ(c.mode, 2);
    EXPECT_EQ(Text(a.Get("LAST.TXT")), "k1\nk4=8\nk7\n");
}

TEST_F(Report, LinesAreWrittenExactlyAsTheFormatterReturnsThem) {
    a.Put("USERS.DAT", ByteBuilder().DatMagic().Entry(2, 7, {}).Entry(2, 7, {}).b);
    TDataFile f(92, a.folder());
    std::string path;
    ASSERT_TRUE(f.ExportLog(&path, "Bruno", PercentFormatter, 1));
    EXPECT_EQ(Text(a.Get("LAST.TXT")), "100% %s %d\r\n100% %s %d\r\n");
}

TEST_F(Report, EntriesWithoutLinesStillCountAsFound) {
    // An older report lies there first. Even with no lines to write it has to be replaced by an
    // empty file, or it would pass for the new one.
    a.Put("LAST.TXT", ByteBuilder().Raw("old report", 10).b);
    a.Put("USERS.DAT", ByteBuilder().DatMagic().Entry(1, 7, {}).Entry(1, 4, I32Payload(1)).b);
    TDataFile f(92, a.folder());
    std::string path;
    EXPECT_TRUE(f.ExportLog(&path, "Anna", SilentFormatter, 1));
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_TRUE(a.Has("LAST.TXT"));
    EXPECT_EQ(a.Get("LAST.TXT"), Bytes());
}

TEST_F(Report, NoEntriesNoLogOrNoUserGiveFalse) {
    TDataFile f(92, a.folder());
    std::string path;
    EXPECT_FALSE(f.ExportLog(&path, "Anna", RecordingFormatter, 1)); // no log
    a.Put("USERS.DAT", ByteBuilder().DatMagic().Entry(2, 7, {}).b);
    EXPECT_FALSE(f.ExportLog(&path, "Anna", RecordingFormatter, 1));  // only Bruno's
    EXPECT_FALSE(f.ExportLog(&path, "Carla", RecordingFormatter, 1)); // unknown
    // The entry itself would suit Anna; the wrong first four bytes alone rule the log out.
    a.Put("USERS.DAT", ByteBuilder().Raw("XYZ\x1a", 4).Entry(1, 7, {}).b);
    EXPECT_FALSE(f.ExportLog(&path, "Anna", RecordingFormatter, 1)); // foreign
    EXPECT_TRUE(calls.empty());
}

TEST_F(Report, PayloadsThatDoNotSuitTheirKindNeverReachTheFormatter) {
    a.Put("USERS.DAT", ByteBuilder()
                           .DatMagic()
                           .Entry(1, 4, Bytes{1, 2})     // i32 kind, 2 bytes
                           .Entry(1, 17, Bytes(11, '7')) // answer text without zero
                           .Entry(1, 3, TestProfile(1))  // a proper profile
                           .Entry(1, 3, Bytes(40, 1))    // a short profile
                           .Entry(1, 8, I32Payload(3))
                           .b);
    TDataFile f(92, a.folder());
    std::string path;
    ASSERT_TRUE(f.ExportLog(&path, "Anna", RecordingFormatter, 1));
    // Three of the five entries are dropped singly and reading goes on behind each, because their
    // stored lengths still lead to the next entry.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, 3);
    EXPECT_EQ(calls[0].length, 92);
    EXPECT_EQ(calls[1].kind, 8);
    EXPECT_EQ(Text(a.Get("LAST.TXT")), "k3\nk8=3\n");

    // Only damaged entries: the log is the user's all the same (so it can be deleted).
    a.Put("USERS.DAT", ByteBuilder().DatMagic().Entry(2, 4, Bytes{1}).b);
    calls.clear();
    EXPECT_TRUE(f.ExportLog(&path, "Bruno", RecordingFormatter, 1));
    EXPECT_TRUE(calls.empty());
}

TEST_F(Report, ADamagedEntryEndsTheReportAndKeepsWhatCameBefore) {
    a.Put("USERS.DAT", ByteBuilder()
                           .DatMagic()
                           .Entry(1, 4, I32Payload(4))
                           .U32(1)
                           .U32(4)
                           .U32(0xFFFFFFFFu) // a length of 4 GiB
                           .Entry(1, 4, I32Payload(8))
                           .b);
    TDataFile f(92, a.folder());
    std::string path;
    ASSERT_TRUE(f.ExportLog(&path, "Anna", RecordingFormatter, 1));
    EXPECT_EQ(Text(a.Get("LAST.TXT")), "k4=4\n");
}

TEST_F(Report, AReportThatCannotBeWrittenIsNoReport) {
    a.Put("USERS.DAT", ByteBuilder().DatMagic().Entry(1, 7, {}).b);
    TDataFile f(92, a.folder());
    std::string path;
    for (int step = 1; step <= 2; ++step) { // opening LAST.TXT, writing it
        // Each pass gets its own fault. Checking hit() proves that the fault was really met, so
        // that false cannot come from some other cause.
        FaultyIO io(FaultyIO::kFail, step);
        EXPECT_FALSE(f.ExportLog(&path, "Anna", RecordingFormatter, 1)) << "step " << step;
        EXPECT_TRUE(io.hit());
    }
}
