// Reader of INI files (config.ini). Section and key names match ignoring case; keys and
// values are not trimmed ("AUDIO = 1" is the key "AUDIO " with the value " 1"); ";" starts
// a comment; lines before the first header form the unnamed section (section null or "").
// The first occurrence of a key in its section wins.
#pragma once

#include <optional>
#include <string>

// The value of key in section, or nothing when the file, the section or the key is missing.
// Never fails on damaged input: over-long lines are cut to their first 1023 characters, NUL
// bytes end a line's text, an unreadable file or a read error gives nothing.
std::optional<std::string> IniLookup(const char* file, const char* section, const char* key);

// The value when found and not empty, otherwise a copy of def (null def: "").
std::string IniGetString(const char* file, const char* section, const char* key, const char* def);
