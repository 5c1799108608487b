#include "data/report.h"

#include <cstdlib>
#include <fcntl.h>

#include "data/archive_io.h"
#include "data/gamelog.h"

bool BuildReport(const std::vector<unsigned char>& log, uint32_t user, uint32_t profileSize,
                 TLogFormatter formatter, int mode, std::string* text, bool* found) {
    text->clear();
    *found = false;
    TLogWalker walk(log);
    if (!walk.HasMagic()) return false;
    LogEntry e;
    while (walk.Next(&e) == TLogWalker::kEntry) {
        if (e.user == 0 || e.user != user) continue;
        *found = true;
        if (!formatter || !LogPayloadFits(e.kind, e.length, e.data, profileSize)) continue;
        char* line = formatter(static_cast<int>(e.kind), e.data, static_cast<int>(e.length), mode);
        if (line) {
            text->append(line);
            free(line);
        }
    }
    return true;
}

bool TDataFile::ExportLog(std::string* reportPathOut, const char* name, TLogFormatter formatter,
                          int mode) {
    std::vector<unsigned char> log;
    if (!archive::ReadWholeFile(logPath, &log)) return false;
    TElement* user = Find(name);
    if (!user) return false;
    if (reportPathOut) *reportPathOut = reportPath;
    std::string text;
    bool found = false;
    if (!BuildReport(log, NumberOf(user), profileSize, formatter, mode, &text, &found))
        return false;
    TArchiveIO& io = ArchiveIO();
    int fd = io.Open(reportPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    bool ok =
        archive::WriteAll(fd, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    ok = io.Close(fd) && ok;
    // A report that could not be written whole is no report.
    return ok && found;
}
