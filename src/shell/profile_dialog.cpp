#include "shell/profile_dialog.h"
#include "texts.h"

#include "base/strfuncs.h"
#include "core/app.h"
#include "core/event.h"
#include "data/profile.h"
#include "data/shellkit_binding.h"
#include "data/strings.h"
#include "data/users.h"
#include "gui/menucontext.h"
#include "gui/menuline.h"
#include "shell/user_notices.h"

TProfileDialog::TProfileDialog(char* name, ProfileRecord* p)
    : TDialog(Scale(350), Scale(200), Scale(620), Scale(370), doSaveBackground), userName(name),
      profile(p) {
    PlaceCloseButton();
    TView* first = nullptr;
    for (int i = 0; i < 4; ++i) {
        const int top = Scale(40) + i * (Scale(29) + Scale(1));
        TRect r = RelativeRect(this, Scale(5), top, -Scale(5), top + Scale(29));
        TView* line = Insert(new TMenuLine(r.x1, r.y1, r.x2, r.y2, GetText(txt::PROFILE_LOAD + i),
                                           0, cmLoadProfile + i, 0));
        if (!first) first = line;
    }
    LockDraw();
    SetCurrent(first);
    UnlockDraw();
}

void TProfileDialog::HandleEvent(TEvent& ev) {
    TDialog::HandleEvent(ev);
    if (pendingAction && !selectedName.empty()) {
        switch (pendingAction) {
        case cmLoadProfile:
            pendingAction = 0;
            Load();
            break;
        case cmUserIcon:
            pendingAction = 0;
            MakeIcon();
            break;
        case cmDeleteUser:
            OpenNameQuestion(this, GetText(txt::PROFILE_DELETE_QUESTION), selectedName, &answer);
            pendingAction = cmAnswerYes;
            break;
        case cmAnswerYes:
            pendingAction = 0;
            if (answer) Delete();
            break;
        }
    }
    switch (ev.command) {
    case cmStoreProfile:
        Store();
        break;
    case cmLoadProfile:
    case cmUserIcon:
    case cmDeleteUser:
        selectedName.clear();
        pendingAction = 0;
        if (OpenUserList(this, GetText(txt::PROFILE_LOAD + (ev.command - cmLoadProfile)),
                         &selectedName))
            pendingAction = ev.command;
        break;
    default:
        break;
    }
}

void TProfileDialog::Load() {
    if (!LoadUserProfile(selectedName.c_str(), userName, profile)) return;
    // The main dialog shows the loaded class and level at once, under this dialog.
    if (below) below->Idle();
    if (context) context->RedrawDialogs();
    OpenNotice(this, GetText(txt::PROFILE_LOADED), userName);
}

void TProfileDialog::Store() {
    if (!userName[0]) {
        OpenNotice(this, GetText(txt::NOTICE_TITLE), GetText(txt::MENU_NAME_MISSING));
        return;
    }
    unsigned char bytes[kProfileSize];
    ProfileToBytes(*profile, bytes);
    TDataFile archive(static_cast<int>(kProfileSize));
    const bool damaged = archive.Damaged();
    if (archive.FindProfile(userName))
        archive.UpdateProfile(userName, bytes);
    else
        archive.AddUser(userName, bytes);
    const bool saved = archive.Save();
    OpenNotice(this, GetText(saved ? txt::PROFILE_STORED : txt::PROFILE_STORE_FAILED), userName);
    // The registry that could not be read whole was copied aside before it was replaced.
    if (saved && damaged) OpenDamageNotice(this);
}

void TProfileDialog::MakeIcon() {
    // The icon is for the user chosen in the list, whoever is the current user: its title,
    // the name it starts the program for and the notice all name that user.
    const std::string title = std::string(GetText(txt::PROFILE_ICON_TITLE)) + " " + selectedName;
    const bool made = shellkit::CreateIconOnDesktop(title.c_str(), GetText(txt::PROFILE_ICON_TEXT),
                                                    selectedName.c_str());
    OpenNotice(this, GetText(made ? txt::PROFILE_ICON_DONE : txt::PROFILE_ICON_UNAVAILABLE),
               selectedName);
}

void TProfileDialog::Delete() {
    bool deleted;
    {
        TDataFile archive(static_cast<int>(kProfileSize));
        deleted = archive.DeleteUser(selectedName.c_str());
    }
    if (!deleted) {
        OpenNotice(this, GetText(txt::PROFILE_DELETE_FAILED), selectedName);
        return;
    }
    // The current user is gone from the archive: the menu forgets the name, so that a start
    // does not bring the user back unasked.
    if (StrICmp(userName, selectedName.c_str()) == 0) {
        userName[0] = '\0';
        if (context) context->RedrawDialogs();
    }
    OpenNotice(this, GetText(txt::PROFILE_DELETED), selectedName);
}
