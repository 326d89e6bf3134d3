/*
 * Hands out record keys, document codes and barcodes, and rebuilds the Msiranum counters from the
 * data. Record keys and barcodes raise a counter row inside a save, and the lock taken by that
 * update keeps two users from getting the same value. YeniSiraNolar first draws on a block that
 * YeniSiraNolariAyir set aside in the running transaction, and raises the counter only when the
 * block cannot serve it. BelgeNoUret works differently: it reads the stored codes and reserves
 * nothing, so a proposed code is not held for the user.
 */
#include "shell/util/counters_keys_barcodes.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/save_retry.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/util/conversion_error.h"
#include "shell/util/numbers_text_dates.h"

#include <QHash>
#include <QRandomGenerator>
#include <algorithm>
#include <optional>

using ormo::db::Connection;
using ormo::db::DbError;
using ormo::db::Dialect;
using ormo::db::Query;
using ormo::db::readWhole;

namespace {

const QString kHarfliKodlar =
    QStringLiteral("Daha Önceden Kodlarda Harfler Kullanmışsınız !..Bu Nedenle Aynı Formatta Bir "
                   "Numaralama Yapmalısınız.");

// Gives the first column of the first row, or a null value when there is no row. The query is
// closed again so that the caller can reuse it for the next statement.
QVariant firstValue(Query& q, const QString& sql) {
    q.setSql(sql);
    q.open();
    const QVariant v = q.eof() ? QVariant() : q.value(0);
    q.close();
    return v;
}

// A missing table or column counts as nothing; another user's lock or a dropped connection
// is the save's to handle.
void rethrowRefusal(const DbError& e) {
    // Callers go on with a substitute value only for a failure of kind Other; all other kinds
    // leave through here, so the surrounding save sees them.
    if (e.failure() != ormo::db::DbFailure::Other)
        throw e;
}

// The key that gives the stored order of each table whose codes are numbered.
QString storedOrderKey(const QString& table) {
    static const QHash<QString, QString> keys = {
        {QStringLiteral("carikart"), QStringLiteral("Crsirano")},
        {QStringLiteral("stokkart"), QStringLiteral("Stsirano")},
        {QStringLiteral("bankalar"), QStringLiteral("Sirano")},
        {QStringLiteral("personel"), QStringLiteral("Persirano")},
        {QStringLiteral("cek"), QStringLiteral("Csirano")},
    };
    // Table names are looked up in lower case, so the caller's spelling does not matter.
    const auto it = keys.constFind(table.toLower());
    // An unknown table is refused, because without its order key the newest code could not be
    // told.
    if (it == keys.constEnd())
        throw DbError(QStringLiteral("Kod numaralaması için sıra alanı bilinmeyen tablo: ") +
                      table);
    return it.value();
}

// Adet keys by one raise of the counter row, in one statement that also moves the counter past
// the table's highest key; the row stays locked until the save ends, so the keys are this
// user's alone.
int sayactanAl(Query& Sorgu, const QString& Alan, const QString& Tablo, int Adet) {
    Connection& c = Sorgu.connection();
    const Dialect& d = c.dialect();
    const QString anahtar = Tablo + u'.' + Alan;
    // Past both the counter's own value and the table's highest key (rows written past the
    // counter, by a copy or an import, move it on). The highest key is a plain read of what is
    // committed: MariaDB reads an UPDATE's subquery without locks under read committed, which
    // every session writes in, so the table's newest row stays free for other users.
    const QString enBuyuk =
        QStringLiteral("COALESCE((SELECT MAX(%1) FROM %2), 0)").arg(d.quote(Alan), d.quote(Tablo));
    // Raises the counter by Adet in one statement and gives its new value, or nothing when the
    // table has no counter row yet.
    const auto ilerlet = [&]() -> std::optional<qint64> {
        const std::vector<qint64> no = ormo::db::stepRow(
            Sorgu, QStringLiteral("Anahtarsayac"),
            {{QStringLiteral("Sonno"), d.greaterOf(QStringLiteral("COALESCE(Sonno, 0)"), enBuyuk) +
                                           QStringLiteral(" + :Adet")}},
            QStringLiteral("Anahtar = :Anahtar"),
            {{QStringLiteral("Adet"), Adet}, {QStringLiteral("Anahtar"), anahtar}});
        if (no.empty())
            return std::nullopt;
        return no.front();
    };
    return ormo::db::inSave(c, [&] {
        std::optional<qint64> no = ilerlet();
        // The insert does nothing when another user has created the row in the meantime, and the
        // second raise then works on that row.
        if (!no) {
            // The first key of this table: the counter starts at the rows already there.
            Sorgu.setSql(d.insertUnlessPresent() +
                         QStringLiteral("Anahtarsayac (Anahtar, Sonno) VALUES (:Anahtar, 0)"));
            Sorgu.bind(QStringLiteral("Anahtar"), anahtar);
            Sorgu.execSql();
            no = ilerlet();
        }
        if (!no)
            throw DbError(QStringLiteral("Anahtar sayacında satır yok: ") + anahtar);
        // The counter now holds the last key of the run. With a counter of 40, a highest key of 45
        // and Adet 3 it becomes 48, and the first key is 46.
        return static_cast<int>(*no - Adet + 1);
    });
}

} // namespace

