#pragma once

class QApplication;

// The program's entry: splash, data module, main window, shared windows, message loop.
int ProgramiCalistir(QApplication& app);
