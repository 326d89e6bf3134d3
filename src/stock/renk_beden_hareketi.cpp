/*
 * Writes, updates and deletes the colour x size rows in Stokrenk. RenkBedenHareketleriniYaz goes
 * through a document's rows and acts on the state of each, while RenkBedenBelgeBasliginiYaz brings
 * the header columns of rows already stored up to date. None of the routines opens a transaction,
 * so the caller's has to span the calls that belong together.
 */
#include "stock/renk_beden_hareketi.h"

#include "platform/db/connection.h"
#include "platform/db/row_writer.h"

namespace {

// Matches key, document number and kind together, so a row key that belongs to another document
// changes nothing. The leading space is needed because the text is appended directly to a
// statement.
const QString kBelgeninSatiri =
    QStringLiteral(" WHERE Sirano = :Sirano AND Fisno = :Fisno AND Fistipi = :Fistipi");

} // namespace

void RenkBedenHareketleriniYaz(ormo::db::Connection& Baglanti, const RenkBedenBelgesi& Belge,
                               const std::vector<RenkBedenSatiri>& Satirlar, bool YerAyni) {
    for (const RenkBedenSatiri& r : Satirlar) {
        // The quantity goes to one side and the other is written as 0: Miktar 4 is Giren 4, Cikan
        // 0 when Giris is true, and the reverse when it is false.
        const double giren = Belge.Giris ? r.Miktar : 0.0;
        const double cikan = Belge.Giris ? 0.0 : r.Miktar;
        const QVariantMap satir{{QStringLiteral("Sirano"), r.Hareketno},
                                {QStringLiteral("Fisno"), Belge.Fisno},
                                {QStringLiteral("Fistipi"), Belge.Fistipi}};
        // A new row with quantity 0 matches no branch and is not stored, and the same goes for a
        // Durum other than 1, 2 or 9.
        if (r.Durum == 1 && r.Miktar != 0) {
            ormo::db::insertRow(Baglanti, QStringLiteral("Stokrenk"),
                                {{QStringLiteral("Fisno"), Belge.Fisno},
                                 {QStringLiteral("Tarih"), Belge.Tarih},
                                 {QStringLiteral("Stsirano"), r.Stsirano},
                                 {QStringLiteral("Renkno"), r.Renkno},
                                 {QStringLiteral("Bedenno"), r.Bedenno},
                                 {QStringLiteral("Satirno"), r.Satirno},
                                 {QStringLiteral("Depono"), Belge.Depono},
                                 {QStringLiteral("Fistipi"), Belge.Fistipi},
                                 {QStringLiteral("Fisadi"), Belge.Fisadi},
                                 {QStringLiteral("Stoketki"), 1},
                                 {QStringLiteral("Keyvalue"), Belge.Keyvalue},
                                 {QStringLiteral("Crsirano"), Belge.Crsirano},
                                 {QStringLiteral("Belgeno"), Belge.Belgeno},
                                 {QStringLiteral("Giren"), giren},
                                 {QStringLiteral("Cikan"), cikan},
                                 {QStringLiteral("Karsiharno"), r.Karsiharno}});
        } else if (r.Durum == 2 && (!YerAyni || r.Miktar != r.OldMiktar)) {
            // The update changes the two quantities and no header column. A stored row going from
            // 4 to 0 is updated to 0 and stays in the table; just Durum 9 removes it.
            QVariantMap degerler = satir;
            degerler.insert(QStringLiteral("Giren"), giren);
            degerler.insert(QStringLiteral("Cikan"), cikan);
            Baglanti.exec(QStringLiteral("UPDATE Stokrenk SET Giren = :Giren, Cikan = :Cikan") +
                              kBelgeninSatiri,
                          degerler);
        } else if (r.Durum == 9) {
            Baglanti.exec(QStringLiteral("DELETE FROM Stokrenk") + kBelgeninSatiri, satir);
        }
    }
}

// Works on the whole document at once and leaves quantities alone, so it complements the row
// updates above, which do not write date, warehouse, account or number.
void RenkBedenBelgeBasliginiYaz(ormo::db::Connection& Baglanti, const RenkBedenBelgesi& Belge) {
    Baglanti.exec(QStringLiteral("UPDATE Stokrenk SET Tarih = :Tarih, Depono = :Depono, Crsirano = "
                                 ":Crsirano, Belgeno = :Belgeno WHERE Fisno = :Fisno AND Fistipi = "
                                 ":Fistipi"),
                  {{QStringLiteral("Tarih"), Belge.Tarih},
                   {QStringLiteral("Depono"), Belge.Depono},
                   {QStringLiteral("Crsirano"), Belge.Crsirano},
                   {QStringLiteral("Belgeno"), Belge.Belgeno},
                   {QStringLiteral("Fisno"), Belge.Fisno},
                   {QStringLiteral("Fistipi"), Belge.Fistipi}});
}

// Both number and kind are matched, so a document of another kind with the same Fisno keeps its
// rows.
void RenkBedenBelgesiniSil(ormo::db::Connection& Baglanti, int Fisno, int Fistipi) {
    Baglanti.exec(
        QStringLiteral("DELETE FROM Stokrenk WHERE Fisno = :Fisno AND Fistipi = :Fistipi"),
        {{QStringLiteral("Fisno"), Fisno}, {QStringLiteral("Fistipi"), Fistipi}});
}

void StokrenkSatirlariniSil(ormo::db::Connection& Baglanti, const QString& Keyvalue) {
    // An empty key would match the rows stored with an empty Keyvalue, whichever document they
    // belong to, so it ends the call before any delete.
    if (Keyvalue.isEmpty() || !Baglanti.tableExists(QStringLiteral("Stokrenk")))
        return;
    Baglanti.exec(QStringLiteral("DELETE FROM Stokrenk WHERE Keyvalue = :Keyvalue"),
                  {{QStringLiteral("Keyvalue"), Keyvalue}});
}

void DeposuzStokrenkleriAnaDepoyaAt(ormo::db::Connection& Baglanti) {
    if (!Baglanti.tableExists(QStringLiteral("Stokrenk")))
        return;
    // NULL needs its own test because in SQL a comparison of NULL with 0 is not true. Running this
    // again changes nothing unless such rows have been added since.
    Baglanti.exec(
        QStringLiteral("UPDATE Stokrenk SET Depono = 1 WHERE Depono = 0 OR Depono IS NULL"));
}
