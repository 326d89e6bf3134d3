/*
 * Writes warehouse transfers and carries their effect into the cards' warehouse quantities. A save
 * runs header, lines, then colour/size rows: the header step settles the key the others store and
 * loads the stored lines the line step compares with. Changes in quantity are gathered in farklar_
 * and written once as net differences, both for saves and for deletes. QK_Temp is shared by nearly
 * all the steps, so a result must be read out before the next step uses it.
 */
#include "warehouse/depofis_kaydet.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/number_guard.h"
#include "platform/db/save_retry.h"
#include "shell/util/counters_keys_barcodes.h"
#include "stock/stokkart_record.h"

#include <algorithm>
#include <cmath>

namespace {

// Finds a line by its key, or gives null. Key 0 marks a line not stored yet and matches nothing,
// not even another line with 0. The pointer leads into the vector and holds only while that vector
// isn't changed.
const DepoharKaydi* kayitliSatir(const std::vector<DepoharKaydi>& satirlar, int Sirano) {
    if (Sirano == 0)
        return nullptr;
    const auto i = std::find_if(satirlar.begin(), satirlar.end(),
                                [&](const DepoharKaydi& s) { return s.Sirano == Sirano; });
    return i == satirlar.end() ? nullptr : &*i;
}

} // namespace

// Taking, moving and releasing a number all go through this one description, so they work on the
// same set of numbers.
const ormo::db::NumberColumn& DepofisNumaraSutunu() {
    static const ormo::db::NumberColumn sutun{QStringLiteral("Depofis"), QStringLiteral("Depofis"),
                                              QStringLiteral("Fisno"), 10,
                                              QStringLiteral("Sirano")};
    return sutun;
}

QString DepofisNoMevcutMesaji() {
    return QStringLiteral("Bu Fiş No İle Bir Depo Fişi Kaydı Mevcuttur !..");
}

QString DepofisBulunamadiMesaji() {
    return QStringLiteral("Depo Fişine Ait Bilgiler Bulunamadı !..");
}

// The four insert and update statements get their text once here, while QK_Temp is given new text
// for each use. The connection is kept by reference and must outlive this object.
DepofisServisi::DepofisServisi(ormo::db::Connection& Baglanti)
    : baglanti_(Baglanti), QK_Temp(Baglanti), QK_Kart(Baglanti),
      QK_fisekle(Baglanti, DepofisEkleSql()), QK_fisduzelt(Baglanti, DepofisDuzeltSql()),
      QK_harekle(Baglanti, DepoharEkleSql()), QK_harduzelt(Baglanti, DepoharDuzeltSql()) {}

// Replaces whatever QK_Temp held, so a caller must be done with its own result first. The lines
// are returned as copies, which leaves QK_Temp free while the caller walks them.
std::vector<DepoharKaydi> DepofisServisi::DepofisSatirlari(int Dfsirano) {
    std::vector<DepoharKaydi> satirlar;
    QK_Temp.setSql(QStringLiteral("SELECT * FROM Depohar WHERE Dfsirano = :Dfsirano ORDER BY "
                                  "Dfsirano, Satirno"));
    QK_Temp.bind(QStringLiteral("Dfsirano"), Dfsirano);
    QK_Temp.open();
    for (; !QK_Temp.eof(); QK_Temp.next()) {
        DepoharKaydi s;
        DepoharAlanlariOku(QK_Temp, s);
        satirlar.push_back(s);
    }
    QK_Temp.close();
    return satirlar;
}

