/*
 * Closes invoices against the payment that settled them, takes such a closing back, and recomputes
 * the closed marks from the account-closing rows. A closing first checks the invoice, then saves
 * the movement, and only then writes the movement's key into Fatura.Fkapatcrhar, because the key
 * comes out of the save. That column is the link the undo follows back to the invoices. A card
 * collection takes another path: its movement is tied to the instalments in Kktaksit by Cariharno,
 * and no closing mark is set here.
 */
#include "invoicing/fatura_kapatma.h"

#include "accounts/carihar_record.h"
#include "accounts/posting_service.h"
#include "cashbank/bankahar_record.h"
#include "cashbank/hareket/banka_hareket_kaydet.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "platform/db/table_def.h"

#include <cmath>

namespace {

// Account movement type of a card collection; the undo removes Kktaksit rows for this type only.
constexpr int kKrediKarti = 85;

// Amounts are kept to the cent: an invoice is closed when what closed it is its amount.
const QString kTutarEsit = QStringLiteral("ABS(Ftutar - Kapanan) < 0.005");

// Sets the mark without comparing amounts: a payment of 80 on an invoice of 100 gives 'K' with
// Kapanan 80. The recalculations below do compare, so they would clear that mark.
void kapaliIsaretle(ormo::db::Connection& c, int Sirano, double Kapanan, int Fkapatcrhar) {
    c.exec(QStringLiteral("UPDATE Fatura SET Kapanmis = 'K', Kapanan = :Kapanan, Fkapatcrhar = "
                          ":Fkapatcrhar WHERE Sirano = :Sirano"),
           {{QStringLiteral("Kapanan"), Kapanan},
            {QStringLiteral("Fkapatcrhar"), Fkapatcrhar},
            {QStringLiteral("Sirano"), Sirano}});
}

// Throws when the invoice is gone, before any movement is written for it. The dialect's for-update
// suffix is meant to hold the row, so that nobody deletes it between this check and the closing
// mark.
void faturaVarmi(ormo::db::Connection& c, int Sirano) {
    if (c.scalar(QStringLiteral("SELECT Sirano FROM Fatura WHERE Sirano = :Sirano") +
                     c.dialect().forUpdate(),
                 {{QStringLiteral("Sirano"), Sirano}})
            .isNull())
        throw ormo::db::DbError(QStringLiteral("Faturaya Ait Bilgiler Bulunamadı !.."));
}

} // namespace

void FaturaCariHareketiyleKapat(ormo::db::Connection& Baglanti, int Sirano, CariHareket& Hareket) {
    ormo::db::saveOnCopy(Baglanti, Hareket, [&](CariHareket& h) {
        faturaVarmi(Baglanti, Sirano);
        // Mode 1 saves a new movement and leaves its key in h.Cariharkod, so the marking has to
        // come after it.
        CariHareketServisi(Baglanti).CariHareketKaydet(h, 1);
        kapaliIsaretle(Baglanti, Sirano, h.Miktar, h.Cariharkod);
    });
}

void FaturaBankaHareketiyleKapat(ormo::db::Connection& Baglanti, int Sirano,
                                 BankaHareket& Hareket) {
    ormo::db::saveOnCopy(Baglanti, Hareket, [&](BankaHareket& h) {
        faturaVarmi(Baglanti, Sirano);
        BankaHareketServisi(Baglanti).BankaHareketKaydet(h);
        // Crharno is the key of the account movement, not of the bank movement: the undo is called
        // with an account movement's key and searches Fkapatcrhar for it.
        kapaliIsaretle(Baglanti, Sirano, h.Miktar, h.Crharno);
    });
}

