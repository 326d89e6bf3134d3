/*
 * Loads, saves, copies and deletes the bank account cards, keeping the reservation of the account
 * code in step with the row by changing both inside one save. The checks for a code in use and for
 * movements on an account only read. Neither BankaKartKaydet nor BankaKartSil calls them, so a
 * caller that needs the answer must ask first.
 */
#include "cashbank/banka_kart.h"

#include "cashbank/bankalar_record.h"
#include "platform/db/connection.h"
#include "platform/db/number_guard.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "shell/util/counters_keys_barcodes.h"

using ormo::db::Query;

void BankaKartGetir(ormo::db::Connection& Baglanti, int Sirano, BankaKarti& Kart) {
    Query q(Baglanti);
    BankalarOku(Sirano, q, Kart);
}

namespace {

// One account per code; the code is reserved inside the save, so of two users saving one code at
// once one saves.
const ormo::db::NumberColumn kBankakod{QStringLiteral("Bankalar"), QStringLiteral("Bankalar"),
                                       QStringLiteral("Bankakod"), 15, QStringLiteral("Sirano")};

// Gives the code as stored, which during an edit may differ from the one in Kart; empty when there
// is no such card.
QString sakliKod(Query& Sorgu, int Sirano) {
    Sorgu.setSql(QStringLiteral("SELECT Bankakod FROM Bankalar WHERE Sirano = :Sirano"));
    Sorgu.bind(QStringLiteral("Sirano"), Sirano);
    Sorgu.open();
    const QString kod = Sorgu.eof() ? QString() : Sorgu.asText(QStringLiteral("Bankakod"));
    Sorgu.close();
    return kod;
}

} // namespace

bool BankaKartKaydet(ormo::db::Connection& Baglanti, BankaKarti& Kart, int Mod) {
    const bool yeni = Mod == 1;
    return ormo::db::inSave(Baglanti, [&] {
        Query q(Baglanti);
        // The reservation moves from the stored code to the one in Kart; a new card has no stored
        // code and no key. A refusal returns false before a key is drawn or a row is written.
        if (!ormo::db::moveNumber(Baglanti, kBankakod, yeni ? QString() : sakliKod(q, Kart.Sirano),
                                  Kart.Bankakod, yeni ? QVariant() : QVariant(Kart.Sirano)))
            return false;
        // The key goes into a copy and reaches Kart only after the write, so a write that throws
        // leaves Kart.Sirano as it was.
        BankaKarti kayit = Kart;
        if (yeni)
            kayit.Sirano = YeniSiraNo(q, QStringLiteral("Sirano"), QStringLiteral("Bankalar"));
        Query yaz(Baglanti, yeni ? BankalarEkleSql() : BankalarDuzeltSql());
        BankalarYaz(yaz, kayit);
        Kart.Sirano = kayit.Sirano;
        return true;
    });
}

void BankaKartSil(ormo::db::Connection& Baglanti, int Sirano) {
    ormo::db::runSave(Baglanti, [&] {
        Query q(Baglanti);
        // Must come before the delete, as sakliKod reads the code from the row.
        ormo::db::releaseNumber(Baglanti, kBankakod, sakliKod(q, Sirano));
        BankalarSil(Sirano, q);
    });
}

bool BankaKoduKullanimda(Query& Sorgu, const QString& Bankakod, int Haric) {
    Sorgu.close();
    Sorgu.setSql(QStringLiteral("SELECT Sirano FROM Bankalar WHERE Bankakod = :Kod AND Sirano <> "
                                ":Haric"));
    // Cut to 15 characters, the width given in kBankakod. Haric keeps a card from finding its own
    // code.
    Sorgu.bind(QStringLiteral("Kod"), Bankakod.left(15)).bind(QStringLiteral("Haric"), Haric);
    Sorgu.open();
    const bool var = !Sorgu.eof();
    Sorgu.close();
    return var;
}

void BankaKartKopyaHazirla(BankaKarti& Kart) {
    Kart.Sirano = 0;
    // The totals belong to the movements of the source account, and the copy has none. Bankakod
    // stays as copied.
    for (double* toplam : {&Kart.Yatan, &Kart.Cekilen, &Kart.Tahsilsen, &Kart.Tahsilcek,
                           &Kart.Kesilencek, &Kart.KKartbak})
        *toplam = 0;
    Kart.Degistiren.clear();
    Kart.Degtarih = {};
    Kart.Degsaat.clear();
}

int BankaKartSilinemez(Query& Sorgu, int Sirano) {
    const struct {
        const char* alan;
        int yardim;
    } kHesaplar[] = {{"Hesap", 40002}, {"Hesap2", 40003}};
    // Hesap is tried first, so an account found in both columns answers 40002; 40003 means it
    // appears only as second account, and 0 that no movement names it.
    for (const auto& h : kHesaplar) {
        Sorgu.close();
        Sorgu.setSql(QStringLiteral("SELECT Sirano FROM Bankahar WHERE %1 = :Sirano")
                         .arg(QLatin1String(h.alan)));
        Sorgu.bind(QStringLiteral("Sirano"), Sirano);
        Sorgu.open();
        const bool var = !Sorgu.eof();
        Sorgu.close();
        if (var)
            return h.yardim;
    }
    return 0;
}
