/*
 * Recounts the pictures of the cards and repairs stored picture paths that no longer lead to a
 * file. The repair reads all rows first, settling each file on disk as it goes, and only then
 * writes the new paths, so that a row is changed only when its file is known to be in place.
 */
#include "stock/stok_resim_bakimi.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/util/numbers_text_dates.h"
#include "stock/stock_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>

using ormo::db::Connection;
using ormo::db::Query;

namespace {
const QString kStokresim = QStringLiteral("Stokresim");
}

void StokResimSayilariniHesapla(Connection& Baglanti) {
    if (!Baglanti.tableExists(kStokresim))
        return;
    // COUNT over no rows gives 0, so a card that lost its last picture is reset too.
    Baglanti.exec(QStringLiteral("UPDATE Stokkart SET Resimsayisi = (SELECT COUNT(*) FROM "
                                 "Stokresim WHERE Stokresim.Stoksira = Stokkart.Stsirano)"));
}

int WebResimleriniDuzelt(Connection& Baglanti) {
    const QString dizin =
        Baglanti.scalar(QStringLiteral("SELECT ResimDizin FROM Params")).toString().trimmed();
    if (dizin.isEmpty())
        throw StokKayitHatasi(QStringLiteral("Parametrelerde resim dizinini seçmelisiniz !.."));
    if (!Baglanti.tableExists(kStokresim))
        return 0;
    const QDir klasor(dizin);
    // Filled while the query is open and written after the block has ended it, so Stokresim is not
    // updated under its own running read.
    QList<QPair<int, QString>> duzeltilen;
    {
        Query q(Baglanti, QStringLiteral("SELECT Sirano, Dosya FROM Stokresim"));
        for (q.open(); !q.eof(); q.next()) {
            const QString yol = q.asText(QStringLiteral("Dosya"));
            if (yol.isEmpty() || QFileInfo::exists(yol))
                continue;
            // Only the bare name counts: a stored path never leads the move elsewhere.
            const QString ad = QFileInfo(QString(yol).replace(u'\\', u'/')).fileName();
            const QString yeniAd = DosyaAdiCevir(ad);
            // An empty or dot name would address the folder itself or its parent instead of a file
            // in it.
            if (ad.isEmpty() || yeniAd.isEmpty() || yeniAd == QLatin1String(".") ||
                yeniAd == QLatin1String(".."))
                continue;
            const QString eski = klasor.filePath(ad);
            const QString yeni = klasor.filePath(yeniAd);
            // A name that needs no change only has to exist in the folder. Otherwise the old file
            // must be there, the new name must be free and the rename must succeed; if one of
            // these fails, the row keeps its old path.
            const bool yerinde = ad == yeniAd
                                     ? QFileInfo::exists(yeni)
                                     : QFileInfo::exists(eski) && !QFileInfo::exists(yeni) &&
                                           QFile::rename(eski, yeni);
            if (yerinde)
                duzeltilen.push_back({q.asInt(QStringLiteral("Sirano")), yeni});
        }
    }
    for (const auto& [sirano, yeni] : duzeltilen)
        Baglanti.exec(QStringLiteral("UPDATE Stokresim SET Dosya = :Dosya WHERE Sirano = :Sirano"),
                      {{QStringLiteral("Dosya"), yeni}, {QStringLiteral("Sirano"), sirano}});
    return static_cast<int>(duzeltilen.size());
}
