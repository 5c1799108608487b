// The text report of one user's log, LAST.TXT: the lines the archive line formatter
// makes of the user's entries, one after the other, exactly as the formatter returns them.
// TDataFile::ExportLog writes it (users.h); this header names the pieces it is made of.
#pragma once

#include <string>
#include <vector>

#include "data/users.h"

// The report text of the user numbered `user` in the whole log file `log`: each entry of
// the user whose payload suits its kind goes through formatter. *found tells whether the
// user has any entry (also one with an unsuitable payload, which gives no line). Reading
// stops at the first damaged entry. False when the bytes are not a log.
bool BuildReport(const std::vector<unsigned char>& log, uint32_t user, uint32_t profileSize,
                 TLogFormatter formatter, int mode, std::string* text, bool* found);
