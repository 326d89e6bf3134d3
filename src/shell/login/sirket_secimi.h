#pragma once

// Login and company opening; 1 when a company was opened, anything else ends the program.
int SirketSecimiYap();