int YeniSiraNo(Query& Sorgu, const QString& Alan, const QString& Tablo) {
    return YeniSiraNolar(Sorgu, Alan, Tablo, 1);
}

// Gives the first of Adet consecutive keys; the caller counts on from there.
int YeniSiraNolar(Query& Sorgu, const QString& Alan, const QString& Tablo, int Adet) {
    if (const std::optional<qint64> ayrilan =
            Sorgu.connection().keysFromBlock(Tablo + u'.' + Alan, Adet))
        return static_cast<int>(*ayrilan);
    return sayactanAl(Sorgu, Alan, Tablo, Adet);
}

// Sets keys aside in advance for a save that writes many rows, so the counter row is raised once
// and not for every row.
void YeniSiraNolariAyir(Query& Sorgu, const QString& Alan, const QString& Tablo, int Adet) {
    Connection& c = Sorgu.connection();
    // Outside a transaction nothing is reserved, and later calls simply raise the counter
    // themselves.
    if (Adet < 1 || c.transactionDepth() == 0)
        return;
    const qint64 ilk = sayactanAl(Sorgu, Alan, Tablo, Adet);
    // Both ends belong to the block: first key 46 and Adet 3 give 46 to 48.
    c.keepKeyBlock(Tablo + u'.' + Alan, {ilk, ilk + Adet - 1});
}

int MsiranumNoAl(Query& Sorgu, const QString& Alan, const QString& Tablo) {
    return MsiranumNolariAl(Sorgu, {Alan}, Tablo).front();
}

std::vector<int> MsiranumNolariAl(Query& Sorgu, const QStringList& Alanlar, const QString& Tablo) {
    // Adding one takes the row's lock, so the values handed back are this user's alone; the
    // steps stay taken even when the save that needed them is given up.
    return ormo::db::inSave(
        Sorgu.connection(),
        [&] {
            const std::vector<qint64> yeni = ormo::db::stepCounters(Sorgu, Tablo, Alanlar);
            // One value per requested column is expected, in the order of Alanlar; an empty
            // Msiranum-style table would give none.
            if (yeni.size() != static_cast<size_t>(Alanlar.size()))
                throw DbError(QStringLiteral("Sayaç tablosunda satır yok: ") + Tablo);
            return std::vector<int>(yeni.begin(), yeni.end());
        },
        ormo::db::anotherUserSavingMessage());
}

