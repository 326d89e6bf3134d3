#include "cashbank/raporlar/banka_hareket_raporu.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"

namespace {

const QString kRaporSutunlari =
    QStringLiteral("(Sirano, Banka, Kaynak, Devir, Tarih, Bankakod, Bankaadi, Calismatip, Miktar)");

// A select of the report's rows as the work table's columns, from `kaynak` on (the movements
// and their accounts): the `no`th of the report, of transfers received when `devir` is 1.
// Without the accounts (`kaynak` the movements alone) a row is listed under the movement's
// account by its key, and holds no code or name: the grid, print and export join the account,
// and the code and name order the account orders alone.
QString bankaSecimi(const QString& kaynak, int no, int devir, bool hesaplarla) {
    return QStringLiteral("SELECT Bankahar.Sirano AS Sirano, %3 AS Banka, %1 AS Kaynak, %2 AS "
                          "Devir, Bankahar.Tarih AS Tarih, %4 AS Bankakod, %5 AS Bankaadi, "
                          "Bankahar.Calismatip AS Calismatip, Bankahar.Miktar AS Miktar FROM ")
               .arg(no)
               .arg(devir)
               .arg(hesaplarla ? QStringLiteral("Bankalar.Sirano")
                               : QStringLiteral("Bankahar.Hesap"),
                    hesaplarla ? QStringLiteral("Bankalar.Bankakod") : QStringLiteral("NULL"),
                    hesaplarla ? QStringLiteral("Bankalar.Bankaadi") : QStringLiteral("NULL")) +
           kaynak;
}

QString nerede(const QStringList& k) {
    return QStringLiteral(" WHERE ") +
           (k.isEmpty() ? QStringLiteral("1 = 1") : k.join(QStringLiteral(" AND ")));
}

// The accounts the movements name that have no card, one look over the index of the account
// key for each account named; whether a movement names none.
QStringList kartsizHesaplar(ormo::db::Connection& c, QVariantMap& p) {
    QStringList k;
    if (!c.scalar(QStringLiteral("SELECT Sirano FROM Bankahar WHERE Hesap IS NULL LIMIT 1"))
             .isNull())
        k << QStringLiteral("Bankahar.Hesap IS NULL");
    QStringList adlar;
    for (QVariant h = c.scalar(QStringLiteral("SELECT MIN(Hesap) FROM Bankahar")); !h.isNull();
         h = c.scalar(QStringLiteral("SELECT MIN(Hesap) FROM Bankahar WHERE Hesap > :H"),
                      {{QStringLiteral("H"), h}})) {
        if (!c.scalar(QStringLiteral("SELECT Sirano FROM Bankalar WHERE Sirano = :H"),
                      {{QStringLiteral("H"), h}})
                 .isNull())
            continue;
        const QString ad = QStringLiteral("Kartsiz%1").arg(adlar.size());
        adlar << u':' + ad;
        p.insert(ad, h);
    }
    if (!adlar.isEmpty())
        k << QStringLiteral("Bankahar.Hesap IN (") + adlar.join(QStringLiteral(", ")) + u')';
    return k;
}

} // namespace

