/*
 * Loads the web settings of one stock card and copies its pictures into a work table, where
 * pictures are added, removed and marked, then writes the result back to Stokkart and the company
 * table Stokresim. UrunWebAyarlariOku has to come first, because it fills the work table that the
 * picture functions and the closing UrunWebAyarlariYaz share. In that table Durum is 2 for a
 * loaded row, 1 for an added one and 9 for a loaded one since removed, and Stressira is the key of
 * the company row or 0. Database changes go through runSave; WebResmiKopyala touches only files.
 */
#include "exchange/urun_web_ayarlari.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "shell/util/numbers_text_dates.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using ormo::db::Connection;
using ormo::db::Query;

namespace {

// Company and work table share the name Stokresim. In UrunWebAyarlariOku and UrunWebAyarlariYaz
// the plain name is the company table, so statements for the work copy must take their name from
// here.
QString is(Connection& c) {
    return c.work(QStringLiteral("Stokresim"));
}

// SHA-256 of the file's content, or an empty array when it cannot be opened. Two unreadable files
// would therefore compare equal, so a caller must rule out the empty result first.
QByteArray ozet(const QString& Dosya) {
    QFile f(Dosya);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result();
}

} // namespace

bool UrunWebAyarlariOku(Connection& Baglanti, int Stsirano, UrunWebAyari& Ayar) {
    {
        // The query lives in its own block so that it is gone before the save below starts. When
        // the card is missing the function returns from here, and the work table keeps the rows it
        // had.
        Query q(Baglanti, QStringLiteral("SELECT Webgoster, Webanaekran, Webyeniekran, "
                                         "Webkampanya, Webustmenu1, Webustmenu2, Websolmenu1, "
                                         "Websolmenu2, Durum FROM Stokkart WHERE Stsirano = :S"));
        q.bind(QStringLiteral("S"), Stsirano);
        q.open();
        if (q.eof())
            return false;
        // Only the value 1 counts as set; 0 or any other number reads as false.
        const auto isaret = [&](const char* a) { return q.asInt(QString::fromLatin1(a)) == 1; };
        Ayar.Webgoster = isaret("Webgoster");
        Ayar.Webanaekran = isaret("Webanaekran");
        Ayar.Webyeniekran = isaret("Webyeniekran");
        Ayar.Webkampanya = isaret("Webkampanya");
        Ayar.Webustmenu1 = q.asInt(QStringLiteral("Webustmenu1"));
        Ayar.Webustmenu2 = q.asInt(QStringLiteral("Webustmenu2"));
        Ayar.Websolmenu1 = q.asInt(QStringLiteral("Websolmenu1"));
        Ayar.Websolmenu2 = q.asInt(QStringLiteral("Websolmenu2"));
        Ayar.Durum = q.asInt(QStringLiteral("Durum"));
    }
    ormo::db::runSave(Baglanti, [&] {
        Baglanti.exec(QStringLiteral("DELETE FROM ") + is(Baglanti));
        // Anasayfares is copied twice: the second copy, Anasayresold, stays as loaded, so that
        // UrunWebAyarlariYaz can tell which rows gained or lost the home picture. Every row enters
        // with Durum 2, whatever its state in the company table, and a colour without a Renkler
        // row gets an empty name.
        Baglanti.exec(QStringLiteral("INSERT INTO ") + is(Baglanti) +
                          QStringLiteral(" (Stressira, Renk, Renkadi, Resim, Siralama, "
                                         "Anasayfares, Anasayresold, Durum) SELECT r.Sirano, "
                                         "r.Renksira, COALESCE(k.Kod, ''), r.Dosya, r.Siralama, "
                                         "r.Anasayfares, r.Anasayfares, 2 FROM Stokresim r LEFT "
                                         "JOIN Renkler k ON k.Sirano = r.Renksira WHERE "
                                         "r.Stoksira = :S AND r.Durum <> 9 ORDER BY r.Siralama, "
                                         "r.Sirano"),
                      {{QStringLiteral("S"), Stsirano}});
    });
    return true;
}

std::vector<UrunRengi> UrunRenkleri(Connection& Baglanti, int Stsirano) {
    std::vector<UrunRengi> r;
    // Grouping gives one row a colour however many variants use it, and MIN only serves to pick
    // the code within the group. The LEFT JOIN keeps a colour whose Renkler row is missing.
    Query q(Baglanti, QStringLiteral("SELECT Renkbeden.Renksirano AS Sirano, MIN(Renkler.Kod) AS "
                                     "RenkKod FROM Renkbeden LEFT JOIN Renkler ON "
                                     "Renkbeden.Renksirano = Renkler.Sirano WHERE "
                                     "Renkbeden.Stsirano = :S GROUP BY Renkbeden.Renksirano"));
    q.bind(QStringLiteral("S"), Stsirano);
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.asInt(QStringLiteral("Sirano")), q.asText(QStringLiteral("RenkKod"))});
    return r;
}

