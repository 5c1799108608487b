// TMiniBrowser: one help page or text file under a title. With fileButtons the text can be
// copied to the clipboard and saved under a name the user types, in the folder "txt" of the
// data folder.
#pragma once
#include <string>

#include "gui/dialog.h"

class THTMLViewer;

// Mini browser option: the copy and save buttons.
enum : Uint32 { fileButtons = 0x40000 };

// The longest name a page is saved under.
constexpr int kSaveNameLength = 20;

class TMiniBrowser : public TDialog {
  public:
    // options also go to the viewer (without doSaveBackground): plainTextOption shows the
    // file as plain text.
    TMiniBrowser(int x1, int y1, int x2, int y2, const char* title, const char* fileName,
                 Uint32 options);
    ~TMiniBrowser() override;
    void HandleEvent(TEvent& ev) override;

    // Where a page saved under name goes: the data folder (or the current folder) + "txt/"
    // + name + ".txt". The folder "txt" is created when missing.
    static std::string SavePath(const char* name);

    std::string fileName;
    char* saveName = nullptr; // kSaveNameLength + 1 bytes once needed
    bool overwriteAnswer = false;
    bool overwriteAsked = false;
    bool nameConfirmed = false; // the name dialog was closed with its OK
    THTMLViewer* viewer = nullptr;

  private:
    void AskName();
    void Save();
};
