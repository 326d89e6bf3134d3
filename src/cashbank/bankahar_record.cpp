#include "cashbank/bankahar_record.h"

#include "platform/db/record_table.h"
#include "shell/util/counters_keys_barcodes.h"

#include <QTime>

using ormo::db::Fields;
using H = BankaHareket;

namespace {

const Fields<H>& alanlar() {
    static const Fields<H> f = {
        {"Sirano", &H::Sirano},
        {"Fisno", &H::Fisno, 20},
        {"Odemedurum", &H::Odemedurum, 10},
        {"Hesap", &H::Hesap},
        {"Hesap2", &H::Hesap2},
        {"Crsirano", &H::Crsirano},
        {"Tarih", &H::Tarih},
        {"Saat", &H::Saat, 5},
        {"Miktar", &H::Miktar},
        {"Calismatip", &H::Calismatip},
        {"Tur", &H::Tur},
        {"Ozelkod", &H::Ozelkod, 5},
        {"Aciklama", &H::Aciklama, 50},
        {"Kasasira", &H::Kasasira},
        {"Dovsira", &H::Dovsira},
        {"DovKur", &H::DovKur},
        {"Dovtutar", &H::Dovtutar},
        {"Crharno", &H::Crharno},
        {"Degis", &H::Degis},
        {"Muhasebe", &H::Muhasebe, 1},
        {"Muhfisno", &H::Muhfisno},
        {"Persirano", &H::Persirano},
        {"Perharno", &H::Perharno},
        {"Gidsirano", &H::Gidsirano},
        {"Gidharno", &H::Gidharno},
        {"Gelsirano", &H::Gelsirano},
        {"Gelharno", &H::Gelharno},
        {"Postip", &H::Postip},
        {"Poscesit", &H::Poscesit},
        {"Posodemesartli", &H::Posodemesartli},
        {"Posalodeme", &H::Posalodeme},
        {"Posgonderici1", &H::Posgonderici1, 40},
        {"Posgonderici2", &H::Posgonderici2, 40},
        {"Posgonderici3", &H::Posgonderici3, 40},
        {"Posgonderici4", &H::Posgonderici4, 40},
        {"Posgonderici5", &H::Posgonderici5, 40},
        {"Posalici1", &H::Posalici1, 40},
        {"Posalici2", &H::Posalici2, 40},
        {"Posalici3", &H::Posalici3, 40},
        {"Posalici4", &H::Posalici4, 40},
        {"Posalici5", &H::Posalici5, 40},
        {"Posnot", &H::Posnot},
        {"Poscekno", &H::Poscekno, 20},
        {"Posagirlik", &H::Posagirlik},
        {"Posucret", &H::Posucret},
        {"Karsimuhhes", &H::Karsimuhhes, 20},
        {"Kasaharno", &H::Kasaharno},
        {"Keyvalue", &H::Keyvalue, 20},
        {"Acan", &H::Acan, 8},
        {"Actarih", &H::Actarih},
        {"Acsaat", &H::Acsaat, 5},
        {"Degistiren", &H::Degistiren, 8},
        {"Degtarih", &H::Degtarih},
        {"Degsaat", &H::Degsaat, 5},
    };
    return f;
}

void eskiDegerler(const ormo::db::Query&, H& h) {
    h.EskiHesap = h.Hesap;
    h.EskiHesap2 = h.Hesap2;
    h.EskiMiktar = h.Miktar;
    h.EskiCrsirano = h.Crsirano;
    h.EskiPersirano = h.Persirano;
    h.EskiDovtutar = h.Dovtutar;
}

const ormo::db::RecordTable<H>& tablo() {
    static const ormo::db::RecordTable<H> t({
        .table = QStringLiteral("Bankahar"),
        .key = QStringLiteral("Sirano"),
        .fields = alanlar(),
        .uniqueKey = true,
        .notFound = 255,
        .afterRead = eskiDegerler,
        .nextKey = YeniSiraNo,
    });
    return t;
}

} // namespace

void BankaharTemizle(BankaHareket& Kayit) {
    tablo().clear(Kayit);
    Kayit.Tarih = QDate::currentDate();
    Kayit.Saat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
}

void BankaharOku(int Sirano, ormo::db::Query& Sorgu, BankaHareket& Kayit) {
    tablo().read(Sirano, Sorgu, Kayit);
}

void BankaharAlanlariOku(const ormo::db::Query& Sorgu, BankaHareket& Kayit) {
    tablo().readRow(Sorgu, Kayit);
}

void BankaharYaz(ormo::db::Query& Deyim, const BankaHareket& Kayit) {
    tablo().write(Deyim, Kayit);
}

void BankaharSil(int Sirano, ormo::db::Query& Sorgu) {
    tablo().remove(Sirano, Sorgu);
}

