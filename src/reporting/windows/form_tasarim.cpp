/*
 * Gets a form's document ready for the designer and for a preview on sample data. Both paths make
 * sure the .rep file exists, have it created from the form's code and type when it is missing, and
 * then load it with BelgeYukle. For design, an invoice form (type 1) is first rewritten on disk so
 * that FATURANO names a real invoice, which leaves a copy to fall back on. For preview, the sample
 * key and amount go into the loaded document's parameters and the layout file is not changed.
 */
#include "reporting/windows/form_tasarim.h"
#include "reporting/windows/form_belgesi.h"

#include "platform/db/query.h"
#include "platform/report/designer.h"
#include "platform/report/document_report.h"
#include "platform/report/layout_io.h"
#include "platform/report/preview.h"
#include "platform/report_data/report_error.h"
#include "reporting/rapor_katalogu.h"
#include "shell/data/tdm.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/util/amounts_in_words.h"

#include <QFile>

namespace {
// Runs on the data module's shared QK_Temp, so whatever that query held before is replaced. With
// no row, Sirano and Tutar keep the caller's values and the answer is false. An empty tutarAlani
// gives an amount of 0 without reading a field.
bool ilkKayit(const QString& sql, int& Sirano, double& Tutar, const QString& tutarAlani) {
    ormo::db::Query& q = Dm->QK_Temp;
    q.setSql(sql);
    q.open();
    const bool found = !q.eof();
    if (found) {
        Sirano = q.asInt(QStringLiteral("Sirano"));
        Tutar = tutarAlani.isEmpty() ? 0 : q.asDouble(tutarAlani);
    }
    q.close();
    return found;
}
} // namespace

bool FaturaFormuHazirla(const QString& Dosya) {
    int sirano = 0;
    double tutar = 0;
    if (!ilkKayit(QStringLiteral("SELECT Sirano FROM Fatura ORDER BY Sirano"), sirano, tutar,
                  QString())) {
        MesajGoster(QStringLiteral("Tasarım Yapabilmek İçin En Az Bir Fatura Girmiş Olmalısınız."),
                    2, true, false, false, QString(), QString(), QString(), 10001, 1);
        return false;
    }
    try {
        ormo::report::Layout layout = ormo::report::loadLayoutFile(Dosya);
        ormo::report::Parameter* faturano = nullptr;
        // The pointer aims into layout.parameters, so that list must not grow before the value is
        // set. When several names match, the last one is used.
        for (ormo::report::Parameter& p : layout.parameters)
            if (p.name.compare(QLatin1String("FATURANO"), Qt::CaseInsensitive) == 0)
                faturano = &p;
        // Leaves before the file is touched and without a message of its own; the warning in
        // FormTasarla is what the user sees.
        if (!faturano)
            return false;
        // QFile::copy does not replace an existing file, so the older copy has to go first or the
        // next line would fail.
        QFile::remove(Dosya + u'1');
        // Taken before the save below, so the copy holds the layout as it was. A failed copy is
        // thrown as a ReportError to share the message and the false of the handler below.
        if (!QFile::copy(Dosya, Dosya + u'1'))
            throw ormo::report::ReportError(QString());
        faturano->value = QString::number(sirano);
        ormo::report::saveLayoutFile(layout, Dosya);
    } catch (const ormo::report::ReportError&) {
        UyariMesaj(QStringLiteral("Dosya Hazırlanırken Bir Hata İle Karşılaşıldı."), 10001);
        return false;
    }
    return true;
}

