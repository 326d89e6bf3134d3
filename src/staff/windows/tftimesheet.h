#pragma once

#include "staff/ajanda_servisi.h"

#include <QDialog>
#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QPrinter;
class QPushButton;
class QTabWidget;

namespace ormo::ui {
class DateEdit;
class GridView;
class PlannerCalendarView;
class PlannerDayGrid;
struct PlannerAppointment;
} // namespace ormo::ui

// An appointment as the agenda's planner shows it: Metin its text, filed under the person's key.
ormo::ui::PlannerAppointment PlanlayiciRandevusu(const AjandaKaydi& Kayit, const QString& Metin,
                                                 int Persirano);

// "Kişi Seçim ...": the staff to see side by side, all ticked at first; "İzle" takes two or more.
class TFTimekisisec : public QDialog {
    Q_OBJECT
public:
    explicit TFTimekisisec(const QStringList& Kisiler, QWidget* parent = nullptr);

    QListWidget* EKisiler;
    QPushButton* BIzle;
    QPushButton* BIptal;
    QPushButton* BHepsiniSec;
    QPushButton* BHepsiniBirak;

    QList<int> Secilenler() const; // the rows ticked
};

// "Ormo Esnek Ajanda ...": the appointments of the staff planned in the agenda, by day grid of
// one person's days or of several persons on one date, and as a list; added, changed and
// deleted through the entry dialog and the delete buttons only.
class TFTimesheet : public QWidget {
    Q_OBJECT
public:
    explicit TFTimesheet(QWidget* parent = nullptr);

    QComboBox* Ekisi;
    ormo::ui::DateEdit* ETarih;
    QPushButton* BOnceki;
    QPushButton* BSonraki;
    QPushButton* EKisisayisi;
    QLabel* LPerhatirlat;
    QTabWidget* Sayfalar;
    ormo::ui::PlannerDayGrid* GunlukPlan;
    ormo::ui::PlannerCalendarView* HaftalikPlan;
    ormo::ui::PlannerCalendarView* AylikPlan;
    ormo::ui::GridView* DbTumApp;
    QWidget* Grgranul;
    QWidget* Grgridgunler;
    QWidget* Grtuslar;
    QPushButton* BEkle;
    QPushButton* BDuzelt;
    QPushButton* BSil;
    QPushButton* BListeSil;
    QPushButton* BTumu;
    QPushButton* BSecili;
    QPushButton* BYazdir;
    QPushButton* BCikis;

    const QList<PlanlamaPersoneli>& Kisiler() const { return kisiler_; }
    void Ekle();
    void Duzelt();
    void Sil();
    void ListeSil();
    // 1 every appointment, 2 the chosen person's.
    void AjandaListesiGetir(int Tip);
    void CokKisiAc(bool Ac);
    // The day grid as it is set: 48 rows a page, every column on the page's width.
    void Yazdir(QPrinter& Yazici);

protected:
    // The window's place is kept in the ini section "Planlama".
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void personelYukle();
    void gorunumKur();
    int seciliKisi() const;
    int kolonKisisi(int Kolon) const;
    QString kisiAdi(int Persirano) const;
    void gunSayisi(int Gun);
    void diyalogAc(const AjandaKaydi& Kayit, int Mod, int Secili);
    // The list of the kind, standing on the row of Sirano, else on row Satir.
    void listeAc(int Tip, const QVariant& Sirano, int Satir);

    QList<PlanlamaPersoneli> kisiler_;
    QList<int> cokKisi_;
    int gunSayisi_ = 5;
    int listeTipi_ = 2;
    bool yerlesti_ = false;
};
