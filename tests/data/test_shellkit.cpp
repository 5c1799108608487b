// The utility library, loaded for each call through the program's binding: printing,
// clipboard and desktop launcher, with stand-in helper programs first on PATH that record
// the arguments and input they receive; and the library or its functions missing.
#include "data/shellkit_binding.h"

#include "base/dstring.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Drives the shellkit binding for printing, the clipboard and the desktop launcher, and judges it
// by what helper programs and files receive. The fixture points the environment at a temporary
// home and leaves a single folder on PATH, so a helper is found there only if the test has put a
// script in it with FakeTool. A script leaves its arguments, input and file in the log folder,
// where Args, Ran and Logged read them after the call. The readers for PNG data and Exec values
// are written apart from the library, so that a mistake in it is not repeated in the check.
const std::string kLibrary = std::string(MERO_GAME_DIR) + "/libshellkit.so";

// A file that cannot be opened gives an empty string, so an empty result does not prove that a
// tool ran; Ran answers that.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// NUL ends each argument rather than separating two: "-t\0Anna\0" gives two strings, an empty
// argument is kept, and text after the last NUL is dropped.
std::vector<std::string> SplitNul(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\0') {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

// Every environment variable the library reads, set for one test and restored afterwards.
class Shellkit : public ::testing::Test {
  protected:
    // The old values are saved before the first assertion, because TearDown runs even when SetUp
    // stops there and needs the complete list to restore.
    void SetUp() override {
        for (const char* name : {"PATH", "HOME", "TMPDIR", "DISPLAY", "WAYLAND_DISPLAY"}) {
            const char* v = getenv(name);
            saved_.push_back({name, v ? v : "", v != nullptr});
        }
        ASSERT_EQ(access(kLibrary.c_str(), R_OK), 0) << kLibrary << " is not built";
        shellkit::SetLibraryPath(kLibrary.c_str());
        bin_ = home_.path() + "/bin";
        log_ = home_.path() + "/log";
        tmp_ = home_.path() + "/tmp";
        for (const std::string& d : {bin_, log_, tmp_})
            mkdir(d.c_str(), 0755);
        // PATH is replaced, not extended, so a real lp or xclip on the machine cannot be picked
        // up. Commands in the scripts therefore carry their full path.
        setenv("PATH", bin_.c_str(), 1);
        setenv("HOME", home_.path().c_str(), 1);
        setenv("TMPDIR", tmp_.c_str(), 1);
        setenv("DISPLAY", ":99", 1);
        unsetenv("WAYLAND_DISPLAY");
    }
    void TearDown() override {
        shellkit::SetLibraryPath(nullptr);
        for (const Saved& s : saved_) {
            // An unset variable and an empty one are different states: DISPLAY set to "" would not
            // be the same environment as before.
            if (s.had)
                setenv(s.name, s.value.c_str(), 1);
            else
                unsetenv(s.name);
        }
    }

    // A stand-in for a helper program: records its arguments (NUL-separated), its input
    // and a copy of its last argument when that is a file; exits with `status`.
    void FakeTool(const std::string& name, int status = 0, const std::string& extra = "") {
        // Calling this again for the same name replaces the script, which is how a test turns a
        // working tool into a failing one. The logs of earlier runs stay until the tool runs
        // again.
        std::string path = bin_ + "/" + name;
        std::ofstream out(path);
        // Quoting "$@" keeps arguments with spaces whole. Reading all the input lets the sender
        // finish writing. The args file is created even without arguments, so Ran can rely on it.
        // What extra prints becomes the tool's own output, ahead of the exit status.
        out << "#!/bin/sh\n"
            << "log='" << log_ << "/" << name << "'\n"
            << "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$log.args\"\n"
            << "/bin/cat > \"$log.stdin\"\n"
            << "for a in \"$@\"; do last=$a; done\n"
            << "if [ -f \"$last\" ]; then /bin/cp \"$last\" \"$log.file\"; fi\n"
            << extra << "exit " << status << "\n";
        // The script has to be closed before it is run: its text may still be buffered, and Linux
        // refuses to execute a file that is open for writing.
        out.close();
        chmod(path.c_str(), 0755);
    }
    std::vector<std::string> Args(const std::string& tool) {
        return SplitNul(ReadAll(log_ + "/" + tool + ".args"));
    }
    bool Ran(const std::string& tool) {
        return access((log_ + "/" + tool + ".args").c_str(), F_OK) == 0;
    }
    std::string Logged(const std::string& tool, const char* what) {
        return ReadAll(log_ + "/" + tool + "." + what);
    }
    // Nothing the library made for a call stays in the temporary folder.
    bool TempFolderEmpty() {
        std::string cmd = "/bin/sh -c 'test -z \"$(ls -A " + tmp_ + ")\"'";
        return system(cmd.c_str()) == 0;
    }

    struct Saved {
        const char* name;
        std::string value;
        bool had;
    };
    std::vector<Saved> saved_;
    TempDir home_;
    std::string bin_, log_, tmp_;
};

} // namespace

