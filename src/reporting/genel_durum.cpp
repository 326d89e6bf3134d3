#include "reporting/genel_durum.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/one_moment.h"
#include "platform/db/ordered_parts.h"
#include "platform/db/query.h"
#include "platform/numeric/decimal_round.h"
#include "platform/numeric/number_text.h"
#include "shell/util/lookups_rates.h"

#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

EnvanterHesaplayici& envanter() {
    static EnvanterHesaplayici e;
    return e;
}

EnvanterBosaltici& envanterBosaltici() {
    static EnvanterBosaltici b;
    return b;
}

// A sum shows in kuruş: what rounds to zero there is no amount.
bool sifirDegil(double tutar) {
    return ormo::numeric::roundDecimal(tutar, 2, ormo::numeric::HalfRule::AwayFromZero) != 0;
}

QString tamSayi(double tutar) {
    return ormo::numeric::groupedNumber(tutar, 0);
}

// A balance line known before its place is: written once the lines after it have made room.
struct BakiyeSatiri {
    int kod = 0;
    QString aciklama;
    double tutar = 0;
};

// The period's expenses from the index of their type, date and amount alone, read whole: the
// date's index would look up every expense of the period for its amount.
QString giderDizini(const ormo::db::Dialect& d) {
    return d.lookUpOverIndex(QStringLiteral("Genelgid_GidsiranoTarih"));
}

// Writes the lines of one side, numbered on from the line given (0: from 1).
class Taraf {
public:
    Taraf(ormo::db::Connection& c, const QString& tablo, int satir = 0)
        : c_(c), tablo_(c.work(tablo)), satir_(satir) {}

    // The number of the line written last.
    int satir() const { return satir_; }
    // A line's number kept for a line another part writes later, in this place of the order.
    int yerAyir() { return ++satir_; }
    // The next line written takes number `satir` + 1.
    void sonraki(int satir) { satir_ = satir; }

    void yaz(int kod, const QString& aciklama, double tutar, int sermaye) {
        c_.exec(QStringLiteral("INSERT INTO ") + tablo_ +
                    QStringLiteral(" (Satirno, AnaKod, Kod, Aciklama, Tutar, Sermaye) VALUES "
                                   "(:Satirno, :AnaKod, 0, :Aciklama, :Tutar, :Sermaye)"),
                {{QStringLiteral("Satirno"), ++satir_},
                 {QStringLiteral("AnaKod"), kod},
                 {QStringLiteral("Aciklama"), aciklama.left(75)},
                 {QStringLiteral("Tutar"), tutar},
                 {QStringLiteral("Sermaye"), sermaye}});
    }
    // A balance line, written when its sum is not zero.
    void bakiye(int kod, const QString& aciklama, double tutar) {
        if (sifirDegil(tutar))
            yaz(kod, aciklama, tutar, 1);
    }
    // A positive balance only.
    void artiBakiye(int kod, const QString& aciklama, double tutar) {
        if (sifirDegil(tutar) && tutar > 0)
            yaz(kod, aciklama, tutar, 1);
    }
    // An information line: the amount in its text, none in the totals.
    void bilgi(int kod, const QString& baslik, double tutar, int sermaye = 0) {
        if (sifirDegil(tutar))
            yaz(kod, baslik + tamSayi(tutar) + u')', 0, sermaye);
    }
    // Balance lines in the place kept at `yer`, numbered on from it: the lines after it move on
    // to make room for them, or close up where there are none. How far those lines moved.
    int yerineYaz(int yer, const std::vector<BakiyeSatiri>& satirlar) {
        const int kayma = static_cast<int>(satirlar.size()) - 1;
        if (kayma != 0)
            c_.exec(QStringLiteral("UPDATE ") + tablo_ +
                        QStringLiteral(" SET Satirno = Satirno + :Kayma WHERE Satirno > :Yer"),
                    {{QStringLiteral("Kayma"), kayma}, {QStringLiteral("Yer"), yer}});
        satir_ = yer - 1;
        for (const BakiyeSatiri& s : satirlar)
            yaz(s.kod, s.aciklama, s.tutar, 1);
        return kayma;
    }

private:
    ormo::db::Connection& c_;
    QString tablo_;
    int satir_ = 0;
};

// The statements of a part, asked before any is read and read together (side by side, in one
// moment, where there are several: ormo::db::runEach, in the order asked, the longest first),
// each answer then taken by its place.
class Okuyucu {
public:
    Okuyucu(ormo::db::Connection& c, const GenelDurumFiltresi& f)
        : c_(c), f_(f), donem_(GenelDurumDonemi(f.Tarbas, f.Tarbit)) {}

