/*
 * Exercises the owning linked list, its elements, the string list built on it and the C-string
 * helpers, without any screen or main loop. The list tests fill lists with elements that count
 * their own destruction, then check links and owners after each group of changes and the count of
 * deaths where deletion matters. The string list tests write small files under /tmp, load or save
 * them, and compare the exact bytes or lines. Elements handed to a list belong to it, so the tests
 * delete by hand only to check that an element unlinks itself.
 */
#include "base/dstring.h"
#include "base/element.h"
#include "base/strfuncs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// An element that counts its own destruction, to see that lists delete what they own.
struct Counted : TElement {
    // Points at a counter in the test, which must outlive the element because the destructor
    // writes to it.
    int* deaths;
    explicit Counted(int* d) : deaths(d) {}
    ~Counted() override { ++*deaths; }
};

// Checks the links of a list from both ends against its count and owner fields.
void ExpectConsistent(const TList& list) {
    int n = 0;
    const TElement* prev = nullptr;
    for (const TElement* e = list.first; e; e = e->next, ++n) {
        EXPECT_EQ(e->prev, prev);
        EXPECT_EQ(e->owner, &list);
        prev = e;
    }
    // After the walk prev is the last element reached, or null for an empty list, so this one
    // check covers both cases.
    EXPECT_EQ(list.last, prev);
    EXPECT_EQ(n, list.count);
}

std::string TempPath(const char* tag) {
    char tmpl[] = "/tmp/mero_lists_XXXXXX";
    // mkstemp replaces the six X characters in place, which is why tmpl is a writable array. The
    // tag is added only after that, since the template has to end in the X characters.
    int fd = mkstemp(tmpl);
    if (fd >= 0) {
        close(fd);
        unlink(tmpl); // only the unique name is wanted
    }
    return std::string(tmpl) + tag;
}

std::string ReadAll(const std::string& path) {
    // Binary mode keeps every \r and \n as stored, so the line-end tests compare real bytes.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

} // namespace

TEST(List, AppendInsertMoveKeepLinksConsistent) {
    // Declared before the list so that it is destroyed after it: the list deletes its remaining
    // elements on leaving the scope, and each of them still increments this counter.
    int deaths = 0;
    TList list;
    TElement* a = new Counted(&deaths);
    TElement* b = new Counted(&deaths);
    TElement* c = new Counted(&deaths);
    list.Append(a);
    list.Append(c);
    list.InsertAfter(a, b);
    ExpectConsistent(list);
    EXPECT_EQ(list.At(0), a);
    EXPECT_EQ(list.At(1), b);
    EXPECT_EQ(list.At(2), c);
    EXPECT_EQ(list.At(3), nullptr);
    EXPECT_EQ(list.At(-1), nullptr);

    TElement* d = new Counted(&deaths);
    list.InsertAfter(c, d); // after the last: becomes last
    EXPECT_EQ(list.Last(), d);
    // The order goes from a b c d to d a b c, then d b c a once a has moved to the back; the last
    // call changes nothing.
    list.MoveToFront(d);
    list.MoveToBack(a);
    list.MoveToFront(d); // already first: stays
    ExpectConsistent(list);
    EXPECT_EQ(list.IndexOf(d), 0);
    EXPECT_EQ(list.IndexOf(b), 1);
    EXPECT_EQ(list.IndexOf(c), 2);
    EXPECT_EQ(list.IndexOf(a), 3);

    // Nulls are ignored.
    list.Append(nullptr);
    list.InsertAfter(nullptr, nullptr);
    list.Delete(nullptr);
    list.DeleteAt(9);
    ExpectConsistent(list);
    EXPECT_EQ(list.count, 4);
    EXPECT_EQ(deaths, 0);
}

// Membership is decided by the element's owner, so a list must refuse an element held by another
// one in every call that takes a pointer. Taking it would leave the element linked in two lists
// and deleted twice.
TEST(List, ElementOfAnotherListIsNeitherFoundNorTaken) {
    int deaths = 0;
    TList one, two;
    TElement* mine = new Counted(&deaths);
    TElement* theirs = new Counted(&deaths);
    one.Append(mine);
    two.Append(theirs);

    EXPECT_EQ(one.IndexOf(theirs), -1);
    one.Delete(theirs); // not ours: ignored
    one.Append(theirs); // already in a list: ignored
    one.InsertAfter(mine, theirs);
    one.MoveToFront(theirs);
    ExpectConsistent(one);
    ExpectConsistent(two);
    EXPECT_EQ(one.count, 1);
    EXPECT_EQ(two.count, 1);
    EXPECT_EQ(deaths, 0);
}

