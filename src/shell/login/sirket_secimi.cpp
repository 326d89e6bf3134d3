#include "shell/login/sirket_secimi.h"

#include "shell/core/program_folder.h"

// The login dialog is not part of this build yet: the main window runs without a company
// (its status bar says so), and the shared windows that need a company are not created.
int SirketSecimiYap() {
    return UygulamaSonlandirilacak() ? 0 : 1;
}