// Empties Msiranum, writes one fresh row and sets each counter from the highest number in its own
// table, all in one save. Ilerleme may be empty; otherwise it receives positions from 0 to 100.
void MsiranumYenidenKur(Query& Sorgu, const std::function<void(int)>& Ilerleme) {
    const auto progress = [&Ilerleme](int position) {
        if (Ilerleme)
            Ilerleme(position);
    };
    Connection& c = Sorgu.connection();
    const Dialect& d = c.dialect();
    const auto setCounter = [&Sorgu](const QString& column, qint64 value) {
        // No WHERE is needed, since the table holds just the row inserted below.
        Sorgu.setSql(QStringLiteral("UPDATE Msiranum SET ") + column + QStringLiteral(" = :Deger"));
        Sorgu.bind(QStringLiteral("Deger"), value);
        Sorgu.execSql();
    };
    const auto highest = [&Sorgu](const QString& table, const QString& column) {
        return firstValue(Sorgu, QStringLiteral("SELECT MAX(") + column +
                                     QStringLiteral(") FROM ") + table);
    };
    // For tables that a company database may lack: a refused query counts as 0, so the counter
    // starts at 1.
    const auto highestOrZero = [&](const QString& table, const QString& column) {
        try {
            return readWhole(highest(table, column));
        } catch (const DbError& e) {
            rethrowRefusal(e);
            return qint64(0);
        }
    };

    progress(0);
    // Kept outside the save because an exception thrown within it would also undo the counters
    // already set.
    std::optional<ormo::ConversionError> unreadable;
    ormo::db::runSave(c, [&] {
        // Cleared at the start of the body, so an error kept from an earlier run cannot survive a
        // repeat.
        unreadable.reset();
        Sorgu.setSql(QStringLiteral("DELETE FROM Msiranum"));
        Sorgu.execSql();
        Sorgu.setSql(QStringLiteral(
            "INSERT INTO Msiranum (DurumFlag, Hesapkod, Mfissira, Mfisfisno, Mfisyevno, Mfssira, "
            "Mhmiksira, Mhbaksira, Fatsira, Sozsira) VALUES (0, 1, 1, 1, 1, 1, 1, 1, 1, 1)"));
        Sorgu.execSql();
        progress(20);
        // Most counters hold the next free number, hence the highest plus one: 120 accounts
        // numbered to 120 give 121.
        setCounter(QStringLiteral("Hesapkod"),
                   readWhole(highest(QStringLiteral("Hesplan"), QStringLiteral("Sirano"))) + 1);
        progress(30);
        setCounter(QStringLiteral("Fatsira"),
                   readWhole(highest(QStringLiteral("Fatura"), QStringLiteral("Sirano"))) + 1);
        progress(50);
        setCounter(QStringLiteral("Mfissira"),
                   readWhole(highest(QStringLiteral("Fishead"), QStringLiteral("Sirano"))) + 1);
        progress(70);

        QVariant journal;
        try {
            journal = highest(QStringLiteral("Fishead"), QStringLiteral("Yevmiyeno"));
        } catch (const DbError& e) {
            rethrowRefusal(e);
            // When the highest journal number cannot be read, the count of entries takes its
            // place.
            journal = firstValue(Sorgu, QStringLiteral("SELECT COUNT(Yevmiyeno) FROM Fishead"));
        }
        setCounter(QStringLiteral("Mfisyevno"), readWhole(journal) + 1);
        progress(90);

        // Voucher numbers are texts: their highest number, else the highest text, else the count.
        QVariant voucher;
        try {
            const QString fisno = QStringLiteral("Fisno");
            // Decides how the highest is found. As texts "9" ranks above "10", so numbers made of
            // digits alone are compared as integers.
            const bool letters =
                readWhole(
                    firstValue(Sorgu, QStringLiteral("SELECT COUNT(*) FROM Fishead WHERE Fisno "
                                                     "<> '' AND ") +
                                          d.notAllDigits(fisno))) > 0;
            voucher =
                letters ? highest(QStringLiteral("Fishead"), fisno)
                        : firstValue(Sorgu, QStringLiteral("SELECT MAX(") + d.textToInteger(fisno) +
                                                QStringLiteral(") FROM Fishead WHERE Fisno <> ''"));
        } catch (const DbError& e) {
            rethrowRefusal(e);
            voucher = firstValue(Sorgu, QStringLiteral("SELECT COUNT(Fisno) FROM Fishead"));
        }
        setCounter(QStringLiteral("Mfisfisno"), readWhole(voucher) + 1);

        setCounter(QStringLiteral("Mustmsira"),
                   highestOrZero(QStringLiteral("Mustmak"), QStringLiteral("Sirano")) + 1);
        setCounter(QStringLiteral("Mustmtsira"),
                   highestOrZero(QStringLiteral("Mustopmb"), QStringLiteral("Sirano")) + 1);
        setCounter(QStringLiteral("Sozsira"),
                   highestOrZero(QStringLiteral("Sozlesme"), QStringLiteral("Sirano")) + 1);

        // File numbers carry the running number in characters 9 to 18.
        QString fileNumber;
        try {
            // The newest file by Sirano decides here, not the highest number.
            fileNumber = firstValue(Sorgu, QStringLiteral("SELECT Dosyano FROM Terdosya ORDER BY "
                                                          "Sirano DESC LIMIT 1"))
                             .toString();
        } catch (const DbError& e) {
            rethrowRefusal(e);
            fileNumber.clear();
        }
        if (!fileNumber.isEmpty()) {
            qint64 number = 0;
            try {
                number = ormo::integerFromText(fileNumber.mid(8, 10));
            } catch (const ormo::ConversionError& e) {
                unreadable = e; // the other counters stand
                // Leaving the body normally lets the save keep the counters set so far.
                return;
            }
            // The number itself is stored here, without the plus one used for the counters above.
            setCounter(QStringLiteral("Terdosno"), number);
        } else {
            setCounter(QStringLiteral("Terdosno"), 0);
        }
    });
    // Reported only once the save is through; the caller then gets the exception and progress does
    // not reach 100.
    if (unreadable)
        throw *unreadable;
    progress(100);
}

