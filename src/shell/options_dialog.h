// The options dialog of the main menu (F8): the general options of the current user, bound
// directly to the fields of the profile.
#pragma once

#include "gui/dialog.h"

struct ProfileRecord;

class TOptionsDialog : public TDialog {
  public:
    explicit TOptionsDialog(ProfileRecord* profile);
};