// The columns are those of the work table although the name is plain, so the statement has to run
// where a plain Stokresim means that table.
QString UrunResimleriSorgusu() {
    return QStringLiteral("SELECT Sirano, Stressira, Renk, Renkadi, Resim, Siralama, Anasayfares, "
                          "Durum FROM Stokresim WHERE Durum <> 9");
}

QString WebResmiKopyala(const QString& Dosya, const QString& ResimDizin, QString& Hata) {
    if (ResimDizin.trimmed().isEmpty()) {
        Hata = QStringLiteral("Parametrelerde resim dizinini seçmelisiniz !..");
        return {};
    }
    const QDir klasor(ResimDizin);
    if (!klasor.exists() && !QDir().mkpath(klasor.path())) {
        Hata = QStringLiteral("Resim dizini yaratılamadı !..");
        return {};
    }
    const QFileInfo kaynak(Dosya);
    const QString ad = DosyaAdiCevir(kaynak.fileName().trimmed());
    // The complete base name keeps inner dots, so the number goes before the last extension:
    // "a.b.jpg" gives "a.b" and "jpg", and its second candidate is "a.b-2.jpg".
    const QString govde = QFileInfo(ad).completeBaseName();
    const QString uzanti = QFileInfo(ad).suffix();
    // Taken once before the loop, as each occupied name is compared with it.
    const QByteArray kendisi = ozet(Dosya);
    for (int n = 1;; ++n) {
        const QString aday =
            n == 1 ? ad
                   : govde + u'-' + QString::number(n) +
                         (uzanti.isEmpty() ? QString() : QStringLiteral(".") + uzanti);
        const QString yol = klasor.filePath(aday);
        // The chosen file may already lie in the picture folder under this name; it is then used
        // in place, with no copy onto itself.
        if (QFileInfo(yol) == kaynak)
            return yol;
        if (QFileInfo::exists(yol)) {
            // Without a digest of the source no file counts as the same, and the search goes on to
            // a free name, where the copy decides.
            if (!kendisi.isEmpty() && ozet(yol) == kendisi)
                return yol;
            continue;
        }
        // QFile::copy does not overwrite, so a file that appears under this name after the check
        // above makes the copy fail and is left intact.
        if (!QFile::copy(Dosya, yol)) {
            Hata = QStringLiteral("Resim dosyası kopyalanamadı !..");
            return {};
        }
        return yol;
    }
}

void UrunResmiEkle(Connection& Baglanti, int Renk, const QString& Renkadi, const QString& Resim) {
    ormo::db::runSave(Baglanti, [&] {
        // Read inside the block so that a retry takes a fresh number. An empty table gives 1,
        // which also sets Anasayfares below; a highest Siralama of 4 gives 5 and no home mark.
        // Rows marked 9 are still in the table and count too.
        const int sira = Baglanti
                             .scalar(QStringLiteral("SELECT COALESCE(MAX(Siralama), 0) + 1 FROM ") +
                                     is(Baglanti))
                             .toInt();
        Baglanti.exec(QStringLiteral("INSERT INTO ") + is(Baglanti) +
                          QStringLiteral(" (Stressira, Renk, Renkadi, Resim, Siralama, "
                                         "Anasayfares, Anasayresold, Durum) VALUES (0, :Renk, "
                                         ":Renkadi, :Resim, :Sira, :Ana, 0, 1)"),
                      {{QStringLiteral("Renk"), Renk},
                       {QStringLiteral("Renkadi"), Renkadi.left(50)},
                       {QStringLiteral("Resim"), Resim},
                       {QStringLiteral("Sira"), sira},
                       {QStringLiteral("Ana"), sira == 1 ? 1 : 0}});
    });
}

void UrunResmiCikar(Connection& Baglanti, int Sirano) {
    ormo::db::runSave(Baglanti, [&] {
        const QVariantMap d{{QStringLiteral("S"), Sirano}};
        // The delete must come before the update. An added row is gone by the time the update
        // looks for it, while in the other order it would be marked 9 and stay in the table.
        Baglanti.exec(QStringLiteral("DELETE FROM ") + is(Baglanti) +
                          QStringLiteral(" WHERE Sirano = :S AND Durum = 1"),
                      d);
        Baglanti.exec(QStringLiteral("UPDATE ") + is(Baglanti) +
                          QStringLiteral(" SET Durum = 9 WHERE Sirano = :S"),
                      d);
    });
}

void UrunAnaResmiYap(Connection& Baglanti, int Sirano) {
    ormo::db::runSave(Baglanti, [&] {
        // Clearing every row first is what keeps the mark single. Only the work table changes
        // here; the company rows follow in UrunWebAyarlariYaz.
        Baglanti.exec(QStringLiteral("UPDATE ") + is(Baglanti) +
                      QStringLiteral(" SET Anasayfares = 0"));
        Baglanti.exec(QStringLiteral("UPDATE ") + is(Baglanti) +
                          QStringLiteral(" SET Anasayfares = 1 WHERE Sirano = :S"),
                      {{QStringLiteral("S"), Sirano}});
    });
}