    // A statement whose answer oku() reads: its place. The period's dates it names are bound.
    int iste(const QString& sql) {
        QVariantMap p;
        for (auto it = donem_.begin(); it != donem_.end(); ++it)
            if (sql.contains(u':' + it.key()))
                p.insert(it.key(), it.value());
        istenen_.push_back({sql, p});
        const size_t yer = istenen_.size() - 1;
        isler_.push_back([this, yer](ormo::db::Connection& on) {
            okunan_[yer] = ormo::db::rowsOf(on, istenen_[yer]);
        });
        return static_cast<int>(yer);
    }
    // A read of the caller's own, run with the statements in the order asked.
    void ekle(ormo::db::MomentWork is) { isler_.push_back(std::move(is)); }
    // Several sums of one table in one reading of its rows: each its column where its condition
    // holds, over the rows of the period on a date column (every row without one) that meet
    // `ortak`, which every sum's condition implies: the kinds and states they have in common,
    // as the table's index of them leads, so that the reading walks those ranges of it alone.
    // The rows read for the others add nothing to a sum (NULL), so each is what a statement of
    // its own gives. In the order named, each the value of its place (deger(yer, i)).
    struct Toplam {
        const char* alan;
        const char* kosul;
    };
    int toplamlar(const QString& tablo, const QString& tarih, const QString& ortak,
                  std::initializer_list<Toplam> istenen) {
        QStringList sutunlar;
        for (const Toplam& t : istenen)
            sutunlar << QStringLiteral("SUM(CASE WHEN %1 THEN %2 END)")
                            .arg(QString::fromLatin1(t.kosul), QString::fromLatin1(t.alan));
        QString sql = QStringLiteral("SELECT ") + sutunlar.join(QStringLiteral(", ")) +
                      QStringLiteral(" FROM ") + tablo + QStringLiteral(" WHERE ") + ortak;
        if (!tarih.isEmpty())
            sql += QStringLiteral(" AND %1 >= :Bas AND %1 < :Bitis").arg(tarih);
        return iste(sql);
    }
    // Σ of a column over the period on a date column, with a further condition.
    int donemde(const QString& tablo, const QString& alan, const QString& tarih,
                const QString& kosul = {}) {
        return iste(QStringLiteral("SELECT SUM(%1) FROM %2 WHERE %3 >= :Bas AND %3 < :Bitis")
                        .arg(alan, tablo, tarih) +
                    (kosul.isEmpty() ? QString() : QStringLiteral(" AND ") + kosul));
    }

    // Reads every statement asked since the last reading; `tablolar` every company table they
    // read, which no writer commits to while the readers open their reads.
    void oku(const QStringList& tablolar) {
        okunan_.resize(istenen_.size());
        ormo::db::runEach(c_, std::exchange(isler_, {}), tablolar);
    }
    // The value of the answer's first row at `i`; a sum over no rows is 0.
    double deger(int yer, int i = 0) const {
        const std::vector<QVariantList>& satirlar = okunan_.at(static_cast<size_t>(yer));
        return satirlar.empty() ? 0 : satirlar.front().value(i).toDouble();
    }
    // The one statement asked since the last reading, read at once: its first value.
    double simdi(int yer) {
        oku({});
        return deger(yer);
    }
    const ormo::db::Dialect& dialect() const { return c_.dialect(); }

    // One line per currency of the boxes or the bank accounts from the answer at `yer` (per
    // currency its key, name and net): the net of the currency at the buying rate of the last
    // day, the currency's own amount in the label.
    std::vector<BakiyeSatiri> dovizli(int kod, int yer, const QString& yerel,
                                      const QString& dovizBaslik) const {
        ormo::db::Query kur(c_);
        std::vector<BakiyeSatiri> satirlar;
        for (const QVariantList& r : okunan_.at(static_cast<size_t>(yer))) {
            const double net = r.value(2).toDouble();
            const QString ad = r.value(1).toString();
            if (!sifirDegil(net))
                continue;
            if (ad.isEmpty()) {
                satirlar.push_back({kod, yerel, net});
                continue;
            }
            const double oran =
                DovizKuruGetir(kur, QString::number(r.value(0).toInt()), 1, f_.Tarbit);
            satirlar.push_back({kod, dovizBaslik + tamSayi(net) + u' ' + ad + u')', net * oran});
        }
        return satirlar;
    }

private:
    ormo::db::Connection& c_;
    const GenelDurumFiltresi& f_;
    QVariantMap donem_;
    std::vector<ormo::db::MomentStatement> istenen_;
    std::vector<ormo::db::MomentWork> isler_; // not read yet
    std::vector<std::vector<QVariantList>> okunan_;
};

