#pragma once

#include "reporting/windows/report_window.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>
#include <memory>
#include <span>

class CariFiltreBlogu;
class QCheckBox;
class QComboBox;
class QLineEdit;
struct PersonelSecimi;

namespace ormo::ui {
class DateEdit;
}

// One choice of a status box: its caption and the statuses it stands for (none: every one).
struct DurumSecimi {
    const char* Baslik;
    QList<int> Durumlar;
};

// The received side's choices of the cheque reports.
std::span<const DurumSecimi> CekRaporuAlinanDurumlari();
// The notes': the same but the guarantee, which notes have not.
std::span<const DurumSecimi> SenetRaporuAlinanDurumlari();

// What tells the cheque reports and the note report apart.
struct CekSenetRaporTanimi {
    const char* Nesne;
    const char* Baslik;
    int Tur; // the kind of the catalogue's layouts
    const char* Yerlesim;
    const char* Tablo;     // Cek or Senet; its columns begin with its first letter
    bool Unvanli;          // the title range is offered
    const char* Alinanlar; // the captions of the two sides
    const char* Verilenler;
    const char* OzkodBasligi;
    const char* VadeBasligi;
    const char* AlinanDurumBasligi;
    const char* VerilenDurumBasligi;
    std::span<const DurumSecimi> AlinanDurumlar;
    const char* Aktarim; // the export's file name; empty: no export
};

// A cheque report's definition under the cheques' captions.
CekSenetRaporTanimi CekRaporuTanimi(const char* Nesne, const char* Baslik, int Tur,
                                    const char* Yerlesim, const char* Aktarim);

// The report window of cheques or notes chosen by their account (code, title, special codes),
// their sides, the dates they were taken or given and fall due, their special code, their
// staff member and the status of each side. Every value is bound; a status choice stands for
// the statuses of its code list.
class CekSenetRaporu : public ormo::reporting::ReportWindow {
    Q_OBJECT
public:
    CekSenetRaporu(const CekSenetRaporTanimi& Tanim, QWidget* parent);
    ~CekSenetRaporu() override;

    std::unique_ptr<CariFiltreBlogu> Filtre;
    QCheckBox* HAlinanlar;
    QCheckBox* HVerilenler;
    ormo::ui::DateEdit* Tarbas;
    ormo::ui::DateEdit* Tarbit;
    QLineEdit* EOzkod;
    ormo::ui::DateEdit* EVadebas;
    ormo::ui::DateEdit* EVadebit;
    std::unique_ptr<PersonelSecimi> Personel;
    QComboBox* RAlDurum;
    QComboBox* RVerDurum;

protected:
    // The account's conditions and the document's; the month totals take the document's only.
    void cariKosullari(QStringList& Kosul, QVariantMap& Parametre) const;
    void belgeKosullari(QStringList& Kosul, QVariantMap& Parametre) const;
    QString sutun(const char* Ad) const; // "Cek.C" + Ad
    // Where the conditions hold a range of the entry date: the same documents with the first
    // table read over that date's index, for one row to name the grid's fields from
    // (QueryParts::anyRowSource); empty otherwise. The server, left to choose, read a type's
    // documents in their keys' order, one look-up each, up to the period's first (0.2-0.4 s).
    QString islemTarihindenKaynak(const QueryParts& Sorgu) const;
    // The first page comes before the count, which asks the period's dates of every document
    // in the order's index. In the due-date and the key order over a period the walk of the
    // order's index starts at the period's least value, read first: the documents taken before
    // the period, due and numbered before it, filled the front of the index, each looked up for
    // its entry date (115,000 of 200,000 cheques before the last two years' least due date, 0.3
    // s on the server).
    // The row naming the grid's fields is found as islemTarihindenKaynak says.
    void ilkSayfaIcin(QueryParts& Sorgu) const;
    // The join of the document's account ("... JOIN Carikart", the ON follows): looked up by its
    // key for each document, so that the documents drive, except in an order led by the
    // account's columns: there the whole read is read in ranges of the accounts' codes or
    // titles, each from the accounts seeking their documents, which MariaDB, held to the
    // documents first, read whole in one walk (5-6 s over 80,000 cheques).
    QString hesapBaglantisi() const;
    // The first rows of the filter page are the account's and the sides'; a window adds its
    // own after them.
    void clearFilters() override;
    void pickFor(QWidget* field) override;
    void firstShown() override;
    QString exportName() const override;
    // The chosen documents are counted and their first page read off the window's thread.
    bool firstPageOffThread() const override { return true; }
    // Only the listed columns of the result show, under their captions.
    void gridColumns(std::span<const std::pair<const char*, const char*>> Sutunlar);
    void resultShown() override;
    QString captionFor(const QString& field) const override;

    const CekSenetRaporTanimi& tanim_;

private:
    QString islemTarihiDizini() const;
    // The bound of the due-date or key order over a period, as ilkSayfaIcin says: the order's
    // index, empty where none is added.
    QString siraSiniri(QueryParts& Sorgu) const;

    std::vector<std::pair<QString, QString>> sutunlar_;
};
