/*
 * Builds the draft voucher of one invoice out of its stored rows. The invoice type picks a row of
 * a rule table, which names the account columns to join on and the side of the current account; a
 * type without a row gets no lines. One read brings the header, the current account's ledger
 * account and the customs costs together, and its values are copied out because the same query
 * object later serves the account lookups. The current account, VAT, stock, discount and customs
 * lines are then added to the draft in that order.
 */
#include "ledger/fatura_fisi.h"

#include "ledger/fis_satirlari.h"
#include "ledger/muhasebe_fisi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/util/numbers_text_dates.h"

#include <QHash>
#include <cmath>
#include <optional>
#include <span>

using ormo::db::Query;

namespace {

// How one invoice type is posted. CariBorclu sets the side of the current account and of the
// invoice-end discount; the VAT and stock lines take the other side. The column names are joined
// into SQL text as they are, so they must be fixed names of existing columns.
struct FaturaTipKurali {
    int Ftur;
    const char* Baslik;
    const char* CariKod; // column of Carikart
    const char* StokKod; // column of Stokkart
    const char* KdvKod;  // column of Kdvtan
    const char* Ek;      // description suffix
    bool CariBorclu;     // the current account on the debit side
};

// Type 3, a purchase return, reads as: debit the current account found through Muhalkod, credit
// the stock accounts found through Muhaliade and the VAT account found through Kdvindiade. Type 1
// uses the same current account column with the sides turned round.
const FaturaTipKurali kKurallar[] = {
    {1, "Alış Faturası", "Muhalkod", "Muhalkod", "Kdvind", "", false},
    {2, "Satış Faturası", "Muhsatkod", "Muhsatkod", "Kdvhesp", "", true},
    {3, "Alışın İade Faturası", "Muhalkod", "Muhaliade", "Kdvindiade", " (İade)", true},
    {4, "Satışın İade Faturası", "Muhsatkod", "Muhsatiade", "Kdvhesiade", " (İade)", false},
    {5, "Alınan Hizmet Faturası", "Muhalkod", "Muhalkod", "Kdvind", " (Hizmet)", false},
    {6, "Verilen Hizmet Faturası", "Muhsatkod", "Muhsatkod", "Kdvhesp", " (Hizmet)", true},
    {11, "Hızlı Satış Faturası", "Muhsatkod", "Muhsatkod", "Kdvhesp", "", true},
};

// What the posting reads of an invoice's customs costs: the amounts, and the keys of the agent
// and of the accounts.
const char* const kGumrukTutarlari[] = {"Tutar",     "Toplam",   "Kdvtut", "Gumkdv",
                                        "Aratoplam", "Damvergi", "Kkdf",   "Yukleme",
                                        "Depolama",  "Tasima",   "Diger"};
// Fatsirano is the join key of the customs row, so it also tells whether the invoice has such a
// row.
const char* const kGumrukSiralari[] = {"Fatsirano",  "Crsirano",  "Kdvmuhsira",
                                       "Gidmuhsira", "Kkdfmuh",   "Yukmuh",
                                       "Depomuh",    "Tasimamuh", "Digermuh"};

// A customs column as the header's read names it.
QString gumrukSutunu(const char* Alan) {
    // The prefix sets the customs columns apart from the header's own: Tutar is read as GTutar.
    return QStringLiteral("G") + QLatin1String(Alan);
}

// The pointer leads into the constant table, so it stays valid; null means the type has no rule,
// as for 7.
const FaturaTipKurali* kural(int Ftur) {
    for (const FaturaTipKurali& k : kKurallar)
        if (k.Ftur == Ftur)
            return &k;
    return nullptr;
}

} // namespace

bool FaturaTipiMuhasebelesir(int Ftur) {
    return kural(Ftur) != nullptr;
}