double stokDegeri(ormo::db::Connection& c, const GenelDurumFiltresi& f) {
    if (f.Stokdeger == 2)
        return SonAlisMaliyetHazirla(c);
    if (f.Stokdeger >= 3) {
        envanter()(c, f.Stokdeger - 3, f.Tarbit);
        return c
            .scalar(QStringLiteral("SELECT SUM(Deger) FROM ") + c.work(QStringLiteral("Envstoks")))
            .toDouble();
    }
    const QString fiyat = f.Stokdeger == 1 ? QStringLiteral("Fiyat4") : QStringLiteral("Fiyat1");
    return c.scalar(QStringLiteral("SELECT SUM((Alinan - Satilan) * %1) FROM Stokkart").arg(fiyat))
        .toDouble();
}

// The statements of every line of both sides but the box's and the stock's, each asked once
// where both sides read it, before any is read, the longest first (a server's figures): a
// reader that takes a long one late would leave the others waiting for it. `yaninda`, where
// given, is read with them, after the longest.
struct SatirToplamlari {
    SatirToplamlari(Okuyucu& o, ormo::db::MomentWork yaninda) {
        // The bank's kinds each over its own range of the index of kind and date: read side by
        // side, as long together as one of them.
        const QString banka = QStringLiteral("Bankahar");
        const QString tarih = QStringLiteral("Tarih");
        bankayaYatan = o.donemde(banka, QStringLiteral("Miktar"), tarih, QStringLiteral("Tur = 1"));
        bankadanCekilen =
            o.donemde(banka, QStringLiteral("Miktar"), tarih, QStringLiteral("Tur = 2"));
        gider = o.donemde(QStringLiteral("Genelgid") + giderDizini(o.dialect()),
                          QStringLiteral("Miktar"), QStringLiteral("Tarih"));
        fatura = o.toplamlar(QStringLiteral("Fatura"), QStringLiteral("Ftarih"),
                             QStringLiteral("Ftur IN (1, 2)"),
                             {{"Ftutar", "Ftur = 1 AND COALESCE(Iptal, '') <> 'x'"},
                              {"Ftutar", "Ftur = 2 AND COALESCE(Iptal, '') <> 'x'"}});
        // Each side shows the staff's net where it is in its favour: the other's is its negative.
        personel = o.iste(QStringLiteral("SELECT SUM(Peraldigi - Perverdigi) FROM Personel"));
        if (yaninda)
            o.ekle(std::move(yaninda));
        odenecekCek = o.iste(
            QStringLiteral("SELECT SUM(Ctutar) FROM Cek WHERE Ctur IN (1, 3) AND Cdurum = 0"));
        odenecekSenet = o.iste(
            QStringLiteral("SELECT SUM(Stutar) FROM Senet WHERE Stur IN (1, 3) AND Sdurum = 0"));
        for (const auto& e : kEvraklar)
            evrak.push_back(o.iste(QString::fromLatin1(e.sql)));
        alinanCek = o.donemde(QStringLiteral("Cek"), QStringLiteral("Ctutar"),
                              QStringLiteral("Calvertar"), QStringLiteral("Ctur IN (2, 4)"));
        verilenCek = o.donemde(QStringLiteral("Cek"), QStringLiteral("Ctutar"),
                               QStringLiteral("Calvertar"), QStringLiteral("Ctur IN (1, 3)"));
        personeleOdenen = o.donemde(QStringLiteral("Perhar"), QStringLiteral("Phmiktar"),
                                    QStringLiteral("Phtarih"), QStringLiteral("Phtur = 2"));
        ciroCek =
            o.donemde(QStringLiteral("Cek"), QStringLiteral("Ctutar"), QStringLiteral("Calvertar"),
                      QStringLiteral("Ctur IN (2, 4) AND Cdurum = 2"));
        gelenHavale = o.donemde(banka, QStringLiteral("Miktar"), tarih,
                                QStringLiteral("Tur = 4 AND Calismatip = 1"));
        tahsilat = o.donemde(QStringLiteral("Carihar"), QStringLiteral("Miktar"),
                             QStringLiteral("Tarih"), QStringLiteral("Tur = 1"));
        odeme = o.donemde(QStringLiteral("Carihar"), QStringLiteral("Miktar"),
                          QStringLiteral("Tarih"), QStringLiteral("Tur = 2"));
        alacak =
            o.iste(QStringLiteral("SELECT SUM(Borc - Alacak) FROM Carikart WHERE Alacak < Borc"));
        borc =
            o.iste(QStringLiteral("SELECT SUM(Alacak - Borc) FROM Carikart WHERE Alacak > Borc"));
        akaryakit =
            o.donemde(QStringLiteral("Akalis"), QStringLiteral("Tutar"), QStringLiteral("Tarih"));
        const QString yerel = QStringLiteral(" FROM Bankalar WHERE COALESCE(Dovcins, 0) = 0");
        yerelBanka = o.iste(QStringLiteral("SELECT SUM(Yatan - Cekilen)") + yerel);
        kartBloke = o.iste(QStringLiteral("SELECT SUM(Kkartbak)") + yerel);
        dovizliBanka = o.iste(QStringLiteral(
            "SELECT Bankalar.Dovcins AS Doviz, MAX(Dovizler.Dovacik) AS Dovacik, "
            "SUM(Bankalar.Yatan - Bankalar.Cekilen) AS Net FROM Bankalar JOIN Dovizler ON "
            "Bankalar.Dovcins = Dovizler.Sirano WHERE Bankalar.Dovcins <> 0 GROUP BY "
            "Bankalar.Dovcins"));
    }