TEST(List, DeletingKeepsFirstLastAndCount) {
    int deaths = 0;
    TList list;
    TElement* e[4];
    for (auto& p : e) {
        p = new Counted(&deaths);
        list.Append(p);
    }
    list.Delete(e[0]); // first
    EXPECT_EQ(list.First(), e[1]);
    list.Delete(e[3]); // last
    EXPECT_EQ(list.Last(), e[2]);
    // With e[0] and e[3] gone, index 0 now means e[1], which leaves e[2] as the only element.
    list.DeleteAt(0);
    ExpectConsistent(list);
    EXPECT_EQ(list.First(), e[2]);
    EXPECT_EQ(deaths, 3);

    // An element deleted directly unlinks itself.
    delete e[2];
    ExpectConsistent(list);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.First(), nullptr);

    list.DeleteAll(); // on an empty list
    EXPECT_EQ(list.count, 0);
}

TEST(List, ForEachMayDeleteTheElementItIsGiven) {
    int deaths = 0;
    TList list;
    for (int i = 0; i < 5; ++i)
        list.Append(new Counted(&deaths));
    int seen = 0;
    struct Arg {
        int* seen;
    } arg{&seen};
    // The callback deletes the element it was given, so ForEach must have fetched the next one
    // before the call. The index still runs from 0 to 4 although the list shrinks: it counts
    // visits, not current positions. A lambda without captures is needed for a plain function
    // pointer, hence the state passed through the void pointer.
    list.ForEach(
        [](TList* l, TElement* e, int index, void* a) {
            EXPECT_EQ(index, *static_cast<Arg*>(a)->seen);
            ++*static_cast<Arg*>(a)->seen;
            l->Delete(e);
        },
        &arg);
    EXPECT_EQ(seen, 5);
    EXPECT_EQ(deaths, 5);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Last(), nullptr);
}

TEST(List, FirstThatFindsTheFirstMatch) {
    TStringList list;
    for (const char* t : {"uno", "due", "tre", "due"})
        list.Append(new dstring(t));
    TElement* found = list.FirstThat(
        [](TList*, TElement* e, int, void* arg) {
            return StrICmp(static_cast<dstring*>(e)->Text(), static_cast<const char*>(arg)) == 0;
        },
        const_cast<char*>("DUE"));
    // "due" stands at positions 1 and 3 and matches "DUE" without regard to case; the earlier one
    // must be returned.
    EXPECT_EQ(found, list.At(1));
    EXPECT_EQ(list.FirstThat([](TList*, TElement*, int, void*) { return false; }, nullptr),
              nullptr);
}

TEST(List, DeletingAListDeletesNestedListsAndElements) {
    int deaths = 0;
    TList* outer = new TList;
    TList* inner = new TList;
    inner->Append(new Counted(&deaths));
    inner->Append(new Counted(&deaths));
    outer->Append(new Counted(&deaths));
    outer->Append(inner);
    // Gives the inner list a data block besides its children, so its destruction has both to
    // release.
    inner->SetDataSize(16);
    delete outer;
    // One element sat directly in the outer list and two in the inner one.
    EXPECT_EQ(deaths, 3);
}

TEST(Element, SetDataSizeAndFreeData) {
    TElement e;
    EXPECT_EQ(e.data, nullptr);
    EXPECT_EQ(e.dataSize, 0);
    ASSERT_NE(e.SetDataSize(10), nullptr);
    EXPECT_EQ(e.dataSize, 10);
    e.SetDataSize(0);
    EXPECT_EQ(e.data, nullptr);
    EXPECT_EQ(e.dataSize, 0);
    e.SetDataSize(3);
    e.FreeData();
    EXPECT_EQ(e.data, nullptr);
    EXPECT_EQ(e.dataSize, 0);
}

TEST(DString, CopiesTextAndHandlesNull) {
    char buf[] = "Blu";
    dstring s(buf);
    buf[0] = 'X';
    EXPECT_STREQ(s.Text(), "Blu");
    // Three letters plus the terminator.
    EXPECT_EQ(s.dataSize, 4);
    // The new text lies inside the buffer being replaced, so SetText has to copy it before
    // releasing the old one.
    s.SetText(s.Text() + 1); // a text inside its own buffer
    EXPECT_STREQ(s.Text(), "lu");
    s.SetText(nullptr);
    EXPECT_EQ(s.Text(), nullptr);
    EXPECT_EQ(s.dataSize, 0);
    dstring none(nullptr);
    EXPECT_EQ(none.data, nullptr);
}

TEST(StringList, LookupsAndCompare) {
    TStringList list;
    list.Append(new dstring("Red"));
    list.Append(new dstring(nullptr));
    list.Append(new dstring("Blue"));
    EXPECT_EQ(list.IndexOfText("BLUE"), 2);
    EXPECT_EQ(list.IndexOfText("green"), -1);
    EXPECT_EQ(list.IndexOfText(nullptr), -1);
    EXPECT_STREQ(list.GetString(0), "Red");
    EXPECT_STREQ(list.GetString(1), ""); // no text
    EXPECT_STREQ(list.GetString(5), "");
    EXPECT_STREQ(list.GetString(-1), "");
    EXPECT_LT(list.Compare(list.At(2), list.At(0)), 0);
    EXPECT_EQ(list.Compare(list.At(0), list.At(1)), 0); // missing text
    // This element is on the stack and in no list: Compare looks only at the two texts.
    dstring red("rED");
    EXPECT_EQ(list.Compare(list.At(0), &red), 0);
}