QStringList BankaharRaporKosullari(ormo::db::Connection& c, const BankaharRaporFiltresi& f,
                                   QVariantMap& p, const QString& ek, bool tarihSuzer) {
    const ormo::db::Dialect& d = c.dialect();
    QStringList k;
    // Codes and names are text ranges in the Turkish order.
    const auto aralik = [&](const char* alan, const char* ad, const char* islem,
                            const QString& deger) {
        if (deger.isEmpty())
            return;
        const QString param = QString::fromLatin1(ad) + ek;
        k << d.collateTurkish(QString::fromLatin1(alan)) + QString::fromLatin1(islem) +
                 d.collateTurkish(u':' + param);
        p.insert(param, deger);
    };
    aralik("Bankalar.Bankakod", "Kodbas", " >= ", f.Kodbas);
    aralik("Bankalar.Bankakod", "Kodbit", " <= ", f.Kodbit);
    aralik("Bankalar.Bankaadi", "Adbas", " >= ", f.Adbas);
    aralik("Bankalar.Bankaadi", "Adbit", " <= ", f.Adbit);
    const auto esit = [&](const char* alan, const char* ad, const QVariant& deger) {
        const QString param = QString::fromLatin1(ad) + ek;
        k << QString::fromLatin1(alan) + QStringLiteral(" = :") + param;
        p.insert(param, deger);
    };
    if (!f.Ozkod.isEmpty())
        esit("Bankalar.Ozelkod", "Ozkod", f.Ozkod);
    const QString tarih = tarihSuzer ? d.filterOnly(QStringLiteral("Bankahar.Tarih"))
                                     : QStringLiteral("Bankahar.Tarih");
    if (f.Bastar.isValid()) {
        k << tarih + QStringLiteral(" >= :Bastar") + ek;
        p.insert(QStringLiteral("Bastar") + ek, f.Bastar);
    }
    if (f.Bittar.isValid()) {
        // Up to the end of the last day, whatever time a movement carries.
        k << tarih + QStringLiteral(" < :Bittar") + ek;
        p.insert(QStringLiteral("Bittar") + ek, f.Bittar.addDays(1));
    }
    if (!f.Fisozkod.isEmpty())
        esit("Bankahar.Ozelkod", "Fisozkod", f.Fisozkod);
    if (f.Persirano != 0)
        esit("Bankahar.Persirano", "Persirano", f.Persirano);
    for (int i = 0; i < f.Disarida.size(); ++i) {
        const QString param = QStringLiteral("Tip%1").arg(i) + ek;
        k << QStringLiteral("Bankahar.Tur <> :") + param;
        p.insert(param, f.Disarida[i]);
    }
    return k;
}

namespace {

// The least key of a movement of the period, over the index of date and key alone; NULL where
// none falls in it. The movements entered before the period fill the front of the key's index
// (the last two years of a million movements begin near the 400,000th key), and the key order
// walked from the first key looked each of them up for its date before its first row.
QVariant donemIlkAnahtari(ormo::db::Connection& c, const BankaharRaporFiltresi& f) {
    QVariantMap p;
    const QStringList k =
        BankaharRaporKosullari(c, {.Bastar = f.Bastar, .Bittar = f.Bittar}, p, {}, false);
    return c.scalar(QStringLiteral("SELECT MIN(Sirano) FROM Bankahar") +
                        c.dialect().lookUpOverIndex(QStringLiteral("Bankahar_TarihSira")) +
                        QStringLiteral(" WHERE ") + k.join(QStringLiteral(" AND ")),
                    p);
}

// In the key order over a period, from the period's first key on (none: no row).
void donemIlkKosulu(ormo::db::Connection& c, const BankaharRaporFiltresi& f, QStringList& k,
                    QVariantMap& p) {
    if (!f.Bastar.isValid() && !f.Bittar.isValid())
        return;
    const QVariant anahtar = donemIlkAnahtari(c, f);
    if (anahtar.isNull()) {
        k << QStringLiteral("1 = 0");
    } else {
        k << QStringLiteral("Bankahar.Sirano >= :Ilkanahtar");
        p.insert(QStringLiteral("Ilkanahtar"), anahtar);
    }
}

// Whether a condition of the filter names the account.
bool hesapKosullu(const BankaharRaporFiltresi& f) {
    return !f.Kodbas.isEmpty() || !f.Kodbit.isEmpty() || !f.Adbas.isEmpty() || !f.Adbit.isEmpty() ||
           !f.Ozkod.isEmpty();
}

} // namespace

bool BankaharDevirlerDahil(const BankaharRaporFiltresi& f) {
    return (!f.Kodbas.isEmpty() || !f.Adbas.isEmpty()) &&
           (f.Kodbas == f.Kodbit || f.Adbas == f.Adbit);
}

