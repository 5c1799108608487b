// The user archive: the registry of users (USERS.VEL), the activity log of all users
// (USERS.DAT, with its scratch copy TEMP.TMP) and the text report of one user's log
// (LAST.TXT), all in the folder DATA of the data folder.
//
// USERS.VEL: "VEL" 0x1A, u32 count, then count records of 28 + profileSize bytes:
// name (24 bytes, zero-terminated, at most 20 characters), u32 user number, profile.
// The registry is replaced only by a complete, checked new file, never rewritten in place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/element.h"

class TStringList;
struct ProfileRecord;

constexpr int kUserNameMax = 20;    // characters of a user name
constexpr int kUserNameField = 24;  // bytes of the stored name field
constexpr int kUserRecordHead = 28; // name field + user number

// The archive line formatter: (kind, data, length, mode) -> a line of text allocated with
// malloc (freed by the archive with free), or null for no line. data holds exactly length
// bytes whose size suits the kind (see LogPayloadFits).
typedef char* (*TLogFormatter)(int kind, const unsigned char* data, int length, int mode);

class TDataFile : public TList {
  public:
    // The archive in GetDataFolder() + "DATA/"; creates the folder, recovers what an
    // interrupted purge left behind, then loads the registry.
    explicit TDataFile(int profileSize);
    // The same in another data folder ("" or a path ending in '/').
    TDataFile(int profileSize, const std::string& dataFolder);
    ~TDataFile() override;

    std::string archivePath;  // USERS.VEL
    std::string logPath;      // USERS.DAT
    std::string tempPath;     // TEMP.TMP
    std::string reportPath;   // LAST.TXT
    uint32_t currentUser = 0; // whose entries AppendLogRecord writes; 0 = none
    uint32_t profileSize = 0; // size of the profile part of a record (92)
    uint32_t storedCount = 0; // record count last read from or written to USERS.VEL
    bool loggingOn = true;

    // Reads USERS.VEL into the list, replacing what was there. A missing or foreign file
    // gives an empty registry; a short file gives the complete records it holds.
    void Load();
    // Writes the list to USERS.VEL through a checked temporary file. False, and the old
    // USERS.VEL untouched, on any failure.
    bool Save();
    // The first record whose name matches without regard to case (only the first 20
    // characters of name count), or null. The record's first bytes are the name.
    unsigned char* FindProfile(const char* name);
    // Appends a record (name cut to 20 characters, number one above the highest, a copy
    // of profileSize bytes of profile, zeros when profile is null) unless the name exists.
    // True when a record was added.
    bool AddUser(const char* name, const void* profile);
    // Copies profile into the matching record; no match or null profile: nothing.
    void UpdateProfile(const char* name, const void* profile);
    // Deletes the first matching record from the list. Call it only after PurgeLog
    // succeeded (DeleteUser does both), or the user's number, free again, would pass the
    // old entries to the next new user.
    void RemoveUser(const char* name);
    // currentUser := the matching record's number; no match: unchanged.
    void SelectUser(const char* name);
    // Appends one entry for currentUser to USERS.DAT. Nothing happens (false) when logging
    // is off, no user is current, the current user was added but not yet saved (entries of
    // a number the registry on disk does not hold would pass to the next new user), the
    // payload does not suit the kind or the file cannot be written; an entry that could
    // not be written whole is taken back.
    bool AppendLogRecord(int kind, const void* data, int length);
    // Writes the lines that formatter makes of the user's entries to LAST.TXT.
    // *reportPathOut becomes reportPath. True when the user has entries and the report was
    // written (a formatter that returns null for all of them leaves LAST.TXT empty).
    bool ExportLog(std::string* reportPathOut, const char* name, TLogFormatter formatter, int mode);
    // Removes every entry of the user from USERS.DAT, replacing it only by a complete,
    // checked copy. True when the log holds none of the user's entries afterwards; false
    // and nothing changed when the user is unknown, the log is foreign or damaged, or any
    // read or write fails.
    bool PurgeLog(const char* name);
    // Purges the user's log, then removes the user and saves the registry. False when the
    // user is unknown or any step failed; the user stays registered unless the purge
    // succeeded.
    bool DeleteUser(const char* name);
    // Appends a copy of every name, in registry order.
    void ListNames(TStringList* list);

    // The user number and the name stored in a record of this list.
    static uint32_t NumberOf(const TElement* record);
    static const char* NameOf(const TElement* record);

  private:
    void Init(int profileSize, const std::string& dataFolder);
    TElement* Find(const char* name) const;
    // Makes what an interrupted purge or append left behind usable again.
    void RecoverLog();

    std::string newArchivePath_;    // the temporary file Save writes first
    std::vector<uint32_t> unsaved_; // numbers added since the last Load or Save
};

// Looks name up in a freshly loaded archive. Found: nameOut (at least 21 bytes) gets name
// as given, cut to 20 characters, and profileOut the stored profileSize bytes.
bool LoadUserProfile(const char* name, char* nameOut, void* profileOut, int profileSize);

// The same for the program's own 92-byte profile: the stored bytes are read field by field
// and brought into range (ClampProfile) before *profile changes.
bool LoadUserProfile(const char* name, char* nameOut, ProfileRecord* profile);