    // The cheques and bills the assets show with their balances.
    struct Evrak {
        int kod;
        const char* baslik;
        const char* sql;
    };
    static constexpr Evrak kEvraklar[] = {
        {8, "Tahsil Edilecek Çekler",
         "SELECT SUM(Ctutar) FROM Cek WHERE Ctur IN (2, 4) AND Cdurum = 0"},
        {9, "Bankada Tahsildeki Çekler",
         "SELECT SUM(Ctutar) FROM Cek WHERE Ctur IN (2, 4) AND Cdurum = 3"},
        {10, "Tahsil Edilecek Senetler",
         "SELECT SUM(Stutar) FROM Senet WHERE Stur IN (2, 4) AND Sdurum = 0"},
        {11, "Bankada Tahsildeki Senetler",
         "SELECT SUM(Stutar) FROM Senet WHERE Stur IN (2, 4) AND Sdurum = 3"},
    };

    // Every company table the statements read.
    inline static const QStringList kTablolar = {
        QStringLiteral("Akalis"),   QStringLiteral("Bankahar"), QStringLiteral("Bankalar"),
        QStringLiteral("Carihar"),  QStringLiteral("Carikart"), QStringLiteral("Cek"),
        QStringLiteral("Dovizler"), QStringLiteral("Fatura"),   QStringLiteral("Genelgid"),
        QStringLiteral("Perhar"),   QStringLiteral("Personel"), QStringLiteral("Senet")};
    // The places of the answers (Okuyucu::deger).
    int fatura = 0; // purchase, sales
    int bankayaYatan = 0, gelenHavale = 0, bankadanCekilen = 0;
    int personel = 0, alacak = 0, akaryakit = 0, yerelBanka = 0, kartBloke = 0, dovizliBanka = 0;
    std::vector<int> evrak;
    int tahsilat = 0, alinanCek = 0, borc = 0, odenecekCek = 0, odenecekSenet = 0, gider = 0,
        personeleOdenen = 0, odeme = 0, verilenCek = 0, ciroCek = 0;
};

// The asset lines but the stock's: the place of the stock value kept among them.
void aktifler(ormo::db::Connection& c, const Okuyucu& o, const SatirToplamlari& s,
              GenelDurumYerleri& y) {
    Taraf t(c, QStringLiteral("DGenduraktif"));
    y.kasa = t.yerAyir();
    t.bakiye(2, QStringLiteral("Toplam Alacak"), o.deger(s.alacak));
    t.bilgi(3, QStringLiteral("Alış Faturaları ("), o.deger(s.fatura, 0));
    t.bilgi(4, QStringLiteral("Akaryakıt Alış Faturaları ("), o.deger(s.akaryakit));
    t.bakiye(5, QStringLiteral("Bankadaki Para (YTL)"), o.deger(s.yerelBanka));
    t.bilgi(kBankayaYatanKodu, QStringLiteral("Bankaya Yatan ("), o.deger(s.bankayaYatan), 1);
    t.bakiye(6, QStringLiteral("Kredi Kartı Bloke"), o.deger(s.kartBloke));
    for (const BakiyeSatiri& b :
         o.dovizli(7, s.dovizliBanka, {}, QStringLiteral("Bankadaki Para (")))
        t.yaz(b.kod, b.aciklama, b.tutar, 1);
    t.bilgi(21, QStringLiteral("Gelen Havale ("), o.deger(s.gelenHavale), 1);
    t.artiBakiye(20, QStringLiteral("Personelden Alacak"), o.deger(s.personel));
    for (size_t i = 0; i < s.evrak.size(); ++i)
        t.bakiye(SatirToplamlari::kEvraklar[i].kod,
                 QString::fromUtf8(SatirToplamlari::kEvraklar[i].baslik), o.deger(s.evrak[i]));
    y.stokDegeri = t.yerAyir();
    t.bilgi(14, QStringLiteral("Tahsilat Toplamı ("), o.deger(s.tahsilat));
    t.bilgi(15, QStringLiteral("Alınan Çek Toplamı ("), o.deger(s.alinanCek));
    y.aktifSon = t.satir();
}