void BankaharRaporYazici::basla(ormo::db::Connection& c, const BankaharRaporFiltresi& f, int Secim,
                                int Satir) {
    filtre_ = f;
    secim_ = Secim;
    const ormo::db::Dialect& d = c.dialect();
    // The order's columns in the work table and in the select's tables, the key last.
    const bool hesapSirasi = Secim == 1 || Secim == 2;
    QStringList sutunlar, terimler;
    switch (Secim) {
    case 1:
    case 2: {
        const QString alan = Secim == 1 ? QStringLiteral("Bankakod") : QStringLiteral("Bankaadi");
        sutunlar = {alan, QStringLiteral("Banka"), QStringLiteral("Sirano")};
        terimler = {QStringLiteral("Bankalar.") + alan, QStringLiteral("Bankalar.Sirano"),
                    QStringLiteral("Bankahar.Sirano")};
        break;
    }
    case 3:
        sutunlar = {QStringLiteral("Sirano")};
        terimler = {QStringLiteral("Bankahar.Sirano")};
        break;
    default:
        sutunlar = {QStringLiteral("Tarih"), QStringLiteral("Sirano")};
        terimler = {QStringLiteral("Bankahar.Tarih"), QStringLiteral("Bankahar.Sirano")};
        break;
    }
    // In the date and key orders, where no condition names the account, the movements are
    // written without it: a look-up of the account for each movement was a third of the write.
    const bool hesaplarla = hesapSirasi || hesapKosullu(f);
    std::vector<ormo::db::OrderedParts::Source> kaynaklar;
    const auto ekle = [&](const QString& kaynak, int devir, const QString& ek,
                          const QStringList& ekKosullar, const QVariantMap& ekDegerler) {
        QVariantMap p = ekDegerler;
        const QString secim =
            bankaSecimi(kaynak, static_cast<int>(kaynaklar.size()) + 1, devir, hesaplarla);
        // Over another order's index the dates only filter the rows it reads.
        const QStringList k = BankaharRaporKosullari(c, f, p, ek, Secim != 0) + ekKosullar;
        // In the date order, after the last date written the first date bounds nothing more.
        QString sonrasi;
        if (Secim == 0 && f.Bastar.isValid()) {
            BankaharRaporFiltresi bassiz = f;
            bassiz.Bastar = {};
            QVariantMap ayni; // the same values, p holds them
            sonrasi = secim + nerede(BankaharRaporKosullari(c, bassiz, ayni, ek) + ekKosullar);
        }
        kaynaklar.push_back(
            {.select = secim + nerede(k), .values = p, .terms = terimler, .afterFirst = sonrasi});
    };
    const QString bankalar = QStringLiteral(" LEFT JOIN Bankalar ON Bankahar.%1 = Bankalar.Sirano");
    if (hesapSirasi) {
        // Account by account: the movements whose account has no card come first (no code,
        // no name, no account key), then each card's over the index of its account.
        QVariantMap p;
        if (const QStringList kartsiz = kartsizHesaplar(c, p); !kartsiz.isEmpty())
            ekle(QStringLiteral("Bankahar") + bankalar.arg(QStringLiteral("Hesap")), 0, {},
                 {u'(' + kartsiz.join(QStringLiteral(" OR ")) + u')'}, p);
        const QString kart = QStringLiteral("Bankalar") +
                             d.readOverIndex(sutunlar[0] == QStringLiteral("Bankakod")
                                                 ? QStringLiteral("Bankalar_BankakodSira")
                                                 : QStringLiteral("Bankalar_BankaadiSira")) +
                             QStringLiteral(" JOIN Bankahar") +
                             d.readOverIndex(QStringLiteral("Bankahar_HesapSira")) +
                             QStringLiteral(" ON Bankahar.%1 = Bankalar.Sirano");
        ekle(kart.arg(QStringLiteral("Hesap")), 0, {}, {}, {});
        if (BankaharDevirlerDahil(f))
            ekle(kart.arg(QStringLiteral("Hesap2")), 1, QStringLiteral("D"),
                 {QStringLiteral("Bankahar.Tur = 6")}, {});
    } else {
        const QString dizin =
            Secim == 3 ? QString() : d.readOverIndex(QStringLiteral("Bankahar_TarihSira"));
        QStringList ilk;
        QVariantMap ilkDegeri;
        if (Secim == 3)
            donemIlkKosulu(c, f, ilk, ilkDegeri);
        ekle(QStringLiteral("Bankahar") + dizin +
                 (hesaplarla ? bankalar.arg(QStringLiteral("Hesap")) : QString()),
             0, {}, ilk, ilkDegeri);
        // The transfers one account received are few beside every movement: read as the
        // engine finds best.
        if (BankaharDevirlerDahil(f))
            ekle(QStringLiteral("Bankahar") + bankalar.arg(QStringLiteral("Hesap2")), 1,
                 QStringLiteral("D"), {QStringLiteral("Bankahar.Tur = 6")}, {});
    }
    toplanan_ = 0;
    girtop_ = ciktop_ = 0;
    parcalar_.begin(c, c.work(QStringLiteral("Bankaharrap")), kRaporSutunlari, std::move(kaynaklar),
                    {.columns = sutunlar,
                     .source = QStringLiteral("Kaynak"),
                     .sequence = QStringLiteral("Satir"),
                     .firstNeverEmpty = Secim == 3 || (Secim == 0 && f.Bastar.isValid()) ||
                                        (Secim == 0 && f.Bittar.isValid()),
                     .grouped = hesapSirasi ? 2 : 0},
                    Satir);
    topla(c);
}

