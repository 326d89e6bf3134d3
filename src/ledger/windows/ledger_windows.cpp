/*
 * Registers the ledger windows by name, each with a function that builds it on demand. Plain
 * windows need only a parent, dialogs run to their end inside their function, and record windows
 * receive a row as a map, read by the query registered with them. Those queries pick the busiest
 * statement, statement row or account, so the window has something to show. The last part installs
 * functions, not windows: the account picker, the posting hooks, the voucher printing and the
 * creation of an account from a proposed code.
 */
#include "ledger/windows/ledger_windows.h"

#include "accounts/windows/cari_kart_baglantilari.h"
#include "accounts/windows/komsu_bolumler.h"
#include "ledger/hesplan_record.h"
#include "ledger/windows/hesap_listesi.h"
#include "ledger/windows/muhasebe_kesicileri.h"
#include "ledger/windows/tfhesapsec.h"
#include "ledger/windows/tfhesplan.h"
#include "ledger/windows/tfmuhasebefis.h"
#include "ledger/windows/tfmuhasebelestir.h"
#include "ledger/windows/tfmuhhesaylik.h"
#include "ledger/windows/tfmuhotohesata.h"
#include "ledger/windows/tftablosatir.h"
#include "ledger/windows/tftablosatirayr.h"
#include "ledger/windows/tftablotanim.h"
#include "ledger/windows/trmalitablo.h"
#include "ledger/windows/trmuavin.h"
#include "ledger/windows/trmuhfisbasim.h"
#include "ledger/windows/trmuhmizan.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/hesap_secici.h"

