#include "cheques/belge_kapatma.h"

#include "accounts/closing_meeting_transfer_records.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"

#include <QTime>

namespace {

QDateTime gun(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

} // namespace

void BelgeKapatmaSatiriYaz(ormo::db::Query& Temp, ormo::db::Query& Ekle, ormo::db::Query& Duzelt,
                           const BelgeKapatmaSatiri& s, int Mod) {
    HesKapat h;
    HeskapatTemizle(h);
    h.Yazmodu = Mod;
    Temp.close();
    Temp.setSql(QStringLiteral("SELECT Sirano, Kapatan, Kapanan FROM Heskapat WHERE Tip = :Tip "
                               "AND Belgesira = :Belgesira") +
                Temp.connection().dialect().forUpdate());
    Temp.bind(QStringLiteral("Tip"), s.Tip).bind(QStringLiteral("Belgesira"), s.Belgesira);
    Temp.open();
    const bool var = !Temp.eof();
    if (var) {
        h.Sirano = Temp.asInt(QStringLiteral("Sirano"));
        if (s.Kendi) {
            h.Kapatan = Temp.asDouble(QStringLiteral("Kapatan"));
            h.Kapanan = Temp.asDouble(QStringLiteral("Kapanan"));
        }
    }
    Temp.close();
    if (s.Kendi)
        h.Yazmodu = var ? 2 : 1;
    else if (Mod != 1 && !var)
        h.Yazmodu = 1;
    h.Tip = s.Tip;
    h.Calisma = s.Calisma;
    h.Tipprompt = s.Tipprompt;
    h.Belgesira = s.Belgesira;
    h.Belgeno = s.Belgeno;
    h.Crsirano = s.Crsirano;
    h.Tarih = gun(s.Tarih);
    h.Miktar = s.Miktar;
    h.Islemtarih = gun(s.Islemtarih);
    HeskapatYaz(h.Yazmodu == 1 ? Ekle : Duzelt, h);
    Ekle.close();
    Duzelt.close();
}

void BelgeKapatmaSatiriSil(ormo::db::Query& Temp, int Belgesira, int Tip) {
    Temp.close();
    Temp.setSql(
        QStringLiteral("SELECT Sirano FROM Heskapat WHERE Tip = :Tip AND Belgesira = :Belgesira"));
    Temp.bind(QStringLiteral("Tip"), Tip).bind(QStringLiteral("Belgesira"), Belgesira);
    Temp.open();
    const int satir = Temp.eof() ? 0 : Temp.asInt(QStringLiteral("Sirano"));
    Temp.close();
    if (satir != 0)
        HeskapatSil(satir, Temp);
}
