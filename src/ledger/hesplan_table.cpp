#include "ledger/hesplan_table.h"

#include "ledger/muhfistip_kdvtan.h"
#include "platform/db/table_def.h"

void HesplanTablosuTanimla(ormo::db::Schema& schema) {
    schema.table(QStringLiteral("Hesplan"))
        .integer(QStringLiteral("Sirano"))
        .text(QStringLiteral("Hesapkod"), 20)
        .text(QStringLiteral("Hesapadi"), 50)
        .text(QStringLiteral("Birim"), 10)
        .text(QStringLiteral("Ozelkod1"), 10)
        .text(QStringLiteral("Ozelkod2"), 10)
        .text(QStringLiteral("Ozelkod3"), 10)
        .smallint(QStringLiteral("Grup"))
        .smallint(QStringLiteral("Yeni"))
        .smallint(QStringLiteral("Hesaptur"))
        .smallint(QStringLiteral("KdvHesTip"))
        .integer(QStringLiteral("Kdvoran"))
        .integer(QStringLiteral("Kdvturu"))
        .text(QStringLiteral("IlgiliKdvhesap"), 20)
        .date(QStringLiteral("Fisbastar"))
        .date(QStringLiteral("Fisbittar"))
        .integer(QStringLiteral("Seviye"))
        .smallint(QStringLiteral("Yetkiseviye"))
        .text(QStringLiteral("Acan"), 8)
        .date(QStringLiteral("Actarih"))
        .text(QStringLiteral("AcSaat"), 5)
        .text(QStringLiteral("Degistiren"), 8)
        .date(QStringLiteral("Degtarih"))
        .text(QStringLiteral("DegSaat"), 5)
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("Hesapkod"), {QStringLiteral("Hesapkod")}, true)
        // The other columns the chart lists sort and search by.
        .index(QStringLiteral("Hesapadi"), {QStringLiteral("Hesapadi")})
        .index(QStringLiteral("Ozelkod1"), {QStringLiteral("Ozelkod1")})
        .index(QStringLiteral("Ozelkod2"), {QStringLiteral("Ozelkod2")})
        .index(QStringLiteral("Ozelkod3"), {QStringLiteral("Ozelkod3")})
        .index(QStringLiteral("Birim"), {QStringLiteral("Birim")});

    // VAT types per main account, delivered with the company and only read.
    schema.table(QStringLiteral("Kdvturu"))
        .text(QStringLiteral("Anahesap"), 3)
        .integer(QStringLiteral("Tursira"))
        .text(QStringLiteral("Turaciklama"), 50)
        .index(QStringLiteral("AnahesapTursira"),
               {QStringLiteral("Anahesap"), QStringLiteral("Tursira")});
}

