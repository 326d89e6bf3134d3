#pragma once

class QWidget;

namespace ormo::cheques {

// The cheque portfolio in the window registry and the cheque dialog as the statement's
// inspection of a cheque.
void registerWindows();

} // namespace ormo::cheques

// The cheque of key Csirano in the cheque dialog's inspect mode, with its own kind row; a
// cheque or kind that is not there is told to the user instead.
void CekIncele(QWidget* parent, int Csirano);