// The liability lines but the stock summary.
void pasifler(ormo::db::Connection& c, const Okuyucu& o, const SatirToplamlari& s,
              GenelDurumYerleri& y) {
    Taraf t(c, QStringLiteral("DGendurpasif"));
    t.bakiye(1, QStringLiteral("Toplam Borç"), o.deger(s.borc));
    t.bakiye(3, QStringLiteral("Ödenecek Çekler"), o.deger(s.odenecekCek));
    t.bakiye(4, QStringLiteral("Ödenecek Senetler"), o.deger(s.odenecekSenet));
    t.bilgi(5, QStringLiteral("Satış Faturaları ("), o.deger(s.fatura, 1));
    t.bilgi(6, QStringLiteral("Gider Toplamı ("), o.deger(s.gider));
    t.bilgi(7, QStringLiteral("Personele Ödenen ("), o.deger(s.personeleOdenen));
    t.artiBakiye(13, QStringLiteral("Personele Borç"), -o.deger(s.personel));
    t.bilgi(8, QStringLiteral("Ödeme Toplamı ("), o.deger(s.odeme));
    t.bilgi(9, QStringLiteral("Verilen Çek Toplamı ("), o.deger(s.verilenCek));
    t.bilgi(10, QStringLiteral("Ciro Edilen Çek Toplamı ("), o.deger(s.ciroCek));
    t.bilgi(12, QStringLiteral("Bankadan Çekilen ("), o.deger(s.bankadanCekilen), 1);
    y.pasifSon = t.satir();
}

// The stock's lines in the places the other lines left them: the value in the one kept among
// the assets, the production after the assets, the summary after the liabilities.
void stoklar(ormo::db::Connection& c, const GenelDurumFiltresi& f, const GenelDurumYerleri& y) {
    Taraf t(c, QStringLiteral("DGenduraktif"));
    static const struct {
        int kod;
        const char* baslik;
    } degerler[] = {{12, "Alış Fiyatına Göre Stok Değeri "},
                    {18, "Satış Fiyatına Göre Stok Değeri "},
                    {16, "Son Alış Fiyatına Göre Stok Değeri "},
                    {kEnvanterKodu, "Fifo Değerlendirmeye Göre Stok Değeri "},
                    {kEnvanterKodu, "Lifo Değerlendirmeye Göre Stok Değeri "}};
    const auto& s = degerler[std::clamp(f.Stokdeger, 0, 4)];
    const double deger = stokDegeri(c, f);
    std::vector<BakiyeSatiri> degerSatiri;
    // The card prices value it only where it is not zero; the other ways always.
    if (f.Stokdeger >= 2 || sifirDegil(deger))
        degerSatiri.push_back({s.kod, QString::fromUtf8(s.baslik), deger});
    t.sonraki(y.aktifSon + t.yerineYaz(y.stokDegeri, degerSatiri));
    // The production of the period from the movements' quantity index alone, read whole: the
    // date's index would look up every movement of the period for its type.
    Okuyucu o(c, f);
    t.bilgi(
        17, QStringLiteral("Üretim Miktarı ("),
        o.simdi(o.donemde(
            QStringLiteral("Stokhar") +
                c.dialect().lookUpOverIndex(QStringLiteral("Stokhar_StsiranoMaliyet")),
            QStringLiteral("Stasilmik"), QStringLiteral("Sttarih"), QStringLiteral("Sttur = 70"))));
    Taraf(c, QStringLiteral("DGendurpasif"), y.pasifSon)
        .yaz(11, StokDurumOzetiHazirla(c, f.Tarbas, f.Tarbit, f.Uruntipi, f.Mevcut), 0, 0);
}

// The seat's work tables the stock part fills, but the valuation's.
const char* const kStokTablolari[] = {"Dgendurstok", "OpenRecMaliyetTmp"};

} // namespace

void EnvanterHesaplayiciKur(EnvanterHesaplayici hesaplayici, EnvanterBosaltici bosaltici) {
    envanter() = std::move(hesaplayici);
    envanterBosaltici() = std::move(bosaltici);
}

bool EnvanterHesaplayiciVar() {
    return static_cast<bool>(envanter());
}

QVariantMap GenelDurumDonemi(const QDate& Tarbas, const QDate& Tarbit) {
    return {{QStringLiteral("Bas"), Tarbas}, {QStringLiteral("Bitis"), Tarbit.addDays(1)}};
}

