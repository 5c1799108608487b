/*
 * A name and a command are read from an INI file in the utility's own folder and then written to,
 * or deleted from, a second INI file under the launcher root. Install and Remove both begin with
 * ReadLauncherEntry, which sets the name, command and paths they work with. They then load the
 * list into a TIniFile, edit it and hand its text to ReplaceFile.
 */
#include "launcher_entry.h"

#include "ini_file.h"
#include "launcher_os.h"

namespace {
const char kIniName[] = "LUMETRAX.INI";
const char kSourceSection[] = "Tiebind";
const char kListFolder[] = "VELMORAN";
const char kListSection[] = "Esegui";
const char kOwnFolderPrefix[] = "$\\";
} // namespace

TLauncherEntry::TLauncherEntry(const std::string& ownFolder, const std::string& root)
    : ownFolder(ownFolder), root(root) {}

bool TLauncherEntry::ReadLauncherEntry() {
    name.clear();
    command.clear();
    targetFolder = root + kListFolder;
    target = targetFolder + kPathSeparator + kIniName;

    std::string text;
    if (ownFolder.empty() || !ReadWholeFile(ownFolder + kIniName, text)) return false;
    TIniFile source(text);
    name = source.ReadString(kSourceSection, "AppName");
    command = source.ReadString(kSourceSection, "ExeName");
    // ownFolder already ends with the separator, so only the two prefix characters are dropped:
    // "$\B.EXE" becomes ownFolder followed by "B.EXE".
    if (command.compare(0, 2, kOwnFolderPrefix) == 0) command = ownFolder + command.substr(2);
    return !name.empty() && !command.empty() && TIniFile::IsValidKey(name);
}

bool TLauncherEntry::Install() {
    if (!ReadLauncherEntry() || !FolderExists(targetFolder)) return false;
    // An existing list that cannot be read is never overwritten.
    std::string before;
    // A missing list passes with before empty and is created later; a folder of that name stops
    // the installation.
    if (FileExists(target) ? !ReadWholeFile(target, before) : FolderExists(target)) return false;
    TIniFile list(before);
    if (!list.WriteString(kListSection, name, command)) return false;
    std::string after = list.Text();
    // An entry already present with this command leaves the text equal, so nothing is written and
    // the result is false.
    return after != before && ReplaceFile(target, after);
}

bool TLauncherEntry::Remove() {
    if (!ReadLauncherEntry() || !FolderExists(targetFolder)) return false;
    std::string before;
    if (!ReadWholeFile(target, before)) return false;
    TIniFile list(before);
    if (list.DeleteKey(kListSection, name) == 0) return false;
    return ReplaceFile(target, list.Text());
}
