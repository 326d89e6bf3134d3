/*
 * Proposes document numbers made of a prefix and a running number, and keeps the counters behind
 * them. FaturaOnekliNoVer only reads the counter; FaturaOnekSayaciIlerlet moves it and belongs
 * after the save, so a proposal that is given up uses no number. OnekliBelgeNoHesapla needs no
 * counter and works the next number out from the documents already stored.
 */
#include "shell/util/belge_onek_sayaci.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/turkish_text.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/util/numbers_text_dates.h"

#include <algorithm>
#include <optional>

QString OnekSayacSutunu(OnekSayaci Sayac) {
    switch (Sayac) {
    case OnekSayaci::Siparis:
        return QStringLiteral("Sipsirano");
    case OnekSayaci::Irsaliye:
        return QStringLiteral("Irssirano");
    case OnekSayaci::Fatura:
        break;
    }
    return QStringLiteral("Fatsirano");
}

OnekliBelgeNo FaturaOnekliNoVer(ormo::db::Connection& Baglanti, const QString& Onek,
                                bool OnekGoster, OnekSayaci Sayac) {
    OnekliBelgeNo sonuc;
    sonuc.BelgeNo = Onek;
    if (Onek.isEmpty()) {
        UyariMesaj(QStringLiteral("Belge numarasının başına bir önek girmelisiniz."), 0);
        return sonuc;
    }
    const QString sutun = OnekSayacSutunu(Sayac);
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT ") + sutun +
                                    QStringLiteral(", Hanesayisi FROM Fatbelno WHERE "
                                                   "Kodbas = :Kodbas"));
    q.bind(QStringLiteral("Kodbas"), Onek);
    q.open();
    // Without a counter row the bare prefix set above is the proposal.
    if (q.eof())
        return sonuc;
    if (OnekGoster) {
        sonuc.OnekAlindi = true;
        sonuc.Onek = Onek;
    }
    // Counter 42 with a width of 6 gives the prefix followed by "000042".
    sonuc.BelgeNo = Onek + Doldur(QString::number(q.asInt(sutun)),
                                  q.asInt(QStringLiteral("Hanesayisi")), 1, QStringLiteral("0"));
    return sonuc;
}

void FaturaOnekSayaciIlerlet(ormo::db::Connection& Baglanti, const QString& Onek,
                             const QString& BelgeNo, OnekSayaci Sayac) {
    bool ok = false;
    // At most ten characters after the prefix are read.
    const qint64 okunan = BelgeNo.mid(Onek.size(), 10).trimmed().toLongLong(&ok);
    const qint64 sayi = ok ? okunan : 0;
    const QString sutun = OnekSayacSutunu(Sayac);
    // The comparison with the counter is part of the update, so a counter another user moved
    // past this number in the meantime stays where it is.
    Baglanti.exec(QStringLiteral("UPDATE Fatbelno SET ") + sutun +
                      QStringLiteral(" = :Sira WHERE Kodbas = :Kodbas AND ") + sutun +
                      QStringLiteral(" <= :Sayi"),
                  {{QStringLiteral("Sira"), sayi + 1},
                   {QStringLiteral("Kodbas"), Onek},
                   {QStringLiteral("Sayi"), sayi}});
}

QString OnekliBelgeNoHesapla(ormo::db::Connection& Baglanti, const BelgeNumaraSutunu& Sutun,
                             const QString& Onek, int Tur) {
    const qsizetype L = Onek.size();
    // A prefix of three characters leaves eight for the number; one of eleven or more leaves none.
    const qsizetype uzunluk = std::max<qsizetype>(0, 11 - L);
    std::optional<qint64> belno;
    QString bellen;
    // Table and column names cannot be bound as values, so they are joined into the text and must
    // be names fixed in the program.
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT ") + Sutun.Numara +
                                    QStringLiteral(" AS Belge FROM ") + Sutun.Tablo +
                                    QStringLiteral(" WHERE ") + Sutun.Tur +
                                    QStringLiteral(" = :Tur ORDER BY Sirano"));
    q.bind(QStringLiteral("Tur"), Tur);
    for (q.open(); !q.eof(); q.next()) {
        const QString no = q.asText(QStringLiteral("Belge"));
        if (L == 0) {
            // Without a prefix a number left empty carries no number at all.
            if (no.trimmed().isEmpty())
                continue;
        } else if (no.size() < L || ormo::db::trCompare(no.left(L), Onek) != 0) {
            continue;
        }
        bool ok = false;
        const qint64 n = no.mid(L, uzunluk).trimmed().toLongLong(&ok);
        // One number without an integer ends the search, and the null text sets this case apart
        // from every proposal.
        if (!ok)
            return QString();
        belno = belno ? std::max(*belno, n) : n;
        // The width comes from the newest number and not from the highest: after "A0012" and then
        // "A009" the next one is "A013".
        bellen = no;
    }
    if (!belno)
        return Onek + QStringLiteral("1");
    return Onek + Doldur(QString::number(*belno + 1), static_cast<int>(bellen.size() - L), 1,
                         QStringLiteral("0"));
}