TEST(StringList, LoadStripsLineEndsAndKeepsEmptyLines) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    };
    // Lines are read in pieces of at most 1023 characters, so 2500 gives three elements of 1023,
    // 1023 and 454.
    std::string longLine(2500, 'x');
    // Exactly one full piece: its line end is still unread when the piece is complete, and must
    // not turn into an extra empty element.
    std::string exact(1023, 'y');
    const Case cases[] = {
        {"crlf", "uno\r\ndue\r\n", {"uno", "due"}},
        {"empty line after a", "a\n\n", {"a", ""}},
        {"no final newline", "a\nb", {"a", "b"}},
        {"empty file", "", {}},
        {"long line arrives in pieces",
         longLine + "\n",
         {longLine.substr(0, 1023), longLine.substr(1023, 1023), longLine.substr(2046)}},
        {"1023 characters give one element", exact + "\r\nz\n", {exact, "z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = TempPath(".txt");
        WriteAll(path, c.bytes);
        TStringList list;
        ASSERT_TRUE(list.LoadFromFile(path.c_str()));
        // An ASSERT, because the loop below indexes both sides by the expected number of lines.
        ASSERT_EQ(list.count, static_cast<int>(c.lines.size()));
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(list.GetString(static_cast<int>(i)), c.lines[i]);
        unlink(path.c_str());
    }
}

TEST(StringList, LoadOfMissingFileOrFolderLeavesListUnchanged) {
    TStringList list;
    list.Append(new dstring("keep"));
    EXPECT_FALSE(list.LoadFromFile("/nonexistent/file.txt"));
    // On Linux a folder can often be opened for reading and fails only at the first read, so this
    // is a different path from the missing file.
    EXPECT_FALSE(list.LoadFromFile("/tmp"));
    EXPECT_FALSE(list.LoadFromFile(nullptr));
    EXPECT_EQ(list.count, 1);
}

TEST(StringList, SaveWritesCrLfOnceAndRoundTrips) {
    TStringList list;
    for (const char* t : {"uno", "", "due\r\n", "x"})
        list.Append(new dstring(t));
    list.Append(new dstring(nullptr));
    std::string path = TempPath(".txt");
    ASSERT_TRUE(list.SaveToFile(path.c_str()));
    // Five elements give five line ends: the empty and the null text each write a bare one, and
    // "due", which already had its own, does not get a second.
    EXPECT_EQ(ReadAll(path), "uno\r\n\r\ndue\r\nx\r\n\r\n");

    TStringList back;
    ASSERT_TRUE(back.LoadFromFile(path.c_str()));
    // The null text returns as an empty line, so the count survives although the difference
    // between null and empty does not.
    ASSERT_EQ(back.count, 5);
    EXPECT_STREQ(back.GetString(2), "due");
    unlink(path.c_str());
}

TEST(StringList, SaveToUnwritablePlaceReportsFailure) {
    TStringList list;
    list.Append(new dstring("a"));
    EXPECT_FALSE(list.SaveToFile("/nonexistent/folder/out.txt"));
    // A full device: the failure shows when the data are flushed.
    if (access("/dev/full", W_OK) == 0) {
        EXPECT_FALSE(list.SaveToFile("/dev/full"));
    }
}

TEST(StrFuncs, InPlaceEdits) {
    struct Case {
        void (*fn)(char*);
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {ToLower, "ABC xyz \xC0", "abc xyz \xC0"}, // only A-Z change
        {CollapseSpaces, "  a   b c  ", " a b c "},
        {CollapseSpaces, "", ""},
        {Trim, "  a b  ", "a b"},
        {Trim, "     ", ""},
        {Trim, "ab", "ab"},
    };
    for (const Case& c : cases) {
        // The helpers write into their argument, so each case works on a copy of the literal.
        std::string buf = c.in;
        c.fn(buf.data());
        // The edit moves the terminator but not the size known to std::string, so the comparison
        // goes through c_str and stops at the new end.
        EXPECT_STREQ(buf.c_str(), c.out) << "input [" << c.in << "]";
    }
    char s[] = "a.b..c.";
    RemoveChar(s, '.');
    EXPECT_STREQ(s, "abc");
    RemoveChar(nullptr, 'x');
    Trim(nullptr);
}

TEST(StrFuncs, CaseInsensitiveCompare) {
    EXPECT_EQ(StrICmp("Global", "gLOBAL"), 0);
    EXPECT_LT(StrICmp("abc", "ABD"), 0);
    // When one text is the beginning of the other, the longer one is greater.
    EXPECT_GT(StrICmp("abc", "AB"), 0);
    EXPECT_NE(StrICmp("\xE0", "\xC0"), 0); // 8-bit letters are not folded
    EXPECT_EQ(StrICmp(nullptr, ""), 0);
    // The fourth characters differ, but only three are compared.
    EXPECT_EQ(StrNICmp("ABCx", "abcy", 3), 0);
}
