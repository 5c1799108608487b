#include "shell/mainmenu.h"
#include "texts.h"

#include <SDL.h>

#include "activities/game/log_format.h"
#include "core/app.h"
#include "core/event.h"
#include "data/strings.h"
#include "gui/button.h"
#include "gui/inputline.h"
#include "gui/selector.h"
#include "gui/statictext.h"
#include "gui/stddialogs.h"
#include "help/minibrowser.h"
#include "platform/replacefile.h"
#include "shell/archive_dialog.h"
#include "shell/bytecheck.h"
#include "shell/control_dialog.h"
#include "shell/current_user.h"
#include "shell/game_start.h"
#include "shell/lastuser.h"
#include "shell/menu_figures.h"
#include "shell/options_dialog.h"
#include "shell/profile_dialog.h"
#include "shell/startcheck.h"

namespace {

TGameFactory gameFactory = CreateGame;

// Characters a name may hold: letters, digits and blanks.
constexpr Uint32 kNameFilter = ifUpper | ifLower | ifDigits | ifBlank;

// The seven function buttons, top to bottom: caption, key, command, top edge from the
// dialog's bottom edge.
struct TFunctionButton {
    TextId text;
    int key, command, top;
};
const TFunctionButton kButtons[7] = {
    {txt::MENU_HELP, SDLK_F1, cmHelp, -380},       {txt::MENU_DESIGNER, SDLK_F3, cmDesigner, -328},
    {txt::MENU_CONTROL, SDLK_F6, cmControl, -268}, {txt::MENU_USERS, SDLK_F7, cmProfiles, -216},
    {txt::MENU_OPTIONS, SDLK_F8, cmOptions, -164}, {txt::MENU_ARCHIVE, SDLK_F9, cmArchive, -112},
    {txt::MENU_START, SDLK_F10, cmStart, -60},
};

} // namespace

void SetGameFactory(TGameFactory factory) {
    gameFactory = factory;
}

// --- TMainDialog ---

TMainDialog::TMainDialog(const TRect& frame) : TMenu(frame) {
    designerMode = false;
    ProfileRecord& p = theProfile;
    auto at = [this](int ax1, int ay1, int ax2, int ay2) {
        return RelativeRect(this, ax1, ay1, ax2, ay2);
    };

    TRect r = at(86, 20, 320, 60);
    nameLine = new TInputLine(r.x1, r.y1, r.x2, r.y2, 0, theUserName, kNameLength, kNameFilter);
    Insert(nameLine);
    r = at(20, 20, 66, 60);
    Insert(
        new TLabel(r.x1, r.y1, r.x2, r.y2, GetText(txt::MENU_NAME_LABEL), -1, nameLine, toCenterV));

    r = at(20, 80, 250, 230);
    classGroup = new TRadioButtons(r.x1, r.y1, r.x2, r.y2, nullptr, &p.schoolClass, 0);
    for (int k = 0; k < 5; ++k)
        classGroup->Add(GetText(txt::MENU_CLASS_FIRST + k));
    Insert(classGroup);

    r = at(260, 80, 380, 230);
    classTwoGroup =
        new TRadioButtons(r.x1, r.y1, r.x2, r.y2, GetText(txt::MENU_LESSONS), &p.classTwoChoice, 0);
    classTwoGroup->Add(GetText(txt::MENU_LESSONS_PART_A));
    classTwoGroup->Add(GetText(txt::MENU_LESSONS_PART_B));
    Insert(classTwoGroup);

    levelGroup =
        new TRadioButtons(r.x1, r.y1, r.x2, r.y2, GetText(txt::MENU_LEVEL), &p.levelChoice, 0);
    for (int k = 0; k < 3; ++k)
        levelGroup->Add(GetText(txt::MENU_LEVEL_EASY + k));
    Insert(levelGroup);

    r = at(20, 240, 380, 335);
    topicGroup = new TByteCheckBoxes(r.x1, r.y1, r.x2, r.y2, nullptr, p.topicFlags, 0);
    for (int k = 0; k < 3; ++k)
        topicGroup->Add(GetText(txt::MENU_TOPIC_LESSONS + k));
    Insert(topicGroup);

    for (const TFunctionButton& b : kButtons) {
        r = at(-220, b.top, -20, b.top + 40);
        TButton* button =
            new TTextButton(r.x1, r.y1, r.x2, r.y2, GetText(b.text), b.key, b.command, boCentered);
        Insert(button);
        if (b.command == cmHelp) firstButton = button;
        if (b.command == cmDesigner) designerButton = button;
    }

    RebuildExerciseGroup(p.schoolClass == 2 ? p.classTwoChoice : p.levelChoice);
    ApplyClass();
    // Show lays the selectors out; the free-drawing item exists only from then on.
    Show();
    if (topicGroup->FirstChild()) {
        TView* freeDrawing = static_cast<TView*>(topicGroup->children->At(2));
        SetEnabled(freeDrawing, p.levelChoice != 3);
    }
    lastClass = p.schoolClass;
    lastLevel = p.levelChoice;

    // A child who has not written a name yet starts in the name field, so that the letters
    // typed go into it and do not press the hotkeys of the choices; otherwise the help
    // button has the focus.
    LockDraw();
    SetCurrent(theUserName[0] ? static_cast<TView*>(firstButton) : nameLine);
    UnlockDraw();
}

