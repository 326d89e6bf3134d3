/*
 * Turns the listed files into KML text, writes it to the output folder and has it opened; a
 * failing step shows its message and ends the run.
 */
#include "appraisal/windows/deger_harita_aktar.h"

#include "appraisal/deger_harita.h"
#include "appraisal/windows/deger_cikti.h"
#include "platform/db/db_error.h"
#include "platform/ui/window_hooks.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/ui/shell_hooks.h"

#include <QDir>
#include <QFile>

void DegerHaritaDosyasiAc(QWidget*, const QList<int>& Siranolar) {
    QByteArray metin;
    try {
        // The text is complete before the file is opened, so a failed read leaves the previous map
        // file as it was.
        metin = DegerKmlMetni(DegerHaritaDosyalari(ormo::ui::shellHooks().database(), Siranolar));
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
        return;
    }
    const QString yol = QDir(DegerCiktiKlasoru()).filePath(QStringLiteral("OrmoRapor.kml"));
    QFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        UyariMesaj(QStringLiteral("Dosya oluşturulamadı !.."), 10001);
        return;
    }
    // write may only fill a buffer; flush brings out errors such as a full disk.
    if (dosya.write(metin) != metin.size() || !dosya.flush()) {
        HataMesaj(dosya.errorString(), 10001);
        return;
    }
    // Closed first, so the other program finds a finished file.
    dosya.close();
    DegerDosyaAc(yol);
}
