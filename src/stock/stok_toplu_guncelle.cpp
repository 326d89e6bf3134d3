/*
 * Writes the chosen values into all cards of a restriction with a single UPDATE. The SET list
 * grows only by the values taken, the restriction's WHERE text is appended last, and both sets of
 * parameters are bound before the statement runs inside inSave.
 */
#include "stock/stok_toplu_guncelle.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "stock/stok_secim.h"

#include <utility>
#include <vector>

int StokKartlariniTopluGuncelle(ormo::db::Connection& Baglanti, const StokListeSorgusu& Kartlar,
                                const TopluKartDegerleri& D) {
    // This first assignment lets every later one start with a comma and keeps the statement valid
    // when no value is taken.
    QString sql = QStringLiteral("UPDATE Stokkart SET Durum = 2");
    // The restriction binds names of the card's own columns; these are kept apart by a prefix.
    std::vector<std::pair<QString, QVariant>> degerler;
    // For "Marka" with 7 this appends ", Marka = :YeniMarka". The restriction may bind :Marka
    // itself, so moving the cards of brand 3 to brand 7 works in one statement.
    const auto al = [&](const char* sutun, const QVariant& deger, bool alinir) {
        if (!alinir)
            return;
        const QString s = QString::fromLatin1(sutun);
        sql += QStringLiteral(", ") + s + QStringLiteral(" = :Yeni") + s;
        degerler.emplace_back(QStringLiteral("Yeni") + s, deger);
    };
    const auto tamsayi = [&](const char* sutun, int deger) { al(sutun, deger, deger != 0); };
    tamsayi("Ureticisi", D.Ureticisi);
    tamsayi("Marka", D.Marka);
    tamsayi("Uruntipi", D.Uruntipi);
    tamsayi("Cinsiyet", D.Cinsiyet);
    tamsayi("Sezon", D.Sezon);
    if (D.Webgoster)
        sql += QStringLiteral(", Webgoster = 1");
    tamsayi("Stokgrup", D.Stokgrup);
    tamsayi("Stokaltgr", D.Stokaltgr);
    al("Minseviye", D.Minseviye, D.Minseviye != 0);
    al("Maxseviye", D.Maxseviye, D.Maxseviye != 0);
    tamsayi("Webustmenu1", D.Webustmenu1);
    tamsayi("Webustmenu2", D.Webustmenu2);
    tamsayi("Websolmenu1", D.Websolmenu1);
    tamsayi("Websolmenu2", D.Websolmenu2);
    // An empty Metin leaves the UPDATE without a WHERE, and it then covers every card.
    sql += Kartlar.Metin;
    return ormo::db::inSave(Baglanti, [&] {
        ormo::db::Query q(Baglanti, sql);
        Kartlar.Bagla(q);
        for (const auto& [ad, deger] : degerler)
            q.bind(ad, deger);
        q.execSql();
        return q.rowsAffected();
    });
}