void DepofisServisi::Kaydet(DepofisKaydi& Baslik, std::vector<DepoharKaydi>& Satirlar,
                            const std::vector<DepoRenkBeden>& RenkBedenler, int Mod) {
    // The save works on this copy. When it throws, the assignments at the end aren't reached and
    // the caller's records stay as entered.
    struct Belge {
        DepofisKaydi b;
        std::vector<DepoharKaydi> satirlar;
    } belge{Baslik, Satirlar};
    // The header's totals are those of the lines stored.
    std::erase_if(belge.satirlar, [](const DepoharKaydi& s) { return s.Stsirano == 0; });
    belge.b.Tutar = 0;
    belge.b.Miktoplam = 0;
    // Totals the caller brought are discarded. Lines of 2 at 10 and 3 at 4 give Tutar 32,
    // Miktoplam 5 and Satirsay 2; the quantities are in the lines' own units, not the base unit.
    for (const DepoharKaydi& s : belge.satirlar) {
        belge.b.Tutar += s.Miktar * s.Fiyat;
        belge.b.Miktoplam += s.Miktar;
    }
    belge.b.Satirsay = static_cast<int>(belge.satirlar.size());
    ormo::db::saveOnCopy(baglanti_, belge, [&](Belge& k) {
        DepofisKaydet(k.b, Mod);
        DepofisSatirlariKaydet(k.b, k.satirlar, Mod);
        DepofisRenkBedenKaydet(k.b, RenkBedenler, Mod);
    });
    Baslik = belge.b;
    Satirlar = belge.satirlar;
}

void DepofisServisi::DepofisKaydet(DepofisKaydi& b, int Mod) {
    // A retried save comes through here again on the same object, so what a failed attempt
    // gathered has to go or it would be counted twice.
    kayitli_.clear();
    farklar_.clear();
    if (Mod == 1) {
        b.Sirano = 0;
        // A proposed number may come back changed, and the one returned is stored. A number the
        // user typed is never swapped: if it is taken, the save is refused.
        if (b.FisnoOnerildi) {
            const QString no =
                ormo::db::takeProposedNumber(baglanti_, DepofisNumaraSutunu(), b.Fisno);
            if (no.isEmpty())
                throw ormo::db::DbError(DepofisNoMevcutMesaji());
            b.Fisno = no;
        } else if (!ormo::db::takeNumber(baglanti_, DepofisNumaraSutunu(), b.Fisno)) {
            throw ormo::db::DbError(DepofisNoMevcutMesaji());
        }
        b.Sirano = YeniSiraNo(QK_Temp, QStringLiteral("Sirano"), QStringLiteral("Depofis"));
        DepofisYaz(QK_fisekle, b);
    } else {
        // The stored row is held from here on: an edit of another user waits for this save.
        QK_Temp.setSql(QStringLiteral("SELECT Fisno FROM Depofis WHERE Sirano = :Sirano") +
                       baglanti_.dialect().forUpdate());
        QK_Temp.bind(QStringLiteral("Sirano"), b.Sirano);
        QK_Temp.open();
        const bool var = !QK_Temp.eof();
        // The number is read from the row, not from the caller, because moveNumber needs the one
        // actually stored.
        const QString eskiNo = var ? QK_Temp.asText(QStringLiteral("Fisno")) : QString();
        QK_Temp.close();
        if (!var)
            throw ormo::db::DbError(DepofisBulunamadiMesaji());
        if (!ormo::db::moveNumber(baglanti_, DepofisNumaraSutunu(), eskiNo, b.Fisno, b.Sirano))
            throw ormo::db::DbError(DepofisNoMevcutMesaji());
        // Read once the row is held and before any line is rewritten: these are the lines whose
        // effect the next step takes back.
        kayitli_ = DepofisSatirlari(b.Sirano);
        DepofisYaz(QK_fisduzelt, b);
    }
    b.Bulundu = 1;
}

