/*
 * Shows the stored user names in a list box and hands the chosen one back through a string
 * pointer. The constructor fills a name list that the dialog owns, and the list box works on that
 * list and on selection by pointer. HandleEvent waits for cmUserChosen, writes the result and
 * posts the close command, so the result string must outlive the dialog.
 */
#include "shell/select_user_dialog.h"
#include "texts.h"

#include "base/dstring.h"
#include "core/app.h"
#include "core/event.h"
#include "data/strings.h"
#include "data/users.h"
#include "gui/button.h"
#include "gui/listbox.h"
#include "gui/statictext.h"

namespace {

// Drops every '~', so "~L~oad" becomes "Load"; a null pointer gives an empty string.
std::string WithoutHotkeys(const char* s) {
    std::string out;
    for (; s && *s; ++s)
        if (*s != '~') out += *s;
    return out;
}

} // namespace

TSelectUserDialog::TSelectUserDialog(int ax1, int ay1, int ax2, int ay2, const char* title,
                                     std::string* resultSlot, int profileSize)
    : TDialog(ax1, ay1, ax2, ay2, 0), result(resultSlot), names(new TStringList()) {
    PlaceCloseButton();
    {
        TDataFile archive(profileSize);
        archive.ListNames(names);
        damaged = archive.Damaged();
    }
    TRect r = RelativeRect(this, Scale(20), Scale(20), -Scale(20), Scale(40));
    Insert(new TStaticText(r.x1, r.y1, r.x2, r.y2, WithoutHotkeys(title).c_str(), 0));
    // With no names selection stays 0, which HandleEvent does not accept as a choice.
    if (names->count > 0) selection = 1;
    r = RelativeRect(this, Scale(20), Scale(60), -Scale(20), -Scale(80));
    list = new TListBox(r.x1, r.y1, r.x2, r.y2, 0, names, &selection);
    Insert(list);
    const int cx = (x1 + x2) / 2;
    r = RelativeRect(this, 0, -Scale(60), 0, -Scale(20));
    Insert(new TTextButton(cx - Scale(100), r.y1, cx + Scale(100), r.y2, GetText(txt::BUTTON_OK),
                           SDLK_RETURN, cmUserChosen, 0x3));
    LockDraw();
    SetCurrent(list);
    UnlockDraw();
}

TSelectUserDialog::~TSelectUserDialog() {
    // The list box only points at the names.
    delete names;
}

void TSelectUserDialog::HandleEvent(TEvent& ev) {
    TDialog::HandleEvent(ev);
    if (ev.command != cmUserChosen) return;
    // selection counts from 1 but GetString from 0, so choice 1 takes string 0. Without a valid
    // choice the dialog still closes and *result keeps its value.
    if (selection > 0 && selection <= names->count && result)
        *result = names->GetString(selection - 1);
    PostCommand(cmCloseDialog);
}
