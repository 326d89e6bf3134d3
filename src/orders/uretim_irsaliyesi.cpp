/*
 * Makes a delivery note out of one pending production movement. Inside a single save it locks and
 * checks the movement, reads it, draws the next number of the "UR" series, writes the note's
 * header and its one line, and last hands the movement over to the note. The order matters: the
 * line and the movement both carry the header's key, so that key is drawn before either is
 * written. The refusals are thrown from inside the save.
 */
#include "orders/uretim_irsaliyesi.h"

#include "accounts/filtre_kosulu.h"
#include "orders/irsaliye_kaydet.h"
#include "orders/irsaliye_record.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/dialect.h"
#include "platform/db/number_guard.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "shell/util/counters_keys_barcodes.h"
#include "stock/stock_movement_service.h"
#include "stock/stokhar_record.h"

#include <QTime>
#include <optional>

using ormo::db::DbError;
using ormo::db::Query;

namespace {

constexpr int kUrBekleyenTur = 131;
constexpr int kUrIrsaliyeSttur = 31;
constexpr int kUrIrsaliyeTuru = 2;
constexpr int kUrBelgeNoGenisligi = 11; // the characters a series number may have in all

// Accepts ASCII digits only: isDigit alone would let digits of other scripts through, hence the
// bound of 127. Empty text, a sign, an inner space or a number too large for qint64 gives no
// value; "0041" gives 41.
std::optional<qint64> urTamSayi(const QString& Metin) {
    if (Metin.isEmpty())
        return std::nullopt;
    for (const QChar c : Metin)
        if (!c.isDigit() || c.unicode() > 127)
            return std::nullopt;
    bool tamam = false;
    const qint64 v = Metin.toLongLong(&tamam);
    return tamam ? std::optional<qint64>(v) : std::nullopt;
}

} // namespace

QString BekleyenUretimDegilMesaji() {
    return QStringLiteral("Bu işlemi sadece beklemedeki üretim fişlerinde yapabilirsiniz !..");
}

QString BelgeNoHarfMesaji() {
    return QStringLiteral("Daha Önceden Belge Numarasında Bir Harf Kullanmışsınız !.. Bu Nedenle "
                          "Aynı Formatta Bir Numaralama Yapmalısınız.");
}

QString IrsaliyeBelgeNoUret(ormo::db::Connection& c, const QString& Onek, int Tur) {
    const qsizetype n = Onek.size();
    QString desen = IcerirDeseni(Onek);
    desen.remove(0, 1);
    Query q(c, QStringLiteral("SELECT Ibelgeno FROM Irsaliye WHERE Itur = :Tur AND Ibelgeno LIKE "
                              ":Onek ESCAPE '!' ORDER BY Sirano"));
    q.bind(QStringLiteral("Tur"), Tur);
    q.bind(QStringLiteral("Onek"), desen);
    std::optional<qint64> enBuyuk;
    QString son;
    for (q.open(); !q.eof(); q.next()) {
        const QString no = q.asText(QStringLiteral("Ibelgeno"));
        // LIKE merely narrows the rows, and on some engines it ignores case; this exact comparison
        // decides which notes belong to the series.
        if (no.left(n) != Onek)
            continue;
        // With the prefix "UR" up to nine characters are read as the number. A single note such as
        // "URA12" ends the search with an empty result, which the caller turns into a refusal.
        const std::optional<qint64> sayi = urTamSayi(no.mid(n, kUrBelgeNoGenisligi - n).trimmed());
        if (!sayi)
            return {};
        enBuyuk = std::max(enBuyuk.value_or(0), *sayi);
        // The width comes from the note with the highest Sirano, which need not hold the highest
        // number.
        son = no;
    }
    if (!enBuyuk)
        return Onek + QStringLiteral("0001");
    // With "UR0041" the last note and 41 the highest number, 42 is filled to four places:
    // "UR0042". After "UR9999" comes "UR10000", as rightJustified does not cut.
    return Onek + QString::number(*enBuyuk + 1).rightJustified(son.size() - n, u'0');
}