TEST_F(Shellkit, PrintingAReportHandsOneTextFileToLp) {
    FakeTool("lp");
    TStringList lines;
    lines.Append(new dstring("Data : 05/03/2024 - 09:41:07"));
    lines.Append(new dstring("perch\xE8 100% $HOME")); // Latin-1 e grave
    // Passed through a shell, this name would be split at the semicolon and start a second
    // command.
    const char* name = "Anna; rm -rf ~";
    ASSERT_TRUE(shellkit::PrintTextList(name, lines));
    std::vector<std::string> args = Args("lp");
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(args[0], "-t");
    EXPECT_EQ(args[1], name); // one argument, exactly as given
    EXPECT_EQ(args[2], "--");
    // A search with rfind limited to position 0 is a test for the beginning of the string: the
    // file must lie in the folder TMPDIR names.
    EXPECT_EQ(args[3].rfind(tmp_ + "/", 0), 0u);
    // The name comes first as a heading, then an empty line, then the list. The Latin-1 byte E8
    // has become C3 A8, while the percent sign and $HOME stay literal.
    EXPECT_EQ(Logged("lp", "file"),
              "Anna; rm -rf ~\n\nData : 05/03/2024 - 09:41:07\nperch\xC3\xA8 100% $HOME\n");
    EXPECT_TRUE(TempFolderEmpty());
}

TEST_F(Shellkit, NoPrinterSystemOrAFailingOneMeansNothingWasPrinted) {
    const char* lines[] = {"one", nullptr};
    EXPECT_FALSE(shellkit::PrintAsciiText("Anna", lines, 1)); // no lp at all
    FakeTool("lp", 1);
    EXPECT_FALSE(shellkit::PrintAsciiText("Anna", lines, 1)); // no printer
    // The script did run, so this false comes from its exit status 1 and not from a missing lp as
    // in the first call.
    EXPECT_TRUE(Ran("lp"));
    EXPECT_FALSE(shellkit::PrintAsciiText("Anna", nullptr, 1));
    EXPECT_TRUE(TempFolderEmpty());
}

namespace {

// The raw scanlines of a PNG whose image data is stored without compression (what the
// library writes), read independently of its writer.
bool StoredPngPixels(const std::string& png, uint32_t* w, uint32_t* h, std::string* raw) {
    // Each byte goes through uint8_t first; a plain char of 0x80 or more could be negative and
    // would fill the upper bits with ones.
    auto be32 = [&](size_t at) {
        return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
               (uint32_t(uint8_t(png[at + 2])) << 8) | uint32_t(uint8_t(png[at + 3]));
    };
    if (png.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) != 0) return false;
    std::string idat;
    // A chunk is its data plus 12 bytes for length, type and checksum. The checksum is stepped
    // over, not verified, and the image data may be spread over several IDAT chunks.
    for (size_t at = 8; at + 12 <= png.size();) {
        uint32_t len = be32(at);
        std::string type = png.substr(at + 4, 4);
        if (type == "IHDR") {
            *w = be32(at + 8);
            *h = be32(at + 12);
            // Only 8 bits per channel in plain RGB is accepted, since the expected bytes of the
            // test are three per pixel.
            if (png[at + 16] != 8 || png[at + 17] != 2) return false;
        } else if (type == "IDAT") {
            idat += png.substr(at + 8, len);
        }
        at += 12 + len;
    }
    // The walk relies on stored blocks: one byte whose lowest bit marks the last block, the length
    // in two bytes, its complement in two more, then the data. A larger picture needs several such
    // blocks, hence the loop. The checksum after the last one is not read.
    size_t p = 2; // zlib header
    for (;;) {
        // Data that ends before a last block is a failure, though raw may already hold the blocks
        // read so far.
        if (p + 5 > idat.size()) return false;
        bool last = idat[p] & 1;
        size_t n = uint8_t(idat[p + 1]) | (uint8_t(idat[p + 2]) << 8);
        raw->append(idat, p + 5, n);
        p += 5 + n;
        if (last) return true;
    }
}

} // namespace

