// The list of stored users, from which the profile and archive dialogs take the user their
// next step works on.
#pragma once

#include <string>

#include "gui/dialog.h"

class TListBox;
class TStringList;

class TSelectUserDialog : public TDialog {
  public:
    // The names of the archive in registry order, the first one chosen. OK (or Return, or
    // pressing a name) puts a copy of the chosen name into *result and closes the dialog;
    // closing it otherwise leaves *result as it was. The title is shown without its hotkey
    // marks.
    TSelectUserDialog(int x1, int y1, int x2, int y2, const char* title, std::string* result,
                      int profileSize);
    ~TSelectUserDialog() override;
    void HandleEvent(TEvent& ev) override;

    int selection = 0; // 1-based place of the chosen name, 0 = none
    std::string* result;
    TStringList* names;
    TListBox* list = nullptr;
    bool damaged = false; // the archive could not be read whole: names may be missing
};
