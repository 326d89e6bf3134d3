/*
 * Edits one price record in Kayit: prepareFields copies it into the fields, and write copies the
 * fields back once its checks pass. The account is held twice, as visible code and title and as
 * the key Crsirano, and the key is what gets stored. Crsirano is set from the record, by looking
 * up a typed code, or by the picker, and 0 means no known account. The modified flag of ECarikod
 * tells a code typed by hand from one set by the program, so a lookup runs just for typed codes.
 */
#include "stock/windows/tfstfiynew.h"

#include "accounts/windows/cari_secimi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/lookups_rates.h"
#include "stock/kart_ek_servisleri.h"

#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace {
// Space multiplies the price by a thousand while it stays below this.
constexpr double kBinlenebilir = 100000000000.0;
} // namespace

TFStfiynew::TFStfiynew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FStfiynew"));
    setWindowTitle(QStringLiteral("Stok Fiyat Girişi"));
    QWidget* b = body();
    ormo::ui::Form f(b);
    f.row(Kart.olustur(b));
    ECarikod = ormo::ui::textField(b, QStringLiteral("ECarikod"), 20);
    SbCarikod = ormo::ui::toolButton(b, QStringLiteral("SbCarikod"), QStringLiteral("..."));
    LCrsirano = ormo::ui::named(new QLabel(b), QStringLiteral("LCrsirano"));
    f.row(QStringLiteral("Cari Kodu"), {ECarikod, SbCarikod, LCrsirano});
    ECariUnvan = ormo::ui::textField(b, QStringLiteral("ECariUnvan"), 60);
    SbCariUnvan = ormo::ui::toolButton(b, QStringLiteral("SbCariUnvan"), QStringLiteral("..."));
    f.row(QStringLiteral("Ünvanı"), {ECariUnvan, SbCariUnvan});
    ETarih = ormo::ui::dateField(b, QStringLiteral("ETarih"));
    f.row(QStringLiteral("Tarih"), {ETarih});
    EFiyat = ormo::ui::numberField(b, QStringLiteral("EFiyat"), 5);
    EFiyat->setShownDecimals(2); // shown as 0.00###
    f.row(QStringLiteral("Fiyat"), {EFiyat});
    EAciklama = ormo::ui::textField(b, QStringLiteral("EAciklama"), 40);
    f.row(QStringLiteral("Açıklama"), {EAciklama});

    LKayittip = ormo::ui::named(new QLabel(this), QStringLiteral("LKayittip"));
    buttonRow()->addWidget(LKayittip);
    buttonRow()->addStretch(1);
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(ECarikod);
    setArrowKeysMoveFocus(true);

    // editingFinished also fires when the field is merely left, so the modified flag decides
    // whether to query. It is cleared first, so one edit leads to one lookup; without the test,
    // passing through the field would query again and rewrite the title.
    connect(ECarikod, &QLineEdit::editingFinished, this, [this] {
        if (ECarikod->isModified()) {
            ECarikod->setModified(false);
            cariKoddanBul();
        }
    });
    connect(SbCarikod, &QToolButton::clicked, this, [this] { cariSec(1, ECarikod); });
    connect(SbCariUnvan, &QToolButton::clicked, this, [this] { cariSec(2, ECariUnvan); });
    for (QWidget* w : {static_cast<QWidget*>(ECarikod), static_cast<QWidget*>(ECariUnvan),
                       static_cast<QWidget*>(EFiyat)})
        w->installEventFilter(this);
    resize(560, 260);
}

