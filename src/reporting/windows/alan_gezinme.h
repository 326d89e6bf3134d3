#pragma once

class QEvent;
class QObject;

// Up and Down in a text field of a definition dialog move to the previous and the next field
// (combo boxes keep the keys for their items): 1 next, -1 previous, 0 not such a key.
int OkTusuYonu(QObject* Alan, QEvent* Olay);
