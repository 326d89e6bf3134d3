#pragma once

#include "platform/report_data/data_set.h"

#include <QDate>
#include <QString>
#include <functional>

namespace ormo::db {
class Connection;
}

// The collections (for suppliers the payments) of one week: per account with a balance, the
// invoices falling due on each day of the week, moved to the account's payment weekday, those
// falling due in each of the nine weeks from the week's own, the part of the balance that was
// already due before the week (Gecikmis) and the week's total with it.
struct TahsilatIstegi {
    QDate Bastar, Bittar;         // Monday (or any day but Sunday) to Saturday
    bool BakiyesizGoster = false; // " Bakiye Vermeyen Kayıtlar ": "Gösterilsin"
    bool Satis = true;            // "Satış Faturaları" (Ftur 2), else "Alış Faturaları" (1)
    QString Kodbas, Kodbit;       // always applied: an empty end code selects no account
    QString Ozkod1, Ozkod2, Ozkod3;
};

// The week check of the filter: the warning of the first check that fails, with the dates
// moved as that check moves them; empty when the range is a week the list can be built for.
QString HaftaKontrol(QDate& Bastar, QDate& Bittar);

// A week column's name: the ISO week and its year of a day, then ".HaftaToplamı". The week
// and year come together, so a payment in the next year's first week has a column of its own.
QString HaftaSutunu(const QDate& Gun);

// The list as rows: Carisirano, CariKod, Unvan, Gecikmis, a column per day of the range (its
// date dd.MM.yyyy; a Sunday inside the range a week column), the nine week columns, Toplam,
// Gelecek, SonBakiye, Islem, Yetkili, Telefon, Banka, Not. Accounts in title order. Stage gives
// the wait window each stage's text.
ormo::report::DataSet TahsilatTablosuDoldur(ormo::db::Connection& Baglanti,
                                            const TahsilatIstegi& Istek,
                                            const std::function<void(const QString&)>& Asama = {});

// The list as a workbook: sheet "TAHSİLAT LİSTESİ", titles from row 5 on a yellow ground with a
// red double border, values in 9 point with a sum row under them, the title in G1 and the months
// of the range in H3 and O3 ("05.AY"). Throws ormo::report::ReportError when it cannot write.
void TahsilatListesiYaz(const ormo::report::DataSet& Liste, const QDate& Bastar,
                        const QDate& Bittar, const QString& Dosya);
