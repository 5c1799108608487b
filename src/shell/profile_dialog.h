// The profile dialog of the main menu: load a stored user's profile as the current one,
// store the current profile under the current name, put an icon for a user on the desktop,
// delete a user with the user's log.
#pragma once

#include <string>

#include "gui/dialog.h"

struct ProfileRecord;

class TProfileDialog : public TDialog {
  public:
    // userName: the current name (at least 21 bytes); profile: the current profile.
    TProfileDialog(char* userName, ProfileRecord* profile);
    // The chain of steps: a line opens the list of users; the chosen user is loaded, gets
    // an icon, or is asked about and then deleted.
    void HandleEvent(TEvent& ev) override;

    std::string selectedName; // chosen in the list of users; empty = none
    char* userName;
    ProfileRecord* profile;
    int pendingAction = 0; // the line whose user is awaited, or cmAnswerYes after a question
    bool answer = false;

  private:
    void Load();
    void Store();
    void MakeIcon();
    void Delete();
};