void GenelDurumTablolariniBosalt(ormo::db::Connection& c) {
    for (const char* t : {"DGenduraktif", "DGendurpasif"})
        ormo::db::emptyForFill(c, c.work(QLatin1String(t)));
    for (const char* t : kStokTablolari)
        ormo::db::emptyForFill(c, c.work(QLatin1String(t)));
    if (envanterBosaltici())
        envanterBosaltici()(c);
}

GenelDurumYerleri GenelDurumSatirlariHazirla(ormo::db::Connection& c, const GenelDurumFiltresi& f,
                                             ormo::db::MomentWork giderListesi) {
    // Line by line: an engine error leaves the lines written until then.
    for (const char* t : {"DGenduraktif", "DGendurpasif"})
        ormo::db::emptyForFill(c, c.work(QLatin1String(t)));
    // Every sum asked first and read side by side, all as of one moment; then the lines.
    Okuyucu o(c, f);
    const bool gider = static_cast<bool>(giderListesi);
    const SatirToplamlari toplamlar(o, std::move(giderListesi));
    o.oku(gider ? SatirToplamlari::kTablolar + QStringList{QStringLiteral("Gidertur")}
                : SatirToplamlari::kTablolar);
    GenelDurumYerleri y;
    aktifler(c, o, toplamlar, y);
    pasifler(c, o, toplamlar, y);
    return y;
}

GenelDurumYerleri GenelDurumKasaHazirla(ormo::db::Connection& c, const GenelDurumFiltresi& f,
                                        const GenelDurumYerleri& y) {
    // Box by box, each box's movements up to the day from an index of its own.
    Okuyucu o(c, f);
    const int kasalar =
        o.iste(QStringLiteral("SELECT Kasa.Dovsira AS Doviz, MAX(Dovizler.Dovacik) AS Dovacik, "
                              "SUM(Kasahar.Giren) - SUM(Kasahar.Cikan) AS Net FROM Kasa CROSS JOIN "
                              "Kasahar LEFT JOIN Dovizler ON Kasa.Dovsira = Dovizler.Sirano WHERE "
                              "Kasahar.Kasasira = Kasa.Sirano AND Kasahar.Tarih < :Bitis GROUP BY "
                              "Kasa.Dovsira"));
    o.oku({});
    const std::vector<BakiyeSatiri> satirlar = o.dovizli(
        1, kasalar, QStringLiteral("Kasadaki Para (YTL)"), QStringLiteral("Kasadaki Para ("));
    const int kayma = Taraf(c, QStringLiteral("DGenduraktif")).yerineYaz(y.kasa, satirlar);
    // The stock value's place and the last line come after the box lines: they moved with them.
    GenelDurumYerleri sonra = y;
    sonra.aktifSon += kayma;
    sonra.stokDegeri += kayma;
    return sonra;
}

GenelDurumSonucu GenelDurumStokHazirla(ormo::db::Connection& c, const GenelDurumFiltresi& f,
                                       const GenelDurumYerleri& y) {
    stoklar(c, f, y);
    GenelDurumSonucu s;
    const QString toplam = QStringLiteral("SELECT SUM(Tutar) FROM %1 WHERE Sermaye = 1");
    s.AktifToplam = c.scalar(toplam.arg(c.work(QStringLiteral("DGenduraktif")))).toDouble();
    s.PasifToplam = c.scalar(toplam.arg(c.work(QStringLiteral("DGendurpasif")))).toDouble();
    s.LAktiftoplam =
        QStringLiteral("AKTİF TOPLAMI : ") + ormo::numeric::groupedNumber(s.AktifToplam, 2);
    s.LPasifToplam =
        QStringLiteral("PASİF TOPLAMI : ") + ormo::numeric::groupedNumber(s.PasifToplam, 2);
    s.LSermaye = QStringLiteral("SERMAYE : ") +
                 ormo::numeric::groupedNumber(s.AktifToplam - s.PasifToplam, 2);
    Okuyucu o(c, f);
    s.PersonelMaasToplami =
        o.simdi(o.donemde(QStringLiteral("Perhar"), QStringLiteral("Phmiktar"),
                          QStringLiteral("Phtarih"), QStringLiteral("Phtur = 1")));
    return s;
}

GenelDurumSonucu GenelDurumHazirla(ormo::db::Connection& c, const GenelDurumFiltresi& f) {
    return GenelDurumStokHazirla(c, f,
                                 GenelDurumKasaHazirla(c, f, GenelDurumSatirlariHazirla(c, f)));
}