TEST_F(Shellkit, PrintingAPictureSendsAPngOfItsPixels) {
    FakeTool("lp");
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 3, 2, 16, 0xF800, 0x07E0, 0x001F, 0);
    ASSERT_NE(s, nullptr);
    Uint16* px = static_cast<Uint16*>(s->pixels);
    const Uint16 colours[6] = {0xF800, 0x07E0, 0x001F, 0xFFFF, 0x0000, 0xFFE0};
    // The pitch counts bytes and may exceed the 6 bytes that three pixels need, so rows are found
    // by pitch / 2. Pixel 4, for example, is column 1 of row 1.
    for (int i = 0; i < 6; ++i)
        px[(i / 3) * (s->pitch / 2) + i % 3] = colours[i];
    ASSERT_TRUE(shellkit::PrintBitmap("Stampa", s, 1));
    SDL_FreeSurface(s);

    std::vector<std::string> args = Args("lp");
    ASSERT_EQ(args.size(), 6u);
    EXPECT_EQ(args[0], "-t");
    EXPECT_EQ(args[1], "Stampa");
    EXPECT_EQ(args[2], "-o");
    EXPECT_EQ(args[3], "fit-to-page");
    EXPECT_EQ(args[4], "--");
    EXPECT_EQ(args[5].rfind(tmp_ + "/", 0), 0u);
    uint32_t w = 0, h = 0;
    std::string raw;
    ASSERT_TRUE(StoredPngPixels(Logged("lp", "file"), &w, &h, &raw));
    EXPECT_EQ(w, 3u);
    EXPECT_EQ(h, 2u);
    // Each row is a filter byte 0 and nine colour bytes, 20 bytes in all. The lengths are given
    // because the zeros would otherwise end the strings. Full red 0xF800 has to become FF, not F8,
    // so the five bits are stretched to the whole range.
    const std::string expected = std::string("\0", 1) + std::string("\xFF\0\0\0\xFF\0\0\0\xFF", 9) +
                                 std::string("\0", 1) +
                                 std::string("\xFF\xFF\xFF\0\0\0\xFF\xFF\0", 9);
    EXPECT_EQ(raw, expected);
    EXPECT_TRUE(TempFolderEmpty());
    EXPECT_FALSE(shellkit::PrintBitmap("Stampa", nullptr, 1));
}

TEST_F(Shellkit, CopyingATextFilePassesItAsUtf8ToTheClipboardTool) {
    FakeTool("xclip");
    TempDir files;
    std::string latin = files.Write("page.txt", "Il quadrato \xE8 un rettangolo.\n");
    ASSERT_TRUE(shellkit::CopyTextFileToClipboard(latin.c_str()));
    EXPECT_EQ(Args("xclip"),
              (std::vector<std::string>{"-selection", "clipboard", "-t", "UTF8_STRING"}));
    EXPECT_EQ(Logged("xclip", "stdin"), "Il quadrato \xC3\xA8 un rettangolo.\n");

    // This file is UTF-8 already and must pass unchanged. Taken for Latin-1, its C3 A0 would be
    // encoded again as C3 83 C2 A0.
    std::string utf8 = files.Write("utf8.txt", "gi\xC3\xA0");
    ASSERT_TRUE(shellkit::CopyTextFileToClipboard(utf8.c_str()));
    EXPECT_EQ(Logged("xclip", "stdin"), "gi\xC3\xA0");
    EXPECT_FALSE(shellkit::CopyTextFileToClipboard((files.path() + "/missing.txt").c_str()));
    EXPECT_TRUE(TempFolderEmpty());
}