namespace ormo::ledger {

// The names are the keys given to the registry and must stay as the callers spell them. The
// callbacks run later than this function, so they capture by value or not at all; a reference to a
// local would dangle.
void registerWindows() {
    PencereKaydet(QStringLiteral("TFHesplan"), [](QWidget* p) { return new TFHesplan(p); });
    PencereKaydet(QStringLiteral("TFMuhasebefis"), [](QWidget* p) { return new TFMuhasebefis(p); });
    PencereKaydet(QStringLiteral("TFTablotanim"), [](QWidget* p) { return new TFTablotanim(p); });
    PencereKaydet(QStringLiteral("TRMalitablo"), [](QWidget* p) { return new TRMalitablo(p); });
    // A dialog lives on the stack of its callback and is gone when the callback returns, whereas
    // the window callbacks above return a new object with the given parent.
    DiyalogKaydet(QStringLiteral("TFTablosatgrupsec"), [](QWidget* p) {
        TFTablosatgrupsec d(p);
        d.showModal();
    });
    // The rows of one financial statement and its computed result, over the statement of the
    // general database with the most rows.
    const QString enKalabalikTablo = QStringLiteral(
        "SELECT b.Sirano, b.Tablobassira, b.Tabloadi, b.Aciklama, b.Tablotip, b.Keyvalue, "
        "t.Tipadi FROM Tablobas b INNER JOIN Tablotip t ON t.Tipsira = b.Tablotip LEFT JOIN "
        "Tablosat s ON s.Tablobassira = b.Tablobassira GROUP BY b.Sirano, b.Tablobassira, "
        "b.Tabloadi, b.Aciklama, b.Tablotip, b.Keyvalue, t.Tipadi ORDER BY COUNT(s.Satirno) DESC "
        "LIMIT 1");
    // Turns a row of the statement query into a header record. The keys must match the selected
    // column names: a column renamed in the SQL would raise no error here, it would just arrive as
    // 0 or an empty text.
    const auto tablo = [](const QVariantMap& k) {
        MaliTabloBasligi b;
        b.Sirano = k.value(QStringLiteral("Sirano")).toInt();
        b.Tablobassira = k.value(QStringLiteral("Tablobassira")).toInt();
        b.Tabloadi = k.value(QStringLiteral("Tabloadi")).toString();
        b.Aciklama = k.value(QStringLiteral("Aciklama")).toString();
        b.Tablotip = k.value(QStringLiteral("Tablotip")).toInt();
        b.Keyvalue = k.value(QStringLiteral("Keyvalue")).toString();
        return b;
    };
    // The query counts rows over a LEFT JOIN, so a statement without rows counts as 0 and can
    // still be chosen when no other has more. With counts of 12, 40 and 0 the one with 40 comes
    // first, and LIMIT 1 keeps it alone; between equal counts the order is not fixed. Tipadi comes
    // from the joined type table and is passed beside the header, which tablo does not fill with
    // it.
    KayitPenceresiKaydet(
        QStringLiteral("TFTablosatir"),
        [tablo](QWidget* p, const QVariantMap& k) {
            return new TFTablosatir(tablo(k), k.value(QStringLiteral("Tipadi")).toString(), p);
        },
        enKalabalikTablo, true);
    KayitPenceresiKaydet(
        QStringLiteral("TRMalitablogoster"),
        [tablo](QWidget* p, const QVariantMap& k) {
            const MaliTabloBasligi b = tablo(k);
            // The date is taken when the window is opened, not at registration, so a program left
            // running past midnight still gets the current day.
            return new TRMalitablogoster(b.Tabloadi, k.value(QStringLiteral("Tipadi")).toString(),
                                         b.Tablobassira, QDate::currentDate(), p);
        },
        enKalabalikTablo, true);
    // A statement row with its details, over the row with the most details.
    KayitPenceresiKaydet(
        QStringLiteral("TFTablosatirayr"),
        [](QWidget* p, const QVariantMap& k) {
            // Every field is copied by column name, as in tablo above. Details are counted by row
            // number together with Keyvalue, so rows that share a number under different Keyvalues
            // are counted apart.
            MaliTabloSatiri s;
            s.Tablobassira = k.value(QStringLiteral("Tablobassira")).toInt();
            s.Keyvalue = k.value(QStringLiteral("Keyvalue")).toString();
            s.Satirno = k.value(QStringLiteral("Satirno")).toInt();
            s.Kod = k.value(QStringLiteral("Kod")).toString();
            s.Aciklama = k.value(QStringLiteral("Aciklama")).toString();
            s.Ondeger = k.value(QStringLiteral("Ondeger")).toDouble();
            s.Carideger = k.value(QStringLiteral("Carideger")).toDouble();
            s.Hesaplama = k.value(QStringLiteral("Hesaplama")).toInt();
            // Row number 0 opens the window in mode 1, any other number in mode 2. A map without
            // Satirno also gives 0 and so mode 1; row 7 gives mode 2.
            return new TFTablosatirayr(s.Satirno == 0 ? 1 : 2, s, p);
        },
        QStringLiteral("SELECT s.Tablobassira, s.Keyvalue, s.Satirno, s.Kod, s.Aciklama, "
                       "s.Ondeger, s.Carideger, s.Hesaplama FROM Tablosat s LEFT JOIN Tablosatayr "
                       "a ON a.Tablosatsira = s.Satirno AND a.Keyvalue = s.Keyvalue GROUP BY "
                       "s.Tablobassira, s.Keyvalue, s.Satirno, s.Kod, s.Aciklama, s.Ondeger, "
                       "s.Carideger, s.Hesaplama ORDER BY COUNT(a.Satirno) DESC LIMIT 1"),
        true);
    DiyalogKaydet(QStringLiteral("TRMuhmizan"), [](QWidget* p) {
        // Allows one trial balance dialog at a time: while Acik is set, a further call returns
        // without building another.
        if (TRMuhmizan::Acik)
            return;
        TRMuhmizan d(p);
        d.exec();
    });
    DiyalogKaydet(QStringLiteral("TFMuhasebelestir"),
                  [](QWidget* p) { TopluMuhasebelestirmeAc(p); });
    DiyalogKaydet(QStringLiteral("TFMuhotohesata"), [](QWidget* p) {
        TFMuhotohesata d(p);
        d.exec();
    });
    // The sub-ledger and the monthly state of one account, over the account with the most
    // voucher lines.
    const QString enKalabalikHesap = QStringLiteral(
        "SELECT Hesplan.Sirano, Hesplan.Hesapkod, Hesplan.Hesapadi FROM Fissat INNER JOIN Hesplan "
        "ON Hesplan.Sirano = Fissat.Hessirano GROUP BY Hesplan.Sirano, Hesplan.Hesapkod, "
        "Hesplan.Hesapadi ORDER BY COUNT(*) DESC LIMIT 1");
    // The inner join leaves out accounts without voucher lines, so a database with no such lines
    // yields no row at all. The same query serves the monthly window below.
    KayitPenceresiKaydet(
        QStringLiteral("TRMuavin"),
        [](QWidget* p, const QVariantMap& k) {
            auto* F = new TRMuavin(p);
            // The constructor takes only the parent; the account is set in this second step,
            // before the window is handed back.
            MuavinKur(*F, k.value(QStringLiteral("Hesapkod")).toString(),
                      k.value(QStringLiteral("Hesapadi")).toString(),
                      k.value(QStringLiteral("Sirano")).toInt());
            return F;
        },
        enKalabalikHesap);
    KayitPenceresiKaydet(
        QStringLiteral("TFMuhhesaylik"),
        [](QWidget* p, const QVariantMap& k) {
            // Built in the same two steps as the sub-ledger, but here the key comes first and the
            // code and name after it.
            auto* F = new TFMuhhesaylik(p);
            HesapAylikDurumunuKur(*F, k.value(QStringLiteral("Sirano")).toInt(),
                                  k.value(QStringLiteral("Hesapkod")).toString(),
                                  k.value(QStringLiteral("Hesapadi")).toString());
            return F;
        },
        enKalabalikHesap);
    MuhasebeHesabiSeciciKur(HesapSec);
    MuhasebeKesicileriniKur();
    MuhasebeFisiBasiciKur(MuhasebeFisiYazdir);
    // A card's "Kod Ver": a new account with the proposed code and the card's title.
    YeniMuhasebeHesabiAciciKur([](QWidget* p, QString& Hesapkod, const QString& Hesapadi) {
        HesplanKaydi k;
        if (!HesapGirisiAc(p, 1, Hesapkod, k, Hesapadi))
            return false;
        // Hesapkod goes in as the proposal and comes out as the code actually saved, which the
        // user may have changed in the dialog. Without a save the proposal stays untouched and the
        // result is false.
        Hesapkod = k.Hesapkod;
        return true;
    });
}

} // namespace ormo::ledger