void MuhasebeFisTablolariTanimla(ormo::db::Schema& schema) {
    ormo::db::TableDef& fishead =
        schema.table(QStringLiteral("Fishead"))
            .integer(QStringLiteral("Sirano"))
            .text(QStringLiteral("Fisno"), 20)
            .text(QStringLiteral("Yevmiyeno"), 20)
            .text(QStringLiteral("Belgeno"), 20)
            .integer(QStringLiteral("Tur"))
            .date(QStringLiteral("Tarih"))
            .integer(QStringLiteral("Kasahesap"))
            .text(QStringLiteral("Ozelkod"), 10)
            .text(QStringLiteral("Aciklama"), 50)
            .real(QStringLiteral("Borc"))
            .real(QStringLiteral("Alacak"))
            .integer(QStringLiteral("Satirsay"))
            .integer(QStringLiteral("Asilyevm"))
            .text(QStringLiteral("Acan"), 8)
            .date(QStringLiteral("Actarih"))
            .text(QStringLiteral("Acsaat"), 10)
            .text(QStringLiteral("Yaratan"), 8)
            .date(QStringLiteral("Ytarih"))
            .text(QStringLiteral("Ysaat"), 10)
            .integer(QStringLiteral("Karsitip"))
            .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
            // No two vouchers share a journal number.
            .index(QStringLiteral("Yevmiyeno"), {QStringLiteral("Yevmiyeno")}, true)
            // Served by the indexes of the list's orders below.
            .retireIndex(QStringLiteral("Fisno"))
            .retireIndex(QStringLiteral("Tarih"));
    // The voucher list sorts by each of its columns, closed by the key (declared before the
    // next table, which may move this one); the manual entry's check of a voucher number taken
    // and the ranges of dates read them too.
    for (const char* sutun : {"Tarih", "Fisno", "Yevmiyeno", "Belgeno", "Borc", "Alacak", "Ozelkod",
                              "Aciklama", "Satirsay", "Asilyevm"}) {
        const QString ad = QString::fromLatin1(sutun);
        fishead.index(ad + QStringLiteral("Sirano"), {ad, QStringLiteral("Sirano")});
    }
    schema.table(QStringLiteral("Fissat"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Fhsirano"))
        .text(QStringLiteral("Fisno"), 20)
        .text(QStringLiteral("Yevmiyeno"), 20)
        .text(QStringLiteral("Belgeno"), 20)
        .date(QStringLiteral("Tarih"))
        .integer(QStringLiteral("Tur"))
        .integer(QStringLiteral("Satirno"))
        .integer(QStringLiteral("Hessirano"))
        .real(QStringLiteral("Borc"))
        .real(QStringLiteral("Alacak"))
        .text(QStringLiteral("Aciklama"), 50)
        .real(QStringLiteral("Mikborc"))
        .real(QStringLiteral("Mikalac"))
        // A voucher's lines by its key; the trial balance sums them by account over the
        // vouchers of a range from this index alone.
        .index(QStringLiteral("Fhsirano"),
               {QStringLiteral("Fhsirano"), QStringLiteral("Hessirano"), QStringLiteral("Borc"),
                QStringLiteral("Alacak"), QStringLiteral("Mikborc"), QStringLiteral("Mikalac")})
        // An account's lines and their sums are read by Hessirano, the amounts riding in the
        // index; the sub-ledger and the monthly state read them by date, and every save writes
        // the voucher's date onto its lines. The financial statements sum every account's lines
        // up to a date from this index alone. It holds what an index of the account and its
        // amounts held, which is retired: with both, MariaDB could walk every line of an account
        // for each part of a sub-ledger's range instead of the part's days alone.
        .index(QStringLiteral("HesapTarih"), {QStringLiteral("Hessirano"), QStringLiteral("Tarih"),
                                              QStringLiteral("Borc"), QStringLiteral("Alacak")})
        .retireIndex(QStringLiteral("Hessirano"));
    // The archive of deleted vouchers: the header stamped with who deleted it and when, its
    // lines as they were. Keys are kept as stored, never given anew, and may repeat.
    {
        ormo::db::TableDef& silinen =
            schema.tableLike(QStringLiteral("Silfhead"), QStringLiteral("Fishead"));
        silinen.indexes.clear();
        silinen.text(QStringLiteral("Silen"), 8)
            .date(QStringLiteral("STarih"))
            .text(QStringLiteral("SSaat"), 10)
            .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")});
    }
    {
        ormo::db::TableDef& silinen =
            schema.tableLike(QStringLiteral("Silfissat"), QStringLiteral("Fissat"));
        silinen.indexes.clear();
        for (ormo::db::ColumnDef& c : silinen.columns)
            if (c.type == ormo::db::ColumnType::Counter)
                c.type = ormo::db::ColumnType::Integer;
        silinen.index(QStringLiteral("Fhsirano"), {QStringLiteral("Fhsirano")});
    }
    MuhfistipKdvtanTanimla(schema);
}

void StandartHesapPlaniTablolariTanimla(ormo::db::Schema& schema) {
    // Classes and groups (codes of one or two characters), then the main accounts.
    for (const char* tablo : {"Defana", "Defhesap"})
        schema.table(QString::fromLatin1(tablo))
            .text(QStringLiteral("Hesapkod"), 20)
            .text(QStringLiteral("Hesapadi"), 50)
            .index(QStringLiteral("Hesapkod"), {QStringLiteral("Hesapkod")}, true);
}