// Proposes the next code as Onek plus the highest number after it, plus one. Codes with letters in
// the numeric part are refused with a warning and an empty text.
QString BelgeNoUret(Query& Sorgu, const QString& Tablo, const QString& Alan, const QString& Onek,
                    int Genislik) {
    const Dialect& d = Sorgu.connection().dialect();
    const int p = static_cast<int>(Onek.size());
    const QString table = d.quote(Tablo);
    const QString code = d.quote(Alan);
    // The numeric part of a code in SQL, where positions start at 1: a prefix of 2 and Genislik 10
    // give substr(code, 3, 8).
    const QString tail =
        QStringLiteral("substr(%1, %2, %3)").arg(code).arg(p + 1).arg(std::max(0, Genislik - p));
    // substr() may drop the column's collation, so the Turkish one is named again.
    const QString prefix = p == 0 ? QString()
                                  : QStringLiteral("substr(%1, 1, %2) = ").arg(code).arg(p) +
                                        d.collateTurkish(QStringLiteral(":Onek"));
    // Joins the prefix test and an extra condition, and leaves WHERE out altogether when neither
    // is there.
    const auto where = [&prefix](const QString& condition) {
        QStringList parts;
        if (!prefix.isEmpty())
            parts << prefix;
        if (!condition.isEmpty())
            parts << condition;
        return parts.isEmpty() ? QString()
                               : QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
    };
    const auto run = [&](const QString& sql) {
        Sorgu.setSql(sql);
        // Without a prefix the statement has no :Onek, so nothing may be bound.
        if (p > 0)
            Sorgu.bind(QStringLiteral("Onek"), Onek);
        Sorgu.open();
        const QVariant v = Sorgu.eof() ? QVariant() : Sorgu.value(0);
        Sorgu.close();
        return v;
    };

    // Codes that end right after the prefix are left out, as an empty part is neither a number nor
    // letters.
    const QVariant letters =
        run(QStringLiteral("SELECT COUNT(*) FROM ") + table +
            where(tail + QStringLiteral(" <> '' AND ") + d.notAllDigits(tail)));
    if (readWhole(letters) > 0) {
        UyariMesaj(kHarfliKodlar, 10001);
        return {};
    }
    const QVariant max =
        run(QStringLiteral("SELECT MAX(") + d.textToInteger(tail) + QStringLiteral(") FROM ") +
            table + where(tail + QStringLiteral(" <> ''")));
    // No code with a numeric part exists yet, so numbering starts at six digits whatever Genislik
    // says.
    if (max.isNull())
        return Onek + QStringLiteral("000001");
    // The newest code sets the width while the highest sets the number: newest "AB0042" and
    // highest 57 give "AB0058".
    const QString last = run(QStringLiteral("SELECT ") + code + QStringLiteral(" FROM ") + table +
                             where(QString()) + QStringLiteral(" ORDER BY ") +
                             d.quote(storedOrderKey(Tablo)) + QStringLiteral(" DESC LIMIT 1"))
                             .toString();
    return Onek + Doldur(QString::number(max.toLongLong() + 1), static_cast<int>(last.size()) - p,
                         1, QStringLiteral("0"));
}