double SonAlisMaliyetHazirla(ormo::db::Connection& c) {
    const QString tablo = c.work(QStringLiteral("OpenRecMaliyetTmp"));
    // The most recent incoming movement of each card that sets a purchase price (the highest
    // key), found in one pass over the movements and then read by its key.
    ormo::db::emptyForFill(c, tablo);
    c.exec(c.dialect().fillingEmptyTable(
        QStringLiteral("INSERT INTO ") + tablo +
        QStringLiteral(" (Stsirano, Stokkod, Stokadi, Birim, Fiyat1, Fiyat4, Miktar, "
                       "SonStFiyat, Tutar) SELECT k.Stsirano, k.Stokkod, k.Stokadi, k.Birim, "
                       "k.Fiyat1, k.Fiyat4, k.Alinan - k.Satilan, COALESCE(s.Stnetfiy, 0), 0 "
                       "FROM Stokkart k LEFT JOIN (SELECT Stsirano, MAX(Stharkod) AS Son FROM "
                       "Stokhar WHERE Stislem = 1 AND Sttur NOT IN (15, 18) GROUP BY "
                       "Stsirano) m ON m.Stsirano = k.Stsirano LEFT JOIN Stokhar s ON "
                       "s.Stharkod = m.Son WHERE k.Alinan > k.Satilan")));
    c.exec(QStringLiteral("UPDATE ") + tablo + QStringLiteral(" SET Tutar = SonStFiyat * Miktar"));
    return c.scalar(QStringLiteral("SELECT SUM(Tutar) FROM ") + tablo).toDouble();
}

QString StokDurumOzetiHazirla(ormo::db::Connection& c, const QDate& Tarbas, const QDate& Tarbit,
                              int Uruntipi, int Mevcut) {
    const QString tablo = c.work(QStringLiteral("Dgendurstok"));
    QVariantMap p = GenelDurumDonemi(Tarbas, Tarbit);
    QString kart;
    if (Uruntipi > 0) {
        kart = QStringLiteral(" WHERE Stokkart.Uruntipi = :Uruntipi");
        p.insert(QStringLiteral("Uruntipi"), Uruntipi);
    }
    // Every card's movements summed in one pass over the index that holds their quantities, in
    // the cards' order, before the cards meet their sums: the sums before the period and in it,
    // and from them what the card carried in and holds at its end.
    const auto toplam = [](int islem, const char* tarih) {
        return QStringLiteral("SUM(CASE WHEN h.Stislem = %1 AND %2 THEN h.Stasilmik ELSE 0 END)")
            .arg(islem)
            .arg(QString::fromLatin1(tarih));
    };
    // A card without movements has sums of 0.
    const QString kartin = QStringLiteral("COALESCE(g.%1, 0)");
    const QString alDevir = kartin.arg(QStringLiteral("AlDevir"));
    const QString satDevir = kartin.arg(QStringLiteral("SatDevir"));
    const QString alinan = kartin.arg(QStringLiteral("Alinan"));
    const QString satilan = kartin.arg(QStringLiteral("Satilan"));
    ormo::db::emptyForFill(c, tablo);
    const ormo::db::Dialect& d = c.dialect();
    c.exec(
        d.groupingInIndexOrder(d.fillingEmptyTable(
            QStringLiteral("INSERT INTO ") + tablo +
            QStringLiteral(" (Stsirano, Stokkod, Stokadi, AlDevir, SatDevir, Alinan, Satilan, "
                           "Devir, Sonmiktar) SELECT Stokkart.Stsirano, Stokkart.Stokkod, "
                           "Stokkart.Stokadi, ") +
            QStringList{alDevir, satDevir, alinan, satilan, alDevir + u'-' + satDevir,
                        alDevir + u'+' + alinan + u'-' + satDevir + u'-' + satilan}
                .join(u',') +
            QStringLiteral(" FROM Stokkart LEFT JOIN (SELECT h.Stsirano, ") +
            toplam(1, "h.Sttarih < :Bas") + QStringLiteral(" AS AlDevir, ") +
            toplam(2, "h.Sttarih < :Bas") + QStringLiteral(" AS SatDevir, ") +
            toplam(1, "h.Sttarih >= :Bas AND h.Sttarih < :Bitis") + QStringLiteral(" AS Alinan, ") +
            toplam(2, "h.Sttarih >= :Bas AND h.Sttarih < :Bitis") +
            QStringLiteral(" AS Satilan FROM Stokhar h WHERE h.Stislem IN (1, 2) GROUP BY "
                           "h.Stsirano) g ON g.Stsirano = Stokkart.Stsirano") +
            kart)),
        p);
    ormo::db::Query q(c, QStringLiteral("SELECT SUM(Devir) AS D, SUM(Alinan) AS A, SUM(Satilan) "
                                        "AS S, SUM(Sonmiktar) AS M FROM ") +
                             tablo +
                             (Mevcut == 1 ? QStringLiteral(" WHERE Sonmiktar > 0") : QString()));
    q.open();
    return QStringLiteral("Stok Devir:") + tamSayi(q.asDouble(QStringLiteral("D"))) +
           QStringLiteral(",Giren:") + tamSayi(q.asDouble(QStringLiteral("A"))) +
           QStringLiteral(",Cikan:") + tamSayi(q.asDouble(QStringLiteral("S"))) +
           QStringLiteral(",Mevcut:") + tamSayi(q.asDouble(QStringLiteral("M")));
}

