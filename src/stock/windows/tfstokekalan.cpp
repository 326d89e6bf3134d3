/*
 * Shows the extra texts of one stock card and saves them. prepareFields reads the card's row into
 * Kayit, notes in Kayittipi whether there was one and fills captions and fields; write copies the
 * fields back and hands both to StekalanKaydet. Stsirano has to be set before that, since reading
 * and saving go by this key.
 */
#include "stock/windows/tfstokekalan.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"
#include "stock/kart_ek_servisleri.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

TFStokekalan::TFStokekalan(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FStokekalan"));
    setWindowTitle(QStringLiteral("Stok Ek Alanları"));
    QWidget* b = body();
    ormo::ui::Form f(b);
    f.row(ormo::ui::framed(b, QStringLiteral("GStok"), QStringLiteral(" Stok Bilgileri "),
                           Kart.olustur(b)));
    ormo::ui::Form alanlar = f.group(QStringLiteral("GEkalan"), QStringLiteral(" Ek Alanlar "));
    // Names count from 1 and the arrays from 0: EAlan[0] is named EAlan1 and later takes its
    // caption from column Stekal1.
    for (size_t i = 0; i < EAlan.size(); ++i) {
        const QString n = QString::number(i + 1);
        LAlan[i] = ormo::ui::named(new QLabel(alanlar.widget()), QStringLiteral("LAlan") + n);
        EAlan[i] = ormo::ui::textField(alanlar.widget(), QStringLiteral("EAlan") + n, 30);
        alanlar.layout()->addRow(LAlan[i], EAlan[i]);
    }
    LKayittip = ormo::ui::named(new QLabel(this), QStringLiteral("LKayittip"));
    buttonRow()->addWidget(LKayittip);
    buttonRow()->addStretch(1);
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(EAlan[0]);
    setArrowKeysMoveFocus(true);
    resize(520, 600);
}

void TFStokekalan::prepareFields() {
    ormo::db::Connection& c = hooks().database();
    Kart.doldur(c, Stsirano);
    // Cleared before reading, so that a card without a row does not show texts left from an
    // earlier one.
    StekalanTemizle(Kayit);
    ormo::db::Query q(c);
    StekalanOku(Stsirano, q, Kayit);
    // Settled here and used at the save: a row found gives 2, none gives 1.
    Kayittipi = Kayit.Bulundu == 1 ? 2 : 1;
    LKayittip->setText(Kayittipi == 1 ? QStringLiteral("Yeni Kayıt") : QStringLiteral("Düzeltme"));
    // Without a settings row the captions keep their plain names.
    q.setSql(QStringLiteral("SELECT * FROM Params"));
    q.open();
    for (size_t i = 0; i < LAlan.size(); ++i) {
        const QString n = QString::number(i + 1);
        LAlan[i]->setText(q.eof() ? QStringLiteral("Alan-") + n
                                  : q.asText(QStringLiteral("Stekal") + n));
        EAlan[i]->setText(Kayit.Alan[i]);
    }
    q.close();
}

bool TFStokekalan::write() {
    Kayit.Stsirano = Stsirano;
    for (size_t i = 0; i < EAlan.size(); ++i)
        Kayit.Alan[i] = EAlan[i]->text().left(30);
    StekalanKaydet(hooks().database(), Kayit, Kayittipi);
    return true;
}
