/*
 * Fills the invoice window's work tables from a stored invoice with INSERT ... SELECT statements,
 * so the lines never pass through program memory on the way. A list of column and expression pairs
 * drives the line copy, and the mode decides which expressions a copy replaces by blanks.
 * FaturaSatirlariniYukle fixes the order: empty the tables, copy, cut if asked, append blank
 * lines, then read the next number. The cut works on the copied rows, so it can run only after
 * them.
 */
#include "invoicing/fatura_satir_yukle.h"

#include "invoicing/fatura_record.h"
#include "orders/siparis_satir_aktar.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "stock/belge_satir_hesap.h"
#include "stock/belge_satir_tablosu.h"
#include "stock/stok_secim.h"
#include "workdb/work_tables.h"

#include <QHash>
#include <utility>

using ormo::db::Query;

namespace {

// Work-table column and the expression over the stored line f and its card s that fills it. A
// card that no longer exists leaves its columns empty, not NULL.
const std::vector<std::pair<const char*, const char*>>& satirEslesmesi() {
    // The aliases f and s are set in the FROM clause of satirlariKopyala. Unit columns cross over:
    // Dfbir2mik takes Birim2kar and Dfbir2kar takes Birim2mik, and SiparisSatiriEkle fills
    // Dfbir2mik the same way. The Dfold columns repeat stored values beside the ones the user
    // edits, with Dfoldmiktar taken from Fsasilmik and not from FsMiktar. Dfmevcut is bought less
    // sold: 120 and 45 give 75.
    static const std::vector<std::pair<const char*, const char*>> e = {
        {"Dfsatirno", "f.FsSatirno"},
        {"Dfsatirtip", "0"},
        {"Dfstsirano", "f.FsStsirano"},
        {"Dfirstar", "f.Fsirstar"},
        {"Dfirsbelno", "f.Fsirsbelno"},
        {"Dfstokkod", "COALESCE(s.Stokkod, '')"},
        {"Dfstokadi", "COALESCE(SUBSTR(s.Stokadi, 1, 40), '')"},
        {"Dfaciklama", "f.FsSatacik"},
        {"Dfhacim", "COALESCE(s.Hacim, 0)"},
        {"Dfbrutagir", "COALESCE(s.Brutagirlik, 0)"},
        {"Dfnetagir", "COALESCE(s.Netagirlik, 0)"},
        {"Dfmiktar", "f.FsMiktar"},
        {"Dffiyat", "f.FsFiyat"},
        {"Dforgfiyat", "f.FsFiyat"},
        {"Dfgider", "f.Fsgider"},
        {"Dfbirim", "f.FsBirim"},
        {"Dfbirim1", "COALESCE(s.Birim, '')"},
        {"Dfbirim2", "COALESCE(s.Birim2, '')"},
        {"Dfbirim3", "COALESCE(s.Birim3, '')"},
        {"Dfbir2mik", "COALESCE(s.Birim2kar, 0)"},
        {"Dfbir3mik", "COALESCE(s.Birim3kar, 0)"},
        {"Dfbir2kar", "COALESCE(s.Birim2mik, 0)"},
        {"Dfbir3kar", "COALESCE(s.Birim3mik, 0)"},
        {"Dfasilmik", "f.Fsasilmik"},
        {"Dfmevcut", "COALESCE(s.Alinan, 0) - COALESCE(s.Satilan, 0)"},
        {"Dfminsev", "COALESCE(s.Minseviye, 0)"},
        {"Dfmaxsev", "COALESCE(s.Maxseviye, 0)"},
        {"Dfbirimmik", "0"},
        {"Dfdepo", "f.Fsdepo"},
        {"Dfdepomik", "0"},
        {"Dfirsno", "f.Fsirsno"},
        {"Dfsipno", "f.Fssipno"},
        {"Dfsipsirano", "f.Fssipsirano"},
        {"Dfaratutar", "f.FsAratutar"},
        {"Dfkdvoran", "f.FsKdvoran"},
        {"Dfkdvtutar", "f.FsKdvtutar"},
        {"Dfiskoran", "f.Fsiskor"},
        {"Dfisktutar", "f.Fsisktop"},
        {"Dfbrutmiktar", "f.Brutmiktar"},
        {"Dffiremiktar", "f.Firemiktar"},
        {"Dfiskor1", "f.Fsiskor1"},
        {"Dfiskor2", "f.Fsiskor2"},
        {"Dfiskor3", "f.Fsiskor3"},
        {"Dfiskor4", "f.Fsiskor4"},
        {"Dfiskor5", "f.Fsiskor5"},
        {"Dfisktutar1", "f.Fsisktop1"},
        {"Dfisktutar2", "f.Fsisktop2"},
        {"Dfisktutar3", "f.Fsisktop3"},
        {"Dfisktutar4", "f.Fsisktop4"},
        {"Dfisktutar5", "f.Fsisktop5"},
        {"Dfagirlik", "COALESCE(s.Agirlik, 0)"},
        {"Dfrenk", "COALESCE(s.Renk, 0)"},
        {"Dfbeden", "COALESCE(s.Beden, 0)"},
        {"Dfbedentip", "COALESCE(s.Bedentip, 0)"},
        {"Dflotno", "f.Fslotno"},
        {"Dflottar", "f.Fslottar"},
        {"Dflotkaynak", "f.Fslotkaynak"},
        {"Dftutar", "f.FsTutar"},
        {"Dfmaxvade", "COALESCE(s.Maxvade, 0)"},
        {"Dfstharno", "f.Fsstharno"},
        {"Dfoldsatirno", "f.FsSatirno"},
        {"Dfoldstno", "f.FsStsirano"},
        {"Dfoldmiktar", "f.Fsasilmik"},
        {"Dfoldfiyat", "f.FsFiyat"},
        {"Dfoldstharno", "f.Fsstharno"},
        {"Dfdegismis", "0"},
        {"Dfdovcins", "f.Fsdovcins"},
        {"Dfdovsira", "f.Fsdovsira"},
        {"Dfdovkur", "f.Fsdovkur"},
        {"Dfdovfiy", "f.Fsdovfiy"},
        {"Dfalan1", "f.Fsalan1"},
        {"Dfalan2", "f.Fsalan2"},
        {"Dfalan3", "f.Fsalan3"},
        {"Dfmalfazlasi", "f.Fsmalfazlasi"},
        {"Dfotvvar", "f.Fsotvvar"},
        {"Dfotvoran", "COALESCE(s.Otvorani, 0)"},
        {"Dfotvtut", "f.Fsotvtutar"},
        {"Dfminfiyat", "COALESCE(s.Minfiyat, 0)"},
        {"Dfmaxfiyat", "COALESCE(s.Maxfiyat, 0)"},
        {"Dfmiktar2", "f.Fsmiktar2"},
        {"Dftesmik", "0"},
        {"Dffireoran", "0"},
        {"Dfayniuyari", "0"},
        {"Dfnetuyari", "0"},
    };
    return e;
}

void satirlariKopyala(ormo::db::Connection& c, int Sirano, bool Duzeltme) {
    // Dfsirano stands outside the pairs because its source depends on the mode: the stored line's
    // key in an edit, 0 in a copy.
    QStringList hedef{QStringLiteral("Dfsirano")};
    // A copy's lines are new lines.
    QStringList kaynak{Duzeltme ? QStringLiteral("f.FsSirano") : QStringLiteral("0")};
    // Nor do they come from the original's delivery notes and orders, or own its stock
    // movements: a copy that kept them would move no stock for such lines and deliver the
    // orders a second time.
    static const QHash<QString, QString> kopyadaBos = {
        {QStringLiteral("Dfirsno"), QStringLiteral("0")},
        {QStringLiteral("Dfirsbelno"), QStringLiteral("''")},
        {QStringLiteral("Dfirstar"), QStringLiteral("NULL")},
        {QStringLiteral("Dfsipno"), QStringLiteral("0")},
        {QStringLiteral("Dfsipsirano"), QStringLiteral("0")},
        {QStringLiteral("Dflotkaynak"), QStringLiteral("0")},
        {QStringLiteral("Dfstharno"), QStringLiteral("0")},
        {QStringLiteral("Dfoldstharno"), QStringLiteral("0")},
    };
    // Both lists grow by one entry per pair, so the nth column always meets the nth expression in
    // the INSERT.
    for (const auto& [sutun, ifade] : satirEslesmesi()) {
        const QString ad = QString::fromLatin1(sutun);
        hedef << ad;
        // A copy takes Dfsipno as 0 instead of f.Fssipno but still takes Dffiyat from f.FsFiyat;
        // an edit never looks into the map.
        kaynak << (!Duzeltme && kopyadaBos.contains(ad) ? kopyadaBos.value(ad)
                                                        : QString::fromLatin1(ifade));
    }
    // The LEFT JOIN keeps lines whose card is gone; an inner join would drop them from the
    // invoice. Ffatsirano names the invoice, FsSirano the line itself.
    c.exec(QStringLiteral("INSERT INTO ") + c.work(QStringLiteral("Dfatsatir")) +
               QStringLiteral(" (") + hedef.join(QStringLiteral(", ")) +
               QStringLiteral(") SELECT ") + kaynak.join(QStringLiteral(", ")) +
               QStringLiteral(" FROM Fatsatir f LEFT JOIN Stokkart s ON f.FsStsirano = "
                              "s.Stsirano WHERE f.Ffatsirano = :Sirano"),
           {{QStringLiteral("Sirano"), Sirano}});
}

// The lines as they stood when loaded, used for an edit only. Dfmiktar here holds Fsasilmik,
// unlike the column of the same name in Dfatsatir, which holds FsMiktar, and the card code is left
// empty.
void asilSatirlariYaz(ormo::db::Connection& c, int Sirano) {
    c.exec(QStringLiteral("INSERT INTO ") + c.work(QStringLiteral("Dfatasil")) +
               QStringLiteral(" (Dfsirano, Dfsatirno, Dfsatirtip, Dfstsirano, Dfstokkod, "
                              "Dfstharno, Dfmiktar) SELECT FsSirano, FsSatirno, 0, FsStsirano, '', "
                              "Fsstharno, Fsasilmik FROM Fatsatir WHERE Ffatsirano = :Sirano"),
           {{QStringLiteral("Sirano"), Sirano}});
}

// The invoice's colour/size movements: loaded ones (state 2) in an edit, new ones (state 1) in
// a copy. A colour or size whose definition was removed keeps its quantity.
void renkBedenleriYaz(ormo::db::Connection& c, int Sirano, bool Duzeltme) {
    // Giren + Cikan gives the quantity whichever of the two holds it: 0 and 12 put 12 into both
    // Miktar and OldMiktar. The part chosen by Duzeltme fills the last four columns, Hareketno to
    // Durum, so both variants must list four values. In an edit Hareketno keeps the key of the
    // Stokrenk row; in a copy it is 0, as there is no movement yet.
    c.exec(QStringLiteral("INSERT INTO ") + c.work(QStringLiteral("Drenksatir")) +
               QStringLiteral(" (Fatsatirno, Stsirano, Renksatir, Renksirano, Renkkod, "
                              "Bedensirano, Bedensatir, Bedenadi, Miktar, Maksmiktar, OldMiktar, "
                              "Hareketno, Hareketno2, Hareketno3, Durum) SELECT r.Satirno, "
                              "r.Stsirano, 0, r.Renkno, COALESCE(k.Kod, ''), r.Bedenno, "
                              "COALESCE(b.Satir, 0), COALESCE(b.Bedenadi, ''), r.Giren + r.Cikan, "
                              "0, r.Giren + r.Cikan, ") +
               (Duzeltme ? QStringLiteral("r.Sirano, 0, 0, 2") : QStringLiteral("0, 0, 0, 1")) +
               QStringLiteral(" FROM Stokrenk r LEFT JOIN Renkler k ON k.Sirano = r.Renkno LEFT "
                              "JOIN Bedensatir b ON b.Sirano = r.Bedenno WHERE r.Fisno = :Sirano "
                              "AND r.Fistipi = 1"),
           {{QStringLiteral("Sirano"), Sirano}});
}

} // namespace