// Relies on DepofisKaydet having run just before for the same transfer, as that sets b.Sirano and
// kayitli_. Old lines are taken back and new ones applied in farklar_, so a line going from 5 to 8
// between the same warehouses ends as a change of 3.
void DepofisServisi::DepofisSatirlariKaydet(const DepofisKaydi& b,
                                            std::vector<DepoharKaydi>& satirlar, int Mod) {
    std::erase_if(satirlar, [](const DepoharKaydi& s) { return s.Stsirano == 0; });
    // What the stored lines moved goes back under the warehouses they were saved with.
    for (const DepoharKaydi& s : kayitli_) {
        depoIsle(s, -1);
        if (!kayitliSatir(satirlar, s.Sirano))
            satirSil(s);
    }
    // Holds pointers into satirlar, so no line may be added or removed from here to the end of the
    // method.
    std::vector<DepoharKaydi*> yeniler;
    for (DepoharKaydi& s : satirlar) {
        s.Dfsirano = b.Sirano;
        s.Depo1 = b.Depo1;
        s.Depo2 = b.Depo2;
        // On an edit, a key that is not among this transfer's stored lines counts as new too, and
        // is replaced by a fresh one below.
        const DepoharKaydi* eski = Mod == 1 ? nullptr : kayitliSatir(kayitli_, s.Sirano);
        if (!eski) {
            yeniler.push_back(&s);
        } else if (eski->Stsirano == s.Stsirano) {
            DepoharYaz(QK_harduzelt, s);
        } else {
            // Another card on the line: the row goes in again under its key.
            QK_Temp.setSql(QStringLiteral("DELETE FROM Depohar WHERE Sirano = :Sirano"));
            QK_Temp.bind(QStringLiteral("Sirano"), s.Sirano);
            QK_Temp.execSql();
            QK_Temp.close();
            DepoharYaz(QK_harekle, s);
        }
        // Needs only the card, the warehouses and Asilmik, so an added line can be counted before
        // it has its key.
        depoIsle(s, 1);
    }
    // The added lines take their keys in one step.
    if (!yeniler.empty()) {
        // The call gives the first key of a consecutive block: for three lines and a first key of
        // 40, they get 40, 41 and 42.
        int anahtar = YeniSiraNolar(QK_Temp, QStringLiteral("Sirano"), QStringLiteral("Depohar"),
                                    static_cast<int>(yeniler.size()));
        for (DepoharKaydi* s : yeniler) {
            s->Sirano = anahtar++;
            DepoharYaz(QK_harekle, *s);
        }
    }
    depoFarklariniYaz();
}

void DepofisServisi::DepofisRenkBedenKaydet(const DepofisKaydi& b,
                                            const std::vector<DepoRenkBeden>& renkler, int Mod) {
    for (const DepoRenkBeden& r : renkler) {
        // On a new transfer Hareketno is ignored, so a row with Durum 2 and Hareketno 7 is
        // inserted as the new transfer's own and row 7 is left alone.
        const bool kayitli = Mod != 1 && r.Hareketno != 0;
        if (r.Durum == 1 || (!kayitli && r.Durum == 2)) {
            if (r.Miktar == 0)
                continue;
            baglanti_.exec(
                QStringLiteral("INSERT INTO Depoharrenk (Satirno, Fisno, Stsirano, Renkno, "
                               "Renksatir, Bedenno, Bedensatir, Miktar) VALUES (:Satirno, "
                               ":Fisno, :Stsirano, :Renkno, :Renksatir, :Bedenno, :Bedensatir, "
                               ":Miktar)"),
                {{QStringLiteral("Satirno"), r.Satirno},
                 {QStringLiteral("Fisno"), b.Sirano},
                 {QStringLiteral("Stsirano"), r.Stsirano},
                 {QStringLiteral("Renkno"), r.Renkno},
                 {QStringLiteral("Renksatir"), r.Renksatir},
                 {QStringLiteral("Bedenno"), r.Bedenno},
                 {QStringLiteral("Bedensatir"), r.Bedensatir},
                 {QStringLiteral("Miktar"), static_cast<int>(std::trunc(r.Miktar))}});
        } else if (kayitli && (r.Durum == 9 || std::trunc(r.Miktar) == 0)) {
            baglanti_.exec(QStringLiteral("DELETE FROM Depoharrenk WHERE Sirano = :Sirano"),
                           {{QStringLiteral("Sirano"), r.Hareketno}});
        } else if (kayitli && r.Durum == 2 && r.Miktar != r.OldMiktar) {
            baglanti_.exec(
                QStringLiteral("UPDATE Depoharrenk SET Miktar = :Miktar WHERE Sirano = :Sirano"),
                {{QStringLiteral("Miktar"), static_cast<int>(std::trunc(r.Miktar))},
                 {QStringLiteral("Sirano"), r.Hareketno}});
        }
    }
}

