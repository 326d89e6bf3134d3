/*
 * Proposes the next document number for an invoice type and maintains the prefix counter rows.
 * FaturaBelgeNoVer settles the prefix, from the typed text or from the newest number, and
 * FaturaBelgeNoHesapla asks the shared counter for the next number under it. A null answer from
 * the counter leads to sonNumaradanHesapla, which works without the prefix. The functions that
 * write and delete counter rows stand apart from this path.
 */
#include "invoicing/fatura_belge_no.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/turkish_text.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/util/numbers_text_dates.h"

#include <algorithm>
#include <optional>

using ormo::db::Query;

namespace {

const QString kOnekTablosu = QStringLiteral("Fatbelno");

// A document number's numeric part as the database's integer conversion reads it: blanks
// around it aside, an optional sign and digits only. Empty text is no integer.
std::optional<qint64> tamSayi(const QString& Metin) {
    // Overflow counts as no integer too: toLongLong clears ok for a value beyond 64 bits just as
    // it does for letters.
    bool ok = false;
    const qint64 n = Metin.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

QString sonrakiSayi(qint64 Sayi, qsizetype Genislik) {
    return Doldur(QString::number(Sayi + 1), static_cast<int>(Genislik), 1, QStringLiteral("0"));
}

// The fallback when the numbers of the type do not all carry an integer: the newest number of
// the type plus one, in its own width.
QString sonNumaradanHesapla(ormo::db::Connection& c, int Tur) {
    // With no invoice of the type MAX is null and sira becomes 0. If no row has that key, belno
    // stays empty and so does the proposal.
    const int sira = c.scalar(QStringLiteral("SELECT MAX(Sirano) AS Fatsira FROM Fatura WHERE "
                                             "Ftur = :Tur"),
                              {{QStringLiteral("Tur"), Tur}})
                         .toInt();
    QString belno;
    try {
        Query q(c, QStringLiteral("SELECT Fbelgeno AS Belno FROM Fatura WHERE Sirano = :Sira"));
        q.bind(QStringLiteral("Sira"), sira);
        q.open();
        if (!q.eof())
            belno = q.asText(QStringLiteral("Belno"));
    } catch (const ormo::db::DbError&) {
        // An error while reading the number ends in this message and an empty proposal. The MAX
        // query stands outside the try, so its errors go on to the caller.
        BilgiKutusu(QStringLiteral("Daha Önceden Belge Numarasında Bir Harf Kullanmışsınız !.. "
                                   "Bu Nedenle Aynı Formatta Bir Numaralama Yapmalısınız."));
        return {};
    }
    const std::optional<qint64> n = tamSayi(belno);
    // The width is that of the stored text, blanks included: "00041" gives 42 filled with zeros to
    // five characters.
    return n ? sonrakiSayi(*n, belno.size()) : QString();
}

} // namespace

QString FaturaBelgeNoVer(ormo::db::Connection& Baglanti, const QString& Yazilan, int Tur) {
    QString onek = Yazilan;
    if (onek.isEmpty()) {
        Query q(Baglanti, QStringLiteral("SELECT Fbelgeno AS Belge FROM Fatura WHERE Ftur = :Tur "
                                         "ORDER BY Sirano DESC"));
        q.bind(QStringLiteral("Tur"), Tur);
        q.open();
        const QString son = q.eof() ? QString() : q.asText(QStringLiteral("Belge"));
        q.close();
        // Steps back over the trailing digits, so "A12B007" stops at 4 and gives the prefix
        // "A12B". If i reaches 0, the text is all digits or empty and is taken whole.
        qsizetype i = son.size();
        while (i > 0 && son.at(i - 1) >= u'0' && son.at(i - 1) <= u'9')
            --i;
        onek = i > 0 ? son.left(i) : son;
    }
    return FaturaBelgeNoHesapla(Baglanti, onek, Tur);
}

QString FaturaBelgeNoHesapla(ormo::db::Connection& Baglanti, const QString& Onek, int Tur) {
    const QString no = OnekliBelgeNoHesapla(
        Baglanti, {QStringLiteral("Fatura"), QStringLiteral("Fbelgeno"), QStringLiteral("Ftur")},
        Onek, Tur);
    // Null, not merely empty, is the signal for the fallback, so this test must stay isNull.
    return no.isNull() ? sonNumaradanHesapla(Baglanti, Tur) : no;
}

void FaturaOnekiYaz(ormo::db::Connection& Baglanti, const FaturaOneki& Onek, int Mod, int Sirano) {
    const ormo::db::RowValues v{{QStringLiteral("Kodbas"), Onek.Kodbas},
                                {QStringLiteral("Fatsirano"), Onek.Fatsirano},
                                {QStringLiteral("Sipsirano"), Onek.Sipsirano},
                                {QStringLiteral("Irssirano"), Onek.Irssirano},
                                {QStringLiteral("Hanesayisi"), Onek.Hanesayisi}};
    // Sirano is left out of the values: it selects the row to update and is ignored when Mod is 1.
    if (Mod == 1)
        ormo::db::insertRow(Baglanti, kOnekTablosu, v);
    else
        ormo::db::updateRows(Baglanti, kOnekTablosu, v, QStringLiteral("Sirano"), Sirano);
}

void FaturaOnekiSil(ormo::db::Connection& Baglanti, const QVariant& Sirano) {
    ormo::db::deleteRows(Baglanti, kOnekTablosu, QStringLiteral("Sirano"), Sirano);
}
