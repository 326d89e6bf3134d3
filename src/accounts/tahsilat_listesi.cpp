/*
 * Builds the weekly list of what accounts are to pay or be paid and writes it as an Excel
 * workbook. HaftaKontrol checks the filter dates first, because the column layout rests on an end
 * date that is a Saturday. TahsilatTablosuDoldur lays out the columns, reads a row with its
 * balance per account, then spreads the invoices over the day and week columns while taking them
 * out of the overdue part. HaftaSutunu names the week columns both when they are made and when a
 * payment looks for its own. TahsilatListesiYaz needs only the finished DataSet, not the database.
 */
#include "accounts/tahsilat_listesi.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/report_data/report_error.h"

#include <QFile>
#include <QHash>
#include <xlsxwriter.h>

using ormo::report::DataSet;

namespace {

// 1 Sunday ... 7 Saturday, as the cards' payment weekday counts.
int haftaGunu(const QDate& d) {
    // Qt counts Monday as 1 and Sunday as 7; the remainder turns Sunday into 0 first, so Sunday
    // gives 1, Monday 2 and Saturday 7.
    return d.dayOfWeek() % 7 + 1;
}

// Both the title of a day column and the key a payment day is looked up by, so the two must keep
// one format.
QString gunSutunu(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// The day an invoice due on Vade is paid by an account paying on weekday Odemegun (0: on the
// day itself), never a Sunday.
QDate odemeGunu(const QDate& Vade, int Odemegun) {
    const int d = haftaGunu(Vade);
    int kayma = 0;
    // For an invoice due on a Wednesday (4), Odemegun 6 adds 2 days, Odemegun 2 adds 2 + 7 - 4 =
    // 5, and Odemegun 4 adds none.
    if (Odemegun > 0)
        kayma = Odemegun < d ? Odemegun + 7 - d : Odemegun - d;
    QDate g = Vade.addDays(kayma);
    if (g.dayOfWeek() == Qt::Sunday)
        g = g.addDays(1);
    return g;
}

} // namespace

// Returns at the first failure, so after a warning the moved dates have to be checked again until
// the text comes back empty.
QString HaftaKontrol(QDate& Bastar, QDate& Bittar) {
    if (Bastar.dayOfWeek() == Qt::Sunday) {
        Bastar = Bastar.addDays(-1);
        return QStringLiteral("Başlangıç Tarihi Pazar Olamaz !..");
    }
    if (Bittar.dayOfWeek() == Qt::Sunday) {
        Bittar = Bittar.addDays(-1);
        return QStringLiteral("Bitiş Tarihi Pazar Olamaz !..");
    }
    if (Bastar.daysTo(Bittar) < 1)
        return QStringLiteral("Tarih Aralığı Seçmelisiniz !..");
    if (Bittar.dayOfWeek() != Qt::Saturday) {
        Bittar = Bastar;
        return QStringLiteral("Bitiş Tarihi Cumartesi Olmalıdır !..");
    }
    // Seven days apart still passes: with a Saturday end that is Saturday to Saturday, eight days
    // with a Sunday inside. A Friday start is 8 days apart and fails.
    if (Bastar.daysTo(Bittar) > 7) {
        Bittar = Bastar;
        return QStringLiteral("Bu raporu haftalık olarak alabilirsiniz !..");
    }
    return {};
}

QString HaftaSutunu(const QDate& Gun) {
    int yil = 0;
    // The ISO year can differ from the calendar year: 30.12.2024 lies in week 1 of 2025 and gives
    // "1.2025.HaftaToplamı".
    const int hafta = Gun.weekNumber(&yil);
    return QStringLiteral("%1.%2.HaftaToplamı").arg(hafta).arg(yil);
}

DataSet TahsilatTablosuDoldur(ormo::db::Connection& Baglanti, const TahsilatIstegi& Istek,
                              const std::function<void(const QString&)>& Asama) {
    const auto asama = [&](const char* metin) {
        if (Asama)
            Asama(QString::fromUtf8(metin));
    };
    asama("Dosya Hazırlanıyor !..");
    QStringList sutunlar{QStringLiteral("Carisirano"), QStringLiteral("CariKod"),
                         QStringLiteral("Unvan"), QStringLiteral("Gecikmis")};
    // A Sunday takes its name from the Saturday before it, which is in the same ISO week. The
    // range 04.01.2025 to 11.01.2025 gives 04.01.2025, 1.2025.HaftaToplamı, then 06.01.2025 to
    // 11.01.2025.
    for (QDate g = Istek.Bastar; g <= Istek.Bittar; g = g.addDays(1))
        sutunlar << (g.dayOfWeek() == Qt::Sunday ? HaftaSutunu(g.addDays(-1)) : gunSutunu(g));
    // W is the week of the end date, the Sunday after it the week's last day.
    const QDate pazar = Istek.Bittar.addDays(1);
    for (int w = 0; w < 9; ++w)
        sutunlar << HaftaSutunu(pazar.addDays(7 * w));
    const QString haftaToplami = HaftaSutunu(pazar);
    sutunlar << QStringLiteral("Toplam") << QStringLiteral("Gelecek") << QStringLiteral("SonBakiye")
             << QStringLiteral("Islem") << QStringLiteral("Yetkili") << QStringLiteral("Telefon")
             << QStringLiteral("Banka") << QStringLiteral("Not");
    // Positions after Gecikmis shift with the length of the range, so they are found by name.
    // QHash::value gives 0 for an unknown name, which is the account number's column, so a name
    // looked up that way must exist.
    QHash<QString, int> sutun;
    for (int i = 0; i < sutunlar.size(); ++i)
        sutun.insert(sutunlar[i], i);
    const int cGecikmis = 3, cHafta = sutun.value(haftaToplami),
              cBakiye = sutun.value(QStringLiteral("SonBakiye")),
              cIslem = sutun.value(QStringLiteral("Islem"));

    asama("Son Bakiye Hesaplanıyor !..");
    QStringList kosul{QStringLiteral("Carikart.Carikod >= :Kodbas"),
                      QStringLiteral("Carikart.Carikod <= :Kodbit")};
    QVariantMap p{{QStringLiteral("Kodbas"), Istek.Kodbas},
                  {QStringLiteral("Kodbit"), Istek.Kodbit}};
    const QString ozkod[] = {Istek.Ozkod1, Istek.Ozkod2, Istek.Ozkod3};
    for (int i = 0; i < 3; ++i)
        if (!ozkod[i].isEmpty()) {
            const QString n = QString::number(i + 1);
            kosul << QStringLiteral("Carikart.Crozkod%1 = :Ozkod%1").arg(n);
            p.insert(QStringLiteral("Ozkod") + n, ozkod[i]);
        }
    // The debits less the credits of each card read, each side's sum over the index of an
    // account's sides and amounts alone. Grouped apart and joined, the server took the groups
    // through the bare account index instead, looking every movement up for its side and amount.
    const auto toplam = [](int Islem) {
        // An account with no movement on a side has a null sum; without COALESCE its whole balance
        // would be null.
        return QStringLiteral("COALESCE((SELECT SUM(Carihar.Miktar) FROM Carihar WHERE "
                              "Carihar.Crsirano = Carikart.Crsirano AND Carihar.Islem = %1), 0)")
            .arg(Islem);
    };
    // Whether the card has an invoice of the list's type at all, one probe of the index of an
    // account's invoices by type as the card is read: a separate pass for the invoices'
    // accounts read every invoice of the type.
    const int ftur = Istek.Satis ? 2 : 1;
    ormo::db::Query bakiye(
        Baglanti,
        QStringLiteral("SELECT Carikart.Crsirano, Carikart.Carikod, Carikart.Unvan, "
                       "Carikart.Yetkili, Carikart.Telefon1, Carikart.Not1, Carikart.Banka1, ") +
            toplam(2) + QStringLiteral(" - ") + toplam(1) +
            QStringLiteral(" AS Bakiye, CASE WHEN EXISTS (SELECT 1 FROM Fatura") +
            Baglanti.dialect().readOverIndex(QStringLiteral("Fatura_CrsiranoFtur")) +
            QStringLiteral(" WHERE Fatura.Crsirano = Carikart.Crsirano AND Fatura.Ftur = :Ftur) "
                           "THEN 1 ELSE 0 END AS Faturali FROM Carikart WHERE ") +
            kosul.join(QStringLiteral(" AND ")) +
            QStringLiteral(" ORDER BY Carikart.Unvan, Carikart.Crsirano"));
    for (auto it = p.begin(); it != p.end(); ++it)
        bakiye.bind(it.key(), it.value());
    bakiye.bind(QStringLiteral("Ftur"), ftur);
    std::vector<QVariantList> satirlar;
    QHash<int, size_t> satirNo;
    for (bakiye.open(); !bakiye.eof(); bakiye.next()) {
        const double b = bakiye.asDouble(QStringLiteral("Bakiye"));
        // A card dropped here gets no entry in satirNo, so its invoices are passed over below as
        // well.
        if (b == 0 && !Istek.BakiyesizGoster)
            continue;
        QVariantList s(sutunlar.size());
        const int k = bakiye.asInt(QStringLiteral("Crsirano"));
        s[0] = k;
        s[1] = bakiye.asText(QStringLiteral("Carikod"));
        s[2] = bakiye.asText(QStringLiteral("Unvan"));
        s[cGecikmis] = b;
        s[cHafta] = 0.0;
        s[cBakiye] = b;
        // An invoice customer whose balance is on the list's side is to be seen to.
        s[cIslem] =
            bakiye.asInt(QStringLiteral("Faturali")) == 1 && (Istek.Satis ? b > 0 : b < 0) ? 1 : 0;
        s[sutun.value(QStringLiteral("Yetkili"))] = bakiye.asText(QStringLiteral("Yetkili"));
        s[sutun.value(QStringLiteral("Telefon"))] = bakiye.asText(QStringLiteral("Telefon1"));
        s[sutun.value(QStringLiteral("Banka"))] = bakiye.asText(QStringLiteral("Banka1"));
        s[sutun.value(QStringLiteral("Not"))] = bakiye.asText(QStringLiteral("Not1"));
        // Must come before push_back: the size is then the index this row is about to get.
        satirNo.insert(k, satirlar.size());
        satirlar.push_back(std::move(s));
    }

    asama("Faturalar Bulunuyor !..");
    ormo::db::Query fatura(
        Baglanti, QStringLiteral("SELECT Fatura.Crsirano, Fatura.Fvade, Fatura.Ftutar, "
                                 "Carikart.Odemegun FROM Fatura INNER JOIN Carikart ON "
                                 "Fatura.Crsirano = Carikart.Crsirano WHERE Fatura.Fvade >= :Bas "
                                 "AND Fatura.Fvade < :Bit AND Fatura.Ftur = :Ftur"));
    // The last due day read is the Sunday 50 days after the end date. A payment weekday moves it
    // by 6 days at most, to day 56, and the ninth week ends on day 57, so the moved payments still
    // find a column.
    fatura.bind(QStringLiteral("Bas"), ormo::db::toSerial(Istek.Bastar))
        .bind(QStringLiteral("Bit"), ormo::db::toSerial(Istek.Bittar.addDays(51)))
        .bind(QStringLiteral("Ftur"), ftur);
    const auto ekle = [](QVariant& hucre, double tutar) { hucre = hucre.toDouble() + tutar; };
    for (fatura.open(); !fatura.eof(); fatura.next()) {
        const auto it = satirNo.constFind(fatura.asInt(QStringLiteral("Crsirano")));
        if (it == satirNo.constEnd())
            continue;
        QVariantList& s = satirlar[*it];
        s[cIslem] = 1;
        const double tutar = fatura.asDouble(QStringLiteral("Ftutar"));
        const QDate odeme = odemeGunu(fatura.asDate(QStringLiteral("Fvade")),
                                      fatura.asInt(QStringLiteral("Odemegun")));
        // The payment day is never before the due day and never a Sunday, so a date up to Bittar
        // has a day column. The amount is entered twice, under its day and in the total of the end
        // date's week.
        if (odeme <= Istek.Bittar) {
            ekle(s[sutun.value(gunSutunu(odeme))], tutar);
            ekle(s[cHafta], tutar);
        } else if (const auto h = sutun.constFind(HaftaSutunu(odeme)); h != sutun.constEnd()) {
            ekle(s[*h], tutar);
        }
        // What falls due from the start date on is not overdue, so it leaves the balance. A
        // purchase balance is negative, hence the plus: -1000 with invoices of 300 and 200 leaves
        // -500.
        ekle(s[cGecikmis], Istek.Satis ? -tutar : tutar);
    }
    DataSet liste(sutunlar);
    for (QVariantList& s : satirlar) {
        // Has to wait until the invoices are all taken out of Gecikmis. A sales balance of 1000
        // with 300 due in the week and 200 later leaves 500 overdue; the week shows 300 + 500 =
        // 800, and with the later 200 the week columns add up to the balance again.
        ekle(s[cHafta], Istek.Satis ? s[cGecikmis].toDouble() : -s[cGecikmis].toDouble());
        liste.addRow(s);
    }
    liste.setKind(0, ormo::report::ColumnKind::Number);
    // Relies on the columns from Gecikmis to Islem standing together and being numeric; a text
    // column put among them would be written and summed as a number.
    for (int c = cGecikmis; c <= cIslem; ++c)
        liste.setKind(c, ormo::report::ColumnKind::Number);
    return liste;
}

namespace {

// The library reports failure only by return code; turning it into an exception lets the writer's
// catch block clean up in one place.
void kontrol(lxw_error rc, const QString& Dosya) {
    if (rc != LXW_NO_ERROR)
        throw ormo::report::ReportError(QStringLiteral("Excel dosyası yazılamadı: %1 (%2)")
                                            .arg(Dosya, QString::fromUtf8(lxw_strerror(rc))));
}

// The result is a temporary at the call, so a constData() pointer taken from it holds only until
// the end of that statement and must not be kept.
QByteArray utf8(const QString& s) {
    return s.toUtf8();
}

} // namespace

void TahsilatListesiYaz(const DataSet& Liste, const QDate& Bastar, const QDate& Bittar,
                        const QString& Dosya) {
    const QByteArray yol = QFile::encodeName(Dosya);
    lxw_workbook* wb = workbook_new(yol.constData());
    if (!wb)
        throw ormo::report::ReportError(
            QStringLiteral("Excel dosyası oluşturulamadı: %1").arg(Dosya));
    try {
        lxw_worksheet* ws =
            workbook_add_worksheet(wb, utf8(QStringLiteral("TAHSİLAT LİSTESİ")).constData());
        lxw_format* baslik = workbook_add_format(wb);
        format_set_bg_color(baslik, LXW_COLOR_YELLOW);
        format_set_border(baslik, LXW_BORDER_DOUBLE);
        format_set_border_color(baslik, LXW_COLOR_RED);
        format_set_bold(baslik);
        format_set_font_size(baslik, 9);
        lxw_format* hucre = workbook_add_format(wb);
        format_set_font_size(hucre, 9);
        lxw_format* sayi = workbook_add_format(wb);
        format_set_font_size(sayi, 9);
        format_set_num_format(sayi, "#,##0.00");
        lxw_format* toplam = workbook_add_format(wb);
        format_set_font_size(toplam, 9);
        format_set_bold(toplam);
        format_set_num_format(toplam, "#,##0.00");
        // The title cells and the months of the range ("05.AY").
        kontrol(worksheet_write_string(
                    ws, 0, 6, utf8(QStringLiteral("TAHSİLAT LİSTESİ")).constData(), nullptr),
                Dosya);
        kontrol(worksheet_write_string(
                    ws, 2, 7,
                    utf8(Bastar.toString(QStringLiteral("MM")) + QStringLiteral(".AY")).constData(),
                    nullptr),
                Dosya);
        kontrol(worksheet_write_string(
                    ws, 2, 14,
                    utf8(Bittar.toString(QStringLiteral("MM")) + QStringLiteral(".AY")).constData(),
                    nullptr),
                Dosya);
        // Rows and columns count from 0 in libxlsxwriter, so this is row 5 of the sheet and the
        // accounts start at row 6.
        constexpr lxw_row_t kBaslikSatiri = 4;
        for (int c = 0; c < Liste.columnCount(); ++c)
            kontrol(worksheet_write_string(ws, kBaslikSatiri, static_cast<lxw_col_t>(c),
                                           utf8(Liste.columns()[c]).constData(), baslik),
                    Dosya);
        std::vector<double> toplamlar(static_cast<size_t>(Liste.columnCount()), 0.0);
        for (int r = 0; r < Liste.rowCount(); ++r) {
            const lxw_row_t satir = kBaslikSatiri + 1 + static_cast<lxw_row_t>(r);
            for (int c = 0; c < Liste.columnCount(); ++c) {
                const QVariant v = Liste.value(r, c);
                // A day or week without a payment was never filled in; its cell stays blank and
                // adds nothing to the sum.
                if (v.isNull() || !v.isValid())
                    continue;
                const auto col = static_cast<lxw_col_t>(c);
                if (Liste.kind(c) == ormo::report::ColumnKind::Number) {
                    toplamlar[static_cast<size_t>(c)] += v.toDouble();
                    kontrol(worksheet_write_number(ws, satir, col, v.toDouble(), sayi), Dosya);
                } else {
                    kontrol(worksheet_write_string(ws, satir, col, utf8(v.toString()).constData(),
                                                   hucre),
                            Dosya);
                }
            }
        }
        // With three accounts in rows 5 to 7 the sums go to row 8, the sheet's row 9; with none
        // they stand right under the titles as zeros.
        const lxw_row_t toplamSatiri = kBaslikSatiri + 1 + static_cast<lxw_row_t>(Liste.rowCount());
        // The account number and the 0 or 1 of Islem are numeric columns too, but a sum of them
        // would mean nothing.
        for (int c = 0; c < Liste.columnCount(); ++c)
            if (c > 0 && Liste.kind(c) == ormo::report::ColumnKind::Number &&
                Liste.columns()[c] != QLatin1String("Islem"))
                kontrol(worksheet_write_number(ws, toplamSatiri, static_cast<lxw_col_t>(c),
                                               toplamlar[static_cast<size_t>(c)], toplam),
                        Dosya);
    } catch (...) {
        // Closing is what frees the workbook, but it also writes the file, so the half-filled file
        // can only be removed afterwards.
        workbook_close(wb);
        QFile::remove(Dosya);
        throw;
    }
    // Stands outside the try block because workbook_close frees the workbook even when it fails; a
    // throw from inside would make the catch block close it a second time.
    const lxw_error rc = workbook_close(wb);
    if (rc != LXW_NO_ERROR) {
        QFile::remove(Dosya);
        kontrol(rc, Dosya);
    }
}
