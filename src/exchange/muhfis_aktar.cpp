#include "exchange/muhfis_aktar.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/numeric/number_text.h"
#include "shell/util/numbers_text_dates.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <charconv>
#include <functional>
#include <unordered_map>
#include <utility>

namespace {

constexpr char kMuhfisSatirSonu[] = "\r\n";

// One row of Dfistemp as the files read it.
struct MuhfisSatiri {
    int Fis = 0;      // the voucher (Fishead.Sirano)
    double Tarih = 0; // its date as a serial number
    int Hesap = 0;    // the account's key
    QString Aciklama;
    double Borc = 0, Alacak = 0;
};

// A text padded with blanks on the right to Genislik characters (a longer one is kept whole),
// in the file's bytes.
QByteArray solaYasli(const QString& Metin, qsizetype Genislik) {
    return Metin.leftJustified(Genislik).toUtf8();
}

// A text of an XML element as the file keeps it: its "<", ">" and "&" as entities, so that a
// name cannot break the file.
QByteArray xmlMetni(const QString& Metin) {
    return Metin.toHtmlEscaped().replace(QStringLiteral("&quot;"), QStringLiteral("\"")).toUtf8();
}

// The bytes of the last value asked for, made again only when the value changes: the lines of
// a voucher share its number and date, and lines in a row often their description.
template <typename Deger> class SonParca {
public:
    template <typename Yapici> const QByteArray& operator()(const Deger& Yeni, Yapici Yap) {
        if (!var_ || !(Yeni == deger_)) {
            deger_ = Yeni;
            metin_ = Yap(deger_);
            var_ = true;
        }
        return metin_;
    }

private:
    bool var_ = false;
    Deger deger_{};
    QByteArray metin_;
};

// What a file writes for each account of the chart, by its key: the lines keep the account's key
// alone and meet its code and name here, as a join of the chart would give them (a key the
// chart no longer holds, an account deleted after the lines were gathered, writes an empty code
// and name). Each account's bytes are made once, when a line first names it.
class HesapParcalari {
public:
    using Yapici = QByteArray (*)(const QString& Kod, const QString& Ad);
    explicit HesapParcalari(Yapici Yap) : yap_(Yap) {}
    void ekle(int Sirano, const QString& Kod, const QString& Ad) {
        hesaplar_.insert_or_assign(Sirano, Hesap{Kod, Ad, {}, false});
    }
    // Every account of the chart.
    void planiOku(ormo::db::Connection& c) {
        ormo::db::Query q(c, QStringLiteral("SELECT Sirano, Hesapkod, Hesapadi FROM Hesplan"));
        q.setReadStraightThrough(true);
        for (q.open(); !q.eof(); q.next())
            if (!q.value(0).isNull())
                ekle(q.value(0).toInt(), q.value(1).toString(), q.value(2).toString());
    }
    const QByteArray& operator()(const MuhfisSatiri& s) {
        Hesap& h = hesaplar_[s.Hesap];
        if (!h.yapildi) {
            h.metin = yap_(h.kod, h.ad);
            h.yapildi = true;
        }
        return h.metin;
    }

private:
    struct Hesap {
        QString kod, ad;
        QByteArray metin;
        bool yapildi = false;
    };
    Yapici yap_;
    std::unordered_map<int, Hesap> hesaplar_;
};

// The rows of Dfistemp in their order.
void satirlariOku(ormo::db::Connection& c, const std::function<void(const MuhfisSatiri&)>& Al) {
    ormo::db::Query q(c, QStringLiteral("SELECT Sirano, Tarih, Hesapfadr, Aciklama, Borc, "
                                        "Alacak FROM ") +
                             c.work(QStringLiteral("Dfistemp")) +
                             QStringLiteral(" ORDER BY Satir"));
    // Walked once, a row at a time, nothing else run on the way: a million lines never stand in
    // memory together.
    q.setReadStraightThrough(true);
    MuhfisSatiri s;
    for (q.open(); !q.eof(); q.next()) {
        s.Fis = q.value(0).toInt();
        s.Tarih = q.value(1).toDouble();
        s.Hesap = q.value(2).toInt();
        s.Aciklama = q.value(3).toString();
        s.Borc = q.value(4).toDouble();
        s.Alacak = q.value(5).toDouble();
        Al(s);
    }
}

bool bos(ormo::db::Connection& c) {
    return !c.scalar(QStringLiteral("SELECT Sirano FROM ") + c.work(QStringLiteral("Dfistemp")) +
                     QStringLiteral(" LIMIT 1"))
                .isValid();
}

// A file written through a buffer that goes out a megabyte at a time.
class MuhfisDosyasi {
public:
    explicit MuhfisDosyasi(QSaveFile& Dosya) : dosya_(Dosya) { tampon_.reserve(kTampon + 4096); }
    // The buffer to append whole lines to, each ended by kMuhfisSatirSonu; satirBitti after each.
    QByteArray& tampon() { return tampon_; }
    void satirBitti() {
        if (tampon_.size() >= kTampon)
            bosalt();
    }
    void satir(QByteArrayView Metin) {
        tampon_ += Metin;
        tampon_ += kMuhfisSatirSonu;
        satirBitti();
    }
    void bosalt() {
        dosya_.write(tampon_);
        tampon_.clear();
    }

private:
    static constexpr qsizetype kTampon = 1 << 20;
    QSaveFile& dosya_;
    QByteArray tampon_;
};

// Writes the file under a temporary name and gives it its own when it is whole.
MuhfisSonucu dosyaYaz(ormo::db::Connection& c, const QString& Yol,
                      const std::function<void(MuhfisDosyasi&)>& Yaz) {
    QFile::remove(Yol);
    if (bos(c))
        return MuhfisSonucu::Bos;
    QSaveFile f(Yol);
    if (!f.open(QIODevice::WriteOnly))
        return MuhfisSonucu::Yazilamadi;
    MuhfisDosyasi d(f);
    Yaz(d);
    d.bosalt();
    return f.commit() ? MuhfisSonucu::Yazildi : MuhfisSonucu::Yazilamadi;
}

QDate tarihi(double Seri) {
    return ormo::db::dateFromSerial(Seri);
}

// The text file's account: its code without points and its name in plain letters, each cut
// and padded to its width.
QByteArray metinHesabi(const QString& Kod, const QString& Ad) {
    return solaYasli(NoktalariBoslukYap(Kod.left(20)).trimmed(), 20) +
           solaYasli(TurkceHarfCevir(Ad).left(40).trimmed(), 40);
}

// The XML file's account: its code as stored and its name in plain letters, twice.
QByteArray xmlHesabi(const QString& Kod, const QString& Ad) {
    const QByteArray ad = xmlMetni(XmlMetinCevir(Ad));
    return "<HesapKodu>" + xmlMetni(Kod) + "</HesapKodu>\r\n<HesapAdi>" + ad +
           "</HesapAdi>\r\n<TCKimlikVergiNo></TCKimlikVergiNo>\r\n<FirmaAdi>" + ad +
           "</FirmaAdi>\r\n";
}

void tamSayiEkle(QByteArray& Hedef, int Sayi, qsizetype Genislik) {
    char metin[16];
    const qsizetype n = std::to_chars(metin, metin + sizeof metin, Sayi).ptr - metin;
    Hedef.append(metin, n);
    if (n < Genislik)
        Hedef.append(Genislik - n, ' ');
}

} // namespace