KapatmaGeriAlSonucu FaturaKapatmaGeriAl(ormo::db::Connection& Baglanti, int Cariharkod) {
    return ormo::db::inSave(Baglanti, [&] {
        CariHareketServisi cari(Baglanti);
        CariHareket h;
        CariharTemizle(h);
        cari.CariHareketGetir(Cariharkod, h);
        // Returns before the first write, so a posted movement and its invoices stay exactly as
        // they were.
        if (h.Bulundu == 1 && !h.Muhasebe.isEmpty())
            return KapatmaGeriAlSonucu::Muhasebeli;
        const bool var = h.Bulundu == 1;
        if (var) {
            // A transfer's movement goes with the bank movement that wrote it, and its totals.
            const QVariant banka = Baglanti.scalar(
                QStringLiteral("SELECT Sirano FROM Bankahar WHERE Crharno = :Kod AND Tur IN "
                               "(4, 5)"),
                {{QStringLiteral("Kod"), Cariharkod}});
            // Deleting just the account movement would leave a bank row whose Crharno points to
            // nothing, so the deletion starts from the bank side.
            if (!banka.isNull()) {
                BankaHareketServisi(Baglanti).BankaHareketiBaglantilariylaSil(banka.toInt());
            } else {
                // The instalments know their collection only by this key and would be orphaned
                // once the movement is gone.
                if (h.Tur == kKrediKarti)
                    Baglanti.exec(QStringLiteral("DELETE FROM Kktaksit WHERE Cariharno = :Kod"),
                                  {{QStringLiteral("Kod"), Cariharkod}});
                cari.CariHareketKapatmasiylaSil(Cariharkod, h);
            }
        }
        // Selected by the movement's key rather than by an invoice, so several invoices linked to
        // one movement are all reset.
        Baglanti.exec(QStringLiteral("UPDATE Fatura SET Fkapatcrhar = 0, Kapanmis = '', Kapanan "
                                     "= 0 WHERE Fkapatcrhar = :Kod"),
                      {{QStringLiteral("Kod"), Cariharkod}});
        return var ? KapatmaGeriAlSonucu::GeriAlindi : KapatmaGeriAlSonucu::HareketYok;
    });
}

void KapaliFaturalariHesapla(ormo::db::Connection& Baglanti) {
    ormo::db::runSave(Baglanti, [&] {
        // Purchases count what their rows closed, sales what closed them.
        for (const auto& [calisma, alan] : {std::pair{1, "Kapatan"}, std::pair{2, "Kapanan"}}) {
            // SUM over no rows is NULL, and NULL <> 0 is not true, so an invoice without closing
            // rows is skipped by the update below; so is one whose rows add up to exactly 0. The
            // same subquery serves as filter and as new value, since arg replaces both places of
            // %1.
            const QString toplam = QStringLiteral("(SELECT SUM(H.%1) FROM Heskapat H WHERE H.Tip "
                                                  "= 1 AND H.Belgesira = Fatura.Sirano AND "
                                                  "H.Calisma = :Calisma)")
                                       .arg(QString::fromLatin1(alan));
            Baglanti.exec(
                QStringLiteral("UPDATE Fatura SET Kapanan = %1 WHERE %1 <> 0").arg(toplam),
                {{QStringLiteral("Calisma"), calisma}});
        }
        // With Ftutar 100, a Kapanan of 99.996 counts as closed and 99.99 as open. An invoice of 0
        // with nothing closed also meets the condition and gets 'K'.
        Baglanti.exec(
            QStringLiteral("UPDATE Fatura SET Kapanmis = '' WHERE NOT (%1)").arg(kTutarEsit));
        Baglanti.exec(QStringLiteral("UPDATE Fatura SET Kapanmis = 'K' WHERE %1").arg(kTutarEsit));
    });
}

void KapaliFaturaDurumlariniHesapla(ormo::db::Connection& Baglanti, const QList<int>& Siranolar) {
    ormo::db::runSave(Baglanti, [&] {
        // One statement is bound again for each invoice. Its ELSE also gives '' where the
        // comparison is NULL, while the two whole-table statements above leave such a row
        // untouched.
        ormo::db::Query q(Baglanti,
                          QStringLiteral("UPDATE Fatura SET Kapanmis = CASE WHEN %1 THEN 'K' ELSE "
                                         "'' END WHERE Sirano = :Sirano")
                              .arg(kTutarEsit));
        for (int sirano : Siranolar) {
            q.bind(QStringLiteral("Sirano"), sirano);
            q.execSql();
            q.close();
        }
    });
}