// With Isaret 1, a line of Asilmik 5 from warehouse 1 to 2 puts -5 under the card's warehouse 1
// and +5 under 2; Isaret -1 does the reverse. A new map entry starts at 0, and a transfer within
// one warehouse cancels out.
void DepofisServisi::depoIsle(const DepoharKaydi& s, double Isaret) {
    if (s.Asilmik == 0 || s.Stsirano == 0)
        return;
    farklar_[{s.Stsirano, s.Depo1}] -= Isaret * s.Asilmik;
    farklar_[{s.Stsirano, s.Depo2}] += Isaret * s.Asilmik;
}

void DepofisServisi::depoFarklariniYaz() {
    // One update per card and warehouse, in the cards' order.
    for (const auto& [kart, miktar] : farklar_) {
        // A line saved unchanged was taken back and applied again, which leaves 0, so its card
        // isn't touched.
        if (miktar == 0)
            continue;
        StokkartFarki f;
        f.Stsirano = kart.first;
        f.Depono = kart.second;
        f.DepoMiktar = miktar;
        StokkartFarkIsle(QK_Kart, f);
    }
    farklar_.clear();
}

// Depoharrenk.Fisno holds the transfer's key, not its printed number, and Satirno ties the row to
// its line. The line passed must therefore carry its stored values.
void DepofisServisi::satirSil(const DepoharKaydi& s) {
    baglanti_.exec(QStringLiteral("DELETE FROM Depoharrenk WHERE Fisno = :Fisno AND Satirno = "
                                  ":Satirno"),
                   {{QStringLiteral("Fisno"), s.Dfsirano}, {QStringLiteral("Satirno"), s.Satirno}});
    baglanti_.exec(QStringLiteral("DELETE FROM Depohar WHERE Sirano = :Sirano"),
                   {{QStringLiteral("Sirano"), s.Sirano}});
}

bool DepofisServisi::DepofisSil(int Sirano) {
    return ormo::db::inSave(baglanti_, [&] {
        DepofisKaydi b;
        DepofisOku(Sirano, QK_Temp, b);
        if (b.Bulundu != 1)
            return false;
        // The header's delete holds the transfer before its lines are read.
        const QVariantMap anahtar{{QStringLiteral("Sirano"), Sirano}};
        baglanti_.exec(QStringLiteral("DELETE FROM Depofis WHERE Sirano = :Sirano"), anahtar);
        // The lines have to be read before they are deleted below, since their warehouses and
        // Asilmik tell what to move back.
        for (const DepoharKaydi& s : DepofisSatirlari(Sirano))
            depoIsle(s, -1);
        depoFarklariniYaz();
        baglanti_.exec(QStringLiteral("DELETE FROM Depoharrenk WHERE Fisno = :Sirano"), anahtar);
        baglanti_.exec(QStringLiteral("DELETE FROM Depohar WHERE Dfsirano = :Sirano"), anahtar);
        // Released in the same save as the delete, using the number read from the row at the
        // start.
        ormo::db::releaseNumber(baglanti_, DepofisNumaraSutunu(), b.Fisno);
        return true;
    });
}

// Reads the whole row first: Asilmik and the stored warehouses are needed to undo the movement,
// Dfsirano and Satirno to find the colour/size rows. A line that moved 4 from warehouse 1 to 3
// gives 4 back to 1 and takes 4 from 3.
bool DepofisServisi::DepoharSatirSil(int Sirano) {
    return ormo::db::inSave(baglanti_, [&] {
        QK_Temp.setSql(QStringLiteral("SELECT * FROM Depohar WHERE Sirano = :Sirano"));
        QK_Temp.bind(QStringLiteral("Sirano"), Sirano);
        QK_Temp.open();
        DepoharKaydi s;
        const bool var = !QK_Temp.eof();
        if (var)
            DepoharAlanlariOku(QK_Temp, s);
        QK_Temp.close();
        if (!var)
            return false;
        depoIsle(s, -1);
        depoFarklariniYaz();
        satirSil(s);
        return true;
    });
}
