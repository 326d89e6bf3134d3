/*
 * Finds report layouts through the catalogue in the general database, loads them into a report and
 * opens it in the preview or the designer. A description becomes a path and the path is loaded; a
 * ReportError on the way becomes a message. The catalogue dialog leads into the same steps.
 */
#include "reporting/windows/rapor_yukle.h"

#include "platform/messages/messages.h"
#include "platform/report/designer.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "platform/report_data/report_error.h"
#include "reporting/rapor_katalogu.h"
#include "reporting/windows/tfkulrapors.h"
#include "reporting/windows/tfrapdoskay.h"
#include "shell/data/tdm.h"
#include "shell/messages/ormo_mesaj.h"

#include <QLineEdit>

bool RaporYukle(ormo::report::Report& Rapor, const QString& Aciklama) {
    // The empty path is tested first, so a description without a file causes no load.
    const QString path = RaporDosyasiBul(Dm->DBK_Zodozezel, Aciklama, true);
    return !path.isEmpty() && RaporDosyasiniYukle(Rapor, path);
}

bool RaporDosyasiniYukle(ormo::report::Report& Rapor, const QString& Yol) {
    try {
        Rapor.load(Yol);
    } catch (const ormo::report::ReportError& e) {
        HataMesaj(e.message(), 10001);
        return false;
    }
    return true;
}

// The file name and the description are read straight from the naming dialog's fields; without the
// dialog there is nothing to add. The overload that takes them does the storing.
bool RaporKaydiEkle(int Raportip) {
    if (!FRapdoskay)
        return false;
    return RaporKaydiEkle(Dm->DBK_Zodozezel, Raportip, FRapdoskay->Dosyaadi->text(),
                          FRapdoskay->Rapaciklama->text());
}

bool KatalogdanRaporYukle(QWidget* Parent, int RaporTipi, ormo::report::Report& Rapor) {
    TFkulrapors K(Parent);
    K.RaporTipi = RaporTipi;
    K.SecGoster = true;
    // Only a dialog result of 2 counts as a choice; otherwise the report is left as it was.
    return K.exec() == 2 && RaporYukle(Rapor, K.SecilenRapor);
}

void RaporuAc(ormo::report::Report& Rapor, bool Tasarla, QWidget* Parent, int YardimKodu) {
    try {
        if (Tasarla) {
            ormo::report::ReportDesigner tasarim(Rapor, Parent);
            tasarim.exec();
        } else {
            ormo::report::showPreview(Rapor, Parent);
        }
    } catch (const ormo::report::ReportError& e) {
        HataMesaj(e.message(), YardimKodu);
    }
}
