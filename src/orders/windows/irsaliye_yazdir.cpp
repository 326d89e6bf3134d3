/*
 * Prints the selected delivery notes one after another on a single loaded form, filling its
 * parameters anew for each note.
 */
#include "orders/windows/irsaliye_yazdir.h"

#include "platform/report/document_report.h"
#include "platform/report_data/report_error.h"
#include "reporting/formlar.h"
#include "reporting/rapor_katalogu.h"
#include "reporting/windows/form_belgesi.h"
#include "shell/data/tdm.h"
#include "shell/messages/ormo_mesaj.h"

#include <QFile>

void IrsaliyeFormaBas(QWidget* Pencere, const FormKaydi& Form, const IrsaliyeBasimSecimi& Secim,
                      bool Onizleme) {
    const QString dosya = RaporDosyaYolu(Form.Formkod, QStringLiteral(".rep"));
    if (dosya.isEmpty() || !QFile::exists(dosya)) {
        UyariMesaj(QStringLiteral("İrsaliye Formu Bulunamadı !.."), 10001);
        return;
    }
    ormo::report::DocumentReport belge;
    if (!BelgeYukle(belge, Form))
        return;
    // These modes switch the preview off even when the caller asked for it.
    const bool durmadan = Secim.Mod == 4 || Secim.Mod == 5;
    belge.setPreview(Onizleme && !durmadan);
    try {
        for (const IrsaliyeBasimBasligi& b : IrsaliyeBasimListesiAc(Dm->DBK_Ormodb, Secim)) {
            const QVariantMap degerler = IrsaliyeBelgeDegerleri(b);
            // The document is reused, so a parameter missing from one note's values would keep
            // what the note before it set.
            for (auto it = degerler.begin(); it != degerler.end(); ++it)
                belge.setParameter(it.key(), it.value());
            if (durmadan)
                belge.print(QString(), 1, 99, 1, false);
            else
                belge.run(Pencere);
        }
    } catch (const ormo::report::ReportError& e) {
        // The first report error ends the loop: notes already printed stay printed, and the
        // remaining ones are not tried. Exceptions of other types pass on to the caller.
        HataMesaj(e.message(), 10001);
    }
}
