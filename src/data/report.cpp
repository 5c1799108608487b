/*
 * Turns one user's log entries into a text and replaces the report file with it. ExportLog reads
 * the log and finds the user's number by name; BuildReport walks the entries and collects the
 * formatter's lines.
 */
#include "data/report.h"

#include <cstdlib>

#include "data/gamelog.h"
#include "platform/replacefile.h"

bool BuildReport(const std::vector<unsigned char>& log, uint32_t user, uint32_t profileSize,
                 TLogFormatter formatter, int mode, std::string* text, bool* found) {
    text->clear();
    *found = false;
    TLogWalker walk(log);
    if (!walk.HasMagic()) return false;
    LogEntry e;
    while (walk.Next(&e) == TLogWalker::kEntry) {
        // Number 0 means no user, so its entries are never reported, even when user is 0.
        if (e.user == 0 || e.user != user) continue;
        *found = true;
        if (!formatter || !LogPayloadFits(e.kind, e.length, e.data, profileSize)) continue;
        char* line = formatter(static_cast<int>(e.kind), e.data, static_cast<int>(e.length), mode);
        if (line) {
            text->append(line);
            // The formatter hands over ownership of the line, which must therefore come from
            // malloc.
            free(line);
        }
    }
    return true;
}

bool TDataFile::ExportLog(std::string* reportPathOut, const char* name, TLogFormatter formatter,
                          int mode) {
    std::vector<unsigned char> log;
    if (!platform::ReadWholeFile(logPath, &log)) return false;
    TElement* user = Find(name);
    if (!user) return false;
    if (reportPathOut) *reportPathOut = reportPath;
    std::string text;
    // Stays false for a user without entries: the empty report is still written, but ExportLog
    // returns false.
    bool found = false;
    if (!BuildReport(log, NumberOf(user), profileSize, formatter, mode, &text, &found))
        return false;
    // A report that could not be written whole is no report, and leaves the last one whole.
    return platform::ReplaceFile(reportPath, text.data(), text.size()) && found;
}