TEST_F(Shellkit, TheClipboardToolFollowsTheDesktopAndIsOptional) {
    TempDir files;
    std::string text = files.Write("a.txt", "abc");
    EXPECT_FALSE(shellkit::CopyTextFileToClipboard(text.c_str())); // no tool at all

    // With xsel as the only tool present, the call has to get past the missing ones and use the
    // options that xsel understands.
    FakeTool("xsel");
    ASSERT_TRUE(shellkit::CopyTextFileToClipboard(text.c_str()));
    EXPECT_EQ(Args("xsel"), (std::vector<std::string>{"--clipboard", "--input"}));

    FakeTool("xclip");
    FakeTool("wl-copy");
    setenv("WAYLAND_DISPLAY", "wayland-0", 1);
    ASSERT_TRUE(shellkit::CopyTextFileToClipboard(text.c_str()));
    EXPECT_EQ(Logged("wl-copy", "stdin"), "abc");
    // This works only because xclip has not run earlier in the test; a log from a previous call
    // would still be there.
    EXPECT_FALSE(Ran("xclip"));

    // A tool that fails (no display) gives way to the next one.
    FakeTool("wl-copy", 1);
    ASSERT_TRUE(shellkit::CopyTextFileToClipboard(text.c_str()));
    EXPECT_TRUE(Ran("xclip"));
}

namespace {

// Splits an Exec value of a desktop entry into its arguments the way launchers do: the
// string escapes first, then the quoting rules, with %% for a literal %. Fails (returns
// false) on anything a launcher would treat as a field code or would leave to a shell.
bool ParseExec(const std::string& value, std::vector<std::string>* argv) {
    // Escapes are undone over the whole value before any quoting is looked at. A quoted \\$HOME
    // with two backslashes first becomes \$HOME and only the second pass turns it into $HOME.
    std::string s;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            char n = value[++i];
            s += n == 's' ? ' ' : n == 'n' ? '\n' : n == 't' ? '\t' : n == 'r' ? '\r' : n;
        } else {
            s += value[i];
        }
    }
    std::string cur;
    // The flag have tells an empty argument from none at all, which cur alone cannot do.
    bool quoted = false, have = false;
    const std::string reserved = "\t\n\"'\\><~|&;$*?#()`";
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        // Percent signs come before the quoting test because they count inside quotes too: %%
        // gives one %, while a single one, as in %u, fails the parse.
        if (c == '%') {
            if (i + 1 < s.size() && s[i + 1] == '%') {
                cur += '%';
                ++i;
                have = true;
                continue;
            }
            return false;
        }
        if (quoted) {
            // Within quotes a backslash protects only the quote, backtick, dollar sign and
            // backslash; before other characters it stays as text.
            if (c == '\\' && i + 1 < s.size() &&
                std::string("\"`$\\").find(s[i + 1]) != std::string::npos)
                cur += s[++i];
            else if (c == '"')
                quoted = false;
            else
                cur += c;
        } else if (c == ' ') {
            // Several spaces in a row end just one argument. A name such as "  Luca  " therefore
            // keeps its spaces only if it was quoted.
            if (have) argv->push_back(cur);
            cur.clear();
            have = false;
        } else if (c == '"') {
            // Setting have here makes "" count as an argument even though no character follows.
            quoted = have = true;
        } else if (reserved.find(c) != std::string::npos) {
            return false;
        } else {
            cur += c;
            have = true;
        }
    }
    if (quoted) return false;
    if (have) argv->push_back(cur);
    return true;
}

