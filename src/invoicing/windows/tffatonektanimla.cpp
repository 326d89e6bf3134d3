/*
 * Edits one row of Fatbelno, either new or already stored. The opener sets OnekKayitTipi and
 * OnekSirano after construction; prepareFields turns them into the entry mode and fills the
 * fields, and write gathers the fields into a FaturaOneki and passes it on with the same two
 * values. The checks on the prefix are registered once in the constructor.
 */
#include "invoicing/windows/tffatonektanimla.h"

#include "invoicing/fatura_belge_no.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"

#include <QLineEdit>
#include <cmath>

using ormo::ui::NumberEdit;

TFFatonektanimla::TFFatonektanimla(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FFatonektanimla"));
    setWindowTitle(QStringLiteral("Belge Ön Ek Tanımlama ..."));
    EKodbas = ormo::ui::textField(body(), QStringLiteral("EKodbas"), 5);
    EFatsirano = ormo::ui::numberField(body(), QStringLiteral("EFatsirano"), 0);
    ESipsirano = ormo::ui::numberField(body(), QStringLiteral("ESipsirano"), 0);
    Eirssirano = ormo::ui::numberField(body(), QStringLiteral("Eirssirano"), 0);
    Ehanesayisi = ormo::ui::numberField(body(), QStringLiteral("Ehanesayisi"), 0);
    ormo::ui::Form(body())
        .row(QStringLiteral("Ön Ek"), {EKodbas})
        .row(QStringLiteral("Fatura Sıra No"), {EFatsirano})
        .row(QStringLiteral("Sipariş Sıra No"), {ESipsirano})
        .row(QStringLiteral("İrsaliye Sıra No"), {Eirssirano})
        .row(QStringLiteral("Toplam Hane Sayısı"), {Ehanesayisi});
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    setFirstField(EKodbas);

    requireText(EKodbas, QStringLiteral("Ön ek girmelisiniz."), 0);
    // The last function names the row to leave out of the comparison. When row 7 is changed it
    // returns 7, so its own unchanged prefix is not a duplicate; for a new prefix it returns a
    // null value and no row is left out. It has to be a function because OnekKayitTipi and
    // OnekSirano are set only after this constructor.
    requireUnique(EKodbas, QStringLiteral("Bu ön ek önceden tanımlanmış !.."),
                  {QStringLiteral("Select Sirano, Kodbas From Fatbelno"),
                   {},
                   QStringLiteral("Kodbas"),
                   QStringLiteral("Sirano"),
                   [this] { return OnekKayitTipi == 2 ? QVariant(OnekSirano) : QVariant(); }},
                  0);
}

void TFFatonektanimla::prepareFields() {
    setMode(OnekKayitTipi == 2 ? ormo::ui::EntryMode::Edit : ormo::ui::EntryMode::New);
    OnekBilgiYukle();
}

// The starting values are set first in either mode, so a new prefix begins with five digits and
// all three numbers at 1, and nothing remains from an earlier use of the window. Stored values
// then replace them only for type 2 and only if the row is found.
void TFFatonektanimla::OnekBilgiYukle() {
    EKodbas->clear();
    Ehanesayisi->setValue(5);
    EFatsirano->setValue(1);
    ESipsirano->setValue(1);
    Eirssirano->setValue(1);
    if (OnekKayitTipi != 2)
        return;
    ormo::db::Query q(hooks().database(),
                      QStringLiteral("Select Fatbelno.* From Fatbelno Where Sirano = :Sirano"));
    q.bind(QStringLiteral("Sirano"), OnekSirano);
    q.open();
    if (q.eof())
        return;
    EKodbas->setText(q.asText(QStringLiteral("Kodbas"), 5));
    Ehanesayisi->setValue(q.asInt(QStringLiteral("Hanesayisi")));
    EFatsirano->setValue(q.asInt(QStringLiteral("Fatsirano")));
    ESipsirano->setValue(q.asInt(QStringLiteral("Sipsirano")));
    Eirssirano->setValue(q.asInt(QStringLiteral("Irssirano")));
}

bool TFFatonektanimla::write() {
    // The number fields deliver floating-point values; the fraction is cut off, not rounded, so
    // 12.9 becomes 12. The result must fit an int.
    const auto tam = [](const NumberEdit* e) { return static_cast<int>(std::trunc(e->value())); };
    FaturaOneki onek;
    onek.Kodbas = EKodbas->text();
    onek.Fatsirano = tam(EFatsirano);
    onek.Sipsirano = tam(ESipsirano);
    onek.Irssirano = tam(Eirssirano);
    onek.Hanesayisi = tam(Ehanesayisi);
    FaturaOnekiYaz(hooks().database(), onek, OnekKayitTipi, OnekSirano);
    return true;
}
