#include "exchange/muhfis_aktar.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "shell/util/numbers_text_dates.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <functional>

namespace {

constexpr char kMuhfisSatirSonu[] = "\r\n";

// The shortest form of an amount, with a "." for its decimals.
QString muhfisTutari(double Sayi) {
    return QLocale::c().toString(Sayi, 'g', QLocale::FloatingPointShortest);
}

// A text of an XML element as the file keeps it: its "<", ">" and "&" as entities, so that a
// name cannot break the file.
QString xmlMetni(const QString& Metin) {
    return Metin.toHtmlEscaped().replace(QStringLiteral("&quot;"), QStringLiteral("\""));
}

// The rows of Dfistemp in their order.
bool satirlariOku(ormo::db::Connection& c, const std::function<void(const MuhfisSatiri&)>& Al) {
    ormo::db::Query q(c, QStringLiteral("SELECT Sirano, Tarih, Hesapkod, Hesapadi, Aciklama, Borc, "
                                        "Alacak FROM ") +
                             c.work(QStringLiteral("Dfistemp")) +
                             QStringLiteral(" ORDER BY Sirano, Alacak, Satirno, Fsatsirano"));
    // Walked once, a row at a time: a million lines never stand in memory together.
    q.setForwardOnly(true);
    q.open();
    bool var = false;
    MuhfisSatiri s;
    for (; !q.eof(); q.next()) {
        s.Fis = q.value(0).toInt();
        s.Tarih = ormo::db::dateFromSerial(q.value(1).toDouble());
        s.Hesapkod = q.value(2).toString();
        s.Hesapadi = q.value(3).toString();
        s.Aciklama = q.value(4).toString();
        s.Borc = q.value(5).toDouble();
        s.Alacak = q.value(6).toDouble();
        Al(s);
        var = true;
    }
    return var;
}

bool bos(ormo::db::Connection& c) {
    return !c.scalar(QStringLiteral("SELECT Sirano FROM ") + c.work(QStringLiteral("Dfistemp")))
                .isValid();
}

// A file written a line at a time through a buffer.
class MuhfisDosyasi {
public:
    explicit MuhfisDosyasi(QSaveFile& Dosya) : dosya_(Dosya) { tampon_.reserve(kTampon + 4096); }
    void satir(const QString& Metin) {
        tampon_ += Metin.toUtf8();
        tampon_ += kMuhfisSatirSonu;
        if (tampon_.size() >= kTampon)
            bosalt();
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

} // namespace

int MuhfisSatirlariniGetir(ormo::db::Connection& Baglanti, const QDate& Bas, const QDate& Son) {
    const QString tablo = Baglanti.work(QStringLiteral("Dfistemp"));
    Baglanti.exec(QStringLiteral("DELETE FROM ") + tablo);
    ormo::db::Query q(
        Baglanti,
        QStringLiteral("INSERT INTO ") + tablo +
            QStringLiteral(" (Sirano, Satirno, Fsatsirano, Tarih, Aciklama, Hesapfadr, Hesapkod, "
                           "Hesapadi, Borc, Alacak) SELECT Fishead.Sirano, Fissat.Satirno, "
                           "Fissat.Sirano, Fishead.Tarih, Fissat.Aciklama, Fissat.Hessirano, "
                           "Hesplan.Hesapkod, Hesplan.Hesapadi, Fissat.Borc, Fissat.Alacak FROM "
                           "(Fishead INNER JOIN Fissat ON Fishead.Sirano = Fissat.Fhsirano) INNER "
                           "JOIN Hesplan ON Fissat.Hessirano = Hesplan.Sirano WHERE Fishead.Tarih "
                           ">= :Bas AND Fishead.Tarih < :Son"));
    q.bindDate(QStringLiteral("Bas"), Bas);
    q.bindDate(QStringLiteral("Son"), Son.addDays(1));
    q.execSql();
    return Baglanti.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tablo).toInt();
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

QString MuhfisMetinSatiri(const MuhfisSatiri& s, int Satirno) {
    QString isaret;
    if (s.Borc != 0)
        isaret += QStringLiteral("B ");
    if (s.Alacak != 0)
        isaret += QStringLiteral("A ");
    const QString miktar = s.Alacak != 0
                               ? muhfisTutari(s.Alacak)
                               : (s.Borc != 0 ? muhfisTutari(s.Borc) : QStringLiteral("0"));
    return QStringLiteral("M P ") + QString::number(s.Fis).leftJustified(10) +
           s.Tarih.toString(QStringLiteral("dd.MM.yyyy")).leftJustified(15) +
           QString::number(Satirno).leftJustified(10) +
           NoktalariBoslukYap(s.Hesapkod.left(20)).trimmed().leftJustified(20) +
           TurkceHarfCevir(s.Hesapadi).left(40).trimmed().leftJustified(40) +
           TurkceHarfCevir(s.Aciklama).left(40).trimmed().leftJustified(50) + isaret +
           miktar.rightJustified(20);
}

MuhfisSonucu MuhfisMetinYaz(ormo::db::Connection& Baglanti, const QString& Klasor) {
    return dosyaYaz(
        Baglanti, QDir(Klasor).filePath(QStringLiteral("Muhfis.txt")), [&](MuhfisDosyasi& d) {
            FisSatirNoVer no;
            satirlariOku(Baglanti,
                         [&](const MuhfisSatiri& s) { d.satir(MuhfisMetinSatiri(s, no(s.Fis))); });
        });
}

MuhfisSonucu MuhfisXmlYaz(ormo::db::Connection& Baglanti, const QString& Klasor) {
    return dosyaYaz(
        Baglanti, QDir(Klasor).filePath(QStringLiteral("Muhfis.xml")), [&](MuhfisDosyasi& d) {
            const auto satir = [&d](const QString& Metin) { d.satir(Metin); };
            const auto kayit = [&](const QString& Tarih, const QString& Belge, const QString& Kod,
                                   const QString& Ad, const QString& Borc, const QString& Alacak) {
                satir(QStringLiteral("<TeknoMax_Kayit>"));
                satir(QStringLiteral("<BelgeTarihi>") + Tarih + QStringLiteral("</BelgeTarihi>"));
                satir(QStringLiteral("<BelgeNo>") + Belge + QStringLiteral("</BelgeNo>"));
                satir(QStringLiteral("<HesapKodu>") + xmlMetni(Kod) +
                      QStringLiteral("</HesapKodu>"));
                const QString ad = xmlMetni(XmlMetinCevir(Ad));
                satir(QStringLiteral("<HesapAdi>") + ad + QStringLiteral("</HesapAdi>"));
                satir(QStringLiteral("<TCKimlikVergiNo></TCKimlikVergiNo>"));
                satir(QStringLiteral("<FirmaAdi>") + ad + QStringLiteral("</FirmaAdi>"));
                if (!Borc.isEmpty())
                    satir(QStringLiteral("<Borc>") + Borc + QStringLiteral("</Borc>"));
                if (!Alacak.isEmpty())
                    satir(QStringLiteral("<Alacak>") + Alacak + QStringLiteral("</Alacak>"));
                satir(QStringLiteral("</TeknoMax_Kayit>"));
            };
            satir(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
            satir(QStringLiteral("<dataroot xmlns:od=\"urn:schemas-microsoft-com:officedata\" "
                                 "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"  "
                                 "xsi:noNamespaceSchemaLocation=\"TeknoMax_Kayit.xsd\" "
                                 "generated=\"2008-03-08T14:25:23\">"));
            // Every account of the chart first, used or not.
            ormo::db::Query h(Baglanti, QStringLiteral("SELECT Hesapkod, Hesapadi FROM Hesplan "
                                                       "ORDER BY Hesapkod"));
            h.setForwardOnly(true);
            for (h.open(); !h.eof(); h.next())
                kayit({}, {}, h.asText(QStringLiteral("Hesapkod")),
                      h.asText(QStringLiteral("Hesapadi")), QStringLiteral("0"),
                      QStringLiteral("0"));
            h.close();
            satirlariOku(Baglanti, [&](const MuhfisSatiri& s) {
                kayit(s.Tarih.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T00:00:00"),
                      QStringLiteral("123"), s.Hesapkod, s.Hesapadi,
                      s.Borc != 0 ? muhfisTutari(s.Borc) : QString(),
                      s.Alacak != 0 ? muhfisTutari(s.Alacak) : QString());
            });
            satir(QStringLiteral("</dataroot>"));
        });
}
