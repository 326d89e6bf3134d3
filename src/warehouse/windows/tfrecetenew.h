#pragma once

#include "platform/ui/entry_dialog.h"
#include "warehouse/uretim_data.h"

#include <QStringList>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ormo::ui {
class DateEdit;
class GridView;
} // namespace ormo::ui

// "Reçete Tanımlama": a recipe's header, its input, output and expense lines (edited in the
// seat's work table through the line dialog) and its pictures. The opener puts the header into
// Kayit with its mode (1 new, 2 edit, 3 copy, 4 inspect) and Kaydet, which saves what the dialog
// holds (false: refused and told, the dialog stays open with what was entered). A copy is saved as
// a new recipe.
class TFRecetenew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFRecetenew(QWidget* parent = nullptr);

    UretbasKaydi Kayit;
    std::function<bool(TFRecetenew&)> Kaydet;
    QStringList Eresimler; // the picture paths, in order
    int Resimsira = 0;     // the one shown

    QLabel* LSirano;
    QLabel* LKayittip;
    QLineEdit* Ekod;
    QLineEdit* Eaciklama;
    ormo::ui::DateEdit* ETarih;
    QTabWidget* Sayfalar;
    ormo::ui::GridView* Dbrecetesat;
    QPushButton* BGirdi;
    QPushButton* BCikti;
    QPushButton* BGider;
    QPushButton* BDuzelt;
    QPushButton* BSil;
    QLabel* PResim;
    QLabel* LResimsayisi;
    QPushButton* BResimEkle;
    QPushButton* BResimCikar;
    QPushButton* BOnceki;
    QPushButton* BSonraki;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    // Tur 1 input, 2 output, 3 expense: a new line; Duzelt the current one.
    void SatirEkle(int Tur);
    void SatirDuzelt();
    void SatirSil();
    void ResimEkle(const QString& Yol);
    void ResimCikar();
    void ResimGit(int Adim);

protected:
    void prepareFields() override;
    bool write() override;

private:
    void satirDiyalogu(const UretsatKaydi& Satir, int Satirno);
    void satirlariAc(int Satirno);
    void resimGoster();
    void resimSec();
};
