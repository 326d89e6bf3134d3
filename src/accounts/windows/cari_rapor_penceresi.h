#pragma once

#include "reporting/windows/report_window.h"

#include <QStringList>
#include <QVariantMap>

class QComboBox;
class QLineEdit;
class QPushButton;

// What the current-account report windows differ in.
struct CariRaporAyari {
    const char* Sinif;
    const char* Baslik;   // the window's caption
    int RaporTipi;        // the kind of its layouts in the catalogue
    const char* Yerlesim; // where its placement is kept
    bool Secici;          // layouts chosen in the catalogue window ("Önizle", "İleri", "Geri")
    const char* GridOnek; // the grid caption around the row count; empty: it stays
    const char* GridSonek;
    const char* AktarimAdi; // the proposed export file name; empty: no export
    const char* AktarimBasligi;
};
// The settings of one window class; null for a class that is not a current-account report.
const CariRaporAyari* CariRaporAyarlari(const QString& Sinif);

// The account filter block the current-account reports share: each field left empty, or a list
// on its first item, adds no condition; the rest are joined with AND on Carikart, every value a
// parameter.
class CariFiltreBlogu {
public:
    enum Alan {
        Kod = 1,
        Ad = 2,
        Ozkod = 4,
        FarkliOzkod = 8,
        Calistip = 16,
        Durum = 32,
        Grup = 64,
        // The block of the movement reports.
        Hareket = Kod | Ad | Ozkod | Calistip | Durum | Grup,
    };
    // Adds the fields named by Alanlar to the form.
    CariFiltreBlogu(QWidget* parent, QFormLayout* form, int Alanlar);

    QLineEdit *EKodbas = nullptr, *EKodbit = nullptr, *EAdbas = nullptr, *EAdbit = nullptr;
    QLineEdit *EOzkod1 = nullptr, *EOzkod2 = nullptr, *EOzkod3 = nullptr;
    QLineEdit *ENozkod1 = nullptr, *ENozkod2 = nullptr, *ENozkod3 = nullptr;
    QComboBox *ECalistip = nullptr, *ECarihesdur = nullptr, *ECarigrubu = nullptr;

    // " Cari Grubu ": every account first (key -2), then one entry per group description.
    void GruplariAc(ormo::db::Connection& Baglanti);
    void Temizle();
    void Kosullar(QStringList& Kosul, QVariantMap& Parametre) const;
    // The account picker for a code or title field; false for another field.
    bool Sec(QWidget* Secilen, QWidget* parent);
};

// " Durumu " of the balance reports: every card, those owing us, those we owe, balance not 0,
// balance 0, no movement, some movement.
QComboBox* BakiyeDurumuKutusu(QWidget* parent);

// A current-account report window: the report window pattern with the settings of its class.
// Windows with the chooser build with "İleri", preview with "Önizle" and go back with "Geri";
// going back keeps the result.
class CariRaporPenceresi : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    CariRaporPenceresi(const CariRaporAyari& Ayar, QWidget* parent = nullptr);

    const CariRaporAyari& Ayar;

protected:
    void resultShown() override;
    // "Aktar" writes the rows of this window's own build.
    QString exportName() const override;
};
