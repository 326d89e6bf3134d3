/*
 * Tells whether the record that created a movement still exists. A lookup turns the movement's
 * type into one select on the owning table, and the check runs it with either the document number
 * or the movement's own key. A row found means the movement is held; only when there is none is
 * the user asked, and the answer becomes the result. Nothing is written here.
 */
#include "accounts/carihar_baglanti.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/messages/ormo_mesaj.h"

#include <QString>

namespace {

struct SahipKaydi {
    QString sql;       // one row when the owner is there; bound :Anahtar
    bool belgeNosu;    // the movement's Karsievrno is the key, else its Cariharkod
    const char* tablo; // a table of an area not built yet may be missing: nothing is there
    const char* eksik; // the first words of the question when it is missing
};

const QString kSoruSonu =
    QStringLiteral(" Bağlantıyı Koparıp Hareketi Silmek İstediğinize Emin misiniz ?..");

// The owning record of a movement type, none for a type no area owns.
bool sahipBul(int Tur, int Degis, SahipKaydi& s) {
    // Tested before the switch, which has no case 1: a type 1 movement with another Degis finds no
    // owner and so counts as held.
    if (Tur == 1 && Degis == 3) {
        s = {QStringLiteral("SELECT Sirano, FBelgeno FROM Fatura WHERE Sirano = :Anahtar"), true,
             "Fatura", "İlgili Fatura Bulunamadı !.."};
        return true;
    }
    switch (Tur) {
    case 101:
        s = {QStringLiteral("SELECT Havayolucrh FROM Acentebilsat WHERE Havayolucrh = :Anahtar"),
             false, "Acentebilsat", "Bilet Alım Hareketi Bulunamadı !.."};
        return true;
    case 47:
    case 48:
        s = {QStringLiteral("SELECT Crharno FROM Bankahar WHERE Crharno = :Anahtar"), false,
             "Bankahar", "Banka Hareketi Bulunamadı !.."};
        return true;
    case 69:
    case 91:
        s = {QStringLiteral("SELECT Crharno FROM Giderbas WHERE Crharno = :Anahtar"), false,
             "Giderbas", "Gider Faturası Bulunamadı !.."};
        return true;
    case 89:
        s = {QStringLiteral("SELECT Irsno FROM Akveresiye WHERE Irsno = :Anahtar"), false,
             "Akveresiye", "Akaryakıt Veresiye Fişi Bulunamadı !.."};
        return true;
    case 17:
    case 18:
        s = {QStringLiteral("SELECT CSirano FROM Cek WHERE Ccrhar = :Anahtar"), false, "Cek",
             "Çek Bağlantısı Bulunamadı !.."};
        return true;
    case 11:
    case 12:
        // A transfer row names both its movements, so the one key is looked for in either column.
        s = {QStringLiteral("SELECT Sirano FROM Crvirman WHERE (Vcrhar1 = :Anahtar) OR (Vcrhar2 "
                            "= :Anahtar)"),
             false, "Crvirman", "Virman Bağlantısı Bulunamadı !.."};
        return true;
    case 13:
    case 14:
    case 15:
    case 16:
        s = {QStringLiteral("SELECT Sirano FROM Fatura WHERE Sirano = :Anahtar"), true, "Fatura",
             "Fatura Bağlantısı Bulunamadı !.."};
        return true;
    case 35:
    case 36:
        s = {QStringLiteral("SELECT Stharkod FROM Stokhar WHERE Stharkod = :Anahtar"), true,
             "Stokhar", "Stok Hareket Bağlantısı Bulunamadı !.."};
        return true;
    default:
        return false;
    }
}

} // namespace

bool CariharBaglantiKontrol(ormo::db::Connection& Baglanti, int Tur, int Karsievrno, int Cariharkod,
                            int Degis) {
    SahipKaydi s;
    if (!sahipBul(Tur, Degis, s))
        return true;
    bool var = false;
    // The select would fail on a missing table, so it is skipped; var stays false and the question
    // follows as if the row were gone.
    if (Baglanti.tableExists(QString::fromLatin1(s.tablo))) {
        ormo::db::Query q(Baglanti, s.sql);
        // With Karsievrno 50 and Cariharkod 900, type 13 looks for Fatura.Sirano 50 and type 17
        // for Cek.Ccrhar 900.
        q.bind(QStringLiteral("Anahtar"), s.belgeNosu ? Karsievrno : Cariharkod);
        q.open();
        var = !q.eof();
        // Only a notice: the result stays true. FBelgeno is read from the current row, and only
        // the select for this case has it.
        if (var && Tur == 1 && Degis == 3)
            UyariMesaj(QStringLiteral("Bu hareketi ") + q.asText(QStringLiteral("FBelgeno")) +
                           QStringLiteral(" Numaralı Faturanın Üzerinde Kapatma İşlemini Tekrar "
                                          "Yaparak Geri Alabilirsiniz."),
                       10001);
    }
    if (var)
        return true;
    // Only the answer 1 releases the movement; every other answer returns true and keeps it.
    return EvetHayirIptalSor(QString::fromUtf8(s.eksik) + kSoruSonu, 10001) != 1;
}
