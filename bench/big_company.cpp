/*
 * Fills a company database with made-up rows once, keeps it for later runs and gives each run an
 * empty work database beside it. buyukSirket picks the target by engine and size, tamam compares
 * the row counts with boyutlar, and on a difference the database is dropped and filled again by
 * doldur. Rows are written through a TabloYazici, whose callback sets the columns of one row.
 * Values are computed from the row number, so they repeat from run to run, and keys that point
 * from one table to another hold because both sides use matching arithmetic. hareketSayisi sets
 * the scale.
 */
#include "big_company.h"

#include "platform/db/query.h"
#include "platform/db/schema_upgrade.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/schema/database_catalogue.h"
#include "support/db/test_backends.h"
#include "workdb/work_tables.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>

namespace bench {

namespace {

// A statement binds this many values for each column of the table, so a larger bundle has to stay
// within the engines' limits on bound parameters.
constexpr int kSatirPaketi = 50; // rows per INSERT

// isim picks with v % 16, so the list must keep its 16 entries.
const char16_t* const kHeceler[] = {u"Ça", u"Şe", u"Ğı", u"İl", u"Ol", u"Üm", u"Ka", u"Öz",
                                    u"Ir", u"Ak", u"De", u"Ne", u"Su", u"Ay", u"Bu", u"Ze"};
const char16_t* const kSehirler[] = {u"İstanbul", u"Ankara",    u"İzmir", u"Bursa",
                                     u"Çorum",    u"Şanlıurfa", u"Uşak",  u"Iğdır"};

// A name from syllables, the same for the same number.
QString isim(int n, const QString& ek) {
    QString s;
    // The multiplication wraps in unsigned arithmetic and spreads neighbouring numbers apart. The
    // loop bound is worked out anew from the changed v each time, which gives three to five
    // syllables. For n = 0 the picks are 0, 15 and 12, then v is 24777, divisible by 3, and the
    // loop ends with Çazesu.
    unsigned v = static_cast<unsigned>(n) * 2654435761u;
    for (int i = 0; i < 3 + static_cast<int>(v % 3); ++i) {
        s += QString::fromUtf16(kHeceler[v % 16]).toLower();
        v = v / 16 + 7919u * static_cast<unsigned>(i + 1);
    }
    s[0] = s[0].toUpper();
    return s + u' ' + ek;
}

// The rows of one table, written many to a statement inside one transaction. Columns not set
// get the neutral value of their type, as the program's own writers leave them.
class TabloYazici {
public:
    // bos_ becomes the row of neutral values and sira_ maps each column name to its place in it.
    // The place is the size before the push, so there must be exactly one push for a column. The
    // table definition is kept by reference, so the schema has to outlive the writer.
    TabloYazici(ormo::db::Connection& c, const ormo::db::TableDef& t) : c_(c), t_(t) {
        for (const ormo::db::ColumnDef& col : t.columns) {
            sira_.insert(col.name, static_cast<int>(bos_.size()));
            switch (col.type) {
            case ormo::db::ColumnType::Text:
            case ormo::db::ColumnType::Memo:
                bos_.push_back(QStringLiteral(""));
                break;
            case ormo::db::ColumnType::Double:
            case ormo::db::ColumnType::Currency:
            case ormo::db::ColumnType::Date:
                bos_.push_back(0.0);
                break;
            default:
                bos_.push_back(0);
            }
        }
    }

    using Doldur = std::function<void(int i, TabloYazici& satir)>;

    // To be called from the callback of yaz, where satir_ has just been laid out. The name must
    // match the schema's spelling exactly, case included; an unknown one throws, so a renamed
    // column shows at once and is not quietly left at its neutral value.
    void set(const char* sutun, const QVariant& v) {
        const auto it = sira_.constFind(QString::fromLatin1(sutun));
        if (it == sira_.constEnd())
            throw std::runtime_error(t_.name.toStdString() + " has no column " + sutun);
        satir_[*it] = v;
    }

    // Rows go in bundles of kSatirPaketi while that many remain, then one by one with the second
    // statement: 120 rows make two bundles and 20 single inserts. The one transaction spares a
    // commit for each statement, and a failed insert throws before the commit.
    void yaz(int adet, const Doldur& doldur) {
        QElapsedTimer sure;
        sure.start();
        ormo::db::Transaction tr(c_);
        QSqlQuery paket(c_.database()), tek(c_.database());
        hazirla(paket, kSatirPaketi);
        hazirla(tek, 1);
        std::vector<QVariant> degerler;
        for (int i = 0; i < adet;) {
            const int n = std::min(kSatirPaketi, adet - i);
            QSqlQuery& q = n == kSatirPaketi ? paket : tek;
            const int bitis = n == kSatirPaketi ? i + n : i + 1;
            // Placeholders are positional and run on through the bundle: with 12 columns, the
            // second row starts at 12.
            int p = 0;
            for (; i < bitis; ++i) {
                // Starts each row neutral again, so a column the callback sets in some rows only
                // does not keep the previous row's value.
                satir_ = bos_;
                doldur(i, *this);
                for (const QVariant& v : satir_)
                    q.bindValue(p++, v);
            }
            if (!q.exec())
                throw std::runtime_error(t_.name.toStdString() + ": " +
                                         q.lastError().text().toStdString());
        }
        tr.commit();
        std::fprintf(stderr, "  %s: %d rows in %.1f s\n", qPrintable(t_.name), adet,
                     static_cast<double>(sure.elapsed()) / 1000.0);
    }

private:
    // Puts every column in the list, in the order of bos_, since yaz binds by position. Two
    // columns and two rows give VALUES (?,?),(?,?).
    void hazirla(QSqlQuery& q, int satirlar) {
        QStringList adlar;
        for (const ormo::db::ColumnDef& col : t_.columns)
            adlar << c_.dialect().quote(col.name);
        const QString bir =
            u'(' +
            QStringList(static_cast<qsizetype>(bos_.size()), QStringLiteral("?")).join(u',') + u')';
        const QString sql = QStringLiteral("INSERT INTO ") + c_.dialect().quote(t_.name) +
                            QStringLiteral(" (") + adlar.join(u',') + QStringLiteral(") VALUES ") +
                            QStringList(satirlar, bir).join(u',');
        if (!q.prepare(sql))
            throw std::runtime_error(q.lastError().text().toStdString());
    }