int MuhfisSatirlariniGetir(ormo::db::Connection& Baglanti, const QDate& Bas, const QDate& Son) {
    const QString tablo = Baglanti.work(QStringLiteral("Dfistemp"));
    Baglanti.exec(Baglanti.dialect().emptyTable(tablo, Baglanti.transactionDepth() > 0));
    // Inserted in the order the files and the list read them, so that the counter is that
    // order and the rows are read back from front to end with nothing to sort. The lines are
    // read in their own order and meet their vouchers and accounts by hash; the table, emptied
    // just now, takes them as one load, sorted in memory. A line's own number and key are not
    // kept: the files number the lines of a voucher themselves and the list reads neither. Nor
    // are its account's code and name: the list and the files meet them by the account's key,
    // and the rows, narrower, are sorted and written faster.
    const ormo::db::Dialect& d = Baglanti.dialect();
    const QString doldur =
        QStringLiteral("INSERT INTO ") + tablo +
        QStringLiteral(" (Sirano, Tarih, Aciklama, Hesapfadr, Borc, Alacak) "
                       "SELECT Fishead.Sirano, Fishead.Tarih, Fissat.Aciklama, Fissat.Hessirano, "
                       "Fissat.Borc, Fissat.Alacak FROM "
                       "(Fishead INNER JOIN Fissat ON Fishead.Sirano = ") +
        d.readInOwnOrder(QStringLiteral("Fissat.Fhsirano")) +
        QStringLiteral(") INNER JOIN Hesplan ON ") +
        d.readInOwnOrder(QStringLiteral("Fissat.Hessirano")) +
        QStringLiteral(" = Hesplan.Sirano WHERE Fishead.Tarih >= :Bas AND Fishead.Tarih < "
                       ":Son ORDER BY Fishead.Sirano, Fissat.Alacak, Fissat.Satirno, "
                       "Fissat.Sirano");
    ormo::db::Query q(Baglanti, d.fillingEmptyTable(d.joiningPartnersByHash(doldur), true));
    q.bindDate(QStringLiteral("Bas"), Bas);
    q.bindDate(QStringLiteral("Son"), Son.addDays(1));
    q.execSql();
    return q.rowsAffected();
}

