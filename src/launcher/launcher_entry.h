// Adds the main program to the launcher's list of programs, or takes it out.
//
// What to add comes from LUMETRAX.INI beside this utility, section "Tiebind":
// AppName is the display name (the key in the list), ExeName the command; a
// command starting with "$\" is taken relative to this utility's folder. The
// list is LUMETRAX.INI in the folder VELMORAN under the launcher root, section
// "Esegui". Nothing is ever reported: whatever is missing, nothing changes.
#pragma once

#include <string>

class TLauncherEntry {
  public:
    // ownFolder: the utility's folder; root: the folder holding VELMORAN.
    // Both end with the path separator.
    TLauncherEntry(const std::string& ownFolder, const std::string& root);

    // Reads the source file; true when the display name and the command are
    // both non-empty and the name can be stored as a key.
    bool ReadLauncherEntry();

    // Each returns true when it changed the launcher list.
    bool Install();
    // Deletes only the entries whose key is the display name, compared
    // without regard to case; every other line of the list stays as it was.
    bool Remove();

    const std::string& Name() const { return name; }
    const std::string& Command() const { return command; }
    const std::string& Target() const { return target; }

  private:
    std::string ownFolder, root;
    std::string name, command, target, targetFolder;
};