int BankaharYeniSiraNo(ormo::db::Query& Sorgu) {
    return tablo().newKey(Sorgu);
}

void BankaharTipYukle(ormo::db::Query& Sorgu, BankaHareket& Kayit) {
    Sorgu.close();
    Sorgu.setSql(QStringLiteral("SELECT Tipprompt, Calistipi, Nakit FROM Bhartip WHERE Bhartip = "
                                ":Hartip"));
    Sorgu.bind(QStringLiteral("Hartip"), Kayit.Hartip);
    Sorgu.open();
    const bool var = !Sorgu.eof();
    Kayit.Tipprompt = var ? Sorgu.asText(QStringLiteral("Tipprompt"), 50) : QString();
    Kayit.Calismatip = var ? Sorgu.asInt(QStringLiteral("Calistipi")) : 0;
    Kayit.Nakit = var ? Sorgu.asInt(QStringLiteral("Nakit")) : 0;
    Sorgu.close();
}

QString BankaharEkleSql() {
    return tablo().insertSql();
}

QString BankaharDuzeltSql() {
    return tablo().updateSql();
}

void BankaharTablosuTanimla(ormo::db::Schema& schema) {
    // Kasakod is read by the movement list and the ledger posting; nothing writes it.
    ormo::db::TableDef& t =
        tablo()
            .declare(schema)
            .text(QStringLiteral("Kasakod"), 15)
            // An account's movements in date and key order, and their sums of a period by type
            // and by way (in or out) from the index alone: its balance of a month, of a year, its
            // statement's totals and carry-overs. Each holds what the index without the way
            // held, which is retired.
            .index(QStringLiteral("HesapTarihYon"),
                   {QStringLiteral("Hesap"), QStringLiteral("Tarih"), QStringLiteral("Sirano"),
                    QStringLiteral("Tur"), QStringLiteral("Calismatip"), QStringLiteral("Miktar"),
                    QStringLiteral("Dovtutar")})
            .retireIndex(QStringLiteral("HesapTarih"))
            .index(QStringLiteral("Hesap2TarihYon"),
                   {QStringLiteral("Hesap2"), QStringLiteral("Tarih"), QStringLiteral("Sirano"),
                    QStringLiteral("Tur"), QStringLiteral("Calismatip"), QStringLiteral("Miktar"),
                    QStringLiteral("Dovtutar")})
            .retireIndex(QStringLiteral("Hesap2Tarih"))
            .index(QStringLiteral("Crharno"), {QStringLiteral("Crharno")})
            // An account's movements are found over CrsiranoSira below, which it leads.
            .retireIndex(QStringLiteral("Crsirano"))
            // A movement brought from a workbook is found by its mark (a run again).
            .index(QStringLiteral("Keyvalue"), {QStringLiteral("Keyvalue")});
    // The movement list reads each of its orders over an index: its own columns closed by the
    // key, and the movements of one account (an order of the accounts' bank, branch or number)
    // or of one ledger voucher (the voucher's number) in the key's order.
    for (const char* alan : {"Aciklama", "Fisno", "Miktar", "Hesap", "Muhfisno"})
        t.index(QString::fromLatin1(alan) + QStringLiteral("Sira"),
                {QString::fromLatin1(alan), QStringLiteral("Sirano")});
    // The date order also holds what the movement report writes of each movement (its account,
    // way and amount): a period's movements are written from the index alone, where each was a
    // look-up of its row, the dates lying scattered against the keys.
    t.index(QStringLiteral("TarihSira"),
            {QStringLiteral("Tarih"), QStringLiteral("Sirano"), QStringLiteral("Hesap"),
             QStringLiteral("Calismatip"), QStringLiteral("Miktar")});
    // The movements of one counterparty (a current account, or the second bank account of a
    // transfer) in the key's order, their kinds at hand: the movement list by the counterparty's
    // code or title reads them account by account, and counts each account's over the index.
    t.index(QStringLiteral("CrsiranoSira"),
            {QStringLiteral("Crsirano"), QStringLiteral("Sirano"), QStringLiteral("Tur")});
    t.index(QStringLiteral("Hesap2Sira"),
            {QStringLiteral("Hesap2"), QStringLiteral("Sirano"), QStringLiteral("Tur")});
    // A type's movements of a period, summed over the index alone (the general status).
    t.index(QStringLiteral("TurTarih"), {QStringLiteral("Tur"), QStringLiteral("Tarih"),
                                         QStringLiteral("Calismatip"), QStringLiteral("Miktar")});
    t.index(QStringLiteral("SaatSira"),
            {QStringLiteral("Saat"), QStringLiteral("Tarih"), QStringLiteral("Sirano")});
}