void FormTasarla(const FormKaydi& Form, QWidget* Parent) {
    const QString dosya = RaporDosyaYolu(Form.Formkod, QStringLiteral(".rep"));
    if (dosya.isEmpty() || !QFile::exists(dosya))
        if (!FormDosyasiYarat(Form.Formkod, Form.Formtip))
            return;
    // A failed preparation does not end the method: the document may still load, so the user is
    // warned and the designer is tried.
    if (Form.Formtip == 1 && !FaturaFormuHazirla(dosya))
        UyariMesaj(QStringLiteral("Form dosyası oluşturulurken bir hata oluştu. Bu haliyle tasarım "
                                  "ekranı açılmaya çalışılacak."),
                   10001);
    ormo::report::DocumentReport belge;
    if (!BelgeYukle(belge, Form)) {
        // The designer cannot open what it cannot read: back to the last good copy.
        if (QFile::exists(dosya + u'1')) {
            UyariMesaj(QStringLiteral("Form dosyası oluşturulamadı. En son hale geri dönülecek."),
                       10001);
            // Removed first because QFile::copy refuses an existing target. The restored file is
            // not loaded here; the user opens the designer again.
            QFile::remove(dosya);
            QFile::copy(dosya + u'1', dosya);
        }
        return;
    }
    belge.design(Parent);
}

// Both queries sort by Sirano, so the sample is the record with the lowest key. Other types give
// false without a query and leave the outputs alone.
bool DenemeBelgesiBul(int Formtip, int& Sirano, double& Tutar) {
    if (Formtip == 1)
        return ilkKayit(QStringLiteral("SELECT Sirano, Ftutar FROM Fatura ORDER BY Sirano"), Sirano,
                        Tutar, QStringLiteral("Ftutar"));
    if (Formtip == 6)
        return ilkKayit(QStringLiteral("SELECT Sirano, Itutar FROM Irsaliye ORDER BY Sirano"),
                        Sirano, Tutar, QStringLiteral("Itutar"));
    return false;
}

void FormOnizle(const FormKaydi& Form, QWidget* Parent) {
    if (Form.Formtip == 3) {
        UyariMesaj(QStringLiteral(
                       "Bu forma buradan ön izleme yapamazsınız. Barkod basım ekranından deneyin."),
                   10001);
        return;
    }
    int sirano = 0;
    double tutar = 0;
    // The remaining types are previewed without a sample record, so their amount stays 0.
    const bool ornekli = Form.Formtip == 1 || Form.Formtip == 6;
    if (ornekli && !DenemeBelgesiBul(Form.Formtip, sirano, tutar)) {
        UyariMesaj(Form.Formtip == 1
                       ? QStringLiteral("Önce Deneme Amacıyla Bir Fatura Girin !..")
                       : QStringLiteral("Önce Deneme Amacıyla Bir İrsaliye Girin !.."),
                   10001);
        return;
    }
    const QString dosya = RaporDosyaYolu(Form.Formkod, QStringLiteral(".rep"));
    if ((dosya.isEmpty() || !QFile::exists(dosya)) && !FormDosyasiYarat(Form.Formkod, Form.Formtip))
        return;
    ormo::report::DocumentReport belge;
    if (!BelgeYukle(belge, Form))
        return;
    // Parameters the document declares; another document's names are not forced on it.
    auto ata = [&](const QString& ad, const QVariant& deger) {
        if (belge.hasParameter(ad))
            belge.setParameter(ad, deger);
    };
    const QString yaziyla = YaziyaCevir(Form.Tamyazi, Form.Krsyazi, tutar);
    if (Form.Formtip == 1) {
        ata(QStringLiteral("Faturano"), sirano);
        ata(QStringLiteral("Yaziyla"), yaziyla);
        // Fixed sample text, unlike the number and the amount, which come from a real record.
        ata(QStringLiteral("IRSNO"), QStringLiteral("12345, 234567, 345678"));
    } else if (Form.Formtip == 6) {
        ata(QStringLiteral("Irsaliyeno"), sirano);
        ata(QStringLiteral("Yaziyla"), yaziyla);
    }
    try {
        // The parameters have to be set before this call, since the preview shows p and not belge.
        ormo::report::PreparedReport p = belge.prepare();
        p.title = QStringLiteral("Ormo Form Tanımlama");
        ormo::report::showPreview(p, Parent);
    } catch (const ormo::report::ReportError& e) {
        HataMesaj(e.message(), 10001);
    }
}
