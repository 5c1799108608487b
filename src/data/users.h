// The user archive: the registry of users (USERS.VEL), the activity log of all users
// (USERS.DAT, with its scratch copy TEMP.TMP) and the text report of one user's log
// (LAST.TXT), all in the folder DATA of the data folder.
//
// USERS.VEL: "VEL" 0x1A, u32 count, then count records of 28 + profileSize bytes:
// name (24 bytes, zero-terminated, at most 20 characters), u32 user number, profile.
// The registry is replaced only by a complete, checked new file, never rewritten in place;
// a registry that could not be read whole is first copied aside. Opening the archive only
// reads: writes happen in Save, AppendLogRecord, PurgeLog and Recover.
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
    // The archive in GetDataFolder() + "DATA/"; creates the folder, then loads the registry.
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

    // Reads USERS.VEL into the list, replacing what was there. A missing or empty file gives
    // an empty registry. A file that cannot be read whole (unreadable, a foreign magic, a
    // count that does not match its length, a short record) is Damaged(): it gives the
    // complete records it holds (none when both magic and count are wrong), with a warning
    // on stderr.
    void Load();
    // Writes the list to USERS.VEL through a checked temporary file. A Damaged() registry is
    // first copied aside (beside it, named with the date and time, flushed to disk). False,
    // and the old USERS.VEL untouched, on any failure.
    bool Save();
    // Whether the registry on disk could not be read whole by the last Load.
    bool Damaged() const { return damaged_; }
    // The first record whose whole name matches without regard to case, or null. The
    // record's first bytes are the name.
    unsigned char* FindProfile(const char* name);
    // Appends a record (name cut to 20 characters, a copy of profileSize bytes of profile,
    // zeros when profile is null) unless the cut name exists. The number is one above the
    // highest found in the registry and in the readable log, so a new user never inherits
    // entries. True when a record was added.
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
    // not be written whole is taken back. A log whose end cannot be read (an append cut
    // short, damage) is first cut where its readable part ends, after the bytes cut were
    // copied aside, so the new entry lands where it can be read.
    bool AppendLogRecord(int kind, const void* data, int length);
    // Writes the lines that formatter makes of the user's entries to LAST.TXT.
    // *reportPathOut becomes reportPath. True when the user has entries and the report was
    // written (a formatter that returns null for all of them leaves LAST.TXT empty).
    bool ExportLog(std::string* reportPathOut, const char* name, TLogFormatter formatter, int mode);
    // Removes every readable entry of the user from USERS.DAT, replacing it only by a
    // complete, checked copy. Bytes the reader stops at (damage, a cut-short entry) are
    // copied aside first and left out of the new log. True when the readable log holds none
    // of the user's entries afterwards; false and nothing changed when the user is unknown
    // or any read or write fails.
    bool PurgeLog(const char* name);
    // The same for the user numbered `number`, registered or not.
    bool PurgeNumber(uint32_t number);
    // Whether the last Load left out a user whose deletion is under way.
    bool HidPendingUser() const { return hidPendingUser_; }
    // Removes the user's log entries and the user, as one step that a crash cannot split:
    // a note naming the user (USERS.DEL) is written first, then the log is purged, then the
    // registry saved, then the note removed. While the note exists the user counts as
    // deleted (Load leaves the record out), and recovery finishes the deletion, so no run
    // ever sees a user whose entries are gone nor entries of a user who is gone. False,
    // and nothing changed, when the user is unknown or the note or the purge fails; false
    // with the note kept when only the registry could not be saved (the next recovery
    // finishes the deletion).
    bool DeleteUser(const char* name);
    // Appends a copy of every name, in registry order.
    void ListNames(TStringList* list);
    // Makes what an interrupted purge or save left behind usable again: a TEMP.TMP beside
    // USERS.DAT is removed, one without it becomes the log; a USERS.NEW is removed. Called
    // at start-up and by every writer.
    void Recover();

    // The user number and the name stored in a record of this list.
    static uint32_t NumberOf(const TElement* record);
    static const char* NameOf(const TElement* record);

  private:
    void Init(int profileSize, const std::string& dataFolder);
    TElement* Find(const char* name) const;
    // Whether a user number is held by a record or by a readable log entry.
    bool NumberInUse(uint32_t number, const std::vector<uint32_t>& logNumbers) const;
    // The user numbers of the readable log entries.
    std::vector<uint32_t> LogNumbers() const;
    // Cuts a log whose end cannot be read (after copying the bytes cut aside) so that an
    // append lands where it can be read. False when that cannot be done.
    bool MakeLogAppendable();
    // Copies a damaged USERS.VEL aside before Save replaces it. False when it could not be
    // (then it must not be replaced).
    bool SetDamagedRegistryAside();

    std::string newArchivePath_;    // the temporary file Save writes first
    std::string pendingDeletePath_; // USERS.DEL: the user whose deletion is under way
    bool hidPendingUser_ = false;   // Load left out the user named in USERS.DEL
    std::vector<uint32_t> unsaved_; // numbers added since the last Load or Save
    bool damaged_ = false;          // USERS.VEL could not be read whole
    long verifiedLogSize_ = -1;     // size of USERS.DAT when last found readable to its end
};

// What looking a user up in the archive found.
enum class TLookup { kFound, kUnknown, kArchiveDamaged };

// Looks name up in a freshly loaded archive. Found: nameOut (at least 21 bytes) gets name
// as given, and profileOut the stored profileSize bytes.
bool LoadUserProfile(const char* name, char* nameOut, void* profileOut, int profileSize);

// The same for the program's own 92-byte profile: the stored bytes are read field by field
// and brought into range (ClampProfile) before *profile changes. An unknown name in a
// registry that could not be read whole is kArchiveDamaged, not kUnknown.
TLookup LookUpUserProfile(const char* name, char* nameOut, ProfileRecord* profile);
bool LoadUserProfile(const char* name, char* nameOut, ProfileRecord* profile);

// What an interrupted run left in the archive folder `folder` (ending in '/'), as
// TDataFile::Recover does, without reading the registry.
void RecoverArchiveFiles(const std::string& folder);
// Finishes a deletion that USERS.DEL in the archive folder `folder` says was under way:
// purges the user's entries, saves the registry without the user, removes the note. A note
// whose number belongs to another name in the registry is stale and only removed. Called by
// RecoverArchiveFiles; does nothing while a deletion of this run is in progress.
void FinishPendingDelete(const std::string& folder);
// At start-up: RecoverArchiveFiles on the archive of the data folder.
void RecoverUserArchive();
