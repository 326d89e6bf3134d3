#pragma once

#include "ledger/fis_satirlari.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace ormo::db {
class Connection;
}

// Bulk posting: each page gathers the documents of a kind that are not posted yet into its
// selection tables of the work database, one row per future voucher line, every row ticked; the
// ticked rows of a page become one draft voucher of posting kind 14, whose save marks their
// documents posted.

// The pages by the posting kind of their documents; the bulk voucher's AltTip names its page.
enum TopluSayfa { kTopluFatura = 1, kTopluCari = 2, kTopluBanka = 4, kTopluCek = 5 };

// The filter page's choices.
struct TopluMuhasebeFiltresi {
    QDate Bastar; // invalid: blank, no start bound
    QDate Bittar;
    bool Fatura = true;     // the invoice page is filled only when ticked
    bool Birlestir = false; // "Aynı Fatura İçindeki Aynı Muhasebe Kodlu Satırları Birleştir"
    bool SatirIskonto = false; // "Satır İskontolarını Ara Tutardan Düş"
    int Siralama = 0;          // 0 by date, then key; 1 by key
};

QString TopluSecilmis();   // "Seçilmiş"
QString TopluBirakilmis(); // "Bırakılmış"

// The selection table of a page (the invoice page: its invoice rows).
QString TopluSecimTablosu(int Sayfa);

// One "Özel Seç" item of a page: its caption and the rows it ticks.
struct TopluOzelSecim {
    QString Baslik;
    QString Kosul; // over the selection table's own columns, a constant of the program
};
const std::vector<TopluOzelSecim>& TopluOzelSecimler(int Sayfa);

class TopluMuhasebe {
public:
    explicit TopluMuhasebe(ormo::db::Connection& Baglanti) : c_(Baglanti) {}

    // Empties the page's selection tables and fills them again by its row sets in order, each one
    // append from the company's tables; Durum gets the wait text before each invoice row set.
    // A missing discount or portfolio account is warned about and its rows left out.
    void SayfayiDoldur(int Sayfa, const TopluMuhasebeFiltresi& Filtre,
                       const std::function<void(const QString&)>& Durum = {});

    void TumunuSec(int Sayfa, bool Sec);
    // The selection row Sirano toggled (on the invoice page the invoice row).
    void SecBirak(int Sayfa, int Sirano);
    // Every row released, then the rows of item Sira of the page's "Özel Seç" ticked.
    void OzelSec(int Sayfa, int Sira);
    // Row Sirano of selection table Tablo takes account h.
    void HesapDegistir(const QString& Tablo, int Sirano, const FisHesabi& h);

    // The ticked rows' draft voucher, as "Fişleri Oluştur" makes it: false (the warning shown,
    // nothing written) when no row is ticked or a ticked row has no account. Aciklama gets the
    // voucher's description.
    bool FisiHazirla(int Sayfa, const TopluMuhasebeFiltresi& Filtre, QString& Aciklama);
    // The documents with a ticked row.
    int SeciliBelgeSayisi(int Sayfa) const;
    // "n Adet ... Muhasebeleştirildi. Yevmiye No :y".
    static QString TamamMesaji(int Sayfa, int Adet, const QString& Yevmiyeno);

    // A page posted without windows: filled, its draft made and saved with numbers from the
    // counters and its documents marked. The voucher key, or 0 (the reason was shown).
    int SayfayiMuhasebelestir(int Sayfa, const TopluMuhasebeFiltresi& Filtre);

private:
    void faturalariDoldur(const TopluMuhasebeFiltresi& f,
                          const std::function<void(const QString&)>& Durum);
    void carileriDoldur(const TopluMuhasebeFiltresi& f);
    void bankalariDoldur(const TopluMuhasebeFiltresi& f);
    void cekleriDoldur(const TopluMuhasebeFiltresi& f);

    ormo::db::Connection& c_;
};

// Inside the bulk voucher's save: the documents with a ticked row of page Sayfa marked posted on
// voucher Muhfisno by one statement per document table. False when fewer were marked than
// there are documents (another user posted one first, or it is gone); Belgeno names one of them.
bool TopluBelgeleriIsaretle(ormo::db::Connection& Baglanti, int Sayfa, int Muhfisno,
                            QString& Belgeno);
