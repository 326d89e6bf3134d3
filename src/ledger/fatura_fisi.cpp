#include "ledger/fatura_fisi.h"

#include "ledger/fis_satirlari.h"
#include "ledger/muhasebe_fisi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/util/numbers_text_dates.h"

#include <cmath>
#include <optional>

using ormo::db::Query;

namespace {

struct FaturaTipKurali {
    int Ftur;
    const char* Baslik;
    const char* CariKod; // column of Carikart
    const char* StokKod; // column of Stokkart
    const char* KdvKod;  // column of Kdvtan
    const char* Ek;      // description suffix
    bool CariBorclu;     // the current account on the debit side
};

const FaturaTipKurali kKurallar[] = {
    {1, "Alış Faturası", "Muhalkod", "Muhalkod", "Kdvind", "", false},
    {2, "Satış Faturası", "Muhsatkod", "Muhsatkod", "Kdvhesp", "", true},
    {3, "Alışın İade Faturası", "Muhalkod", "Muhaliade", "Kdvindiade", " (İade)", true},
    {4, "Satışın İade Faturası", "Muhsatkod", "Muhsatiade", "Kdvhesiade", " (İade)", false},
    {5, "Alınan Hizmet Faturası", "Muhalkod", "Muhalkod", "Kdvind", " (Hizmet)", false},
    {6, "Verilen Hizmet Faturası", "Muhsatkod", "Muhsatkod", "Kdvhesp", " (Hizmet)", true},
    {11, "Hızlı Satış Faturası", "Muhsatkod", "Muhsatkod", "Kdvhesp", "", true},
};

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
    if (!k)
        return {};
    Baslik.Fistipi = QString::fromUtf8(k->Baslik);
    const int fatura = Istek.BelgeSirano;
    Query q(c);
    q.setSql(QStringLiteral("SELECT f.Fbelgeno, f.Ftarih, f.Fkdvoran, f.Fkdvtop, f.Fsonisktop, "
                            "f.Ftutar, c.Unvan, h.Sirano, h.Hesapkod, h.Hesapadi FROM Fatura f "
                            "INNER JOIN Carikart c ON c.Crsirano = f.Crsirano INNER JOIN Hesplan h "
                            "ON h.Hesapkod = c.") +
             QLatin1String(k->CariKod) + QStringLiteral(" WHERE f.Sirano = :S"));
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
    Baslik.Aciklama = aciklama.left(50);
    q.close();
    const bool cariB = k->CariBorclu;

    FisSatiriEkle(t, cari, aciklama, cariB, Yuvarla(2, tutar));

    if (sonIskonto != 0) {
        if (const auto h = KdvHesabiBul(q, k->KdvKod, std::lround(kdvOrani)))
            FisSatiriEkle(t, *h, aciklama, !cariB, kdvToplam);
    } else {
        Query g(c, QStringLiteral("SELECT Fskdvoran AS Oran, SUM((Fsaratutar - Fsisktop + "
                                  "Fsotvtutar) * Fskdvoran / 100) AS Kdv FROM Fatsatir WHERE "
                                  "Ffatsirano = :S GROUP BY Fskdvoran ORDER BY Fskdvoran"));
        g.bind(QStringLiteral("S"), fatura);
        g.open();
        std::vector<std::pair<double, double>> gruplar;
        for (; !g.eof(); g.next())
            gruplar.emplace_back(g.asDouble(QStringLiteral("Oran")),
                                 g.asDouble(QStringLiteral("Kdv")));
        for (const auto& [oran, kdv] : gruplar)
            if (const auto h = KdvHesabiBul(q, k->KdvKod, std::lround(oran)))
                FisSatiriEkle(t, *h, aciklama, !cariB, Yuvarla(2, kdv));
    }

    Query s(c, QStringLiteral("SELECT s.Fsaratutar, s.Fsisktop, s.Fsmiktar, h.Sirano, h.Hesapkod, "
                              "h.Hesapadi FROM Fatsatir s INNER JOIN Stokkart k ON k.Stsirano = "
                              "s.Fsstsirano INNER JOIN Hesplan h ON h.Hesapkod = k.") +
                   QLatin1String(k->StokKod) +
                   QStringLiteral(" WHERE s.Ffatsirano = :S ORDER BY s.Fssatirno, s.Fssirano"));
    s.bind(QStringLiteral("S"), fatura);
    s.open();
    for (; !s.eof(); s.next())
        FisSatiriEkle(t, FisHesabiOku(s), aciklama, !cariB,
                      s.asDouble(QStringLiteral("Fsaratutar")) -
                          s.asDouble(QStringLiteral("Fsisktop")),
                      std::nearbyint(s.asDouble(QStringLiteral("Fsmiktar"))));
    s.close();

    if (sonIskonto != 0) {
        const QString kod = c.scalar(QStringLiteral("SELECT Fatiskmuhhes FROM Params")).toString();
        if (const auto h = HesapKoduBul(q, kod))
            FisSatiriEkle(t, *h, aciklama, cariB, sonIskonto);
    }

    Query m(c, QStringLiteral("SELECT * FROM Fatgumruk WHERE Fatsirano = :S"));
    m.bind(QStringLiteral("S"), fatura);
    m.open();
    if (m.eof())
        return {};
    const auto d = [&m](const char* alan) { return m.asDouble(QString::fromLatin1(alan)); };
    const auto n = [&m](const char* alan) { return m.asInt(QString::fromLatin1(alan)); };
    const QString gumruk = QStringLiteral("Gümrük Masrafları");
    Istek.OlmasiGerekenTutar += d("Tutar") + d("Toplam");
    const QString ajanKodu =
        c.scalar(QStringLiteral("SELECT Muhalkod FROM Carikart WHERE Crsirano = :C"),
                 {{QStringLiteral("C"), n("Crsirano")}})
            .toString();
    // Whole-number roundings take the even number on a tie.
    FisSatiriEkle(t, HesapKoduBul(q, ajanKodu).value_or(FisHesabi{}), gumruk, false,
                  std::nearbyint(d("Tutar") + d("Toplam")));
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
    std::vector<std::pair<int, double>> satirlar;
    for (const auto& b : borclar)
        satirlar.emplace_back(n(b.Hesap), b.Tutar);
    m.close();
    for (const auto& [sira, miktar] : satirlar)
        if (const auto h = HesapSiraBul(q, sira))
            FisSatiriEkle(t, *h, gumruk, true, miktar);
    return {};
}