std::string Field(const std::string& entry, const std::string& key) {
    std::istringstream in(entry);
    std::string line;
    // The equals sign is part of the comparison, so a longer key that merely begins with the same
    // letters does not match. The first match wins, and a missing key gives an empty string.
    while (std::getline(in, line))
        if (line.compare(0, key.size() + 1, key + "=") == 0) return line.substr(key.size() + 1);
    return "";
}

std::vector<std::string> DesktopFiles(const std::string& folder) {
    std::vector<std::string> out;
    // The list is written into the folder it describes, and the shell creates it before ls starts.
    // It therefore appears in its own listing and has to be left out below.
    std::string list = folder + "/.list";
    std::string cmd = "/bin/ls -A '" + folder + "' > '" + list + "'";
    if (system(cmd.c_str()) != 0) return out;
    std::istringstream in(ReadAll(list));
    std::string name;
    while (std::getline(in, name))
        if (name != ".list") out.push_back(folder + "/" + name);
    unlink(list.c_str());
    return out;
}

} // namespace

TEST_F(Shellkit, TheDesktopLauncherStartsTheProgramForExactlyTheNameGiven) {
    const std::string program = std::string(MERO_GAME_DIR) + "/mero";
    ASSERT_EQ(access(program.c_str(), X_OK), 0) << "mero is not built";
    // No xdg-user-dir script exists in this test, so the launcher has to end up in the Desktop
    // folder under HOME.
    std::string desktop = home_.path() + "/Desktop";
    mkdir(desktop.c_str(), 0755);
    const char* names[] = {
        "Anna; rm -rf ~",
        "O'Brien \"x\" $HOME `id` \\ 100% %u",
        "Zo\xEB", // Latin-1
        "-h",
        "  Luca  ",
    };
    for (const char* name : names) {
        std::string title = std::string("Meridane ") + name;
        ASSERT_TRUE(shellkit::CreateIconOnDesktop(title.c_str(), "Geometria", name)) << name;
        std::vector<std::string> files = DesktopFiles(desktop);
        ASSERT_EQ(files.size(), 1u) << name;
        struct stat st;
        ASSERT_EQ(stat(files[0].c_str(), &st), 0);
        EXPECT_TRUE(st.st_mode & S_IXUSR);
        EXPECT_EQ(files[0].substr(files[0].size() - 8), ".desktop");
        std::string entry = ReadAll(files[0]);
        EXPECT_EQ(entry.compare(0, 16, "[Desktop Entry]\n"), 0);
        EXPECT_EQ(Field(entry, "Type"), "Application");
        std::vector<std::string> argv;
        ASSERT_TRUE(ParseExec(Field(entry, "Exec"), &argv)) << Field(entry, "Exec");
        // Exactly two arguments, the program and the name: spaces, quotes or a semicolon in the
        // name must not produce more.
        ASSERT_EQ(argv.size(), 2u) << Field(entry, "Exec");
        // The launcher holds the resolved path, so the expected one is resolved as well; realpath
        // allocates the result, which is freed after the comparison.
        char* real = realpath(program.c_str(), nullptr);
        EXPECT_EQ(argv[0], real);
        free(real);
        // The name arrives as one argument, in UTF-8 as desktop files are.
        std::string utf8;
        // Latin-1 bytes from 0x80 up become two bytes: EB gives C0 | 3 = C3 and 80 | 2B = AB. The
        // unsigned pointer matters, as a negative char would pass the test for plain ASCII.
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p) {
            if (*p < 0x80) {
                utf8 += static_cast<char>(*p);
            } else {
                utf8 += static_cast<char>(0xC0 | (*p >> 6));
                utf8 += static_cast<char>(0x80 | (*p & 0x3F));
            }
        }
        EXPECT_EQ(argv[1], utf8);
        // The folder is emptied for the next name, whose check expects exactly one file.
        unlink(files[0].c_str());
    }
}

