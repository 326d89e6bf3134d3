#pragma once

#include "exchange/aktarim_motoru.h"
#include "exchange/aktarim_yazici.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db
namespace ormo::sheet {
class Workbook;
}
class BankaHareketServisi;
class FaturaKayitServisi;

// What an import wrote, by kind.
struct ExcelSayilari {
    int StokKart = 0;
    int CariKart = 0;
    int CariHareket = 0;
    int BankaHareketi = 0;
    int Fatura = 0;
};
// "3 Adet Stok Kart, 2 Adet Cari Kart, 5 Adet Cari Hareket, 1 Adet Banka Hareketi,2 Adet Fatura
// Oluşturuldu."
QString ExcelAktarimMesaji(const ExcelSayilari& Sayilar);

// The outcome of the check of a sheet.
struct ExcelDenetimi {
    QString Red;                        // what stopped the check before the rows (row 2 or 3)
    std::vector<AktarimHatasi> Hatalar; // the faults of the data rows, by sheet row
    QString Serino;
    // The data rows of each row type (0 to 6).
    std::array<qint64, 7> Tipler{};
    bool Gecti() const { return Red.isEmpty() && Hatalar.empty(); }
};

// The import of one sheet of a workbook of the fixed layout: row 2 the file type (1), row 3 the
// transfer's serial, then one record a row by the row type of column A (1 an account movement,
// 2 an invoice header followed by its lines of type 3, 4 a bank movement, 5 an account card, 6
// a stock card, 0 nothing). Rows with no cell at all are no records.
//
// The check reads every cell the import will read and looks the accounts, stock cards, banks,
// VAT rates, movement and invoice types up: a sheet with any fault writes nothing. The import
// then writes in five passes (account movements, bank movements, invoices, account cards, stock
// cards) through the owning areas' writers, in transactions of at most kPartiBoyu sheet rows,
// each retried whole on another user's lock; an invoice is never split. Every movement and
// invoice carries a mark of the serial and its sheet row in Keyvalue, so that a run stopped
// half-way and started again writes only what is not there yet; the record of the transfer
// (Excaktar) is written with the last transaction.
class ExcelAktarimi {
public:
    static constexpr int kPartiBoyu = 1000;

    ExcelAktarimi(ormo::db::Connection& Baglanti, ormo::sheet::Workbook& Kitap, int Sayfa,
                  QString Dosya);
    ~ExcelAktarimi();

    ExcelDenetimi Denetle();
    // Imports a sheet whose check passed (checked again when it was not). Ilerleme is told after
    // each transaction the rows written so far and the rows in all. Engine errors reach the
    // caller with what earlier transactions wrote kept.
    using IlerlemeBildir = std::function<void(qint64 Yapilan, qint64 Toplam)>;
    ExcelSayilari Al(const AktarimDamgasi& Damga, const IlerlemeBildir& Ilerleme = {});

    // Tests only: runs before each transaction with its number, from 1.
    std::function<void(int Parti)> ArayaGir;

    struct Birim;

private:
    struct Satir;
    bool satirlariOku(const std::function<void(const Satir&)>& Al);
    void satiriDenetle(const Satir& s, std::vector<QString>& Hatalar);
    // The key of a code, the codes found kept for the rows that follow.
    int anahtarBul(ormo::db::Query& Sorgu, QHash<QString, int>& Bilinen, const QString& Kod);
    int cariBul(const QString& Kod);
    int stokBul(const QString& Kod);
    bool var(ormo::db::Query& Sorgu, const QVariant& Deger);
    QString isaret(int Satir) const;
    void partiYaz(std::vector<Birim>& Parti, bool Son, ExcelSayilari& Sayilar);
    // Inside the batch's transaction: what the batch's rows need read or taken once for all.
    void partiBasla(const std::vector<Birim>& Parti);
    bool birimYaz(Birim& b);

    ormo::db::Connection& baglanti_;
    ormo::sheet::Workbook& kitap_;
    int sayfa_;
    QString dosya_;
    ExcelDenetimi denetim_;
    bool denetlendi_ = false;
    AktarimDamgasi damga_;
    QHash<QString, int> cariler_;
    QHash<QString, int> stoklar_;
    QHash<QString, bool> bilinenler_; // what var() found, by statement and value, for one check
    QSet<QString> yazilanIsaretler_;  // the batch's bank movements and invoices written before
    std::unique_ptr<ormo::db::Query> cariSorgu_, stokSorgu_, bankaSorgu_, kdvSorgu_, chartipSorgu_,
        fattipSorgu_, kasaSorgu_;
    std::unique_ptr<AktarimYazici> yazici_;
    std::unique_ptr<BankaHareketServisi> banka_;
    std::unique_ptr<FaturaKayitServisi> fatura_;
};
