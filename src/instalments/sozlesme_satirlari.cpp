// The stock lines of a contract, its plan's instalments and its card commission, written inside
// the contract's save.

#include "cashbank/hareket/banka_komisyon.h"
#include "instalments/sozlesme_servisi.h"
#include "instalments/tahsilat_servisi.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/dialect.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/stock_movement_service.h"
#include "stock/stokkart_record.h"

namespace {

constexpr int kSatis = 2;
constexpr int kSozlesmeSatisi = 3;

// A card's reservation for sales that take stock later grows by Miktar (negative: gives back).
void rezervasyon(ormo::db::Connection& Baglanti, int Stsirano, double Miktar) {
    // Card 0 is a line without a stock card and has nothing to reserve. The sign turns round on
    // the way down: reserving 5 passes -5, giving 5 back passes 5.
    if (Stsirano != 0 && Miktar != 0)
        StokkartSiparisTeslimIsle(Baglanti, Stsirano, kSatis, -Miktar);
}

// What a line has posted so far. Stharkod 0 means that no stock movement was written and the
// quantity is only reserved; any other value is the key of its movement.
struct SakliSatir {
    bool Var = false;
    int Stsirano = 0;
    int Stharkod = 0;
    double Miktar = 0;
};

// Reads the line with the dialect's locking suffix, so its card and quantity should not change
// under the save. The condition on Sozno makes a line of another contract count as missing.
SakliSatir sakliSatir(ormo::db::Query& q, int Sirano, int Sozno) {
    q.setSql(QStringLiteral("SELECT Stsirano, Stharkod, Miktar FROM Sozsatir WHERE Sirano = "
                            ":Sirano AND Sozno = :Sozno") +
             q.connection().dialect().forUpdate());
    q.bind(QStringLiteral("Sirano"), Sirano);
    q.bind(QStringLiteral("Sozno"), Sozno);
    q.open();
    SakliSatir s;
    s.Var = !q.eof();
    if (s.Var) {
        s.Stsirano = q.asInt(QStringLiteral("Stsirano"));
        s.Stharkod = q.asInt(QStringLiteral("Stharkod"));
        s.Miktar = q.asDouble(QStringLiteral("Miktar"));
    }
    // Closed before returning, because the callers pass the shared QK_Temp, which the next helper
    // opens again.
    q.close();
    return s;
}

} // namespace

QString TaksitToplamiFarkliMesaji() {
    return QStringLiteral("Taksit Toplamları Sözleşme Toplamından Farklı Olamaz !..");
}

// Collects every line before returning and closes QK_Temp, so a caller can loop over the result
// and use that query for other work. The copies in EskiStsirano and EskiMiktar are the base for
// later reservation differences.
std::vector<SozsatirKaydi> SozlesmeServisi::SozlesmeSatirlari(int Sozno) {
    std::vector<SozsatirKaydi> out;
    QK_Temp.setSql(QStringLiteral("SELECT * FROM Sozsatir WHERE Sozno = :Sozno ORDER BY "
                                  "Sozno, Satirno"));
    QK_Temp.bind(QStringLiteral("Sozno"), Sozno);
    QK_Temp.open();
    for (; !QK_Temp.eof(); QK_Temp.next()) {
        SozsatirKaydi s;
        SozsatirAlanlariOku(QK_Temp, s);
        s.EskiStsirano = s.Stsirano;
        s.EskiMiktar = s.Miktar;
        s.Durum = 2;
        out.push_back(s);
    }
    QK_Temp.close();
    return out;
}