TEST_F(Shellkit, TheLauncherGoesToTheDesktopFolderTheDesktopNames) {
    std::string desktop = home_.path() + "/Scrivania";
    mkdir(desktop.c_str(), 0755);
    // The script prints a folder other than Desktop, and no Desktop folder exists here, so success
    // depends on its answer being used.
    FakeTool("xdg-user-dir", 0, "echo '" + desktop + "'\n");
    ASSERT_TRUE(shellkit::CreateIconOnDesktop("Meridane Anna", "Geometria", "Anna"));
    EXPECT_EQ(Args("xdg-user-dir"), std::vector<std::string>{"DESKTOP"});
    std::vector<std::string> files = DesktopFiles(desktop);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(Field(ReadAll(files[0]), "Name"), "Meridane Anna");
    EXPECT_EQ(Field(ReadAll(files[0]), "Comment"), "Geometria");

    // Two names that differ only in their special characters get two launchers.
    ASSERT_TRUE(shellkit::CreateIconOnDesktop("x", "y", "Anna!"));
    EXPECT_EQ(DesktopFiles(desktop).size(), 2u);
}

TEST_F(Shellkit, NoDesktopFolderOrNoNameMeansNoLauncher) {
    EXPECT_FALSE(shellkit::CreateIconOnDesktop("Meridane Anna", "Geometria", "Anna"));
    EXPECT_FALSE(shellkit::CreateIconOnDesktop("Meridane", "Geometria", ""));
    // With the folder in place, the next refusal is due to the name alone: its line break would
    // add a second Exec line to the entry.
    mkdir((home_.path() + "/Desktop").c_str(), 0755);
    EXPECT_FALSE(shellkit::CreateIconOnDesktop("Meridane", "Geometria", "Anna\nExec=evil"));
    EXPECT_TRUE(DesktopFiles(home_.path() + "/Desktop").empty());
}

TEST_F(Shellkit, AMissingLibraryOrFunctionMakesEveryCallDoNothing) {
    FakeTool("lp");
    FakeTool("xclip");
    mkdir((home_.path() + "/Desktop").c_str(), 0755);
    TempDir files;
    std::string text = files.Write("a.txt", "abc");
    const char* lines[] = {"one", nullptr};
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 2, 16, 0xF800, 0x07E0, 0x001F, 0);
    // A null surface is refused anyway, so a real one is needed to show that the missing library
    // is the cause. The helper scripts and the Desktop folder are there for the same reason.
    ASSERT_NE(s, nullptr);
    // No library at that place; then a library that has none of the four functions.
    for (const char* library : {"/nonexistent/libshellkit.so", "libm.so.6"}) {
        // The two paths fail at different stages: the first cannot be loaded, while the maths
        // library loads but lacks the functions looked up in it.
        shellkit::SetLibraryPath(library);
        EXPECT_FALSE(shellkit::PrintAsciiText("Anna", lines, 1)) << library;
        EXPECT_FALSE(shellkit::PrintBitmap("Anna", s, 1)) << library;
        EXPECT_FALSE(shellkit::CopyTextFileToClipboard(text.c_str())) << library;
        EXPECT_FALSE(shellkit::CreateIconOnDesktop("Meridane Anna", "Geometria", "Anna"))
            << library;
    }
    SDL_FreeSurface(s);
    EXPECT_FALSE(Ran("lp"));
    EXPECT_FALSE(Ran("xclip"));
    EXPECT_TRUE(DesktopFiles(home_.path() + "/Desktop").empty());
}

TEST_F(Shellkit, TheProgramFindsTheLibraryInItsOwnFolderOrTheCurrentOne) {
    FakeTool("lp");
    const char* lines[] = {"one", nullptr};
    // Null clears the path set by the fixture, so the binding has to search for the library by
    // itself.
    shellkit::SetLibraryPath(nullptr);
    // The tests run in the program folder, where the build puts the library.
    char* cwd = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(MERO_GAME_DIR), 0);
    EXPECT_TRUE(shellkit::PrintAsciiText("Anna", lines, 1));
    TempDir elsewhere;
    ASSERT_EQ(chdir(elsewhere.path().c_str()), 0);
    EXPECT_FALSE(shellkit::PrintAsciiText("Anna", lines, 1));
    // The working folder belongs to the whole test process. It is put back before elsewhere is
    // destroyed, so later tests do not start in a deleted folder.
    ASSERT_EQ(chdir(cwd), 0);
    free(cwd);
}
