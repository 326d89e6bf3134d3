#pragma once

// The login and the opening of the chosen company, at start-up and at every user switch.
// Returns the dialog's result: 1 when a login was confirmed (the company is then open, unless
// a failure asked the program to end), anything else when the dialog was left; a left dialog
// changes nothing.
int SirketSecimiYap();
