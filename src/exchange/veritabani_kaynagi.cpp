/*
 * Runs one statement on the source database and turns its result rows, one at a time, into
 * KaynakSatiri rows for the caller, with helpers that parse item numbers, read columns and build
 * card rows. The step made by SorguAdimi owns its definition but only borrows the source
 * connection, which must outlive it. The card helpers look the source key up in this company's own
 * tables and carry a clash as the row's Hata, so the reading itself goes on.
 */
#include "exchange/veritabani_kaynagi.h"

#include "exchange/aktarim_yazici.h"
#include "platform/db/connection.h"
#include "platform/db/kaynak_baglantisi.h"

#include <QDateTime>
#include <QRegularExpression>

int KaynakOgeNumarasi(const QString& Oge) {
    const qsizetype son = Oge.indexOf(u')');
    if (son < 1)
        return 0;
    bool tamam = false;
    // For "(12)-2026" the bracket is at 3, so the two characters from 1 give 12. Text, zero and
    // negative numbers give 0.
    const int n = Oge.mid(1, son - 1).trimmed().toInt(&tamam);
    return tamam && n > 0 ? n : 0;
}

QString SifirDoldur(int Sayi, int Hane) {
    // Nothing is cut: 3 over four digits gives "0003", while 12345 stays "12345".
    return QString::number(std::max(0, Sayi)).rightJustified(Hane, u'0');
}

QString KaynakSayimi(ormo::db::KaynakBaglantisi& Kaynak, const QString& Tablo) {
    return QStringLiteral("SELECT COUNT(*) FROM ") + Kaynak.Ad(Tablo);
}

QVariant KaynakKaydi::deger(const char* Ad) const {
    // QSqlRecord returns an invalid QVariant for a column it does not have, so a misspelt name
    // gives an empty text or 0, not an error.
    return r_.value(QString::fromLatin1(Ad));
}

QString KaynakKaydi::Metin(const char* Ad, int Boy) const {
    const QString m = deger(Ad).toString();
    return Boy < 0 ? m : m.left(Boy);
}

int KaynakKaydi::Tam(const char* Ad) const {
    return deger(Ad).toInt();
}

double KaynakKaydi::Sayi(const char* Ad) const {
    return deger(Ad).toDouble();
}

QDate KaynakKaydi::Tarih(const char* Ad) const {
    const QVariant d = deger(Ad);
    if (d.typeId() == QMetaType::QDate)
        return d.toDate();
    const QDateTime t = d.toDateTime();
    if (t.isValid())
        return t.date();
    // Text that toDateTime cannot read is tried by its first ten characters as yyyy-MM-dd; failing
    // that, the date is invalid.
    return QDate::fromString(d.toString().left(10), Qt::ISODate);
}

QStringList TipSayaci::Uyarilar() const {
    QStringList u;
    for (auto i = sayilar_.cbegin(); i != sayilar_.cend(); ++i)
        u << QStringLiteral("%1 (%2 satır)").arg(i.key()).arg(i.value());
    return u;
}

QString AnahtarCakismasi(ormo::db::Connection& Sirket, const QString& Tablo, int Anahtar,
                         const QString& Kod, bool Stok) {
    if (Anahtar == 0)
        return {};
    const QVariant kayitli = Sirket.scalar(
        Stok ? QStringLiteral("SELECT Stokkod FROM Stokkart WHERE Stsirano = :Anahtar")
             : QStringLiteral("SELECT Carikod FROM Carikart WHERE Crsirano = :Anahtar"),
        {{QStringLiteral("Anahtar"), Anahtar}});
    if (!kayitli.isValid())
        return {};
    const QString bizim = kayitli.toString().trimmed();
    const QString kod = Kod.trimmed();
    if (bizim == kod)
        return {};
    // What an earlier run wrote for a code another card had: the code shortened, "-n".
    static const QRegularExpression ekli(QStringLiteral("^(.*)-\\d+$"));
    // The greedy group cuts at the last "-number": stored "ABC12-1" gives "ABC12", which source
    // code "ABC123" starts with, so it counts as the same card.
    const QRegularExpressionMatch m = ekli.match(bizim);
    if (m.hasMatch() && kod.startsWith(m.captured(1)))
        return {};
    return QStringLiteral("%1: %2 anahtarlı kayıt bu şirkette başka bir kodla (%3) var; "
                          "hareketleri ona yazılırdı !..")
        .arg(Tablo)
        .arg(Anahtar)
        .arg(bizim);
}