void TMainDialog::ApplyClass() {
    const int c = theProfile.schoolClass;
    SetEnabled(designerButton, c > 3);
    SetVisible(classTwoGroup, c == 2);
    SetVisible(levelGroup, c > 2);
    SetVisible(topicGroup, c > 3);
    SetVisible(exerciseGroup, c > 3);
    // A hidden view cannot keep the focus.
    if (current && !(current->state & vsVisible)) {
        TView* hidden = current;
        FocusNext();
        if (current == hidden) SetCurrent(firstButton);
    }
}

void TMainDialog::RebuildExerciseGroup(int p) {
    if (p < 1 || p > 3) p = 1;
    const int c = theProfile.schoolClass;
    TView* before = firstButton;
    bool hadFocus = false;
    if (exerciseGroup) {
        before = NextOf(exerciseGroup);
        hadFocus = current == exerciseGroup;
        if (hadFocus) current = nullptr;
        children->Delete(exerciseGroup);
        exerciseGroup = nullptr;
    }

    const TRect r = RelativeRect(this, 20, -115, 380, -20);
    uint8_t* flags = &ExerciseFlag(theProfile, c, p, 0);
    auto* group = new TByteCheckBoxes(r.x1, r.y1, r.x2, r.y2, nullptr, flags, 0);
    // Three figures a level, in the order of the figure texts; the first level of class 5
    // puts the square before the rectangle and the triangle.
    static const int kClassFiveFirst[3] = {1, 2, 0};
    for (int i = 0; i < 3; ++i)
        group->Add(GetText(txt::MENU_FIGURE_FIRST +
                           ((c == 5 && p == 1) ? kClassFiveFirst[i] : 3 * (p - 1) + i)));
    group->state = (group->state & ~(vsActive | vsVisible)) | (state & vsActive);
    if (c > 3) group->state |= vsVisible;
    // In front of `before`, so that the focus order stays the same.
    TView* after = before ? PrevOf(before) : static_cast<TView*>(children->last);
    if (after)
        children->InsertAfter(after, group);
    else
        Insert(group);
    exerciseGroup = group;
    if (state & vsShown) group->Show();
    if (hadFocus) SetCurrent(group);
    if (!current) FocusNext();
}

void TMainDialog::Idle() {
    TMenu::Idle();
    const ProfileRecord& p = theProfile;
    if (p.schoolClass != lastClass) {
        ApplyClass();
        Draw();
        lastClass = p.schoolClass;
        lastLevel = 0; // forces the level step
    }
    if (p.levelChoice != lastLevel) {
        if (p.schoolClass > 3) {
            if (TView* freeDrawing = static_cast<TView*>(topicGroup->children->At(2))) {
                SetEnabled(freeDrawing, p.levelChoice != 3);
                topicGroup->Draw();
            }
            RebuildExerciseGroup(p.levelChoice);
            exerciseGroup->Draw();
        }
        lastLevel = p.levelChoice;
    }
}

