// The archive dialog of the main menu: view, print or delete the log of a user's games, as
// the text report a teacher reads.
#pragma once

#include <string>

#include "data/users.h"
#include "gui/dialog.h"

class TArchiveDialog : public TDialog {
  public:
    // formatter makes the report's lines (null: no report can be made).
    explicit TArchiveDialog(TLogFormatter formatter);
    // The chain of steps: a line opens the list of users; the chosen user's report is made,
    // then shown, or asked about and printed, or asked about and the log deleted.
    void HandleEvent(TEvent& ev) override;

    std::string selectedName; // chosen in the list of users; empty = none
    int pendingAction = 0;    // the line whose user is awaited, or the question asked
    bool answer = false;
    bool exported = false; // the last report found entries of the user
    TLogFormatter formatter;
    std::string reportPath; // LAST.TXT once a report was made

  private:
    // Writes the chosen user's report; false (and the notice why) when there is none.
    bool MakeReport(int mode);
    void Print();
    void DeleteLog();
};

// The question answered about printing, and about deleting a log.
enum { cmPrintAnswered = 17, cmDeleteLogAnswered = 40 };
