/*
 * Lets the user swap the card on one line of a work order. prepareFields loads the lines of the
 * order in Sirano, StokSec picks and checks the replacement card, and write hands the pair to
 * UretimEmriServisi. The hidden LStsirano carries the picked card's key from StokSec to write,
 * with 0 for no card. Changing the line empties that pick, so a card checked against one line is
 * not saved on another.
 */
#include "warehouse/windows/tfuretemirstdegis.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/shell_hooks.h"
#include "shell/ui/stok_secici.h"
#include "warehouse/uretim_emri.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::ui::named;

TFUretemirstdegis::TFUretemirstdegis(QWidget* parent)
    : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FUretemirstdegis"));
    setWindowTitle(QStringLiteral("Üretim Stok Değişimi ..."));
    QWidget* b = body();
    auto* dikey = new QVBoxLayout(b);
    dikey->setContentsMargins(0, 0, 0, 0);

    auto* emir = named(new QGroupBox(QStringLiteral(" Üretim Emri "), b), QStringLiteral("GEmir"));
    ormo::ui::Form e(emir);
    LFisno = named(new QLabel(emir), QStringLiteral("LFisno"));
    LTarih = named(new QLabel(emir), QStringLiteral("LTarih"));
    LRecete = named(new QLabel(emir), QStringLiteral("LRecete"));
    e.row(QStringLiteral("Fiş No"), {LFisno});
    e.row(QStringLiteral("Tarih"), {LTarih});
    e.row(QStringLiteral("Reçete"), {LRecete});
    dikey->addWidget(emir);

    auto* eski =
        named(new QGroupBox(QStringLiteral(" Reçetedeki Ürün "), b), QStringLiteral("GEski"));
    ormo::ui::Form r(eski);
    EStoks = ormo::ui::comboField(eski, QStringLiteral("EStoks"));
    EStoks->setMinimumWidth(280);
    r.row(QStringLiteral("Ürün"), {EStoks});
    dikey->addWidget(eski);

    auto* yeni =
        named(new QGroupBox(QStringLiteral(" Yerine Verilen Ürün "), b), QStringLiteral("GYeni"));
    ormo::ui::Form y(yeni);
    EStkod = ormo::ui::textField(yeni, QStringLiteral("EStkod"), 15);
    EStkod->setReadOnly(true);
    SbStkod = ormo::ui::toolButton(yeni, QStringLiteral("SbStkod"), QStringLiteral("..."));
    y.row(QStringLiteral("Stok Kodu"), {EStkod, SbStkod});
    Lstisim = named(new QLabel(yeni), QStringLiteral("Lstisim"));
    y.row(QStringLiteral("Stok Adı"), {Lstisim});
    // Kept as text and read back with toInt; the starting 0 makes a save before any pick stop at
    // the second check in write.
    LStsirano = named(new QLabel(QStringLiteral("0"), yeni), QStringLiteral("LStsirano"));
    LStsirano->hide();
    dikey->addWidget(yeni);

    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    EStkod->installEventFilter(this);
    connect(SbStkod, &QToolButton::clicked, this, [this] { StokSec(); });
    // The pick was checked against the line chosen at that time, so another line needs a new pick.
    connect(EStoks, &QComboBox::currentIndexChanged, this, [this] { yeniUrunuTemizle(); });
    setFirstField(EStoks);
    resize(480, 300);
}

// The key, code and name go together, so the fields cannot show one card while write saves
// another.
void TFUretemirstdegis::yeniUrunuTemizle() {
    LStsirano->setText(QStringLiteral("0"));
    EStkod->clear();
    Lstisim->clear();
}

// The inner join leaves out a line whose card is no longer stored. The clear at the end is
// explicit because the box signals only when its index changes, which refilling does not
// guarantee.
void TFUretemirstdegis::prepareFields() {
    ormo::db::Query q(hooks().database(),
                      QStringLiteral("SELECT Urfsat.Sirano, Stokkart.Stokadi FROM Urfsat INNER "
                                     "JOIN Stokkart ON Urfsat.Stsirano = Stokkart.Stsirano WHERE "
                                     "Urfsat.Urembasno = :Sirano ORDER BY Urfsat.Tip, "
                                     "Urfsat.Sirano"));
    q.bind(QStringLiteral("Sirano"), Sirano);
    q.open();
    anahtarKutusuDoldur(EStoks, q, QStringLiteral("Sirano"), QStringLiteral("Stokadi"));
    yeniUrunuTemizle();
}

void TFUretemirstdegis::StokSec() {
    StokSecimIstegi istek;
    istek.Siralama = QStringLiteral("STOKKOD");
    istek.Aranan = EStkod->text();
    istek.SadeceSecim = true;
    const StokSecimSonucu s = StokKartSec(this, istek);
    // The old code has already gone to the picker as its search text. Clearing before the result
    // is looked at means that a cancelled pick also leaves no card behind.
    yeniUrunuTemizle();
    if (s.Sonuc != 1)
        return;
    // Key 0 means that no line is chosen, and the check is then not asked. Otherwise a non-empty
    // answer is the refusal shown to the user, and the fields stay empty.
    const int satir = anahtarKutusuSecili(EStoks);
    const QString red = satir == 0 ? QStringLiteral("Reçetedeki ürünü seçin !..")
                                   : UrunDegisimUygunMu(hooks().database(), satir, s.Stsirano);
    if (!red.isEmpty()) {
        hooks().warn(red, 0);
        return;
    }
    LStsirano->setText(QString::number(s.Stsirano));
    // Cut to the field's 15 characters for display only; write goes by the key.
    EStkod->setText(s.Stokkod.left(15));
    Lstisim->setText(s.Stokadi);
}

bool TFUretemirstdegis::write() {
    const int satir = anahtarKutusuSecili(EStoks);
    if (satir == 0) {
        hooks().warn(QStringLiteral("Ürün Seçmediniz !.."), 10001);
        return false;
    }
    const int kart = LStsirano->text().toInt();
    if (kart == 0) {
        hooks().warn(QStringLiteral("Yeni Ürün Seçmediniz !.."), 10001);
        return false;
    }
    try {
        if (UretimEmriServisi(hooks().database()).UrunDegistir(satir, kart) ==
            UretimEmriServisi::Degisim::Tamamlanmis) {
            hooks().warn(QStringLiteral("Bu üretim tamamlanmış !.."), 0);
            return false;
        }
    } catch (const ormo::db::DbError& e) {
        hooks().showError(e.message());
        return false;
    }
    return true;
}

// The read-only code field still receives key presses, so F10 opens the picker from it; true stops
// the key there, and other events go on to the base class.
bool TFUretemirstdegis::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EStkod && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10) {
        StokSec();
        return true;
    }
    return EntryDialog::eventFilter(watched, event);
}
