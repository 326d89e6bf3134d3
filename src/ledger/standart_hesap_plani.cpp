/*
 * Reads both source tables of the general database into memory first, then does all its writing to
 * the company database in one inSave call. The save body therefore works on the company connection
 * alone. The index of the table array does double duty: it is the level stored with the account
 * and the table number handed to the progress callback.
 */
#include "ledger/standart_hesap_plani.h"

#include "ledger/hesplan_kaydet.h"
#include "ledger/hesplan_record.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "shell/core/oturum.h"

#include <QTime>
#include <utility>
#include <vector>

using ormo::db::Query;

namespace {

using Satirlar = std::vector<std::pair<QString, QString>>;

Satirlar oku(ormo::db::Connection& Genel, const QString& Tablo) {
    Satirlar s;
    Query q(Genel, QStringLiteral("SELECT Hesapkod, Hesapadi FROM ") + Tablo +
                       QStringLiteral(" ORDER BY Hesapkod"));
    q.open();
    for (; !q.eof(); q.next())
        s.emplace_back(q.asText(QStringLiteral("Hesapkod"), 20).trimmed(),
                       q.asText(QStringLiteral("Hesapadi"), 50));
    q.close();
    return s;
}

} // namespace

int StandartHesapPlaniAc(ormo::db::Connection& Sirket, ormo::db::Connection& Genel,
                         const std::function<void(int, int, int)>& Adim) {
    const Satirlar tablolar[] = {oku(Genel, QStringLiteral("Defana")),
                                 oku(Genel, QStringLiteral("Defhesap"))};
    const QDate bugun = QDate::currentDate();
    const QString saat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
    return ormo::db::inSave(Sirket, [&] {
        // Counted inside the save body, so a repeated run of the body starts again from zero.
        int eklenen = 0;
        Query var(Sirket, QStringLiteral("SELECT Sirano FROM Hesplan WHERE Hesapkod = :Kod"));
        Query numara(Sirket);
        Query ekle(Sirket, HesplanEkleSql());
        for (int t = 0; t < 2; ++t) {
            const Satirlar& satirlar = tablolar[t];
            for (std::size_t i = 0; i < satirlar.size(); ++i) {
                if (Adim)
                    Adim(t, static_cast<int>(i), static_cast<int>(satirlar.size()));
                const auto& [kod, ad] = satirlar[i];
                // Adim has already been told about a row skipped here, so progress still runs
                // through to the last row.
                if (kod.isEmpty() || ad.trimmed().isEmpty())
                    continue;
                // The lookup shares the connection with the inserts, so a code found in both
                // tables is seen the second time and added once.
                var.bind(QStringLiteral("Kod"), kod);
                var.open();
                const bool bulundu = !var.eof();
                var.close();
                if (bulundu)
                    continue;
                HesplanKaydi k;
                HesplanTemizle(k);
                // Taken after the checks, so that skipped rows use up no key.
                k.Sirano = HesplanYeniSirano(numara);
                k.Hesapkod = kod;
                k.Hesapadi = ad;
                k.Seviye = t;
                k.Acan = BaglantiOturumu(Sirket).Kullanici.left(8);
                k.Actarih = bugun;
                k.AcSaat = saat;
                HesplanYaz(ekle, k);
                ++eklenen;
            }
        }
        return eklenen;
    });
}