void BankaharRaporYazici::devam(ormo::db::Connection& c, int Satir) {
    parcalar_.more(c, Satir);
    topla(c);
}

void BankaharRaporYazici::topla(ormo::db::Connection& c) {
    if (parcalar_.lastSequence() <= toplanan_)
        return;
    ormo::db::Query q(c, QStringLiteral("SELECT SUM(CASE WHEN Calismatip = 1 THEN Miktar ELSE 0 "
                                        "END) AS G, SUM(CASE WHEN Calismatip = 2 THEN Miktar ELSE "
                                        "0 END) AS C FROM ") +
                             c.work(QStringLiteral("Bankaharrap")) +
                             QStringLiteral(" WHERE Satir > :Onceki AND Satir <= :Son AND "
                                            "Devir = 0"));
    q.bind(QStringLiteral("Onceki"), toplanan_)
        .bind(QStringLiteral("Son"), parcalar_.lastSequence());
    q.open();
    girtop_ += q.asDouble(QStringLiteral("G"));
    ciktop_ += q.asDouble(QStringLiteral("C"));
    toplanan_ = parcalar_.lastSequence();
}

std::optional<BankaharRaporDogrudan> BankaharRaporYazici::dogrudan(ormo::db::Connection& c) const {
    if ((secim_ != 0 && secim_ != 3) || BankaharDevirlerDahil(filtre_))
        return std::nullopt;
    BankaharRaporDogrudan d;
    d.kosullar = BankaharRaporKosullari(c, filtre_, d.degerler, {}, secim_ != 0);
    if (secim_ == 3)
        donemIlkKosulu(c, filtre_, d.kosullar, d.degerler);
    d.hareketler =
        QStringLiteral("Bankahar") +
        (secim_ == 3 ? QString() : c.dialect().readOverIndex(QStringLiteral("Bankahar_TarihSira")));
    d.siralama = secim_ == 3 ? QStringLiteral("ORDER BY Bankahar.Sirano")
                             : QStringLiteral("ORDER BY Bankahar.Tarih");
    return d;
}

std::pair<double, double> BankaharRaporYazici::toplamlar(ormo::db::Connection& c,
                                                         const BankaharRaporDogrudan& d) const {
    ormo::db::Query q(
        c, QStringLiteral("SELECT SUM(CASE WHEN Bankahar.Calismatip = 1 THEN Bankahar.Miktar ELSE "
                          "0 END) AS G, SUM(CASE WHEN Bankahar.Calismatip = 2 THEN "
                          "Bankahar.Miktar ELSE 0 END) AS C FROM ") +
               d.hareketler +
               (hesapKosullu(filtre_)
                    ? QStringLiteral(" LEFT JOIN Bankalar ON Bankalar.Sirano = Bankahar.Hesap")
                    : QString()) +
               nerede(d.kosullar));
    for (auto v = d.degerler.cbegin(); v != d.degerler.cend(); ++v)
        q.bind(v.key(), v.value());
    q.open();
    return {q.asDouble(QStringLiteral("G")), q.asDouble(QStringLiteral("C"))};
}