void TMainDialog::DrawBackground() {
    TMenu::DrawBackground();
    if (theProfile.schoolClass < 4)
        DrawMenuFigures(RelativeRect(this, 40, 260, 360, -40), (state & vsActive) != 0);
}

void TMainDialog::HandleEvent(TEvent& ev) {
    TMenu::HandleEvent(ev);
    switch (ev.command) {
    case cmCloseRequest:
        OpenSubDialog(new TQueryDialog(320, 400, GetText(txt::LEAVE_QUESTION), &quitAnswer, 0));
        break;
    case cmStart:
        if (!designerMode) {
            const TextId refusal = StartCheckText(theUserName, theProfile);
            if (refusal.index) {
                if (refusal == txt::MENU_NAME_MISSING) Focus(nameLine); // where the name goes
                OpenSubDialog(new TMessageDialog(320, 240, GetText(txt::START_CHECK_TITLE),
                                                 GetText(refusal), 0));
                ev.command = 0; // the menu stays
            }
        }
        break;
    case cmDesigner:
        designerMode = true;
        PostCommand(cmStart); // the normal way into the game, without the checks
        break;
    case cmOptions:
        OpenSubDialog(new TOptionsDialog(&theProfile));
        break;
    case cmControl:
        OpenSubDialog(new TControlDialog(&theProfile.deviceSettings));
        break;
    case cmHelp:
        OpenSubDialog(new TMiniBrowser(x1 + Scale(10), y1 + Scale(10), x2 - Scale(10),
                                       y2 - Scale(10), GetText(txt::MENU_HELP_TITLE),
                                       GetText(txt::HELP_PAGE_MENU), 0));
        break;
    case cmArchive:
        OpenSubDialog(new TArchiveDialog(FormatLogLine));
        break;
    case cmProfiles:
        OpenSubDialog(new TProfileDialog(theUserName, &theProfile));
        break;
    default:
        break;
    }
    if (quitAnswer) PostCommand(cmQuit);
}

// --- TMainMenuContext ---

void TMainMenuContext::Enter() {
    TDidaMenuContext::Enter();
    LoadLastUser();
    mainDialog = new TMainDialog(frame);
    OpenDialog(mainDialog);
}

void LastUserSaveMessage(platform::FileError error, const char** line1, const char** line2) {
    *line1 = GetText(txt::LAST_USER_NOT_SAVED);
    TextId reason = txt::LAST_USER_WRITE_ERROR;
    switch (error) {
    case platform::FileError::kNotWritable:
        reason = txt::LAST_USER_FOLDER_LOCKED;
        break;
    case platform::FileError::kDiskFull:
        reason = txt::LAST_USER_DISK_FULL;
        break;
    case platform::FileError::kInTheWay:
        reason = txt::LAST_USER_FOLDER_IN_THE_WAY;
        break;
    default:
        break;
    }
    *line2 = GetText(reason);
}

void TMainMenuContext::HandleEvent(TEvent& ev) {
    // Only a start that reached the main dialog has been through its checks.
    const bool mainOnTop = topDialog != nullptr && topDialog == mainDialog;
    TDidaMenuContext::HandleEvent(ev);
    if (startPending_) {
        // The start goes on once the message about the failed save is closed.
        if (topDialog == mainDialog) {
            startPending_ = false;
            StartGame();
        }
        return;
    }
    if (ev.command != cmStart || !mainOnTop) return;
    platform::FileError error = platform::FileError::kNone;
    savedForStart_ = true;
    if (!SaveLastUser(&error)) {
        // The teacher must not believe the name and choices were kept.
        const char *line1, *line2;
        LastUserSaveMessage(error, &line1, &line2);
        mainDialog->OpenSubDialog(new TMessageDialog(320, 240, line1, line2, 0));
        ev.command = 0;
        startPending_ = true;
        return;
    }
    StartGame();
}

void TMainMenuContext::StartGame() {
    if (gameFactory) {
        if (TContext* game = gameFactory()) {
            ReplaceWith(game); // leaves and deletes this
            return;
        }
    }
    designerMode = false;
    savedForStart_ = false;
}

void TMainMenuContext::Leave() {
    // A start saved already, and reported a failure in the menu.
    if (!savedForStart_) SaveLastUser();
}