// Decides between a reservation and a real stock movement. A new line of a contract with
// Stokdusmus 1 only reserves, and a stored line without a movement stays a reservation whatever
// Stokdusmus says now. Everything else writes a movement, whose key ends up in Satir.Stharkod, so
// this must run before the line itself is saved.
void SozlesmeServisi::satirStokHareketiYaz(const SozlesmeKaydi& Kayit, SozsatirKaydi& Satir) {
    if (Satir.Durum == 1 && Kayit.Stokdusmus == 1) {
        Satir.Stharkod = 0;
        rezervasyon(baglanti_, Satir.Stsirano, Satir.Miktar);
        return;
    }
    if (Satir.Durum == 2 && Satir.Stharkod == 0) {
        // Still reserved: the reservation follows the card and the quantity.
        if (Satir.Stsirano == Satir.EskiStsirano) {
            // Only the difference is posted: going from 5 to 8 on the same card reserves 3 more,
            // and an unchanged quantity posts nothing.
            rezervasyon(baglanti_, Satir.Stsirano, Satir.Miktar - Satir.EskiMiktar);
        } else {
            // With another card the old one gets its whole old quantity back and the new one takes
            // the whole new quantity; a difference would mix the stock of two cards.
            rezervasyon(baglanti_, Satir.EskiStsirano, -Satir.EskiMiktar);
            rezervasyon(baglanti_, Satir.Stsirano, Satir.Miktar);
        }
        return;
    }
    StokHarBilgi h;
    StokharTemizle(h);
    h.Stharkod = Satir.Stharkod;
    h.Stsirano = Satir.Stsirano;
    h.Sttarih = Kayit.Tarih;
    h.Stsaat = Kayit.Saat;
    h.Stdepono = Kayit.Depono;
    h.Stislem = 2;
    h.Sttur = kSozlesmeSatisi;
    h.Stfiyat = Satir.Fiyat;
    h.Stadet = Satir.Miktar;
    h.Stasilmik = Satir.Miktar;
    h.Staciklama = Kayit.MusteriAdi.left(40);
    // The second argument is 1 for a line with no movement yet and 2 for one that already has its
    // key in Stharkod. The key is then read back from h.
    stok_->StokHareketKaydet(h, Satir.Stharkod == 0 ? 1 : 2, false);
    Satir.Stharkod = h.Stharkod;
}

void SozlesmeServisi::satirlariKaydet(const SozlesmeKaydi& Kayit, SozlesmeIcerigi& Icerik) {
    for (SozsatirKaydi& s : Icerik.Satirlar) {
        // A line with no card, quantity and price is an empty row of the screen. A stored line
        // blanked this way is skipped too, not removed: removal goes through Silinenler alone.
        if (s.Stsirano == 0 && s.Miktar == 0 && s.Fiyat == 0)
            continue;
        s.Sozno = Kayit.Sirano;
        s.Durum = 1;
        if (s.Sirano != 0) {
            // What the line posted comes from its stored row, not from the screen.
            const SakliSatir eski = sakliSatir(QK_Temp, s.Sirano, Kayit.Sirano);
            if (eski.Var) {
                s.Durum = 2;
                s.EskiStsirano = eski.Stsirano;
                s.EskiMiktar = eski.Miktar;
                s.Stharkod = eski.Stharkod;
            } else {
                // The stored row is gone, so the line is entered again as new. Clearing both keys
                // keeps it from pointing at a row or a movement that no longer belongs to it.
                s.Sirano = 0;
                s.Stharkod = 0;
            }
        }
        s.Satacik = s.Satacik.left(40);
        satirStokHareketiYaz(Kayit, s);
        SozsatirKaydet(s.Durum == 2 ? QK_Sozsatduz : QK_Sozsatekle, s);
    }
    for (const SilinenSozsatir& r : Icerik.Silinenler) {
        const SakliSatir eski = sakliSatir(QK_Temp, r.Sirano, Kayit.Sirano);
        if (!eski.Var)
            continue;
        // The stored row tells how to undo the line: a posted one loses its movement, a reserved
        // one gives its quantity back. This has to come before the row is deleted.
        if (eski.Stharkod != 0)
            stok_->StokHareketBaglantilariylaSil(eski.Stharkod);
        else
            rezervasyon(baglanti_, eski.Stsirano, -eski.Miktar);
        SozsatirSil(r.Sirano, QK_Temp);
    }
}