bool UrunAnaResmiVar(Connection& Baglanti) {
    const QString t = is(Baglanti);
    const int resim = Baglanti
                          .scalar(QStringLiteral("SELECT COUNT(*) FROM ") + t +
                                  QStringLiteral(" WHERE Durum <> 9"))
                          .toInt();
    // With no picture left the answer is true without a second count. A home picture that has been
    // marked 9 does not count, so removing it makes the answer false while others remain.
    return resim == 0 || Baglanti.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + t +
                                         QStringLiteral(" WHERE Anasayfares = 1 AND Durum <> 9"))
                                 .toInt() > 0;
}

void UrunWebAyarlariYaz(Connection& Baglanti, int Stsirano, const UrunWebAyari& Ayar) {
    const QString t = is(Baglanti);
    const QVariantMap s{{QStringLiteral("S"), Stsirano}};
    ormo::db::runSave(Baglanti, [&] {
        // Counts loaded and added rows alike, so Resimsayisi already includes the pictures
        // inserted further down.
        const int resim = Baglanti
                              .scalar(QStringLiteral("SELECT COUNT(*) FROM ") + t +
                                      QStringLiteral(" WHERE Durum <> 9"))
                              .toInt();
        // Durum 0 and 1 are stored as they are, and 3, for example, becomes 2.
        Baglanti.exec(
            QStringLiteral("UPDATE Stokkart SET Webgoster = :G, Webanaekran = :A, Webyeniekran "
                           "= :Y, Webkampanya = :K, Durum = :D, Webustmenu1 = :U1, Webustmenu2 = "
                           ":U2, Websolmenu1 = :S1, Websolmenu2 = :S2, Resimsayisi = :R WHERE "
                           "Stsirano = :S"),
            {{QStringLiteral("G"), Ayar.Webgoster ? 1 : 0},
             {QStringLiteral("A"), Ayar.Webanaekran ? 1 : 0},
             {QStringLiteral("Y"), Ayar.Webyeniekran ? 1 : 0},
             {QStringLiteral("K"), Ayar.Webkampanya ? 1 : 0},
             {QStringLiteral("D"), Ayar.Durum > 1 ? 2 : Ayar.Durum},
             {QStringLiteral("U1"), Ayar.Webustmenu1},
             {QStringLiteral("U2"), Ayar.Webustmenu2},
             {QStringLiteral("S1"), Ayar.Websolmenu1},
             {QStringLiteral("S2"), Ayar.Websolmenu2},
             {QStringLiteral("R"), resim},
             {QStringLiteral("S"), Stsirano}});
        Baglanti.exec(
            QStringLiteral("UPDATE Stokresim SET Durum = 2 WHERE Stoksira = :S AND Durum = 99"), s);
        // Added rows carry their home mark with them, so the two home picture updates below need
        // not touch them. The work rows keep Durum 1 afterwards; a second call without a new
        // UrunWebAyarlariOku would insert them again.
        Baglanti.exec(QStringLiteral("INSERT INTO Stokresim (Stoksira, Renksira, Dosya, Siralama, "
                                     "Anasayfares, Durum) SELECT :S, Renk, Resim, Siralama, "
                                     "Anasayfares, 1 FROM ") +
                          t + QStringLiteral(" WHERE Durum = 1 ORDER BY Siralama, Sirano"),
                      s);
        // Only loaded rows can be marked 9 in the work table, so Stressira names a company row
        // here. That row stays in the table with its new state.
        Baglanti.exec(QStringLiteral("UPDATE Stokresim SET Durum = 9 WHERE Stoksira = :S AND "
                                     "Sirano IN (SELECT Stressira FROM ") +
                          t + QStringLiteral(" WHERE Durum = 9)"),
                      s);
        // Compares the present mark with the loaded one, so a picture whose mark did not change
        // keeps its Durum. If the home picture moves from A to B, B has 1 against 0 and is set
        // here, and A has 0 against 1 and is cleared by the next statement.
        Baglanti.exec(QStringLiteral("UPDATE Stokresim SET Anasayfares = 1, Durum = 2 WHERE "
                                     "Stoksira = :S AND Sirano IN (SELECT Stressira FROM ") +
                          t +
                          QStringLiteral(" WHERE Stressira > 0 AND Durum <> 9 AND "
                                         "Anasayfares = 1 AND Anasayresold <> 1)"),
                      s);
        Baglanti.exec(QStringLiteral("UPDATE Stokresim SET Anasayfares = 0, Durum = 2 WHERE "
                                     "Stoksira = :S AND Sirano IN (SELECT Stressira FROM ") +
                          t +
                          QStringLiteral(" WHERE Stressira > 0 AND Durum <> 9 AND "
                                         "Anasayfares = 0 AND Anasayresold = 1)"),
                      s);
    });
}