void FaturaGetir(int VeritabaniTipi, int Sirano, ormo::db::Query& Sorgu, FaturaBilgi& Fatura) {
    // For any other kind nothing is read, and Fatura, Bulundu included, stays as the caller passed
    // it.
    if (VeritabaniTipi >= 1 && VeritabaniTipi <= 3)
        FaturaOku(Sirano, Sorgu, Fatura);
}

FaturaYuklemeSonucu FaturaSatirlariniYukle(ormo::db::Connection& Baglanti, int KayitTipi,
                                           const FaturaBilgi& Fatura,
                                           const FaturaHesapAyarlari& Ayarlar) {
    FaturaYuklemeSonucu sonuc;
    // An inspection loads as an edit.
    const int mod = KayitTipi == 4 ? 2 : KayitTipi;
    // Modes 1 and 6 are neither edit nor copy: they skip the copying and end up with just the two
    // empty lines.
    const bool duzeltme = mod == 2;
    const bool kopya = mod == 3 || mod == 5;
    ormo::db::Transaction t(Baglanti);
    // Done in every mode, or lines of an earlier load would stay and push up the numbers given out
    // below.
    for (const char* tablo : {"Drenksatir", "Dfatsatir", "Dfatasil"})
        Baglanti.exec(QStringLiteral("DELETE FROM ") + Baglanti.work(QString::fromLatin1(tablo)));
    if (duzeltme || kopya) {
        satirlariKopyala(Baglanti, Fatura.Sirano, duzeltme);
        if (duzeltme)
            asilSatirlariYaz(Baglanti, Fatura.Sirano);
        renkBedenleriYaz(Baglanti, Fatura.Sirano, duzeltme);
    }
    if (duzeltme) {
        Query q(Baglanti,
                QStringLiteral("SELECT Sirano, Irsaliyeno FROM Fatirsno WHERE Faturano = :Fatura"));
        q.bind(QStringLiteral("Fatura"), Fatura.Sirano);
        q.open();
        // Only the first row counts. Without one the key stays 0 and the text empty.
        if (!q.eof()) {
            sonuc.FatirsnoSirano = q.asInt(QStringLiteral("Sirano"));
            sonuc.Irsaliyeno = q.asText(QStringLiteral("Irsaliyeno"));
        }
        q.close();
        sonuc.Siparisler = SecilenSiparisleriListele(Baglanti);
    }
    // Has to come before the empty lines are appended: they carry the highest numbers, and the cut
    // deletes all lines above the last one it keeps.
    if (mod == 5)
        OzelOranlaKes(Baglanti, Fatura, Ayarlar);
    // Modes 3 and 5 give 1, mode 4 gives 2, and mode 6 stays 6.
    sonuc.KayitTipi = kopya ? 1 : mod;
    // Each call numbers its line after the highest one. With stored lines up to 7 the empty ones
    // become 8 and 9, and the counter read next is 10; with no stored lines they are 1 and 2, and
    // the counter is 3.
    DfatsatirSatirEkle(Baglanti);
    DfatsatirSatirEkle(Baglanti);
    sonuc.SatirSayaci = DfatsatirSonrakiSatirNo(Baglanti);
    t.commit();
    return sonuc;
}