void SozlesmeServisi::satirlariSil(int Sozno) {
    for (const SozsatirKaydi& s : SozlesmeSatirlari(Sozno)) {
        if (s.Stharkod != 0)
            stok_->StokHareketBaglantilariylaSil(s.Stharkod);
        else
            rezervasyon(baglanti_, s.Stsirano, -s.Miktar);
    }
    baglanti_.exec(QStringLiteral("DELETE FROM Sozsatir WHERE Sozno = :Sozno"),
                   {{QStringLiteral("Sozno"), Sozno}});
}

// Writes one instalment for each plan row, leaving out rows with Durum 9 both in the sum and in
// the writing. The sum is checked before the first instalment is written, and a mismatch throws,
// so the surrounding save fails as a whole.
void SozlesmeServisi::taksitleriPlandanYaz(const SozlesmeKaydi& Kayit,
                                           const std::vector<PlanSatiri>& Plan) {
    double toplam = 0;
    for (const PlanSatiri& p : Plan)
        if (p.Durum != 9)
            toplam += Yuvarla(2, p.Miktar);
    // Each row is rounded before adding, because the rounded amounts are what gets stored. For
    // 100.00 left after the down payment, three rows of 33.333 add up to 99.99 and are refused;
    // 33.33, 33.33 and 33.34 pass.
    if (Yuvarla(2, toplam) != Yuvarla(2, Kayit.Tutar - Kayit.Pesmiktar))
        throw ormo::db::DbError(TaksitToplamiFarkliMesaji());
    for (const PlanSatiri& p : Plan) {
        if (p.Durum == 9)
            continue;
        TaksitKaydi t;
        TaksitTemizle(t);
        t.Musteri = Kayit.Musteri;
        t.Mustip = 1;
        t.Sozlesme = Kayit.Sirano;
        t.Takno = p.Satirno;
        t.Vade = p.Tarih;
        t.Miktar = Yuvarla(2, p.Miktar);
        t.Taksittipi = Kayit.Taksittipi;
        t.Posbanka = Kayit.Posbanka;
        t.Mod = 1;
        if (Kayit.Taksittipi == 1) {
            // Card instalments are paid by the card's bank at once, each on its due date.
            t.Tahtip = 2;
            t.Tahmik = t.Miktar;
            t.Tahtarih = t.Vade;
            t.Bankasira = Kayit.Posbanka;
            t.MusteriAdi = Kayit.MusteriAdi.left(40);
            // Comes before TaksitKaydet, so that anything the call sets in t is stored with the
            // instalment.
            tahsilat_->TaksitBankaHareketiYaz(t);
        }
        TaksitKaydet(QK_Takekle, t);
    }
}

// The commission is never adjusted in place: the old movement is deleted and a new one is written
// if the contract still has a card bank. When none replaces it, the update still runs, so that the
// contract stops naming the deleted movement.
void SozlesmeServisi::komisyonYaz(const SozlesmeKaydi& Kayit, int EskiKomisyon) {
    if (EskiKomisyon != 0)
        BankaKomisyonHareketiSil(baglanti_, EskiKomisyon);
    KomisyonHareketi k;
    if (Kayit.Taksittipi != 0 && Kayit.Posbanka != 0)
        k = BankaKomisyonHareketiYaz(baglanti_, Kayit.Posbanka, Kayit.Taksitsay, Kayit.Tutar);
    if (k.Sirano == 0 && EskiKomisyon == 0)
        return;
    baglanti_.exec(QStringLiteral("UPDATE Sozlesme SET Komisyonbanhar = :Banhar, Komisyontutar = "
                                  ":Tutar WHERE Sirano = :Sirano"),
                   {{QStringLiteral("Banhar"), k.Sirano},
                    {QStringLiteral("Tutar"), k.Tutar},
                    {QStringLiteral("Sirano"), Kayit.Sirano}});
}