QList<KrediKartiTaksiti> KrediKartiTaksitleri(double Tutar, int Sayi, const QDate& Baslangic) {
    QList<KrediKartiTaksiti> taksitler;
    // 100 in 3 instalments gives 33, 33 and 34; 5 in 10 gives nine of 0 and a last one of 5. With
    // Sayi 0 or less the loop does not run and the list is empty.
    const double pay = Sayi > 1 ? std::trunc(Tutar / Sayi) : Tutar;
    double kalan = Tutar;
    for (int k = 0; k < Sayi; ++k) {
        // QDate::addMonths keeps the day, or the month's last day where it is shorter.
        const double tutar = k + 1 < Sayi ? pay : std::round(kalan * 100) / 100;
        // Counted from Baslangic each time, not from the previous due date: from 31 January the
        // dates are 28 or 29 February and then 31 March, so a short month does not shift the later
        // ones.
        taksitler.append({Baslangic.addMonths(k), tutar});
        kalan -= tutar;
    }
    return taksitler;
}

void KrediKartiTahsilatiKaydet(ormo::db::Connection& Baglanti, int Faturano, CariHareket& Hareket,
                               int Sayi, const QDate& Baslangic, int Banka) {
    ormo::db::saveOnCopy(Baglanti, Hareket, [&](CariHareket& h) {
        faturaVarmi(Baglanti, Faturano);
        CariHareketServisi(Baglanti).CariHareketKaydet(h, 1);
        ormo::db::Query q(Baglanti, QStringLiteral("INSERT INTO Kktaksit (Faturano, Cariharno, "
                                                   "Vade, Tutar, Aciklama, Banka) VALUES "
                                                   "(:Faturano, :Cariharno, :Vade, :Tutar, '', "
                                                   ":Banka)"));
        // Splits the amount of the saved movement, so that the instalments add up to what was
        // posted to the account.
        for (const KrediKartiTaksiti& t : KrediKartiTaksitleri(h.Miktar, Sayi, Baslangic)) {
            q.bind(QStringLiteral("Faturano"), Faturano)
                .bind(QStringLiteral("Cariharno"), h.Cariharkod)
                .bindDate(QStringLiteral("Vade"), t.Vade)
                .bind(QStringLiteral("Tutar"), t.Tutar)
                .bind(QStringLiteral("Banka"), Banka);
            q.execSql();
            q.close();
        }
    });
}

void FaturaOdemeTablolariTanimla(ormo::db::Schema& schema) {
    // The index on Cariharno serves the undo, which deletes instalments by that column.
    schema.table(QStringLiteral("Kktaksit"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Faturano"))
        .integer(QStringLiteral("Cariharno"))
        .date(QStringLiteral("Vade"))
        .real(QStringLiteral("Tutar"))
        .text(QStringLiteral("Aciklama"), 50)
        .integer(QStringLiteral("Banka"))
        .index(QStringLiteral("Faturano"), {QStringLiteral("Faturano")})
        .index(QStringLiteral("Cariharno"), {QStringLiteral("Cariharno")});
    // The text widths match what KarekodCoz lets through: 13 for the barcode, 6 for the date, 20
    // for serial and lot. Changing one side means changing the other.
    schema.table(QStringLiteral("Fatkarekod"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Faturano"))
        .integer(QStringLiteral("Satirno"))
        .integer(QStringLiteral("Stsirano"))
        .text(QStringLiteral("Urunsirano"), 20)
        .text(QStringLiteral("Sonkultar"), 6)
        .text(QStringLiteral("barkod"), 13)
        .text(QStringLiteral("Partino"), 20)
        .integer(QStringLiteral("Durum"))
        .index(QStringLiteral("Faturano"), {QStringLiteral("Faturano")});
}