QString FaturaFisiDoldur(ormo::db::Connection& c, MuhasebeTaslagi& t, MuhFisIstegi& Istek,
                         MuhFisBasligi& Baslik) {
    const FaturaTipKurali* k = kural(Istek.AltTip);
    // An empty text comes back here too, so it does not by itself prove that lines were added.
    if (!k)
        return {};
    Baslik.Fistipi = QString::fromUtf8(k->Baslik);
    const int fatura = Istek.BelgeSirano;
    Query q(c);
    // The invoice's customs costs, at most one row, come with its header.
    QString gumrukSutunlari;
    // The two tables drive both this column list and the reads further down, so a column added to
    // one of them is selected and read without another change.
    for (const auto& alanlar : {std::span<const char* const>(kGumrukTutarlari),
                                std::span<const char* const>(kGumrukSiralari)})
        for (const char* alan : alanlar)
            gumrukSutunlari += QStringLiteral(", g.") + QLatin1String(alan) +
                               QStringLiteral(" AS ") + gumrukSutunu(alan);
    // The inner joins drop the invoice when its current account has no code or the code is not in
    // Hesplan, while the left join keeps invoices without customs costs.
    q.setSql(
        QStringLiteral("SELECT f.Fbelgeno, f.Ftarih, f.Fkdvoran, f.Fkdvtop, f.Fsonisktop, "
                       "f.Ftutar, c.Unvan, h.Sirano, h.Hesapkod, h.Hesapadi") +
        gumrukSutunlari +
        QStringLiteral(" FROM Fatura f INNER JOIN Carikart c ON c.Crsirano = f.Crsirano "
                       "INNER JOIN Hesplan h ON h.Hesapkod = c.") +
        QLatin1String(k->CariKod) +
        QStringLiteral(" LEFT JOIN Fatgumruk g ON g.Fatsirano = f.Sirano WHERE f.Sirano = :S"));
    q.bind(QStringLiteral("S"), fatura);
    q.open();
    if (q.eof()) {
        return QStringLiteral("Cari Hesabın Muhasebe Kodunu Kontrol Ediniz. !..");
    }
    const FisHesabi cari = FisHesabiOku(q);
    const QString belgeno = q.asText(QStringLiteral("Fbelgeno"));
    const double kdvOrani = q.asDouble(QStringLiteral("Fkdvoran"));
    const double kdvToplam = q.asDouble(QStringLiteral("Fkdvtop"));
    const double sonIskonto = q.asDouble(QStringLiteral("Fsonisktop"));
    const double tutar = q.asDouble(QStringLiteral("Ftutar"));
    Baslik.Belgeno = belgeno;
    Baslik.Tarih = q.asDate(QStringLiteral("Ftarih"));
    const QString aciklama = belgeno + QStringLiteral(" Nolu Fat.") +
                             q.asText(QStringLiteral("Unvan")) + QString::fromUtf8(k->Ek);
    // Only the header's text is cut to 50 characters; the lines carry the full one.
    Baslik.Aciklama = aciklama.left(50);
    // The customs row's amounts and keys by column, when the invoice has one.
    std::optional<std::pair<QHash<QString, double>, QHash<QString, int>>> gumrukDegerleri;
    if (!q.isNull(QStringLiteral("GFatsirano"))) {
        gumrukDegerleri.emplace();
        for (const char* alan : kGumrukTutarlari)
            gumrukDegerleri->first.insert(QLatin1String(alan), q.asDouble(gumrukSutunu(alan)));
        for (const char* alan : kGumrukSiralari)
            gumrukDegerleri->second.insert(QLatin1String(alan), q.asInt(gumrukSutunu(alan)));
    }
    q.close();
    const bool cariB = k->CariBorclu;

    FisSatiriEkle(t, cari, aciklama, cariB, Yuvarla(2, tutar));

    // The sums per rate in the other branch take off only the discount of each line, not the
    // invoice-end one. With an invoice-end discount the header's VAT total is therefore posted as
    // one line, on the account of the header's rate.
    if (sonIskonto != 0) {
        if (const auto h = KdvHesabiBul(q, k->KdvKod, std::lround(kdvOrani)))
            FisSatiriEkle(t, *h, aciklama, !cariB, kdvToplam);
    } else {
        // The VAT of each rate of the lines, each with the rate rows and their accounts in one
        // read: the first rate row of the rate gives the line its account.
        Query g(c, QStringLiteral("SELECT g.Oran, g.Kdv, ") + KdvHesapSutunlari(k->KdvKod) +
                       QStringLiteral(" FROM (SELECT Fskdvoran AS Oran, SUM((Fsaratutar - "
                                      "Fsisktop + Fsotvtutar) * Fskdvoran / 100) AS Kdv FROM "
                                      "Fatsatir WHERE Ffatsirano = :S GROUP BY Fskdvoran) g "
                                      "CROSS JOIN ") +
                       KdvHesapKaynagi(k->KdvKod) + QStringLiteral(" ORDER BY g.Oran, k.Sirano"));
        g.bind(QStringLiteral("S"), fatura);
        g.open();
        // The rate whose line is made: its other rate rows are passed over.
        std::optional<QVariant> yapilan;
        // The cross join pairs each rate of the lines with each rate row, and the order keeps the
        // pairs of one rate together, lowest Sirano first. A line of 200 with a discount of 20, no
        // Fsotvtutar and a rate of 10 adds (200 - 20) * 10 / 100 = 18 to the VAT of rate 10.
        for (; !g.eof(); g.next()) {
            const QVariant oran = g.value(QStringLiteral("Oran"));
            if (yapilan == oran || !KdvOraniMi(g, std::lround(g.asDouble(QStringLiteral("Oran")))))
                continue;
            // Set before the account is looked at: when the first matching rate row has no
            // account, the rate gets no line and later rows are not tried, just as in
            // KdvHesabiBul.
            yapilan = oran;
            if (const auto h = KdvSatirHesabi(g))
                FisSatiriEkle(t, *h, aciklama, !cariB,
                              Yuvarla(2, g.asDouble(QStringLiteral("Kdv"))));
        }
        g.close();
    }

    Query s(c, QStringLiteral("SELECT s.Fsaratutar, s.Fsisktop, s.Fsmiktar, h.Sirano, h.Hesapkod, "
                              "h.Hesapadi FROM Fatsatir s INNER JOIN Stokkart k ON k.Stsirano = "
                              "s.Fsstsirano INNER JOIN Hesplan h ON h.Hesapkod = k.") +
                   QLatin1String(k->StokKod) +
                   QStringLiteral(" WHERE s.Ffatsirano = :S ORDER BY s.Fssatirno, s.Fssirano"));
    s.bind(QStringLiteral("S"), fatura);
    s.open();
    // The amount is net of the line's own discount and without VAT. The quantity goes to a whole
    // number, with ties to even under the default rounding mode: 2.5 becomes 2 and 3.5 becomes 4.
    for (; !s.eof(); s.next())
        FisSatiriEkle(t, FisHesabiOku(s), aciklama, !cariB,
                      s.asDouble(QStringLiteral("Fsaratutar")) -
                          s.asDouble(QStringLiteral("Fsisktop")),
                      std::nearbyint(s.asDouble(QStringLiteral("Fsmiktar"))));
    s.close();

    // The stock lines do not contain this discount, so it stands on the current account's side to
    // even them out. A sale with lines of 1000, a discount of 100, VAT of 180 and a total of 1080
    // debits 1080 + 100 and credits 1000 + 180.
    if (sonIskonto != 0) {
        const QString kod = c.scalar(QStringLiteral("SELECT Fatiskmuhhes FROM Params")).toString();
        if (const auto h = HesapKoduBul(q, kod))
            FisSatiriEkle(t, *h, aciklama, cariB, sonIskonto);
    }

    if (!gumrukDegerleri)
        return {};
    // A column name that is not in the hash gives 0 instead of an error, so the names used below
    // must match the tables at the top.
    const auto d = [&gumrukDegerleri](const char* alan) {
        return gumrukDegerleri->first.value(QLatin1String(alan));
    };
    const auto n = [&gumrukDegerleri](const char* alan) {
        return gumrukDegerleri->second.value(QLatin1String(alan));
    };
    const QString gumruk = QStringLiteral("Gümrük Masrafları");
    // This adds to what the request already holds, so filling a draft twice from the same request
    // would count the customs costs twice.
    Istek.OlmasiGerekenTutar += d("Tutar") + d("Toplam");
    // When no account has this code, the agent's credit line is still added, with key 0 and empty
    // texts. The debit lines below are left out in that case.
    const QString ajanKodu =
        c.scalar(QStringLiteral("SELECT Muhalkod FROM Carikart WHERE Crsirano = :C"),
                 {{QStringLiteral("C"), n("Crsirano")}})
            .toString();
    // Whole-number roundings take the even number on a tie.
    FisSatiriEkle(t, HesapKoduBul(q, ajanKodu).value_or(FisHesabi{}), gumruk, false,
                  std::nearbyint(d("Tutar") + d("Toplam")));
    // Each account key column with the costs charged to it. Aratoplam 100.25 and Damvergi 20.50
    // give 120.75, posted as 121. These lines are debits whatever the invoice type.
    const struct {
        const char* Hesap;
        double Tutar;
    } borclar[] = {
        {"Kdvmuhsira", Yuvarla(2, d("Kdvtut") + d("Gumkdv"))},
        {"Gidmuhsira", std::nearbyint(d("Aratoplam") + d("Damvergi"))},
        {"Kkdfmuh", std::nearbyint(d("Kkdf"))},
        {"Yukmuh", Yuvarla(2, d("Yukleme"))},
        {"Depomuh", Yuvarla(2, d("Depolama"))},
        {"Tasimamuh", std::nearbyint(d("Tasima"))},
        {"Digermuh", Yuvarla(2, d("Diger"))},
    };
    // The amount is not tested: a cost of 0 whose account is set is still handed to the draft.
    for (const auto& b : borclar)
        if (const auto h = HesapSiraBul(q, n(b.Hesap)))
            FisSatiriEkle(t, *h, gumruk, true, b.Tutar);
    return {};
}