    ormo::db::Connection& c_;
    const ormo::db::TableDef& t_;
    QHash<QString, int> sira_;
    std::vector<QVariant> bos_, satir_;
};

int sayi(ormo::db::Connection& c, const char* tablo) {
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tablo)).toInt();
}

int cariSayisi() {
    return std::min(kHesapSayisi, hareketSayisi());
}

// Every table at its size: a company left half made by an interrupted run is made again.
const std::map<QString, int>& boyutlar() {
    // Worked out once, on first use. doldur has to write exactly these counts: a table that
    // differs makes tamam fail on every run, and the company would be made anew each time. The
    // lower bound of 1 keeps sizes that doldur divides by from being zero; at 300 rows Araclar
    // would otherwise be 0.
    static const std::map<QString, int> b = [] {
        const int n = hareketSayisi();
        std::map<QString, int> m;
        for (const char* t : {"Carihar", "Stokkart", "Stokhar", "Fatsatir", "Kasahar", "Bankahar",
                              "Fissat", "Degertalep", "Serino", "Depofis", "Depohar", "Siparis"})
            m[QString::fromLatin1(t)] = n;
        m[QStringLiteral("Carikart")] = cariSayisi();
        m[QStringLiteral("Fatura")] = std::max(n / 10, 1);
        m[QStringLiteral("Uretbas")] = std::max(n / 10, 1);
        // Work orders as many as the movements, the first of them with their lines.
        m[QStringLiteral("Urfbas")] = n;
        m[QStringLiteral("Urfsat")] = std::max(n / 10, 1);
        // A staff of a tenth of the movements (the picker over 100,000 cards at full size), a
        // fifth of the movements theirs.
        m[QStringLiteral("Personel")] = std::max(n / 10, 1);
        m[QStringLiteral("Perhar")] = std::max(n / 5, 1);
        // A fleet of a thousandth of the movements, a tenth of the movements theirs.
        m[QStringLiteral("Araclar")] = std::max(n / 1000, 1);
        m[QStringLiteral("Arachar")] = std::max(n / 10, 1);
        // The representatives' daily settlements, a tenth of the movements (100,000 at full
        // size).
        m[QStringLiteral("Plashesap")] = std::max(n / 10, 1);
        // Instalment customers, a contract each, three instalments a contract (100,000
        // contracts at full size).
        m[QStringLiteral("Musteri")] = std::max(n / 10, 1);
        m[QStringLiteral("Sozlesme")] = std::max(n / 10, 1);
        // doldur writes three instalments for every contract, so this must stay three times
        // Sozlesme.
        m[QStringLiteral("Taksits")] = 3 * std::max(n / 10, 1);
        for (const char* t : {"Fishead", "Giderbas", "Genelgid"})
            m[QString::fromLatin1(t)] = std::max(n / 4, 1);
        // A portfolio of a fifth of the movements, each cheque with its first history row.
        for (const char* t : {"Cek", "Cekdurum"})
            m[QString::fromLatin1(t)] = std::max(n / 5, 1);
        // A bordereau for every ten cheques.
        m[QStringLiteral("Borbas")] = std::max(n / 50, 1);
        // As many promissory notes, without their history, which no list of notes reads.
        m[QStringLiteral("Senet")] = std::max(n / 5, 1);
        // Delivery notes, half as many as the movements (500,000 at full size).
        m[QStringLiteral("Irsaliye")] = std::max(n / 2, 1);
        // Two lines a note, a line an order.
        m[QStringLiteral("Irssatir")] = n;
        m[QStringLiteral("Sipsatir")] = n;
        return m;
    }();
    return b;
}

