#pragma once

#include "reporting/windows/report_window.h"
#include "stock/windows/stok_rapor_alanlari.h"

#include <QStringList>
#include <QVariantMap>
#include <utility>
#include <vector>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;

// What the stock report windows differ in.
struct StokRaporAyari {
    const char* Sinif;
    const char* Baslik;   // the window's caption
    int RaporTipi;        // the kind of its layouts in the catalogue
    const char* Yerlesim; // where its placement is kept
    const char* GridOnek; // the grid caption around the row count
    const char* GridSonek;
    const char* AktarimAdi; // the proposed export file name
    // Layouts chosen in the catalogue window ("İleri", "Önizle", "Geri") rather than a
    // " Rapor Şablonu " combo.
    bool Secici = false;
};
// The settings of one window class; null for a class that is not a stock report.
const StokRaporAyari* StokRaporAyarlari(const QString& Sinif);

// The filter block the stock reports share, its fields in the order they add conditions: code
// and name ranges (F10 or "..." the stock picker), the special codes equal and different (F10
// the special-code list), the stock group (every card "___TÜM KAYITLAR___", -2: a condition
// only above 0), an account (F10 the account picker) and a member of staff (F10 the staff
// picker). An empty field adds nothing; every typed value is a parameter, every key a bound
// number.
class StokFiltreBlogu {
public:
    enum Alan {
        Kod = 1,
        Ad = 2,
        Ozkod = 4,
        FarkliOzkod = 8,
        Grup = 16,
        Cari = 32,
        Personel = 64,
        Kart = Kod | Ad | Ozkod | Grup,
    };
    // Adds the fields named by Alanlar to the form; Tablo is what the card conditions name
    // ("Stokkart").
    StokFiltreBlogu(QWidget* parent, QFormLayout* form, int Alanlar,
                    const QString& Tablo = QStringLiteral("Stokkart"));

    StokRaporAlani Kodbas, Kodbit, Adbas, Adbit;
    QLineEdit* EOzkod[3] = {};
    QLineEdit* ENozkod[3] = {};
    QComboBox* EStokgrubu = nullptr;
    QLineEdit* ECarikod = nullptr;
    QLineEdit* EPersonel = nullptr;

    // " Stok Grubu ": every card first (key -2), then one entry per group with its card count.
    void GruplariAc(ormo::db::Connection& Baglanti);
    void Temizle();
    // The chosen account and staff keys, 0 when none.
    int CariSirano() const { return cari_; }
    int PersonelSirano() const { return personel_; }
    // The card conditions (codes, names, special codes, group); the account and staff ones are
    // the window's, as their columns are.
    void Kosullar(QStringList& Kosul, QVariantMap& Parametre) const;
    // The picker of a field; false for a field of no picker.
    bool Sec(QWidget* Secilen, QWidget* parent);

private:
    QString tablo_;
    int cari_ = 0;
    int personel_ = 0;
};

// A stock report window: the report window pattern with the settings of its class. A window
// whose base query already limits its rows (the incoming movements, say) puts that condition
// first among the conditions of its query; the filters' follow it.
class StokRaporPenceresi : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    StokRaporPenceresi(const StokRaporAyari& Ayar, QWidget* parent = nullptr);

    const StokRaporAyari& Ayar;

protected:
    // The columns the grid shows, in the result's order, with their captions (UTF-8); the
    // result's other fields stay hidden. None set: every field shows under its name.
    void setShownColumns(std::vector<std::pair<const char*, const char*>> Sutunlar);
    void resultShown() override;
    QString captionFor(const QString& field) const override;
    QString exportName() const override;

private:
    void satirSayisiniYaz(); // the grid's caption with its row count
    std::vector<std::pair<const char*, const char*>> sutunlar_;
};