// Crsirano becomes a working copy of the record's account, which lets a lookup or a pick change it
// while Kayit stays as the opener filled it. With key 0 the query is skipped and code and title
// start empty. setText leaves ECarikod unmodified, so filling it does not trigger cariKoddanBul.
void TFStfiynew::prepareFields() {
    setWindowTitle(Kayit.Fiytur == 1 ? QStringLiteral("Alış Fiyatı Girişi")
                                     : QStringLiteral("Satış Fiyatı Girişi"));
    ormo::db::Connection& c = hooks().database();
    Kart.doldur(c, Kayit.Stsirano);
    Crsirano = Kayit.Crsirano;
    QString kod, unvan;
    if (Crsirano != 0) {
        ormo::db::Query q(c);
        CariKodAdiGetir(q, Crsirano, kod, unvan);
    }
    ECarikod->setText(kod);
    ECariUnvan->setText(unvan);
    LCrsirano->setText(QString::number(Crsirano));
    ETarih->setDate(Kayit.Bastar);
    EFiyat->setValue(Kayit.Fiyat);
    EAciklama->setText(Kayit.Aciklama);
    LKayittip->setText(Kayittipi == 1 ? QStringLiteral("Yeni Kayıt") : QStringLiteral("Düzeltme"));
}

// An unknown code is not reported here: it sets Crsirano to 0 and blanks the title, and write
// refuses the 0 later. Resetting the key matters, because otherwise the previously found account
// would be saved under the new code.
void TFStfiynew::cariKoddanBul() {
    ormo::db::Query q(hooks().database(), QStringLiteral("SELECT Crsirano, Unvan FROM Carikart "
                                                         "WHERE Carikod = :Carikod"));
    q.bind(QStringLiteral("Carikod"), ECarikod->text());
    q.open();
    Crsirano = q.eof() ? 0 : q.asInt(QStringLiteral("Crsirano"));
    ECariUnvan->setText(q.eof() ? QString() : q.asText(QStringLiteral("Unvan")));
    LCrsirano->setText(QString::number(Crsirano));
}

void TFStfiynew::cariSec(int SiralamaTuru, QLineEdit* Alan) {
    CariSecimIstegi istek;
    istek.SiralamaTuru = SiralamaTuru;
    istek.Aranan = Alan->text();
    const CariSecimSonucu s = CariSecKodlu(this, istek);
    if (!s.Secildi)
        return;
    Crsirano = s.Crsirano;
    ECarikod->setText(s.Carikod);
    // The pick has already supplied the key, so the code must not count as typed; a set flag would
    // make leaving the field or saving look it up again.
    ECarikod->setModified(false);
    ECariUnvan->setText(s.Unvan);
    LCrsirano->setText(QString::number(Crsirano));
    setChanged(true);
    Alan->setFocus();
}

// Returns false in every case, so write can warn, move the focus and refuse in one return
// statement.
bool TFStfiynew::uyar(QWidget* Alan, const QString& Metin) {
    hooks().warn(Metin, 10001);
    Alan->setFocus();
    return false;
}

bool TFStfiynew::write() {
    // F9 in the code field saves before the field is left: the typed code counts.
    if (ECarikod->isModified()) {
        ECarikod->setModified(false);
        cariKoddanBul();
    }
    // Kayit is assigned after the last check, so a refused save leaves the record untouched. Text
    // typed into ECariUnvan is not read here; it serves as the search text for cariSec.
    if (ECarikod->text().isEmpty())
        return uyar(ECarikod, QStringLiteral("Cari Kodu Girmelisiniz !.."));
    if (EFiyat->value() == 0)
        return uyar(EFiyat, QStringLiteral("Fiyatı Girmelisiniz !.."));
    if (Crsirano == 0)
        return uyar(ECarikod, TanimsizCariMesaji());
    Kayit.Crsirano = Crsirano;
    Kayit.Bastar = ETarih->date();
    Kayit.Fiyat = EFiyat->value();
    Kayit.Aciklama = EAciklama->text().left(40);
    return true;
}

bool TFStfiynew::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(event)->key();
        if (watched == EFiyat && tus == Qt::Key_Space) {
            // The limit is tested before multiplying: 12.5 becomes 12500, while 100000000000 stays
            // as it is. The key is consumed in both cases, so no blank reaches the number field.
            if (EFiyat->value() < kBinlenebilir) {
                EFiyat->setValue(EFiyat->value() * 1000);
                setChanged(true);
            }
            return true;
        }
        if (tus == Qt::Key_F10 && (watched == ECarikod || watched == ECariUnvan)) {
            cariSec(watched == ECarikod ? 1 : 2, static_cast<QLineEdit*>(watched));
            return true;
        }
    }
    return EntryDialog::eventFilter(watched, event);
}