// Only row counts are compared, and exactly; the first difference ends the check. An exception
// while counting means incomplete too, so a database just created, with no tables yet, is sent on
// to doldur.
bool tamam(ormo::db::Connection& c) {
    try {
        for (const auto& [tablo, adet] : boyutlar())
            if (sayi(c, qPrintable(tablo)) != adet)
                return false;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The first tenth of the movements belongs to one account and one card, which gives both a long
// statement: 30 rows at 300, 100,000 at a million.
int ekstreHareketi() {
    return hareketSayisi() / 10;
}

int hesapOf(int hareket) {
    // The others are spread over the accounts from 2 on, in steps of 7. With 300 accounts,
    // movement 40 goes to 2 + 280 % 299 = 282.
    return hareket < ekstreHareketi() ? kEkstreHesabi
                                      : 2 + (hareket * 7) % std::max(cariSayisi() - 1, 1);
}

// Five years of days, a movement every few minutes of them; one in five entered late or
// back-dated by up to a year, so that the keys do not follow the dates.
constexpr int kGunler = 5 * 365;
const QDate kIlkGun(2021, 1, 1);

// Places row i of adet evenly along the five years, then shifts one in five by -365 to +365 days,
// held within the range. For i = 150 of 300 the day is 912.5, no shift applies, and the result is
// day 912 after kIlkGun plus 0.6 from i % 9.
double tarihOf(int i, int adet) {
    const double gunler = kGunler;
    double gun = gunler * i / adet;
    const unsigned karisik = static_cast<unsigned>(i) * 2654435761u;
    if (karisik % 5 == 0)
        gun = std::clamp(gun + static_cast<double>(karisik / 5 % 731) - 365.0, 0.0, gunler);
    return ormo::db::toSerial(kIlkGun) + std::floor(gun) + (i % 9) / 10.0;
}

// Hours run from 08 to 17 and minutes in steps of 7: i = 13 gives 11:31. With two digits each, the
// texts sort in order of time.
QString saatOf(int i) {
    return QStringLiteral("%1:%2")
        .arg(8 + i % 10, 2, 10, QLatin1Char('0'))
        .arg(i * 7 % 60, 2, 10, QLatin1Char('0'));
}

// Writes the schema first, then each table in a transaction of its own. An interruption leaves the
// tables done so far, which tamam finds incomplete on the next run. The tables fit together
// through shared formulas, so a change to a key or a count has to be carried to the tables that
// point to it.
void doldur(ormo::db::Connection& c) {
    const ormo::db::Schema sema = SirketVeritabaniSemasi();
    {
        ormo::db::Transaction t(c);
        ormo::db::createSchema(c, sema);
        t.commit();
    }
    // The movement types the fixed rows declare, with their debit/credit side.
    std::vector<std::pair<int, int>> turler;
    {
        ormo::db::Query q(c, QStringLiteral("SELECT Carhartip, Calistipi FROM Chartip WHERE "
                                            "Calistipi IN (1, 2) ORDER BY Carhartip"));
        for (q.open(); !q.eof(); q.next())
            turler.emplace_back(q.asInt(QStringLiteral("Carhartip")),
                                q.asInt(QStringLiteral("Calistipi")));
    }
    // Without declared types two are taken, one for each side, as tur divides by the size of the
    // list.
    if (turler.empty())
        turler = {{1, 2}, {6, 1}};
    const auto tur = [&](int i) { return turler[static_cast<size_t>(i) % turler.size()]; };
    // Amounts from 10.00 to 1009.99: i = 3 gives 10 + 111 / 100 = 11.11.
    const auto miktar = [](int i) { return 10 + (i * 37 % 100000) / 100.0; };

    const int n = hareketSayisi();
    const int cariler = cariSayisi();
    const int faturalar = boyutlar().at(QStringLiteral("Fatura"));
    const int ceyrek = boyutlar().at(QStringLiteral("Fishead"));
    // One place more than the accounts, so that the account key is the index; place 0 stays
    // unused.
    std::vector<double> borc(static_cast<size_t>(cariler) + 1),
        alacak(static_cast<size_t>(cariler) + 1);
    // Carikart is written before Carihar, so its totals are summed ahead from the same three
    // functions, tur, hesapOf and miktar. If the Carihar writer took its side, account or amount
    // elsewhere, the totals would no longer match the movements. Side 1 goes to alacak, side 2 to
    // borc.
    for (int i = 0; i < n; ++i)
        (tur(i).second == 1 ? alacak : borc)[static_cast<size_t>(hesapOf(i))] += miktar(i);

    TabloYazici(c, *sema.find(QStringLiteral("Carikart"))).yaz(cariler, [&](int i, TabloYazici& r) {
        const int k = i + 1;
        r.set("Crsirano", k);
        r.set("Carikod", QStringLiteral("120.%1").arg(k, 4, 10, QLatin1Char('0')));
        r.set("Unvan", isim(k, QStringLiteral("Ltd. Şti.")));
        r.set("Sehir", QString::fromUtf16(kSehirler[k % 8]));
        r.set("Borc", borc[static_cast<size_t>(k)]);
        r.set("Alacak", alacak[static_cast<size_t>(k)]);
    });
    TabloYazici(c, *sema.find(QStringLiteral("Carihar"))).yaz(n, [&](int i, TabloYazici& r) {
        const double tarih = tarihOf(i, n);
        r.set("Cariharkod", i + 1);
        r.set("Carifisno", QString::number(100000 + i));
        r.set("Crsirano", hesapOf(i));
        r.set("Tarih", tarih);
        r.set("Valor", tarih + 30);
        r.set("Saat", saatOf(i));
        r.set("Tur", tur(i).first);
        r.set("Islem", tur(i).second);
        r.set("Miktar", miktar(i));
        r.set("Aciklama", isim(i, QString::number(i % 100)));
        r.set("Karsievrak", QStringLiteral("EVR"));
    });
    TabloYazici(c, *sema.find(QStringLiteral("Fatura"))).yaz(faturalar, [&](int i, TabloYazici& r) {
        // Odd Sirano values get type 1 and even ones type 2; the Serino rows below pick their
        // invoices by this.
        const int ftur = 1 + i % 2;
        const double tutar = miktar(i * 3);
        r.set("Sirano", i + 1);
        r.set("Ftur", ftur);
        r.set("Fcalistipi", ftur);
        r.set("Crsirano", 1 + i % cariler);
        r.set("Fbelgeno", QString::number(200000 + i));
        r.set("Ftarih", tarihOf(i, faturalar));
        // Ftutar is the sum of the other two: for i = 1 they are miktar(3) = 11.11 and 2.222, and
        // the total is 13.332, unrounded.
        r.set("Faratoplam", tutar);
        r.set("Fkdvtop", tutar * 0.2);
        r.set("Ftutar", tutar * 1.2);
        r.set("Fdepo", 1);
        r.set("Faciklama1", isim(i, QStringLiteral("faturası")));
    });
    // Orders of both sides, in every state, a tenth of them invoiced.
    TabloYazici(c, *sema.find(QStringLiteral("Siparis"))).yaz(n, [&](int i, TabloYazici& r) {
        const double tutar = miktar(i * 5);
        r.set("Sirano", i + 1);
        r.set("Stur", 1 + i % 2);
        r.set("SCalistipi", 2 - i % 2);
        r.set("Crsirano", 1 + i % cariler);
        r.set("Sbelgeno", QStringLiteral("SP%1").arg(i + 1, 7, 10, QLatin1Char('0')));
        r.set("Starih", tarihOf(i, n));
        r.set("Svade", tarihOf(i, n) + 10);
        // The test for 10 comes first, so i = 70 gets state 1 and not 3, and state 1 goes together
        // with an invoice number in Sfatno. Of the first 70 orders 7 get 1, 9 get 3 and 54 get 0.
        r.set("SDurum", i % 10 == 0 ? 1 : i % 7 == 0 ? 3 : 0);
        r.set("Sfatno", i % 10 == 0 ? 1 + i % faturalar : 0);
        r.set("Saratoplam", tutar);
        r.set("Stutar", tutar * 1.2);
        r.set("Referansno", QString::number(i % 5000));
    });
    // Delivery notes of both sides, a tenth of them invoiced.
    const int irsaliyeler = boyutlar().at(QStringLiteral("Irsaliye"));
    TabloYazici(c, *sema.find(QStringLiteral("Irsaliye")))
        .yaz(irsaliyeler, [&](int i, TabloYazici& r) {
            const double tutar = miktar(i * 3);
            r.set("Sirano", i + 1);
            r.set("Itur", 1 + i % 2);
            r.set("Icalistipi", 1 + i % 2);
            r.set("Crsirano", 1 + i % cariler);
            r.set("Ibelgeno", QStringLiteral("IR%1").arg(i + 1, 7, 10, QLatin1Char('0')));
            r.set("Itarih", tarihOf(i, irsaliyeler));
            r.set("Idepo", 1);
            // State and invoice number hang on the same test, so a note has both or neither.
            r.set("Iirsdurum", i % 10 == 0 ? 1 : 0);
            r.set("Ifatno", i % 10 == 0 ? 1 + i % faturalar : 0);
            r.set("Iaratoplam", tutar);
            r.set("Ikdvtop", tutar * 0.2);
            r.set("Itutar", tutar * 1.2);
        });
    TabloYazici(c, *sema.find(QStringLiteral("Irssatir"))).yaz(n, [&](int i, TabloYazici& r) {
        r.set("Irssirano", i + 1);
        r.set("Irsaliyeno", 1 + (i / 2) % irsaliyeler);
        r.set("Irssatirno", 1 + i % 2);
        r.set("IrsStsirano", 1 + (i * 13) % n);
        r.set("IrsMiktar", 1 + i % 9);
        r.set("IrsAsilmik", 1 + i % 9);
        r.set("IrsBirim", QStringLiteral("ADET"));
        r.set("IrsFiyat", miktar(i));
        r.set("IrsTutar", miktar(i) * (1 + i % 9));
        // The type of the note, worked out from its index i / 2 just as Itur is from its own.
        r.set("Irstur", 1 + (i / 2) % 2);
        r.set("Irssthar", i + 1);
    });
    TabloYazici(c, *sema.find(QStringLiteral("Sipsatir"))).yaz(n, [&](int i, TabloYazici& r) {
        r.set("SsSirano", i + 1);
        r.set("Ssipsirano", i + 1);
        r.set("Ssatirno", 1);
        r.set("SsStsirano", 1 + (i * 7) % n);
        r.set("SsMiktar", 1 + i % 9);
        r.set("Ssasilmik", 1 + i % 9);
        r.set("SsTesmik", i % 3 == 0 ? 1 + i % 9 : 0);
        r.set("SsFiyat", miktar(i * 5));
        r.set("SsTutar", miktar(i * 5) * (1 + i % 9));
    });
    TabloYazici(c, *sema.find(QStringLiteral("Stokkart"))).yaz(n, [&](int i, TabloYazici& r) {
        r.set("Stsirano", i + 1);
        // Seven padded digits keep the codes in key order when sorted as text, up to 9,999,999
        // cards.
        r.set("Stokkod", QStringLiteral("S%1").arg(i + 1, 7, 10, QLatin1Char('0')));
        r.set("Stokadi", isim(i + 7, QStringLiteral("kutusu")));
        r.set("Barkod", QStringLiteral("869%1").arg(i + 1, 10, 10, QLatin1Char('0')));
        r.set("Birim", QStringLiteral("ADET"));
    });
    TabloYazici(c, *sema.find(QStringLiteral("Stokhar"))).yaz(n, [&](int i, TabloYazici& r) {
        r.set("Stharkod", i + 1);
        // Beyond the first tenth, i % n is i, so each movement has a card of its own. At 300 rows
        // movements 0 to 29 are on kEkstreKarti and the others on cards 31 to 300.
        r.set("Stsirano", i < ekstreHareketi() ? kEkstreKarti : 1 + i % n);
        r.set("Sttarih", tarihOf(i, n));
        r.set("Stadet", 1 + i % 9);
        r.set("Stfiyat", miktar(i));
        r.set("Sttur", 3);
        r.set("Stislem", 1 + i % 2);
        r.set("Stasilmik", 1 + i % 9);
        r.set("Stdepono", 1);
        r.set("Crsirano", 1 + i % cariler);
    });
    // The warehouse every stock movement is in, and the branch the transfers go to and come from.
    TabloYazici(c, *sema.find(QStringLiteral("Depolar"))).yaz(2, [&](int i, TabloYazici& r) {
        r.set("Sirano", i + 1);
        r.set("Depokod", i == 0 ? QStringLiteral("MRK") : QStringLiteral("SUB"));
        r.set("Depoadi", i == 0 ? QStringLiteral("Merkez") : QStringLiteral("Şube"));
    });
    TabloYazici(c, *sema.find(QStringLiteral("Depofis"))).yaz(n, [&](int i, TabloYazici& r) {
        r.set("Sirano", i + 1);
        r.set("Fisno", QStringLiteral("DF%1").arg(i + 1, 7, 10, QLatin1Char('0')));
        r.set("Tarih", tarihOf(i, n));
        r.set("Saat", saatOf(i));
        // The two add up to 3, so a transfer goes between the two warehouses, in turn one way and
        // the other. Depohar uses the same formulas, so a line names the warehouses of its
        // transfer.
        r.set("Depo1", 1 + i % 2);
        r.set("Depo2", 2 - i % 2);
        r.set("Aciklama", isim(i, QStringLiteral("devri")).left(40));
        r.set("Tutar", miktar(i));
    });
    // A line for each transfer, of a card of its own.
    TabloYazici(c, *sema.find(QStringLiteral("Depohar"))).yaz(n, [&](int i, TabloYazici& r) {
        r.set("Sirano", i + 1);
        r.set("Dfsirano", i + 1);
        r.set("Satirno", 1);
        r.set("Stsirano", 1 + (i * 7) % n);
        r.set("Depo1", 1 + i % 2);
        r.set("Depo2", 2 - i % 2);
        r.set("Miktar", 1 + i % 9);
        r.set("Asilmik", 1 + i % 9);
        r.set("Fiyat", miktar(i));
    });
    TabloYazici(c, *sema.find(QStringLiteral("Fatsatir"))).yaz(n, [&](int i, TabloYazici& r) {
        r.set("FsSirano", i + 1);
        r.set("Ffatsirano", 1 + i % faturalar);
        r.set("FsSatirno", 1 + i / faturalar);
        r.set("FsStsirano", 1 + (i * 13) % n);
        r.set("FsMiktar", 1 + i % 9);
    });
    // A serial for each movement: bought on a purchase invoice, one in two sold on a sale.
    TabloYazici(c, *sema.find(QStringLiteral("Serino"))).yaz(n, [&](int i, TabloYazici& r) {
        const bool satildi = i % 2 == 0;
        r.set("Sirano", i + 1);
        r.set("Seri1", QStringLiteral("SN%1").arg((i * 7919) % n, 8, 10, QLatin1Char('0')));
        r.set("Seri2", QString::number(900000 + i));
        r.set("Stsirano", 1 + (i * 13) % n);
        r.set("Alcrsira", 1 + i % cariler);
        r.set("Altarih", tarihOf(i, n));
        // Doubling i keeps to one parity while faturalar is even, as at 300 rows (30 invoices) and
        // a million (100,000): this number is odd, an invoice with Ftur 1, and Satbelno is even,
        // one with Ftur 2. For i = 4 they are 9 and 10.
        r.set("Albelno", 1 + (2 * i) % faturalar);
        r.set("Albeltip", 1);
        r.set("Satcrsira", satildi ? 1 + (i * 3) % cariler : 0);
        // An unsold serial gets NULL here, not the neutral value an unset column would have. A
        // sold one is dated 20 days after its Altarih.
        r.set("Sattarih", satildi ? QVariant(tarihOf(i, n) + 20) : QVariant());
        r.set("Satbelno", satildi ? 2 + (2 * i) % faturalar : 0);
        r.set("Satbeltip", satildi ? 1 : 0);
        r.set("Aciklama", isim(i, QStringLiteral("seri")));
    });
    // Ten boxes, nine tenths of the movements on the first.
    TabloYazici(c, *sema.find(QStringLiteral("Kasa"))).yaz(10, [&](int i, TabloYazici& r) {
        r.set("Sirano", i + 1);
        r.set("Kasakod", QStringLiteral("K%1").arg(i + 1));
        r.set("Kasaadi", isim(i, QStringLiteral("kasası")));
    });
    TabloYazici(c, *sema.find(QStringLiteral("Kasahar"))).yaz(n, [&](int i, TabloYazici& r) {
        // Rows divisible by 10 go round boxes 2 to 10: i = 170 gives 2 + 17 % 9 = 10. Kasakod
        // below must be built like that of the box itself, since the movement holds a copy of it.
        const int kasa = i % 10 == 0 ? 2 + i / 10 % 9 : 1;
        r.set("Sirano", i + 1);
        r.set("Kasasira", kasa);
        r.set("Kasakod", QStringLiteral("K%1").arg(kasa));
        r.set("Belgeno", QString::number(300000 + i));
        r.set("Tarih", tarihOf(i, n));
        r.set("Saat", saatOf(i));
        r.set("Islem", 1 + i % 2);
        r.set("Tur", 1 + i % 2);
        // One of the two columns gets the amount, in step with Islem; the other stays at its
        // neutral value.
        r.set(i % 2 == 0 ? "Giren" : "Cikan", miktar(i));
        r.set("Aciklama", isim(i, QStringLiteral("ödemesi")));
    });
    // Twenty bank accounts.
    TabloYazici(c, *sema.find(QStringLiteral("Bankalar"))).yaz(20, [&](int i, TabloYazici& r) {
        r.set("Sirano", i + 1);
        r.set("Bankakod", QStringLiteral("B%1").arg(i + 1));
        r.set("Bankaadi", isim(i, QStringLiteral("Bankası")));
        r.set("Hesapno", QString::number(700000 + i));
    });
    TabloYazici(c, *sema.find(QStringLiteral("Bankahar"))).yaz(n, [&](int i, TabloYazici& r) {
        r.set("Sirano", i + 1);
        r.set("Hesap", 1 + i % 20);
        r.set("Tarih", tarihOf(i, n));
        r.set("Saat", saatOf(i));
        // Types 1 and 2 put money in and take it out (their Calistipi), as the writer copies it.
        r.set("Tur", 1 + i % 2);
        r.set("Calismatip", 1 + i % 2);
        r.set("Miktar", miktar(i));
        r.set("Crsirano", 1 + i % cariler);
        r.set("Fisno", QString::number(400000 + i));
        r.set("Aciklama", isim(i, QStringLiteral("havalesi")));
    });
    TabloYazici(c, *sema.find(QStringLiteral("Fishead"))).yaz(ceyrek, [&](int i, TabloYazici& r) {
        r.set("Sirano", i + 1);
        r.set("Fisno", QString::number(500000 + i));
        r.set("Yevmiyeno", QString::number(500000 + i));
        r.set("Tarih", tarihOf(i, ceyrek));
        r.set("Aciklama", isim(i, QStringLiteral("fişi")));
    });
    TabloYazici(c, *sema.find(QStringLiteral("Fissat"))).yaz(n, [&](int i, TabloYazici& r) {
        const int fis = i % ceyrek;
        r.set("Sirano", i + 1);
        r.set("Fhsirano", fis + 1);
        r.set("Fisno", QString::number(500000 + fis));
        r.set("Yevmiyeno", QString::number(500000 + fis));
        r.set("Tarih", tarihOf(fis, ceyrek));
        r.set("Satirno", 1 + i / ceyrek);
        r.set("Hessirano", 1 + i * 7 % 5000);
        r.set(i % 2 == 0 ? "Borc" : "Alacak", miktar(i));
    });
    TabloYazici(c, *sema.find(QStringLiteral("Degertalep"))).yaz(n, [&](int i, TabloYazici& r) {
        r.set("Sirano", i + 1);
        r.set("Raporno", QStringLiteral("R%1").arg(i + 1, 8, 10, QLatin1Char('0')));
        r.set("Tarih", tarihOf(i, n));
        r.set("Crsirano", 1 + i % cariler);
        r.set("Durum", 1 + i % 4);
    });
    // Has to equal the Uretbas size in boyutlar, which is worked out there on its own.
    const int receteler = std::max(n / 10, 1);
    TabloYazici(c, *sema.find(QStringLiteral("Uretbas")))
        .yaz(receteler, [&](int i, TabloYazici& r) {
            r.set("Sirano", i + 1);
            r.set("Kod", QStringLiteral("RC%1").arg(i + 1, 7, 10, QLatin1Char('0')));
            r.set("Aciklama", isim(i, QStringLiteral("reçetesi")));
            r.set("Tarih", tarihOf(i, receteler));
        });
    // Work orders of every recipe, one in four posted; three lines each to the first ones.
    const int fisler = boyutlar().at(QStringLiteral("Fishead"));
    TabloYazici(c, *sema.find(QStringLiteral("Urfbas"))).yaz(n, [&](int i, TabloYazici& r) {
        r.set("Sirano", i + 1);
        r.set("Fisno", QStringLiteral("UE%1").arg(i + 1, 7, 10, QLatin1Char('0')));
        r.set("Tarih", tarihOf(i, n));
        r.set("Bastar", tarihOf(i, n));
        r.set("Saat", saatOf(i));
        r.set("Recete", 1 + (i * 7) % receteler);
        r.set("Miktar", 1 + i % 9);
        r.set("Durum", i % 3);
        r.set("Aciklama", isim(i, QStringLiteral("üretimi")).left(40));
        // Every fourth order points to a voucher. i / 4 moves on by one each time, so at 300 rows
        // the 75 posted orders have 75 different vouchers.
        r.set("Muhfissira", i % 4 == 0 ? 1 + (i / 4) % fisler : 0);
    });
    const int emirSatirlari = boyutlar().at(QStringLiteral("Urfsat"));
    TabloYazici(c, *sema.find(QStringLiteral("Urfsat")))
        .yaz(emirSatirlari, [&](int i, TabloYazici& r) {
            r.set("Sirano", i + 1);
            // Rows 0 to 2 belong to order 1, rows 3 to 5 to order 2 and so on; at 300 rows the 30
            // lines cover the first ten orders. The third line of each has Tip 2.
            r.set("Urembasno", 1 + i / 3);
            r.set("Stsirano", 1 + (i * 13) % n);
            r.set("Tip", i % 3 == 2 ? 2 : 1);
            r.set("Miktar", 1 + i % 5);
            r.set("Asilmiktar", 1 + i % 5);
            r.set("Fiyat", miktar(i));
        });
    // Staff cards with what they were given and paid, and their salaries and payments.
    const int personeller = boyutlar().at(QStringLiteral("Personel"));
    const int perhareketler = boyutlar().at(QStringLiteral("Perhar"));
    TabloYazici(c, *sema.find(QStringLiteral("Personel")))
        .yaz(personeller, [&](int i, TabloYazici& r) {
            r.set("Persirano", i + 1);
            r.set("Perkod", QStringLiteral("P%1").arg(i + 1, 7, 10, QLatin1Char('0')));
            r.set("Perissoy", isim(i, QStringLiteral("Personel")).left(30));
        });
    TabloYazici(c, *sema.find(QStringLiteral("Perhar")))
        .yaz(perhareketler, [&](int i, TabloYazici& r) {
            r.set("Perharkod", i + 1);
            r.set("PhFisno", QString::number(300000 + i));
            r.set("Persirano", 1 + i % personeller);
            r.set("PhTarih", tarihOf(i, perhareketler));
            r.set("Phislem", 1 + i % 2);
            r.set("PhTur", 1 + i % 2);
            r.set("PhMiktar", miktar(i));
            r.set("Phaciklama", isim(i, QStringLiteral("Maaş")).left(50));
        });
    // Vehicles and their fuel, readings and account movements.
    const int araclar = boyutlar().at(QStringLiteral("Araclar"));
    const int arachareketleri = boyutlar().at(QStringLiteral("Arachar"));
    TabloYazici(c, *sema.find(QStringLiteral("Araclar"))).yaz(araclar, [&](int i, TabloYazici& r) {
        r.set("Sirano", i + 1);
        r.set("Aracplaka", QStringLiteral("34A%1").arg(i + 1, 5, 10, QLatin1Char('0')));
        r.set("Sahibi", isim(i, QStringLiteral("Sahibi")).left(30));
        r.set("Marka", isim(i, QStringLiteral("Marka")).left(20));
    });
    TabloYazici(c, *sema.find(QStringLiteral("Arachar")))
        .yaz(arachareketleri, [&](int i, TabloYazici& r) {
            r.set("Sirano", i + 1);
            r.set("Fisno", QString::number(400000 + i));
            r.set("Aracsira", 1 + i % araclar);
            r.set("Tarih", tarihOf(i, arachareketleri));
            r.set("Tur", 1 + i % 3);
            r.set("Stsirano", 1 + i % boyutlar().at(QStringLiteral("Stokkart")));
            r.set("Miktar", miktar(i));
            r.set("Fiyat", 40);
            r.set("Tutar", miktar(i) * 40);
            // Rises with every row, so the readings of one vehicle also go up from row to row: by
            // 1,000 each time with a thousand vehicles.
            r.set("Km", 1000 + i);
            r.set("Aciklama", isim(i, QStringLiteral("Yakıt")).left(40));
        });
    // Settlements of the staff in turn, a day each.
    const int plashesaplar = boyutlar().at(QStringLiteral("Plashesap"));
    TabloYazici(c, *sema.find(QStringLiteral("Plashesap")))
        .yaz(plashesaplar, [&](int i, TabloYazici& r) {
            r.set("Sirano", i + 1);
            r.set("Persirano", 1 + i % personeller);
            r.set("Tarih", tarihOf(i, plashesaplar));
            r.set("Saat", saatOf(i));
            // Nakittop and Cektop add up to Satistop, two parts and one against three.
            r.set("Satistop", miktar(i) * 3);
            r.set("Nakittop", miktar(i) * 2);
            r.set("Cektop", miktar(i));
            r.set("Toplamnak", miktar(i) * 2);
            r.set("Degkagtop", miktar(i));
            r.set("Kasakod", QStringLiteral("MRK"));
            r.set("Not1", isim(i, QStringLiteral("Hesap")).left(40));
        });
    // Instalment customers, each with one sale of 1,000 less 100 down in three instalments;
    // the first customer bought often: up to 10,000 sales, half of them at small sizes.
    const int musteriler = boyutlar().at(QStringLiteral("Musteri"));
    const int sozlesmeler = boyutlar().at(QStringLiteral("Sozlesme"));
    // With 30 contracts the first 15 go to customer 1, and the contract with index 20 goes to
    // customer 21. The cap of 10,000 takes over from 20,000 contracts on.
    const int sikMusteri = std::min(10000, sozlesmeler / 2);
    // Used for contracts and instalments alike, so an instalment names the customer of its
    // contract.
    const auto musteriOf = [&](int sozlesme) {
        return sozlesme < sikMusteri ? 1 : 1 + sozlesme % musteriler;
    };
    TabloYazici(c, *sema.find(QStringLiteral("Musteri")))
        .yaz(musteriler, [&](int i, TabloYazici& r) {
            r.set("Sirano", i + 1);
            r.set("Kod", QStringLiteral("M%1").arg(i + 1, 7, 10, QLatin1Char('0')));
            r.set("Ad", isim(i, QStringLiteral("Müşteri")).left(30));
            r.set("Soyad", isim(i + 7, QStringLiteral("Soyad")).left(30));
        });
    TabloYazici(c, *sema.find(QStringLiteral("Sozlesme")))
        .yaz(sozlesmeler, [&](int i, TabloYazici& r) {
            r.set("Sirano", i + 1);
            r.set("Musteri", musteriOf(i));
            r.set("Tarih", tarihOf(i, sozlesmeler));
            r.set("Tur", 2);
            r.set("Tutar", 1000);
            // 1000 less 100 leaves 900, the three instalments of 300 written below; a change here
            // has to be made there too.
            r.set("Pesmiktar", 100);
            r.set("Taksitsay", 3);
        });
    TabloYazici(c, *sema.find(QStringLiteral("Taksits")))
        .yaz(3 * sozlesmeler, [&](int i, TabloYazici& r) {
            r.set("Sirano", i + 1);
            r.set("Musteri", musteriOf(i / 3));
            // i = 7 is instalment 2 of contract 3, due 60 days after the contract's date, as
            // tarihOf is asked with the contract's index.
            r.set("Sozlesme", 1 + i / 3);
            r.set("Takno", 1 + i % 3);
            r.set("Vade", tarihOf(i / 3, sozlesmeler) + 30 * (1 + i % 3));
            r.set("Miktar", 300);
            r.set("Tahmik", i % 3 == 0 ? 300 : 0);
        });
    // Cheques received and given in turn, a third of the received ones at a bank for collection.
    const int cekler = boyutlar().at(QStringLiteral("Cek"));
    TabloYazici(c, *sema.find(QStringLiteral("Cek"))).yaz(cekler, [&](int i, TabloYazici& r) {
        const int cekTuru = 1 + i % 2;
        // Type 2 means an odd i, so this holds for i = 1, 7, 13 and so on: one cheque in six, a
        // third of type 2. State 3 and the account in Ctahhesap both follow it.
        const bool bankada = cekTuru == 2 && i % 3 == 1;
        r.set("Csirano", i + 1);
        r.set("Ccrsirano", 1 + i % cariler);
        r.set("Calvertar", tarihOf(i, cekler));
        r.set("Cvade", tarihOf(i, cekler) + 30 + i % 90);
        r.set("Ctur", cekTuru);
        r.set("Cdurum", bankada ? 3 : 0);
        r.set("Ctahhesap", bankada ? 1 + i % 20 : 0);
        r.set("Cbnsirano", cekTuru == 1 ? 1 + i % 20 : 0);
        r.set("Ctutar", miktar(i));
        r.set("Ccekno", QString::number(900000 + i));
        r.set("CBanka", isim(i, QStringLiteral("Bankası")).left(15));
        r.set("Csube", isim(i + 3, QStringLiteral("Şubesi")).left(20));
        // The modulo binds before the sum, so the numbers stay between 300000 and 399990.
        r.set("Chesapno", QString::number(300000 + i * 7 % 99991));
        r.set("Casilsahip", isim(i + 5, QStringLiteral("Ltd")).left(40));
    });
    TabloYazici(c, *sema.find(QStringLiteral("Cekdurum"))).yaz(cekler, [&](int i, TabloYazici& r) {
        r.set("Sirano", i + 1);
        r.set("Ceksirano", i + 1);
        // Account, type and date repeat the Cek formulas for the same i, so each history row
        // agrees with its cheque.
        r.set("Crsirano", 1 + i % cariler);
        r.set("Cektur", 1 + i % 2);
        r.set("Tarih", tarihOf(i, cekler));
        r.set("Saat", saatOf(i));
        r.set("Eskidurum", -1);
        r.set("Yenidurum", 0);
    });
    const int bordrolar = boyutlar().at(QStringLiteral("Borbas"));
    TabloYazici(c, *sema.find(QStringLiteral("Borbas"))).yaz(bordrolar, [&](int i, TabloYazici& r) {
        r.set("Sirano", i + 1);
        r.set("Bordrono", QString::number(700000 + i));
        r.set("Tarih", tarihOf(i, bordrolar));
        r.set("Saat", saatOf(i));
        r.set("Btur", 1 + i % 4);
        r.set("Crsirano", 1 + i % cariler);
        r.set("Bansirano", 1 + i % 20);
        r.set("Belgeno", QString::number(800000 + i));
        r.set("Aciklama", isim(i, QStringLiteral("bordrosu")).left(40));
        r.set("Tutar", miktar(i) * 10);
        r.set("Ceksayisi", 10);
        r.set("Ortvade", tarihOf(i, bordrolar) + 45);
    });
    const int senetler = boyutlar().at(QStringLiteral("Senet"));
    TabloYazici(c, *sema.find(QStringLiteral("Senet"))).yaz(senetler, [&](int i, TabloYazici& r) {
        const int senetTuru = 1 + i % 2;
        // The same pattern as for the cheques: i = 1, 7, 13 and so on.
        const bool bankada = senetTuru == 2 && i % 3 == 1;
        r.set("Ssirano", i + 1);
        r.set("Scrsirano", 1 + i % cariler);
        r.set("Salvertar", tarihOf(i, senetler));
        r.set("Svade", tarihOf(i, senetler) + 30 + i % 90);
        r.set("Stur", senetTuru);
        r.set("Sdurum", bankada ? 3 : 0);
        r.set("Stahhesap", bankada ? 1 + i % 20 : 0);
        r.set("Stutar", miktar(i));
        r.set("Ssenetno", QString::number(700000 + i));
        r.set("Sbelgeno", QString::number(400000 + i * 7 % 99991));
        r.set("Sasilsahip", isim(i + 5, QStringLiteral("Ltd")).left(40));
    });
    // ceyrek is the size of Fishead; boyutlar gives Giderbas and Genelgid the same one, and a
    // change there has to be followed here.
    TabloYazici(c, *sema.find(QStringLiteral("Giderbas"))).yaz(ceyrek, [&](int i, TabloYazici& r) {
        r.set("Sirano", i + 1);
        r.set("Tarih", tarihOf(i, ceyrek));
        r.set("Saat", saatOf(i));
        r.set("Fisno", QString::number(600000 + i));
        r.set("Crsirano", 1 + i % cariler);
        r.set("Aciklama", isim(i, QStringLiteral("gideri")));
        r.set("Aratoplam", miktar(i));
    });
    TabloYazici(c, *sema.find(QStringLiteral("Genelgid"))).yaz(ceyrek, [&](int i, TabloYazici& r) {
        r.set("Sirano", i + 1);
        r.set("Gidsirano", 1 + i % 50);
        r.set("Tarih", tarihOf(i, ceyrek));
        r.set("Saat", saatOf(i));
        r.set("Fisno", QString::number(800000 + i));
        r.set("Crsirano", 1 + i % cariler);
        r.set("Aciklama", isim(i, QStringLiteral("masrafı")));
    });
}

QString onbellek() {
    // The folder stays between runs; an empty variable counts as unset.
    const QString ayar = qEnvironmentVariable("ORMO_BENCH_CACHE");
    return ayar.isEmpty() ? QDir::homePath() + QStringLiteral("/.cache/ormo-bench") : ayar;
}

} // namespace

// Read once and then fixed, so every table and the name of the database go by the same number. A
// value that is not a whole number above 0 is passed over, and the size is then 300 with
// ORMO_BENCH_TINY set and a million without.
int hareketSayisi() {
    static const int n = [] {
        bool ok = false;
        const int v = qEnvironmentVariableIntValue("ORMO_BENCH_ROWS", &ok);
        return ok && v > 0 ? v : (kucuk() ? 300 : 1000000);
    }();
    return n;
}

// The last day tarihOf can give, as it clamps to kGunler: 1,825 days after 2021-01-01, which is
// 2025-12-31 with the leap day of 2024.
QDate sonTarih() {
    return kIlkGun.addDays(kGunler);
}

// Returns the target of the company and sets work to the name of an empty work database. The
// connections made here end with the call, so the caller opens its own.
ormo::db::ConnectionTarget buyukSirket(bool maria, QString& work) {
    ormo::db::ConnectionTarget hedef;
    const QString boyut = QString::number(hareketSayisi());
    if (maria) {
        // The size is in the name, so companies of different sizes are kept side by side and a
        // change of size does not cost the other one.
        hedef = mariaDbTarget(QStringLiteral("ormo_bench_sirket_") + boyut);
        work = QStringLiteral("ormo_bench_sirket_gecici");
    } else {
        QDir().mkpath(onbellek());
        hedef.path = onbellek() + QStringLiteral("/sirket-") + boyut + QStringLiteral(".tdb");
        work = onbellek() + QStringLiteral("/gecici-") + boyut + QStringLiteral(".tdb");
    }
    {
        ormo::db::Connection sunucu(QStringLiteral("bench-sunucu"));
        if (maria) {
            // Connected without a database, because the company's may not exist yet.
            sunucu.setTarget(mariaDbTarget(QString()));
            if (!sunucu.connect())
                throw std::runtime_error("MariaDB test server not reachable");
            sunucu.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + sunucu.dialect().quote(work));
            // Created just when missing: a company from an earlier run has to survive until tamam
            // has looked at it, while the work database is dropped each time.
            sunucu.exec(QStringLiteral("CREATE DATABASE IF NOT EXISTS ") +
                        sunucu.dialect().quote(hedef.path) + sunucu.dialect().databaseOptions());
        } else {
            // The -wal and -shm files belong to the database file; left behind, they would lie
            // beside a new file of the same name.
            for (const char* ek : {"", "-wal", "-shm"})
                QFile::remove(work + QString::fromLatin1(ek));
        }
    }
    ormo::db::Connection c(QStringLiteral("bench-sirket"));
    c.setTarget(hedef);
    if (!c.connect())
        throw std::runtime_error("cannot open the benchmark company");
    if (!tamam(c)) {
        std::fprintf(stderr, "making the benchmark company (once)\n");
        // Closed before the database under it is dropped or its files removed, and opened again
        // below on the empty one.
        c.disconnect();
        if (maria) {
            ormo::db::Connection sunucu(QStringLiteral("bench-sunucu"));
            sunucu.setTarget(mariaDbTarget(QString()));
            sunucu.connect();
            sunucu.exec(QStringLiteral("DROP DATABASE ") + sunucu.dialect().quote(hedef.path));
            sunucu.exec(QStringLiteral("CREATE DATABASE ") + sunucu.dialect().quote(hedef.path) +
                        sunucu.dialect().databaseOptions());
        } else {
            for (const char* ek : {"", "-wal", "-shm"})
                QFile::remove(hedef.path + QString::fromLatin1(ek));
        }
        if (!c.connect())
            throw std::runtime_error("cannot create the benchmark company");
        doldur(c);
    }
    // A company made before the tables declared more indexes gets them, as an opening does.
    ormo::db::upgradeSchema(c, SirketVeritabaniSemasi());
    // The work database of the windows, new for every run.
    c.attachWork(work);
    ormo::db::Transaction t(c);
    ormo::db::createSchema(c, GeciciVeritabaniSemasi(QStringLiteral("Ormo")), true);
    t.commit();
    c.detachWork();
    return hedef;
}

} // namespace bench