void OzelOranlaKes(ormo::db::Connection& Baglanti, const FaturaBilgi& Fatura,
                   const FaturaHesapAyarlari& Ayarlar) {
    const double oran =
        Baglanti
            .scalar(QStringLiteral("SELECT Ozfatoran FROM Carikart WHERE Crsirano = :Crsirano"),
                    {{QStringLiteral("Crsirano"), Fatura.Crsirano}})
            .toDouble();
    // The share is a percentage: a total of 1000 and a share of 30 give a limit of 300. With a
    // share of 0 the limit is 0, which a first line of zero or more already reaches.
    const double sinir = Fatura.Ftutar * oran / 100;

    struct Satir {
        int Sirano, Dfsatirno;
        double Dfkdvoran;
        QString Kdvgrubu;
    };
    // The lines walked so far, ending with the one that reaches the limit.
    std::vector<Satir> yurunen;
    bool ulasti = false;
    {
        // The rows are collected first and the query ends with this block, so the updates below do
        // not change the table while it is being read. The order by line number is what makes the
        // cut by number valid.
        Query q(Baglanti, QStringLiteral("SELECT d.Sirano, d.Dfsatirno, d.Dftutar, d.Dfkdvoran, "
                                         "s.Kdvorani FROM ") +
                              Baglanti.work(QStringLiteral("Dfatsatir")) +
                              QStringLiteral(" d LEFT JOIN Stokkart s ON s.Stsirano = "
                                             "d.Dfstsirano ORDER BY d.Dfsatirno, d.Sirano"));
        double toplam = 0;
        // Lines are kept whole, so the kept total can exceed the limit. Against 300, amounts of
        // 120, 100, 150 and 90 add up to 120, 220 and 370: the third line stops the walk and
        // stays, the fourth goes.
        for (q.open(); !q.eof() && !ulasti; q.next()) {
            yurunen.push_back(
                {q.asInt(QStringLiteral("Sirano")), q.asInt(QStringLiteral("Dfsatirno")),
                 q.asDouble(QStringLiteral("Dfkdvoran")), q.asText(QStringLiteral("Kdvorani"))});
            toplam += q.asDouble(QStringLiteral("Dftutar"));
            ulasti = toplam >= sinir;
        }
    }

    Query kdv(Baglanti);
    // Runs over the kept lines only. One that already has a rate is left with its stored amounts.
    for (const Satir& s : yurunen) {
        if (s.Dfkdvoran != 0)
            continue;
        ormo::db::updateRows(Baglanti, Baglanti.work(QStringLiteral("Dfatsatir")),
                             {{QStringLiteral("Dfkdvoran"), KdvOraniBul(kdv, s.Kdvgrubu)}},
                             QStringLiteral("Sirano"), s.Sirano);
        // SatirHesapla gets only the row key, so the new rate must be in the table before the
        // call.
        SatirHesapla(Baglanti, s.Sirano, QString(), Ayarlar);
    }
    // If the limit was never reached, every line was walked and all stay. When it was reached,
    // yurunen holds at least one line, so back() is valid. Lines are compared by number, so one
    // sharing the last kept number stays too.
    if (ulasti)
        Baglanti.exec(QStringLiteral("DELETE FROM ") + Baglanti.work(QStringLiteral("Dfatsatir")) +
                          QStringLiteral(" WHERE Dfsatirno > :Son"),
                      {{QStringLiteral("Son"), yurunen.back().Dfsatirno}});
}

int DfatsatirSonrakiSatirNo(ormo::db::Connection& c) {
    return c.scalar(QStringLiteral("SELECT COALESCE(MAX(Dfsatirno), 0) FROM ") +
                    c.work(QStringLiteral("Dfatsatir")))
               .toInt() +
           1;
}

int DfatsatirSatirEkle(ormo::db::Connection& Baglanti) {
    return BosSatirEkle(Baglanti, DfatsatirSonrakiSatirNo(Baglanti));
}
