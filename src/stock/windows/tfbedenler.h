#pragma once

#include "platform/ui/entry_dialog.h"
#include "platform/ui/list_window.h"

class HucreDuzenleyici;
class QLineEdit;
class QTableWidget;

// "Beden Tanımları ...": the size sets with the sizes of the current one below. A set that an
// assortment, a stock card or a model uses can be neither changed nor deleted.
class TFBedenler : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFBedenler(QWidget* parent = nullptr);

    ormo::ui::GridView* DbBedenler;
    ormo::ui::GridView* DbBedensatir;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BSil;
    QPushButton* BCikis;

private:
    void bedenDiyalogu(int Mod);
    void bedenSil();
    bool kullanimKontrol();
    void satirlariGoster();
};

// One size set: Mod 1 new, 2 change of BedenNo; its sizes in a one-column grid ("+" adds a
// line after a filled last one, Down on the last line too, "-" removes an empty last line).
// 1 after a save (BedenNo then holds the set's key), -1 when left.
class TFBedenlernew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFBedenlernew(QWidget* parent = nullptr);

    int Mod = 1;
    int BedenNo = 0;

    QLineEdit* EKod;
    QLineEdit* EAciklama;
    QTableWidget* GBedenler;
    QPushButton* BKaydet;
    QPushButton* BCikis;

    QStringList Bedenler() const; // the grid's lines, the one being typed included

protected:
    void prepareFields() override;
    bool write() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BedenFormuHazirla();
    bool satirEkle();
    void satirSil();
    QString ayniIsim() const;

    HucreDuzenleyici* duzenleyici_;
};
