/*
 * Shows one bank movement's receipt through a form of type 7, or opens that form in the designer.
 * BankaFisYazdir reads the keys of the forms and hands the single form, or the one picked from a
 * menu, to bas. There the form's file is checked first, then the document is either designed or
 * filled by BankaFisiHazirla and run as a preview.
 */
#include "cashbank/windows/banka_fisi.h"

#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/report/document_report.h"
#include "platform/report_data/report_error.h"
#include "reporting/formlar.h"
#include "reporting/rapor_katalogu.h"
#include "reporting/windows/form_belgesi.h"
#include "shell/data/tdm.h"
#include "shell/util/amounts_in_words.h"

#include <QFile>
#include <QMenu>
#include <QWidget>

namespace {

constexpr int kBankaFisi = 7;

void bas(QWidget* Pencere, int Mod, int Sirano, double Miktar, const FormKaydi& Form) {
    const QString dosya = RaporDosyaYolu(Form.Formkod, QStringLiteral(".rep"));
    if (dosya.isEmpty() || !QFile::exists(dosya)) {
        HataMesaj(dosya + QStringLiteral(" dosyası bulunamadı."), 10001);
        return;
    }
    ormo::report::DocumentReport belge;
    // The designer gets the form as loaded, without the movement's amount or key; any Mod other
    // than 2 goes on to the preview.
    if (Mod == 2) {
        if (BelgeYukle(belge, Form))
            belge.design(Pencere);
        return;
    }
    if (!BankaFisiHazirla(Form, Sirano, Miktar, belge))
        return;
    belge.setPreview(true);
    try {
        belge.run(Pencere);
    } catch (const ormo::report::ReportError& e) {
        HataMesaj(e.message(), 10001);
    }
}

} // namespace

bool BankaFisiHazirla(const FormKaydi& Form, int Sirano, double Miktar,
                      ormo::report::DocumentReport& Belge) {
    if (!BelgeYukle(Belge, Form))
        return false;
    // Both parameters are set just where the form declares them, so a form without YAZIYLA or
    // FISNO can still be printed.
    if (Belge.hasParameter(QStringLiteral("YAZIYLA")))
        Belge.setParameter(QStringLiteral("YAZIYLA"), YaziyaCevir(QString(), QString(), Miktar));
    if (Belge.hasParameter(QStringLiteral("FISNO")))
        Belge.setParameter(QStringLiteral("FISNO"), QString::number(Sirano));
    return true;
}

void BankaFisYazdir(QWidget* Pencere, int Mod, int Sirano, double Miktar) {
    ormo::db::Query q(Dm->DBK_Zodozezel,
                      QStringLiteral("SELECT Sirano FROM Forms WHERE Formtip = :Tip"));
    q.bind(QStringLiteral("Tip"), kBankaFisi);
    q.open();
    QList<int> formlar;
    for (; !q.eof(); q.next())
        formlar << q.asInt(QStringLiteral("Sirano"));
    q.close();
    if (formlar.isEmpty()) {
        UyariMesaj(QStringLiteral("Tanımlı banka fiş formu bulunamadı !.."), 0);
        return;
    }
    if (formlar.size() == 1) {
        FormKaydi form;
        if (FormSec(Dm->DBK_Zodozezel, formlar.first(), kBankaFisi, form))
            bas(Pencere, Mod, Sirano, Miktar, form);
        return;
    }
    // The handler captures by reference, which holds because exec below returns before these
    // arguments go out of scope.
    QMenu menu(Pencere);
    FormMenusuDoldur(menu, kBankaFisi, QStringLiteral("Basım İçin Lütfen Bir Form Seçiniz."),
                     [&](const FormKaydi& form) { bas(Pencere, Mod, Sirano, Miktar, form); });
    // A window at left 100, top 50, 800 wide and 600 high puts the menu at 440, 400.
    const QRect r = Pencere->frameGeometry();
    menu.exec(QPoint(r.left() + r.width() / 2 - 60, r.top() + r.height() / 2 + 50));
}