GenelDurumListesi GenelDurumFaturaListesi(const ormo::db::Dialect& d, const QDate& Tarbas,
                                          const QDate& Tarbit) {
    // Customer by customer in the title's order, each one's sums over its own invoices and
    // collections of the period, read over the indexes that lead by the customer (the engine
    // would walk the period's every row by its date's for each): the grid reads a page of
    // customers as it shows them, without summing the period's every invoice first.
    const QString fatura =
        QStringLiteral("FROM Fatura") + d.lookUpOverIndex(QStringLiteral("Fatura_CrsiranoTarih")) +
        QStringLiteral(" WHERE Fatura.Crsirano = Carikart.Crsirano AND Fatura.Ftur = 2 AND "
                       "Fatura.Ftarih >= :Bas AND Fatura.Ftarih < :Bitis AND "
                       "COALESCE(Fatura.Iptal, '') <> 'x'");
    const QString tahsilat =
        QStringLiteral("FROM Carihar") + d.lookUpOverIndex(QStringLiteral("Carihar_EkstreSira")) +
        QStringLiteral(" WHERE Carihar.Crsirano = Carikart.Crsirano AND Carihar.Islem = 1 AND "
                       "Carihar.Tarih >= :Bas AND Carihar.Tarih < :Bitis");
    const auto toplam = [&](const char* alan, const char* ad) -> QString {
        return QStringLiteral(", (SELECT SUM(Fatura.%1) ").arg(QLatin1String(alan)) + fatura +
               QStringLiteral(") AS ") + QLatin1String(ad);
    };
    GenelDurumListesi l;
    l.select = QStringLiteral("SELECT Carikart.Crsirano, Carikart.Carikod, Carikart.Unvan AS "
                              "CariUnvan, COALESCE((SELECT SUM(Fatsatir.FsMiktar) FROM Fatsatir "
                              "WHERE Fatsatir.Ffatsirano IN (SELECT Fatura.Sirano ") +
               fatura + QStringLiteral(")), 0) AS ToplamMiktar") +
               toplam("Faratoplam", "ToplamAra") + toplam("Fkdvtop", "ToplamKdv") +
               toplam("Ffatgisktop", "ToplamIskonto") + toplam("Ftutar", "ToplamTutar") +
               QStringLiteral(", (SELECT SUM(Carihar.Miktar) ") + tahsilat +
               QStringLiteral(") AS ToplamTahsilat");
    // The customers who bought and paid in the period.
    l.from = QStringLiteral("FROM Carikart WHERE EXISTS (SELECT 1 ") + fatura +
             QStringLiteral(") AND EXISTS (SELECT 1 ") + tahsilat + u')';
    l.orderBy = QStringLiteral("ORDER BY Carikart.Unvan, Carikart.Crsirano");
    l.key = QStringLiteral("Crsirano");
    l.parameters = GenelDurumDonemi(Tarbas, Tarbit);
    return l;
}

GenelDurumListesi GenelDurumGiderListesi(const ormo::db::Dialect& d, const QDate& Tarbas,
                                         const QDate& Tarbit) {
    GenelDurumListesi l;
    l.select = QStringLiteral("SELECT G.Gidsirano, Gidertur.Gidkod AS GiderKod, Gidertur.Aciklama, "
                              "G.Toplam AS ToplamMiktar");
    // Grouped in the index's own order, type by type.
    l.from = QStringLiteral("FROM (SELECT Gidsirano, SUM(Miktar) AS Toplam FROM Genelgid") +
             giderDizini(d) +
             QStringLiteral(" WHERE Tarih >= :Bas AND Tarih < :Bitis GROUP BY Gidsirano) G LEFT "
                            "JOIN Gidertur ON Gidertur.Sirano = G.Gidsirano");
    l.orderBy = QStringLiteral("ORDER BY G.Gidsirano");
    l.parameters = GenelDurumDonemi(Tarbas, Tarbit);
    return l;
}