QString KeyvalueUret() {
    // The system generator is seeded once for the run, so keys of one clock tick differ.
    QString key(20, Qt::Uninitialized);
    // The upper bound is excluded, so the characters run from code 42 "*" to 121 "y".
    for (QChar& c : key)
        c = QChar(static_cast<char16_t>(QRandomGenerator::global()->bounded(42, 122)));
    return key;
}

// Tip 2 uses the second pair of prefix and counter in Params; any other value uses the first.
QString OtomatikBarkodUret(Query& Sorgu, int Tip) {
    const QString prefixColumn =
        Tip == 2 ? QStringLiteral("Barkod2basi") : QStringLiteral("Barkodbasi");
    const QString counterColumn =
        Tip == 2 ? QStringLiteral("Barkod2sira") : QStringLiteral("Barkodsira");
    // Counting first and reading under the same lock gives each user a number of his own.
    return ormo::db::inSave(Sorgu.connection(), [&] {
        // The update takes the row's lock before the read below, so the order of the two
        // statements must stay. An empty counter counts as 0 and gives 1.
        Sorgu.setSql(QStringLiteral("UPDATE Params SET ") + counterColumn +
                     QStringLiteral(" = COALESCE(") + counterColumn + QStringLiteral(", 0) + 1"));
        Sorgu.execSql();
        Sorgu.setSql(QStringLiteral("SELECT ") + prefixColumn + QStringLiteral(", ") +
                     counterColumn + QStringLiteral(" FROM Params"));
        Sorgu.open();
        QString code;
        // Without a row in Params the code stays empty.
        if (!Sorgu.eof()) {
            const QString prefix = Sorgu.asText(prefixColumn);
            const QString number = QString::number(Sorgu.asInt64(counterColumn));
            // Zeros fill the code up to twelve digits: prefix 869 and number 42 give
            // "869000000042", and the check digit 5 makes it "8690000000425".
            code = prefix +
                   QString(std::max<qsizetype>(0, 12 - prefix.size() - number.size()), u'0') +
                   number;
            QString check;
            // When prefix and number are longer than twelve characters together, no zeros are
            // added and the code goes out without a check digit.
            if (EanKontrolHanesi(code, check))
                code += check;
        }
        Sorgu.close();
        return code;
    });
}

// Answers a wrong length with false and an empty digit, but throws a ConversionError for a
// character that is not a digit.
bool EanKontrolHanesi(const QString& Kod, QString& KontrolHanesi) {
    KontrolHanesi.clear();
    if (Kod.size() != 12)
        return false;
    int sum = 0;
    for (qsizetype i = 0; i < 12; ++i) {
        const QChar c = Kod.at(i);
        if (c < u'0' || c > u'9')
            throw ormo::ConversionError(u'\'' + QString(c) + QStringLiteral("' bir rakam değil"));
        // Digits at even indexes weigh 1 and the others 3. For "869000000042" that is 8 + 18 + 9 +
        // 4 + 6 = 45.
        sum += (c.unicode() - u'0') * (i % 2 == 0 ? 1 : 3);
    }
    // A sum of 45 gives 5; the outer remainder turns the 10 of a sum like 40 into 0.
    KontrolHanesi = QString::number((10 - sum % 10) % 10);
    return true;
}
