/*
 * Shows one page under a title and, with fileButtons, lets the user copy or save it. Saving is
 * spread over several events: a dialog is opened, its result lands in a member, and HandleEvent
 * acts on it once no dialog is above. The flags nameConfirmed, overwriteAsked and overwriteAnswer
 * hold the place between these steps.
 */
#include "help/minibrowser.h"
#include "texts.h"

#include <cstdlib>
#include <cstring>

#include "core/app.h"
#include "core/event.h"
#include "data/folders.h"
#include "data/shellkit_binding.h"
#include "data/strings.h"
#include "gui/button.h"
#include "gui/getname.h"
#include "gui/statictext.h"
#include "gui/stddialogs.h"
#include "help/html_viewer.h"
#include "platform/files.h"

TMiniBrowser::TMiniBrowser(int ax1, int ay1, int ax2, int ay2, const char* title, const char* file,
                           Uint32 opts)
    : TDialog(ax1, ay1, ax2, ay2, opts), fileName(file ? file : "") {
    PlaceCloseButton();
    TRect r = RelativeRect(this, Scale(20), 0, -Scale(20), Scale(40));
    Insert(new TStaticText(r.x1, r.y1, r.x2, r.y2, title, toCenterH | toCenterV));
    r = RelativeRect(this, Scale(20), Scale(40), -Scale(20), -Scale(20));
    // The viewer then ends 80 units above the bottom and the buttons start at 60, which leaves a
    // gap of 20.
    if (opts & fileButtons) r.y2 -= Scale(60);
    viewer = new THTMLViewer(r.x1, r.y1, r.x2, r.y2, fileName.c_str(), opts & ~doSaveBackground);
    Insert(viewer);
    if (opts & fileButtons) {
        r = RelativeRect(this, Scale(20), -Scale(60), Scale(270), -Scale(20));
        Insert(new TTextButton(r.x1, r.y1, r.x2, r.y2, GetText(txt::BROWSER_COPY), -1,
                               cmBrowserCopy, 0x3));
        r = RelativeRect(this, -Scale(270), -Scale(60), -Scale(20), -Scale(20));
        Insert(new TTextButton(r.x1, r.y1, r.x2, r.y2, GetText(txt::BROWSER_SAVE), -1,
                               cmBrowserSave, 0x3));
    }
    LockDraw();
    SetCurrent(viewer);
    UnlockDraw();
}

TMiniBrowser::~TMiniBrowser() {
    free(saveName);
}

std::string TMiniBrowser::SavePath(const char* name) {
    std::string folder = GetDataFolder();
    if (folder.empty()) folder = GetCurrentFolder();
    // The name is appended without a separator, so the folder must already end in one: "data/"
    // gives "data/txt".
    const std::string textFolder = folder + "txt";
    EnsureFolder(textFolder.c_str());
    return platform::JoinPath(textFolder, std::string(name) + ".txt");
}

void TMiniBrowser::AskName() {
    // The buffer is made once and kept, so a refused overwrite asks again with the same buffer.
    if (!saveName) saveName = static_cast<char*>(calloc(kSaveNameLength + 1, 1));
    if (!saveName) return;
    nameConfirmed = false;
    overwriteAsked = false;
    OpenSubDialog(new TGetNameDialog(Scale(320), Scale(200), GetText(txt::SAVE_NAME_PROMPT),
                                     saveName, kSaveNameLength, 0, &nameConfirmed));
}

void TMiniBrowser::Save() {
    const std::string path = SavePath(saveName);
    // If the file exists, the first call only asks and returns. After a yes, HandleEvent calls
    // again and this test lets the write through.
    if (!overwriteAnswer && platform::IsReadableFile(path.c_str())) {
        overwriteAnswer = false;
        OpenSubDialog(new TQueryDialog(Scale(320), Scale(280),
                                       GetText(txt::SAVE_OVERWRITE_QUESTION), &overwriteAnswer, 0));
        overwriteAsked = true;
        return;
    }
    // A save that did not reach the disk says so: the child's work would otherwise be lost
    // without a word.
    const bool saved = viewer->runs().SaveToFile(path.c_str());
    OpenSubDialog(new TMessageDialog(Scale(320), Scale(240),
                                     GetText(saved ? txt::SAVE_DONE : txt::SAVE_FAILED),
                                     path.c_str(), 0));
    // Clearing the name and flags ends the sequence; otherwise the next event would save again.
    saveName[0] = '\0';
    nameConfirmed = false;
    overwriteAnswer = false;
    overwriteAsked = false;
}

void TMiniBrowser::HandleEvent(TEvent& ev) {
    TDialog::HandleEvent(ev);
    if (ev.command == cmBrowserCopy) {
        shellkit::CopyTextFileToClipboard(fileName.c_str());
        return;
    }
    if (above) return; // a dialog of ours is still open
    // A question that was asked and not answered with yes leads back to the name dialog, where
    // another name can be typed.
    if (ev.command == cmBrowserSave || (overwriteAsked && !overwriteAnswer)) {
        AskName();
    } else if (saveName && saveName[0] && (nameConfirmed || overwriteAsked)) {
        Save();
    }
}
