/*
 * Opens messages, questions and the user list as sub-dialogs of the dialog passed as owner.
 * Answers come back through the pointers the caller hands in, so these must stay valid while the
 * sub-dialog is open.
 */
#include "shell/user_notices.h"
#include "texts.h"

#include "core/app.h"
#include "data/profile.h"
#include "data/strings.h"
#include "data/users.h"
#include "gui/stddialogs.h"
#include "shell/select_user_dialog.h"

void OpenNotice(TDialog* owner, const char* title, const std::string& text) {
    owner->OpenSubDialog(new TMessageDialog(Scale(320), Scale(240), title, text.c_str(), 0));
}

void OpenNameQuestion(TDialog* owner, const char* text, const std::string& name, bool* answer) {
    *answer = false;
    // The question mark is added here, so the text must come without one: "Delete user" and "Anna"
    // give "Delete user Anna?".
    const std::string question = std::string(text) + " " + name + "?";
    owner->OpenSubDialog(new TQueryDialog(Scale(320), Scale(240), question.c_str(), answer, 0));
}

void OpenDamageNotice(TDialog* owner) {
    OpenNotice(owner, GetText(txt::ARCHIVE_DAMAGED), GetText(txt::ARCHIVE_DAMAGED_KEPT));
}

bool OpenUserList(TDialog* owner, const char* title, std::string* result) {
    // Both values are taken out of the block below because the archive object ends with it, before
    // TSelectUserDialog opens its own. The damage notice is opened last, so it lies above the list
    // or the "no users" notice.
    bool any, damaged;
    {
        TDataFile archive(static_cast<int>(kProfileSize));
        any = archive.count > 0;
        damaged = archive.Damaged();
    }
    if (!any) {
        OpenNotice(owner, GetText(txt::NOTICE_TITLE), GetText(txt::PROFILE_NO_USERS));
    } else {
        owner->OpenSubDialog(new TSelectUserDialog(Scale(120), Scale(30), Scale(520), Scale(450),
                                                   title, result, static_cast<int>(kProfileSize)));
    }
    // Names may be missing from the list: the teacher must know why.
    if (damaged) OpenDamageNotice(owner);
    return any;
}
