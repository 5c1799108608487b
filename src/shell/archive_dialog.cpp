/*
 * Carries each archive action through several events instead of waiting inside one. A menu line
 * opens the list of users and notes its command in pendingAction; a later event that finds a name
 * in selectedName runs the noted step. Printing and deleting add one more round, in which a
 * question fills answer. MakeReport sets reportPath, which the viewer and Print then read.
 */
#include "shell/archive_dialog.h"
#include "texts.h"

#include "base/dstring.h"
#include "core/app.h"
#include "core/event.h"
#include "data/profile.h"
#include "data/shellkit_binding.h"
#include "data/strings.h"
#include "gui/menuline.h"
#include "help/html_viewer.h"
#include "help/minibrowser.h"
#include "shell/user_notices.h"

namespace {

// What the report is for: the formatter is told whether it goes to paper.
constexpr int kForScreen = 1;
constexpr int kForPaper = 2;

} // namespace

TArchiveDialog::TArchiveDialog(TLogFormatter f)
    : TDialog(Scale(350), Scale(200), Scale(620), Scale(340), doSaveBackground), formatter(f) {
    PlaceCloseButton();
    TView* first = nullptr;
    for (int i = 0; i < 3; ++i) {
        const int top = Scale(40) + i * (Scale(29) + Scale(1));
        TRect r = RelativeRect(this, Scale(5), top, -Scale(5), top + Scale(29));
        // The texts and commands of the three lines are counted up from the first, so both sets
        // must stay consecutive and in the same order; HandleEvent picks the list's title by the
        // same offset.
        TView* line = Insert(new TMenuLine(r.x1, r.y1, r.x2, r.y2, GetText(txt::ARCHIVE_VIEW + i),
                                           0, cmViewLog + i, 0));
        if (!first) first = line;
    }
    LockDraw();
    SetCurrent(first);
    UnlockDraw();
}

void TArchiveDialog::HandleEvent(TEvent& ev) {
    TDialog::HandleEvent(ev);
    if (pendingAction && !selectedName.empty()) {
        const int action = pendingAction;
        // Cleared before the switch because a case may set the next step: cmPrintLog leaves
        // cmPrintAnswered here, and clearing afterwards would lose the question's answer.
        pendingAction = 0;
        switch (action) {
        case cmViewLog:
            if (MakeReport(kForScreen))
                OpenSubDialog(new TMiniBrowser(Scale(30), Scale(30), Scale(610), Scale(450),
                                               selectedName.c_str(), reportPath.c_str(),
                                               fileButtons | plainTextOption));
            break;
        case cmPrintLog:
            if (MakeReport(kForPaper)) {
                OpenNameQuestion(this, GetText(txt::ARCHIVE_PRINT_QUESTION), selectedName, &answer);
                pendingAction = cmPrintAnswered;
            }
            break;
        case cmDeleteLog:
            // The report is made here only to learn whether the user has entries; without them the
            // notice appears and no question is asked.
            if (MakeReport(kForScreen)) {
                OpenNameQuestion(this, GetText(txt::ARCHIVE_DELETE_QUESTION), selectedName,
                                 &answer);
                pendingAction = cmDeleteLogAnswered;
            }
            break;
        case cmPrintAnswered:
            if (answer) Print();
            break;
        case cmDeleteLogAnswered:
            if (answer) DeleteLog();
            break;
        }
    }
    if (ev.command == cmViewLog || ev.command == cmPrintLog || ev.command == cmDeleteLog) {
        // An earlier name must go, or the new action would run at once for the user chosen last
        // time.
        selectedName.clear();
        pendingAction = 0;
        if (OpenUserList(this, GetText(txt::ARCHIVE_VIEW + (ev.command - cmViewLog)),
                         &selectedName))
            pendingAction = ev.command;
    }
}

bool TArchiveDialog::MakeReport(int mode) {
    exported = false;
    // Without a formatter exported stays false, and the user sees the same notice as for an empty
    // log.
    if (formatter) {
        TDataFile archive(static_cast<int>(kProfileSize));
        exported = archive.ExportLog(&reportPath, selectedName.c_str(), formatter, mode);
    }
    if (!exported) OpenNotice(this, GetText(txt::NOTICE_TITLE), GetText(txt::ARCHIVE_NO_ENTRIES));
    return exported;
}

void TArchiveDialog::Print() {
    TStringList lines;
    // A report that cannot be loaded is not sent to the printer; both failures end in the same
    // notice.
    bool printed = lines.LoadFromFile(reportPath.c_str()) &&
                   shellkit::PrintTextList(selectedName.c_str(), lines);
    if (!printed) OpenNotice(this, GetText(txt::ARCHIVE_PRINT_UNAVAILABLE), selectedName);
}

void TArchiveDialog::DeleteLog() {
    TDataFile archive(static_cast<int>(kProfileSize));
    if (!archive.PurgeLog(selectedName.c_str()))
        OpenNotice(this, GetText(txt::ARCHIVE_DELETE_FAILED), selectedName);
}