int BekleyenUretimIrsaliyesiOlustur(ormo::db::Connection& Baglanti, int Stharkod, int Crsirano,
                                    QString& Belgeno) {
    struct Olusan {
        int Sirano = 0;
        QString Belgeno;
    };
    // The body may run again from its start, so its records are built inside it and the caller's
    // Belgeno is set only once it has succeeded.
    const Olusan s = ormo::db::inSave(Baglanti, [&] {
        // The movement's type under the lock of this save: a second user finds it a note's.
        const QVariant tur =
            Baglanti.scalar(QStringLiteral("SELECT Sttur FROM Stokhar WHERE Stharkod = :Stharkod") +
                                Baglanti.dialect().forUpdate(),
                            {{QStringLiteral("Stharkod"), Stharkod}});
        if (!tur.isValid() || tur.toInt() != kUrBekleyenTur)
            throw DbError(BekleyenUretimDegilMesaji());
        StokHareketServisi stok(Baglanti);
        StokHarBilgi h;
        stok.StokHareketGetir(Stharkod, h);

        const QString onerilen =
            IrsaliyeBelgeNoUret(Baglanti, QStringLiteral("UR"), kUrIrsaliyeTuru);
        if (onerilen.isEmpty())
            throw DbError(BelgeNoHarfMesaji());
        Olusan r;
        r.Belgeno = ormo::db::takeProposedNumber(Baglanti, IrsaliyeNumaraSutunu(), onerilen);
        if (r.Belgeno.isEmpty())
            throw DbError(IrsaliyeBelgeNoMevcutMesaji());

        Query temp(Baglanti);
        IrsaliyeKaydi b;
        IrsaliyeTemizle(b);
        b.Sirano = YeniSiraNo(temp, QStringLiteral("Sirano"), QStringLiteral("Irsaliye"));
        b.Ibelgeno = r.Belgeno;
        b.Crsirano = Crsirano;
        b.Itur = kUrIrsaliyeTuru;
        b.Icalistipi = 2;
        // The header takes the first 40 characters of the description; the line gets it whole.
        b.Iaciklama1 = h.Staciklama.left(40);
        b.Isatirsay = 1;
        b.Itopmiktar = h.Stasilmik;
        b.Acan = QStringLiteral("ElTer");
        b.Actarih = QDate::currentDate();
        b.Acsaat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
        b.Keyvalue = h.Keyvalue;
        Query baslik(Baglanti, IrsaliyeEkleSql());
        IrsaliyeYaz(baslik, b);

        IrssatirKaydi l;
        IrssatirTemizle(l);
        l.IrsSirano = YeniSiraNo(temp, QStringLiteral("IrsSirano"), QStringLiteral("Irssatir"));
        l.Irsaliyeno = b.Sirano;
        l.IrsSatirno = 1;
        l.IrsStsirano = h.Stsirano;
        l.IrsSatacik = h.Staciklama;
        l.IrsMiktar = l.IrsAsilmik = h.Stasilmik;
        l.IrsKdvoran = static_cast<int>(h.Stkdvor);
        // The link runs both ways: the line holds the movement's key, and the movement gets the
        // header's key in Karsievr.
        l.Irssthar = Stharkod;
        l.Irstur = kUrIrsaliyeTuru;
        l.Keyvalue = h.Keyvalue;
        Query satir(Baglanti, IrssatirEkleSql());
        IrssatirYaz(satir, l);

        // The movement is the note's now: its type, its account and the note it belongs to.
        h.Sttur = kUrIrsaliyeSttur;
        h.Crsirano = Crsirano;
        h.Karsievr = b.Sirano;
        stok.StokHareketKaydet(h, 2, false);
        r.Sirano = b.Sirano;
        return r;
    });
    Belgeno = s.Belgeno;
    return s.Sirano;
}
