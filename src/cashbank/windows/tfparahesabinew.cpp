/*
 * Takes a cash count by denomination and saves it as a new record, or shows a stored one. EAdet,
 * EDeger and ParaBirimleri() share one index, so row i is the same denomination in each of them. A
 * change in any count runs Parahesapla, which works out the row values and the total again. The
 * fields are filled on the first show, so Sirano has to be set before exec. BKaydetClick gathers
 * the fields into a ParaHesabi, inserts it and closes with 1.
 */
#include "cashbank/windows/tfparahesabinew.h"

#include "platform/db/db_error.h"
#include "platform/ui/fields.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/messages/ormo_mesaj.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

using ormo::ui::NumberEdit;

TFParahesabinew::TFParahesabinew(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FParahesabinew"));
    setWindowTitle(QStringLiteral("Para Hesabı Girişi ..."));
    ETarih = ormo::ui::dateField(this, QStringLiteral("ETarih"));
    ESaat = ormo::ui::textField(this, QStringLiteral("ESaat"), 5);
    auto* adetler = new QGridLayout;
    for (int i = 0; i < kParaBirimiSayisi; ++i) {
        // Kurus decides the decimals of the value field: a row with Kurus 100 or more shows none,
        // one with 50 shows two.
        const ParaBirimi& b = ParaBirimleri()[i];
        EAdet[i] =
            ormo::ui::numberField(this, QStringLiteral("E") + QString::fromLatin1(b.Alan), 0);
        // The value fields are only read: the tab order skips them.
        EDeger[i] = ormo::ui::numberField(this, QStringLiteral("D") + QString::fromLatin1(b.Alan),
                                          b.Kurus >= 100 ? 0 : 2);
        EDeger[i]->setReadOnly(true);
        EDeger[i]->setFocusPolicy(Qt::NoFocus);
        adetler->addWidget(new QLabel(QString::fromUtf8(b.Etiket), this), i, 0);
        adetler->addWidget(EAdet[i], i, 1);
        adetler->addWidget(EDeger[i], i, 2);
        // textChanged also fires when the program sets a count, so loading a stored count
        // recalculates as well; showEvent depends on this order.
        connect(EAdet[i], &QLineEdit::textChanged, this, [this] { Parahesapla(); });
    }
    EToplam = ormo::ui::numberField(this, QStringLiteral("EToplam"), 2);
    EToplam->setReadOnly(true);
    EToplam->setFocusPolicy(Qt::NoFocus);
    adetler->addWidget(new QLabel(QStringLiteral("Toplam"), this), kParaBirimiSayisi, 0);
    adetler->addWidget(EToplam, kParaBirimiSayisi, 2);
    EKurum = ormo::ui::textField(this, QStringLiteral("EKurum"), 50);
    EAciklama = ormo::ui::textField(this, QStringLiteral("EAciklama"), 50);
    ETeslimeden = ormo::ui::textField(this, QStringLiteral("ETeslimeden"), 50);
    ETeslimalan = ormo::ui::textField(this, QStringLiteral("ETeslimalan"), 50);
    BKaydet = ormo::ui::button(this, QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = ormo::ui::button(this, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    auto* ust = new QFormLayout;
    ust->addRow(QStringLiteral("Tarih"), ormo::ui::sideBySide({ETarih, ESaat}));
    auto* alt = new QFormLayout;
    alt->addRow(QStringLiteral(" Gönderilen Kurum"), EKurum);
    alt->addRow(QStringLiteral("Açıklama"), EAciklama);
    alt->addRow(QStringLiteral(" Teslim Eden "), ETeslimeden);
    alt->addRow(QStringLiteral(" Teslim Alan "), ETeslimalan);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(BKaydet);
    dugmeler->addWidget(BCikis);
    auto* l = new QVBoxLayout(this);
    l->addLayout(ust);
    l->addLayout(adetler);
    l->addLayout(alt);
    l->addLayout(dugmeler);
    // findChildren sees only widgets that already exist, so this loop has to follow the creation
    // of the fields and buttons. Buttons get the filter too, which lets F9 and the arrow keys work
    // from them.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(this);
    connect(BKaydet, &QPushButton::clicked, this, &TFParahesabinew::BKaydetClick);
    connect(BCikis, &QPushButton::clicked, this, &QDialog::reject);
}

void TFParahesabinew::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dialog can be shown more than once; filling it again would overwrite what was typed.
    if (shown_)
        return;
    shown_ = true;
    // Today and the present time are the defaults of a new count; a stored one replaces them
    // below.
    ETarih->setDate(QDate::currentDate());
    ESaat->setText(QTime::currentTime().toString(QStringLiteral("hh:mm")));
    if (Sirano != 0) {
        // A stored count is only shown, with the total it was saved with.
        BKaydet->hide();
        ParaHesabi k;
        if (ParaHesabiOku(Dm->DBK_Ormodb, Sirano, k)) {
            ETarih->setDate(k.Tarih);
            ESaat->setText(k.Saat);
            // The counts go in before the total. Each changed count runs Parahesapla, which writes
            // EToplam, so a stored total set earlier would be replaced by a calculated one.
            for (int i = 0; i < kParaBirimiSayisi; ++i)
                EAdet[i]->setValue(k.Adet[i]);
            EToplam->setValue(k.Toplam);
            EKurum->setText(k.Kurum);
            EAciklama->setText(k.Aciklama);
            ETeslimeden->setText(k.Teslimeden);
            ETeslimalan->setText(k.Teslimalan);
        }
    }
    EAdet[0]->setFocus();
}

// Reads all the counts again on each change rather than tracking which one changed. The total is
// worked out from the counts, not by adding up the values shown.
void TFParahesabinew::Parahesapla() {
    std::array<int, kParaBirimiSayisi> adet{};
    for (int i = 0; i < kParaBirimiSayisi; ++i) {
        adet[i] = static_cast<int>(EAdet[i]->value());
        EDeger[i]->setValue(ParaSatiriDegeri(i, adet[i]));
    }
    EToplam->setValue(ParaHesabiToplami(adet));
}

void TFParahesabinew::BKaydetClick() {
    // F9 calls this method directly, even while the button is hidden. Without this test, F9 on a
    // stored count would insert it a second time.
    if (!BKaydet->isVisible())
        return;
    ParaHesabi k;
    k.Tarih = ETarih->date();
    k.Saat = ESaat->text();
    for (int i = 0; i < kParaBirimiSayisi; ++i)
        k.Adet[i] = static_cast<int>(EAdet[i]->value());
    // EToplam already matches the counts, because Parahesapla ran at the last change.
    k.Toplam = EToplam->value();
    k.Kurum = EKurum->text();
    k.Aciklama = EAciklama->text();
    k.Teslimeden = ETeslimeden->text();
    k.Teslimalan = ETeslimalan->text();
    try {
        // Sirano takes the new key only if the insert succeeds; after an error it is still 0 and
        // the save can be tried again.
        Sirano = ParaHesabiEkle(Dm->DBK_Ormodb, k, Kullanici);
    } catch (const ormo::db::DbError& e) {
        // The dialog stays open with what was typed.
        HataMesaj(e.message(), 10001);
        return;
    }
    // The list window refreshes itself when it gets this 1.
    done(1);
}

// Sees the keys of the fields and buttons before they do. Enter and the arrows move the focus, and
// returning true keeps Enter from reaching QDialog, where it could press a default button.
bool TFParahesabinew::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // On a button Enter is passed on, so that it does not move the focus away.
            if (qobject_cast<QAbstractButton*>(w))
                break;
            focusNextChild();
            return true;
        case Qt::Key_Down:
            focusNextChild();
            return true;
        case Qt::Key_Up:
            focusPreviousChild();
            return true;
        case Qt::Key_F9:
            BKaydetClick();
            return true;
        // Other keys go their normal way; Escape among them reaches QDialog, which rejects the
        // dialog.
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
