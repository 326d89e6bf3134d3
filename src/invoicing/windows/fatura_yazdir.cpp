/*
 * Prints saved invoices on a chosen form document and opens the proforma in a preview or the
 * designer. FaturaFormSec looks up the invoice forms and either reports that there are none,
 * passes a single one on to FaturaYazdir, or leaves the choice to a menu whose click leads there
 * too. FaturaYazdir turns the form key into a file, loads the document once, then fills its
 * parameters and runs it for each invoice of the request. Both proforma functions go through
 * proformaHazirla and stop when it gives false.
 */
#include "invoicing/windows/fatura_yazdir.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/report/designer.h"
#include "platform/report/document_report.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "platform/report_data/report_error.h"
#include "reporting/formlar.h"
#include "reporting/rapor_katalogu.h"
#include "reporting/sunulan_raporlar.h"
#include "reporting/windows/form_belgesi.h"
#include "reporting/windows/rapor_yukle.h"
#include "shell/data/tdm.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/util/lookups_rates.h"

#include <QFile>
#include <QMenu>
#include <QWidget>

namespace {

constexpr int kFaturaFormu = 1;
constexpr int kYardim = 10001;
const QString kFormYok = QStringLiteral("Tanımlı Form Bulunamadı !..");

// Every document selects its invoice by FATURANO and prints YAZIYLA: a document without them
// is refused by the engine. The others only where the document declares them.
bool herZaman(const QString& Ad) {
    return Ad == QLatin1String("FATURANO") || Ad == QLatin1String("YAZIYLA");
}

// Gives the keys of all invoice forms in key order. Only the count and, for a single form, its key
// are used; the menu gets its own entries from FormMenusuDoldur.
std::vector<int> faturaFormlari() {
    ormo::db::Query q(Dm->DBK_Zodozezel,
                      QStringLiteral("SELECT Sirano FROM Forms WHERE Formtip = :Tip ORDER BY "
                                     "Sirano"));
    q.bind(QStringLiteral("Tip"), kFaturaFormu);
    std::vector<int> out;
    for (q.open(); !q.eof(); q.next())
        out.push_back(q.asInt(QStringLiteral("Sirano")));
    q.close();
    return out;
}

// The proforma layout with the invoice's data; false after the message.
bool proformaHazirla(ormo::report::Report& Rapor, int Sirano) {
    const QString ad = QStringLiteral("Proforma");
    // The layout file has to be in place before its path is loaded, so this step comes first.
    if (!SunulanRaporDosyasiKur(ad)) {
        UyariMesaj(QStringLiteral("Rapor Dosyası Bulunamadı !.."), kYardim);
        return false;
    }
    if (!RaporDosyasiniYukle(Rapor, RaporDosyaYolu(ad)))
        return false;
    RaporDegiskenAta();
    ProformaVerileri v = ProformaVerileriniAc(Dm->DBK_Ormodb, Sirano);
    // The two datasets are moved into the report, so v must not be used after these lines.
    Rapor.setDataSet(QStringLiteral("frFatura"), std::move(v.Baslik));
    Rapor.setDataSet(QStringLiteral("frSatirlar"), std::move(v.Satirlar));
    return true;
}

} // namespace

void FaturaFormSec(QWidget* Pencere, QMenu& Menu, const FaturaBasimIstegi& Istek) {
    const std::vector<int> formlar = faturaFormlari();
    if (formlar.empty()) {
        BilgiKutusu(kFormYok);
        return;
    }
    if (formlar.size() == 1) {
        FaturaYazdir(Pencere, formlar.front(), Istek);
        return;
    }
    // The click arrives after this function has returned, because popup does not wait. The handler
    // therefore holds its own copy of Istek; Pencere is copied only as a pointer and must still
    // exist at the click.
    FormMenusuDoldur(
        Menu, kFaturaFormu, QStringLiteral("Basım İçin Lütfen Bir Form Seçiniz."),
        [Pencere, Istek](const FormKaydi& Form) { FaturaYazdir(Pencere, Form.Sirano, Istek); });
    // popup expects screen coordinates. An 800 by 600 window at (100, 100) has its centre at (499,
    // 399), so the menu opens at (439, 449).
    const QPoint merkez = Pencere->mapToGlobal(Pencere->rect().center());
    Menu.popup(merkez + QPoint(-60, 50));
}

void FaturaYazdir(QWidget* Pencere, int FormSirano, const FaturaBasimIstegi& Istek) {
    FormKaydi form;
    if (!FormSec(Dm->DBK_Zodozezel, FormSirano, kFaturaFormu, form))
        return;
    const QString dosya = RaporDosyaYolu(form.Formkod, QStringLiteral(".rep"));
    if (dosya.isEmpty() || !QFile::exists(dosya)) {
        BilgiKutusu(QStringLiteral("Fatura Formu Bulunamadı !.."));
        return;
    }
    ormo::report::DocumentReport belge;
    if (!BelgeYukle(belge, form))
        return;
    belge.report().layout().title = QStringLiteral("Ormo Fatura");
    // Mode 4 overrides Onizleme: the preview stays off even when the request asks for it.
    const bool durmadan = Istek.Secim.Mod == 4;
    belge.setPreview(Istek.Onizleme && !durmadan);
    // The try encloses the whole loop, so an engine error on one invoice also ends the run for
    // those after it. Invoices already printed stay printed.
    try {
        for (const FaturaBasimBasligi& b : FaturaBasimListesiAc(Dm->DBK_Ormodb, Istek.Secim)) {
            const QVariantMap degerler = FaturaBelgeDegerleri(Dm->DBK_Ormodb, b, form.Tamyazi,
                                                              form.Krsyazi, Istek.Fatirstar);
            for (auto it = degerler.begin(); it != degerler.end(); ++it)
                if (herZaman(it.key()) || belge.hasParameter(it.key()))
                    belge.setParameter(it.key(), it.value());
            if (durmadan)
                belge.print(QString(), 1, 99, 1, true);
            else
                belge.run(Pencere);
        }
    } catch (const ormo::report::ReportError& e) {
        HataMesaj(e.message(), kYardim);
    }
}

void ProformaFaturaBas(QWidget* Pencere, int Sirano) {
    ormo::report::Report rapor;
    if (!proformaHazirla(rapor, Sirano))
        return;
    try {
        ormo::report::showPreview(rapor, Pencere);
    } catch (const ormo::report::ReportError& e) {
        HataMesaj(e.message(), kYardim);
    }
}

void ProformaFaturaTasarla(QWidget* Pencere, int Sirano) {
    ormo::report::Report rapor;
    if (!proformaHazirla(rapor, Sirano))
        return;
    // The designer works on the local rapor, which is declared first and so outlives it; exec
    // returns once the designer is closed.
    ormo::report::ReportDesigner tasarim(rapor, Pencere);
    tasarim.exec();
}
