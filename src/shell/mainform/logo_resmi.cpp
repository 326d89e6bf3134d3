/*
 * Finds the path of the logo in the Params table, loads the file and puts the picture into a
 * label, telling the caller whether one was loaded.
 */
#include "shell/mainform/logo_resmi.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/messages/ormo_mesaj.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

QImage ResimDosyasiOku(const QString& yol) {
    QImageReader okuyucu(yol);
    okuyucu.setDecideFormatFromContent(true);
    return okuyucu.read();
}

bool LogoResimGoster(QLabel* Imaj, ormo::db::Query& Sorgu) {
    Imaj->hide();
    if (!Sorgu.connection().connected())
        return false;
    // The caller lends the query, so whatever it had open is closed before the SQL changes.
    Sorgu.close();
    Sorgu.setSql(QStringLiteral("Select Params.Logoresim From Params"));
    Sorgu.open();
    const QString yol = Sorgu.eof() ? QString() : Sorgu.asText(QStringLiteral("Logoresim"));
    Sorgu.close();
    // The old picture goes first; otherwise a failed load would leave the previous logo standing.
    Imaj->clear();
    bool yuklendi = false;
    if (!yol.isEmpty() && QFileInfo(yol).isFile()) {
        const QImage resim = ResimDosyasiOku(yol);
        if (resim.isNull()) {
            UyariMesaj(QStringLiteral("Resim Dosyası Yüklenemedi !.."), 10001);
        } else {
            Imaj->setPixmap(QPixmap::fromImage(resim));
            yuklendi = true;
        }
    }
    Imaj->show();
    return yuklendi;
}