QString NoktalariBoslukYap(const QString& Metin) {
    return QString(Metin).replace(u'.', u' ');
}

int FisSatirNoVer::operator()(int Fis) {
    if (no_ < 0 || Fis != fis_) {
        fis_ = Fis;
        no_ = -1;
    }
    return ++no_;
}

MuhfisSonucu MuhfisMetinYaz(ormo::db::Connection& Baglanti, const QString& Klasor) {
    return dosyaYaz(
        Baglanti, QDir(Klasor).filePath(QStringLiteral("Muhfis.txt")), [&](MuhfisDosyasi& d) {
            FisSatirNoVer no;
            SonParca<std::pair<int, double>> fisTarih;
            SonParca<QString> aciklama;
            HesapParcalari hesap(metinHesabi);
            hesap.planiOku(Baglanti);
            QByteArray tutar;
            satirlariOku(Baglanti, [&](const MuhfisSatiri& s) {
                QByteArray& b = d.tampon();
                b += "M P ";
                b += fisTarih({s.Fis, s.Tarih}, [](const std::pair<int, double>& f) -> QByteArray {
                    return solaYasli(QString::number(f.first), 10) +
                           solaYasli(tarihi(f.second).toString(QStringLiteral("dd.MM.yyyy")), 15);
                });
                tamSayiEkle(b, no(s.Fis), 10);
                b += hesap(s);
                b += aciklama(s.Aciklama, [](const QString& a) -> QByteArray {
                    return solaYasli(TurkceHarfCevir(a).left(40).trimmed(), 50);
                });
                if (s.Borc != 0)
                    b += "B ";
                if (s.Alacak != 0)
                    b += "A ";
                // The credit when there is one, else the debit, else 0, right-aligned.
                tutar.clear();
                ormo::numeric::appendPlainNumber(tutar, s.Alacak != 0 ? s.Alacak : s.Borc, '.');
                if (tutar.size() < 20)
                    b.append(20 - tutar.size(), ' ');
                b += tutar;
                b += kMuhfisSatirSonu;
                d.satirBitti();
            });
        });
}

MuhfisSonucu MuhfisXmlYaz(ormo::db::Connection& Baglanti, const QString& Klasor) {
    return dosyaYaz(
        Baglanti, QDir(Klasor).filePath(QStringLiteral("Muhfis.xml")), [&](MuhfisDosyasi& d) {
            d.satir("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
            d.satir("<dataroot xmlns:od=\"urn:schemas-microsoft-com:officedata\" "
                    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"  "
                    "xsi:noNamespaceSchemaLocation=\"TeknoMax_Kayit.xsd\" "
                    "generated=\"2008-03-08T14:25:23\">");
            // Every account of the chart first, used or not; the lines' accounts are met from
            // the same read.
            HesapParcalari hesap(xmlHesabi);
            ormo::db::Query h(Baglanti, QStringLiteral("SELECT Sirano, Hesapkod, Hesapadi FROM "
                                                       "Hesplan ORDER BY Hesapkod"));
            h.setReadStraightThrough(true);
            for (h.open(); !h.eof(); h.next()) {
                const QString kod = h.asText(QStringLiteral("Hesapkod"));
                const QString ad = h.asText(QStringLiteral("Hesapadi"));
                // An account without a key is written here alone: no line can name it.
                if (!h.isNull(QStringLiteral("Sirano")))
                    hesap.ekle(h.asInt(QStringLiteral("Sirano")), kod, ad);
                QByteArray& b = d.tampon();
                b += "<TeknoMax_Kayit>\r\n<BelgeTarihi></BelgeTarihi>\r\n<BelgeNo></BelgeNo>\r\n";
                b += xmlHesabi(kod, ad);
                b += "<Borc>0</Borc>\r\n<Alacak>0</Alacak>\r\n</TeknoMax_Kayit>\r\n";
                d.satirBitti();
            }
            h.close();
            SonParca<double> tarih;
            satirlariOku(Baglanti, [&](const MuhfisSatiri& s) {
                QByteArray& b = d.tampon();
                b += "<TeknoMax_Kayit>\r\n<BelgeTarihi>";
                b += tarih(s.Tarih, [](double t) -> QByteArray {
                    return tarihi(t).toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
                });
                b += "T00:00:00</BelgeTarihi>\r\n<BelgeNo>123</BelgeNo>\r\n";
                b += hesap(s);
                if (s.Borc != 0) {
                    b += "<Borc>";
                    ormo::numeric::appendPlainNumber(b, s.Borc, '.');
                    b += "</Borc>\r\n";
                }
                if (s.Alacak != 0) {
                    b += "<Alacak>";
                    ormo::numeric::appendPlainNumber(b, s.Alacak, '.');
                    b += "</Alacak>\r\n";
                }
                b += "</TeknoMax_Kayit>\r\n";
                d.satirBitti();
            });
            d.satir("</dataroot>");
        });
}
