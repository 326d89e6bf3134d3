#pragma once

#include "platform/ui/entry_dialog.h"

class QGroupBox;
class QListWidget;
class QToolButton;

namespace ormo::ui {
class GridView;
}

// "Ekranda Gösterilecek Alanlar": the user ticks the columns of a list grid to be shown. The
// choice is kept per user and screen in EkranAlan, one row per shown column caption.
class TFAlansecimi : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFAlansecimi(QWidget* parent = nullptr);

    QString ModulAdi;
    QGroupBox* GAlanlar;
    QListWidget* EAlanlar;
    QToolButton* SbEkle;
    QToolButton* SbSil;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    // One entry per column of the grid, ticked when the user shows it.
    void AlanListesiDoldur(const ormo::ui::GridView& Grid, const QString& Modul);
    void AlanSecimiKaydet();
    void TumAlanlariIsaretle(int Deger); // 1 ticks, 0 unticks every entry that may change

protected:
    bool write() override;
};

// Shows exactly the columns the user chose for the screen; a user without any row for it (first
// use) gets one row per column, so everything starts shown.
void AlanlariUygula(ormo::ui::GridView& Grid, const QString& Modul);

// The pop-up entry of a list: the choice window for its grid, then the choice applied (without
// the first-use rows: a user who unticked everything sees no column until the screen reopens).
void EkrandaGosterilecekAlanlar(ormo::ui::GridView& Grid, const QString& Modul, QWidget* parent);
