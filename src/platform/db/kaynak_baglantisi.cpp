/*
 * Reads from an external database through Qt's ODBC driver. An address becomes a connection
 * string, which opens a connection registered with Qt under this object's own name; later calls
 * look it up by that name instead of keeping a handle. Queries run only while it is open and pass
 * their rows to a callback. The password is kept as long as the connection so that it can be
 * masked in error texts.
 */
#include "platform/db/kaynak_baglantisi.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace ormo::db {

namespace {

// Braces keep a semicolon in a value from ending it; a closing brace inside is doubled, so a}b;c
// becomes {a}}b;c}.
QString sarili(const QString& Deger) {
    QString d = Deger;
    d.replace(u'}', QStringLiteral("}}"));
    return u'{' + d + u'}';
}

// The check for an empty password matters: an empty search text matches at every position and
// would fill the message with asterisks.
QString temizle(QString Metin, const QString& Sifre) {
    if (!Sifre.isEmpty())
        Metin.replace(Sifre, QStringLiteral("***"));
    return Metin;
}

} // namespace

QString VarsayilanKaynakSurucusu() {
    return QStringLiteral("FreeTDS");
}

// Joins the parts as KEY={value} with semicolons and leaves out empty values. The result is empty
// only for a rejected data source name, since otherwise DSN or DRIVER is present; Ac relies on
// this.
QString KaynakBaglantiMetni(const KaynakAdresi& Adres) {
    QStringList parcalar;
    const auto ekle = [&](const char* Anahtar, const QString& Deger) {
        if (!Deger.isEmpty())
            parcalar << QString::fromLatin1(Anahtar) + u'=' + sarili(Deger);
    };
    if (!Adres.Dsn.isEmpty()) {
        // The driver manager takes a data source's name as it stands, braces and all: a name
        // of other characters than these names none.
        static const QRegularExpression ad(QStringLiteral("^[A-Za-z0-9_. -]+$"));
        if (!ad.match(Adres.Dsn).hasMatch())
            return {};
        parcalar << QStringLiteral("DSN=") + Adres.Dsn;
    } else {
        ekle("DRIVER", Adres.Surucu.isEmpty() ? VarsayilanKaynakSurucusu() : Adres.Surucu);
        QString sunucu = Adres.Sunucu.trimmed();
        if (sunucu.isEmpty()) {
        } else if (sunucu.startsWith(u'/')) {
            ekle("SOCKET", sunucu);
        } else {
            // The last colon or comma splits off the port: "db1:1433" has it at index 3 and gives
            // SERVER={db1} and PORT={1433}. A separator at index 0 leaves no host, so the text
            // then stays whole.
            const qsizetype ayrac = sunucu.lastIndexOf(QRegularExpression(QStringLiteral("[:,]")));
            if (ayrac > 0) {
                ekle("SERVER", sunucu.left(ayrac));
                ekle("PORT", sunucu.mid(ayrac + 1));
            } else {
                ekle("SERVER", sunucu);
            }
        }
    }
    // MariaDB's and MySQL's drivers keep a whole result in memory unless told to hand its rows
    // over as they come (forward-only statements, which are all a source is read with).
    static const QRegularExpression maria(QStringLiteral("maria|mysql|maodbc|myodbc"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (Adres.Dsn.isEmpty() && maria.match(Adres.Surucu).hasMatch())
        parcalar << QStringLiteral("NO_CACHE=1");
    ekle("DBQ", Adres.Dosya);
    ekle("DATABASE", Adres.Veritabani);
    ekle("UID", Adres.Kullanici);
    ekle("PWD", Adres.Sifre);
    return parcalar.join(u';');
}

KaynakBaglantisi::KaynakBaglantisi(const QString& Ad) : ad_(QStringLiteral("kaynak-") + Ad) {}

KaynakBaglantisi::~KaynakBaglantisi() {
    Kapat();
}

// Any earlier connection is closed first, so a failed call leaves none open.
bool KaynakBaglantisi::Ac(const KaynakAdresi& Adres, QString* Hata) {
    Kapat();
    const QString metin = KaynakBaglantiMetni(Adres);
    if (metin.isEmpty()) {
        if (Hata)
            *Hata = QStringLiteral("ODBC kaynak adı geçersiz");
        return false;
    }
    sifre_ = Adres.Sifre;
    yalinAdlar_ = !Adres.Dosya.isEmpty();
    QString hata;
    {
        // The inner scope ends this handle before Kapat removes the connection; Qt warns when a
        // connection is removed while handles to it still exist.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), ad_);
        // Qt's driver puts "DSN=" before a text that names no driver itself.
        db.setDatabaseName(metin.startsWith(QStringLiteral("DSN=")) ? metin.mid(4) : metin);
        // The source is only read: the driver refuses any write.
        db.setConnectOptions(QStringLiteral("SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY;"
                                            "SQL_ATTR_LOGIN_TIMEOUT=10"));
        if (db.open())
            return true;
        // The text is taken and masked now, because Kapat discards both the connection and the
        // password.
        hata = temizle(db.lastError().text(), sifre_);
    }
    Kapat();
    if (Hata)
        *Hata = hata;
    return false;
}

void KaynakBaglantisi::Kapat() {
    if (QSqlDatabase::contains(ad_)) {
        {
            // Passing false keeps Qt from opening a closed connection just to look it up.
            QSqlDatabase db = QSqlDatabase::database(ad_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(ad_);
    }
    sifre_.clear();
}

bool KaynakBaglantisi::Acik() const {
    return QSqlDatabase::contains(ad_) && QSqlDatabase::database(ad_, false).isOpen();
}

// Sources given as a file get plain names unquoted; a name such as "Order Details", or any name
// from another source, is quoted by the driver.
QString KaynakBaglantisi::Ad(const QString& Isim) const {
    static const QRegularExpression yalin(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (yalinAdlar_ && yalin.match(Isim).hasMatch())
        return Isim;
    const QSqlDatabase db = QSqlDatabase::database(ad_, false);
    return db.driver() ? db.driver()->escapeIdentifier(Isim, QSqlDriver::TableName) : Isim;
}

// Values are bound by position, in list order. Al runs once per row before this returns, and a
// result without rows still returns true. False with an empty error text can mean that no
// connection was open.
bool KaynakBaglantisi::Oku(const QString& Sql, const QVariantList& Degerler,
                           const std::function<void(const QSqlRecord&)>& Al, QString* Hata) {
    if (!Acik()) {
        if (Hata)
            Hata->clear();
        return false;
    }
    QSqlQuery q(QSqlDatabase::database(ad_, false));
    // This must be set before the query is executed; rows then come one after another without
    // being cached for moving back.
    q.setForwardOnly(true);
    bool tamam = q.prepare(Sql);
    if (tamam) {
        for (const QVariant& d : Degerler)
            q.addBindValue(d);
        tamam = q.exec();
    }
    if (!tamam) {
        if (Hata)
            *Hata = temizle(q.lastError().text(), sifre_);
        return false;
    }
    while (q.next())
        Al(q.record());
    return true;
}

// Gives the first column of the first row. Further rows are still fetched but ignored, and the
// result is an invalid QVariant when the query fails or finds nothing.
QVariant KaynakBaglantisi::Deger(const QString& Sql, const QVariantList& Degerler) {
    QVariant sonuc;
    bool ilk = true;
    Oku(Sql, Degerler, [&](const QSqlRecord& r) {
        if (ilk)
            sonuc = r.value(0);
        ilk = false;
    });
    return sonuc;
}

} // namespace ormo::db