KaynakSatiri KaynakKartSatiri(ormo::db::Connection& Sirket, const QString& Tablo, int No,
                              CariKart Kart) {
    KaynakSatiri s;
    s.Satirno = No;
    s.Hata = AnahtarCakismasi(Sirket, Tablo, Kart.Crsirano, Kart.Carikod, false);
    s.Etiketler = {Kart.Carikod, Kart.Unvan};
    s.Alinir = true;
    // Kart is moved from here, so the key check and the labels above must have read it first.
    s.Kayit = std::move(Kart);
    return s;
}

KaynakSatiri KaynakKartSatiri(ormo::db::Connection& Sirket, const QString& Tablo, int No,
                              StokKartBilgi Kart) {
    KaynakSatiri s;
    s.Satirno = No;
    s.Hata = AnahtarCakismasi(Sirket, Tablo, Kart.Stsirano, Kart.Stokkod, true);
    s.Etiketler = {Kart.Stokkod, Kart.Stokadi};
    s.Alinir = true;
    s.Kayit = std::move(Kart);
    return s;
}

namespace {

class SorguAdimiUygulamasi : public AktarimAdimi {
public:
    SorguAdimiUygulamasi(ormo::db::KaynakBaglantisi& Kaynak, SorguAdimiTanimi Tanim)
        : kaynak_(Kaynak), t_(std::move(Tanim)) {}
    AktarimAdimTuru Tur() const override { return t_.Tur; }
    QString Baslik() const override { return t_.Baslik; }
    QString Dosya() const override { return t_.Tablo; }
    QString AcilamadiMesaji() const override { return t_.AcilamadiMesaji; }
    qint64 KayitSayisi() const override {
        // -1 means the count is unknown: no count statement was given, or it returned no value.
        if (t_.SayimSql.isEmpty())
            return -1;
        const QVariant n = kaynak_.Deger(t_.SayimSql);
        return n.isValid() ? n.toLongLong() : -1;
    }
    QStringList Uyarilar() const override {
        return t_.Tipler ? t_.Tipler->Uyarilar() : QStringList();
    }
    bool Oku(const std::function<void(KaynakSatiri&)>& Al) override {
        if (!kaynak_.Acik())
            return false;
        // Emptied before each reading, otherwise a second reading would add its counts to those of
        // the first.
        if (t_.Tipler)
            t_.Tipler->Bosalt();
        if (t_.Hazirla && !t_.Hazirla())
            return false;
        int no = 0;
        // The KaynakKaydi only refers to r, so Satir must copy what it needs and not keep the
        // record beyond the call.
        return kaynak_.Oku(t_.Sql, {}, [&](const QSqlRecord& r) {
            KaynakSatiri s = t_.Satir(++no, KaynakKaydi(r));
            Al(s);
        });
    }
    int Bitir(AktarimYazici& Yazici) override { return t_.Bitir ? t_.Bitir(Yazici) : 0; }

private:
    ormo::db::KaynakBaglantisi& kaynak_;
    SorguAdimiTanimi t_;
};

} // namespace

std::unique_ptr<AktarimAdimi> SorguAdimi(ormo::db::KaynakBaglantisi& Kaynak,
                                         SorguAdimiTanimi Tanim) {
    return std::make_unique<SorguAdimiUygulamasi>(Kaynak, std::move(Tanim));
}
