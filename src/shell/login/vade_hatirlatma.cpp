/*
 * Builds the SQL for due cheques and notes and runs the reminder after a company is opened. The
 * texts are shared by both tables because the column names follow from the first letter of the
 * table name. The reminder checks the right, then the setting, then counts both tables, and calls
 * the installed window function if either count is above zero.
 */
#include "shell/login/vade_hatirlatma.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/rights/yetki_kontrol.h"

#include <QDate>

QString VadesiGelenKosulu(const QString& Tablo) {
    // Cvade, Cdurum, Ctur of Cek; Svade, Sdurum, Stur of Senet.
    const QString on = Tablo + QLatin1Char('.') + Tablo.left(1);
    const QString vade = on + QStringLiteral("vade");
    const QString durum = on + QStringLiteral("durum");
    const QString tur = on + QStringLiteral("tur");
    // Status -1 or 0 passes for kinds 1 to 4, status 3 for kinds 2 and 4 only: a row of kind 1
    // with status 3 is left out, one of kind 2 with status 3 is counted.
    return QStringLiteral("%1 <= :Gun And (((%2 = -1 Or %2 = 0) And ((%3 = 1) Or (%3 = 3))) Or "
                          "((%2 = -1 Or %2 = 0 Or %2 = 3) And ((%3 = 2) Or (%3 = 4))))")
        .arg(vade, durum, tur);
}

QString VadesiGelenToplamlari(const QString& Tablo) {
    // The two halves of the condition above, each read as ranges of that index.
    const QString on = Tablo + QLatin1Char('.') + Tablo.left(1);
    // The text stops after IN so that each half can add its own kinds; for Cek, %1tutar becomes
    // Cek.Ctutar.
    const QString toplam =
        QStringLiteral("(SELECT SUM(%1tutar) FROM %2 WHERE %1vade <= :Gun AND %1tur IN ")
            .arg(on, Tablo);
    return QStringLiteral("SELECT ") + toplam +
           QStringLiteral("(2, 4) AND %1durum IN (-1, 0, 3)) AS Tahsil, ").arg(on) + toplam +
           QStringLiteral("(1, 3) AND %1durum IN (-1, 0)) AS Odeme").arg(on);
}

int VadesiGelenSayisi(ormo::db::Query& Sorgu, const QString& Tablo) {
    if (!Sorgu.connection().tableExists(Tablo))
        return 0;
    Sorgu.setSql(QStringLiteral("Select Count(*) From %1 Where ").arg(Tablo) +
                 VadesiGelenKosulu(Tablo));
    Sorgu.bindDate(QStringLiteral("Gun"), QDate::currentDate());
    Sorgu.open();
    const int sayi = Sorgu.eof() ? 0 : Sorgu.value(0).toInt();
    Sorgu.close();
    return sayi;
}

void VadesiGelenCekSenetGoster(ormo::db::Query& QK_Temp, ormo::db::Query& K_Users) {
    if (!YetkiKontrol(QStringLiteral("Cek"), 14, false, K_Users))
        return;
    QK_Temp.setSql(QStringLiteral("Select Params.Cekgoster From Params"));
    QK_Temp.open();
    // Without a Params row the reminder stays on.
    const bool kapali = !QK_Temp.eof() && QK_Temp.asInt(QStringLiteral("Cekgoster")) == 1;
    // Closed here because the same query object is given new SQL for the counts.
    QK_Temp.close();
    if (kapali)
        return;
    const int cekler = VadesiGelenSayisi(QK_Temp, QStringLiteral("Cek"));
    const int senetler = VadesiGelenSayisi(QK_Temp, QStringLiteral("Senet"));
    if ((cekler > 0 || senetler > 0) && VadesiGelenListesiGoster)
        VadesiGelenListesiGoster();
}
