/*
 * Fills a new company's definition tables from constants. SirketBaslangicTanimlariniYaz holds the
 * one outer transaction and calls the VAT writer, the parameter write and the two table loops
 * inside it, so their rows are committed together. No step looks for existing rows, so a second
 * run would insert the same definitions again.
 */
#include "shell/definitions/sirket_baslangici.h"

#include "platform/db/connection.h"
#include "platform/db/row_writer.h"
#include "platform/db/transaction.h"
#include "shell/definitions/tanim_kayitlari.h"
#include "shell/settings/ayar_yaz.h"

namespace {

// One of the rates (1, 10, 20) that YururlukteKdvOranlariniYaz writes; keep it so when either
// changes, or the default names a rate without a row.
constexpr int kVarsayilanKdv = 20;

struct BirimSeti {
    const char* Birim1;
    const char* Birim2; // empty: a single unit
    double Miktar2;     // main units per second unit ("*")
};

// Units as the stock cards name them (UTF-8).
const BirimSeti kBirimler[] = {
    {"Adet", "", 0}, {"Kg", "Ton", 1000}, {"Lt", "", 0},   {"Mt", "", 0},
    {"M2", "", 0},   {"Paket", "", 0},    {"Koli", "", 0}, {"Saat", "Gün", 8},
};

const struct {
    const char* Kod;
    const char* Ad; // UTF-8
} kDovizler[] = {{"USD", "Amerikan Doları"}, {"EUR", "Euro"}, {"GBP", "İngiliz Sterlini"}};

void birimSetleri(ormo::db::Connection& c) {
    for (const BirimSeti& b : kBirimler) {
        const QString birim2 = QString::fromUtf8(b.Birim2);
        const bool ikinci = !birim2.isEmpty();
        // "Kg" is stored with Birim2 "Ton", Birim2ces "*" and 1000 in both Birim2mik and
        // Birim2kar. "Adet" has an empty second unit, so its sign is empty and both amounts are 0.
        ormo::db::insertRow(
            c, QStringLiteral("Stokbirim"),
            {{QStringLiteral("Birim1"), QString::fromUtf8(b.Birim1)},
             {QStringLiteral("Birim2"), birim2},
             {QStringLiteral("Birim2ces"), ikinci ? QStringLiteral("*") : QString()},
             {QStringLiteral("Birim2mik"), b.Miktar2},
             {QStringLiteral("Birim2kar"), b.Miktar2},
             {QStringLiteral("Birim3"), QString()},
             {QStringLiteral("Birim3ces"), QString()},
             {QStringLiteral("Birim3mik"), 0.0},
             {QStringLiteral("Birim3kar"), 0.0}});
    }
}

void dovizler(ormo::db::Connection& c) {
    // The keys are counted here, not taken from the table: USD 1, EUR 2, GBP 3. This relies on
    // Dovizler holding no rows yet.
    int sira = 0;
    for (const auto& d : kDovizler)
        ormo::db::insertRow(c, QStringLiteral("Dovizler"),
                            {{QStringLiteral("Sirano"), ++sira},
                             {QStringLiteral("Dovkod"), QString::fromLatin1(d.Kod)},
                             {QStringLiteral("Dovacik"), QString::fromUtf8(d.Ad)}});
}

} // namespace

void SirketBaslangicTanimlariniYaz(ormo::db::Connection& Baglanti) {
    // YururlukteKdvOranlariniYaz opens a Transaction of its own on this connection, so Transaction
    // has to work nested; the outer commit stays last.
    ormo::db::Transaction t(Baglanti);
    YururlukteKdvOranlariniYaz(Baglanti);
    ParametreleriYaz(Baglanti, QStringLiteral("Params"),
                     {{QStringLiteral("Defkdvoran"), kVarsayilanKdv}});
    birimSetleri(Baglanti);
    dovizler(Baglanti);
    t.commit();
}
