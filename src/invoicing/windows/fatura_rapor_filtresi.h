#pragma once

#include "accounts/windows/cari_hareket_filtreleri.h"
#include "accounts/windows/cari_rapor_penceresi.h"

#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <initializer_list>
#include <memory>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableView;
class QToolButton;
class QWidget;

namespace ormo::ui {
class DateEdit;
}
namespace ormo::db {
class Query;
}

// The filter fields the invoice reports share: invoice, due and delivery dates, job, document
// numbers, the account block, staff member, invoice special code, delivery account, invoice
// types and cancelled ones. Each field left empty adds no condition; the rest are joined with
// AND, every value a parameter.
class FaturaRaporFiltresi {
public:
    enum Alan {
        Teslim = 1,       // " Teslim Aralığı "
        Is = 2,           // " İş Kodu "
        PersonelKodu = 4, // the staff member by its code rather than by the key picked
    };
    // The invoice fields go to Sol, the staff member, codes, types and cancelled ones to Sag.
    FaturaRaporFiltresi(QWidget* Sayfa, QFormLayout* Sol, QFormLayout* Sag, int Alanlar,
                        const QString& VadeBasligi);

    ormo::ui::DateEdit *Tarbas, *Tarbit, *EVadebas, *EVadebit;
    ormo::ui::DateEdit *ETEsbas = nullptr, *ETEsbit = nullptr;
    QComboBox* Eiskodu = nullptr;
    QToolButton* BIstemizle = nullptr;
    QLineEdit *Ebelbas, *Ebelbit;
    std::unique_ptr<CariFiltreBlogu> Cari;
    std::unique_ptr<PersonelSecimi> Personel; // Eperkod, LPerSirano
    QLineEdit* EFatOzkod;
    std::unique_ptr<TeslimYeriSecimi> TeslimYeri; // the delivery account, by its title
    QListWidget* EHartip;
    QComboBox* Riptal; // "Göster", "Gösterme", "Sadece İptalleri Göster"

    // The lists: invoice types, account groups and jobs.
    void Ac();
    // "Filitre Temizle": the job keeps its choice.
    void Temizle();
    // Invoice side first (dates, due dates, delivery, job, document numbers), then the account
    // block, then the window's own (Ara), then staff, special code, delivery account, types and
    // cancelled ones.
    void Kosullar(QStringList& Kosul, QVariantMap& Parametre,
                  const std::function<void(QStringList&, QVariantMap&)>& Ara = {}) const;
    // F10 or "...": the picker of a code, title or staff field; false for another field.
    bool Sec(QWidget* Secilen, QWidget* parent);

private:
    int Alanlar_;
};

// The two columns of an invoice report's filter page, added to the window's filter form.
struct FiltreSutunlari {
    QFormLayout* Sol;
    QFormLayout* Sag;
};
FiltreSutunlari FiltreSutunlariEkle(QWidget* Sayfa, QFormLayout* Form);

// Opens Sorgu on Secim (select and source), the conditions joined with AND under one WHERE, and
// Son (grouping, order), every parameter bound.
void KosullaAc(ormo::db::Query& Sorgu, const QString& Secim, const QStringList& Kosul,
               const QVariantMap& Parametre, const QString& Son = {});

// Shows the grid's columns named in Gosterilen (without regard to case), hides the rest.
void GridSutunlariniGoster(QTableView* Grid, const QStringList& Sutunlar,
                           std::initializer_list<const char*> Gosterilen);
