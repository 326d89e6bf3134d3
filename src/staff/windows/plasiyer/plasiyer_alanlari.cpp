/*
 * Fills a combo box from a query, turns an account key into its title, and edits stock quantities
 * in a grid with running totals. The account field sends both picked and preset keys through
 * setCrsirano, which keeps key and title in step. In the grid, ac loads the rows, and a typed cell
 * goes through yaz, which stores the row first and only then shifts Miktar, Tutar and Iadetutar.
 * Since ac neither computes nor resets these totals, they have to be set to match the loaded rows
 * before typing begins.
 */
#include "staff/windows/plasiyer/plasiyer_alanlari.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/read_only_cells.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/cari_secici.h"
#include "staff/plasiyer/plasiyer_servisi.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

void PlasiyerKutusuDoldur(QComboBox* Kutu, ormo::db::Connection& Baglanti, const QString& Secim) {
    ormo::db::Query q(Baglanti, Secim);
    q.open();
    anahtarKutusuDoldur(Kutu, q, QStringLiteral("Persirano"), QStringLiteral("Perissoy"));
}

PlasiyerCariAlani::PlasiyerCariAlani(ormo::db::Connection& Baglanti, const QString& Ad,
                                     QWidget* parent)
    : QWidget(parent), baglanti_(Baglanti) {
    setObjectName(Ad);
    Unvan = ormo::ui::textField(this, Ad + QStringLiteral("Unvan"), 50);
    Unvan->setReadOnly(true);
    BSec = ormo::ui::toolButton(this, Ad + QStringLiteral("Sec"), QStringLiteral("..."));
    auto* d = new QHBoxLayout(this);
    d->setContentsMargins(0, 0, 0, 0);
    d->addWidget(Unvan, 1);
    d->addWidget(BSec);
    // Focus given to the whole field lands on Unvan, so the key presses arrive there and have to
    // be caught with an event filter.
    setFocusProxy(Unvan);
    Unvan->installEventFilter(this);
    connect(BSec, &QToolButton::clicked, this, &PlasiyerCariAlani::sec);
}

void PlasiyerCariAlani::setCrsirano(int Crsirano) {
    // Key and title are cleared before the lookup, so a zero or unknown key leaves both empty
    // rather than keeping the former account.
    crsirano_ = 0;
    Unvan->clear();
    if (Crsirano == 0)
        return;
    const QVariant unvan =
        baglanti_.scalar(QStringLiteral("SELECT Unvan FROM Carikart WHERE Crsirano = :Crsirano"),
                         {{QStringLiteral("Crsirano"), Crsirano}});
    if (!unvan.isValid())
        return;
    crsirano_ = Crsirano;
    Unvan->setText(unvan.toString());
}

void PlasiyerCariAlani::sec() {
    CariSecimIstegi istek;
    istek.SiralamaTuru = 2;
    istek.SadeceSecim = true;
    const CariSecimSonucu s = CariHesapSec(this, istek);
    // A cancelled picker keeps the account already held. The signal comes only from a pick, never
    // from setCrsirano, so a window can preset an account without hearing back; it carries the key
    // after the lookup, which is 0 if no title was found.
    if (s.Secildi) {
        setCrsirano(s.Crsirano);
        Q_EMIT secildi(crsirano_);
    }
    Unvan->setFocus();
}

bool PlasiyerCariAlani::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Unvan && event->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(event)->key();
        // F2 opens the picker at any time, Enter only while no account is held. With an account
        // present Enter is not consumed and passes on as an ordinary key.
        if (tus == Qt::Key_F2 ||
            ((tus == Qt::Key_Return || tus == Qt::Key_Enter) && crsirano_ == 0)) {
            sec();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

PlasiyerStokIzgarasi::PlasiyerStokIzgarasi(ormo::ui::GridView* Izgara, ormo::ui::WindowHooks& Hooks,
                                           std::vector<ormo::ui::GridColumn> Sutunlar,
                                           QStringList Yazilanlar)
    : QObject(Izgara), izgara_(Izgara), hooks_(Hooks) {
    izgara_->setLook(hooks_.gridLook());
    izgara_->setSelectionBehavior(QAbstractItemView::SelectItems);
    ormo::ui::GridModel& m = izgara_->gridModel();
    m.setColumns(std::move(Sutunlar));
    // The cells go to the work table one by one; no row is kept to be written.
    izgara_->setRowWriter([](int) {});
    m.setCellWriter([this](int satir, const QString& alan, const QVariant& deger) {
        return yaz(satir, alan, deger);
    });
    // Columns outside Yazilanlar get their own delegate. The writable ones stay with the grid's
    // general delegate, which is the one whose closeEditor is connected below.
    auto* salt = new ormo::ui::ReadOnlyCells(izgara_);
    for (int i = 0; i < m.columnCount(); ++i)
        if (!Yazilanlar.contains(m.column(i).field))
            izgara_->setItemDelegateForColumn(i, salt);
    izgara_->installEventFilter(this);
    // Enter that ends a typed cell goes on to the next row, as Enter on a cell does.
    connect(izgara_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint ipucu) {
                // Qt's delegates give this hint when Enter commits the editor; Escape and Tab give
                // others, so they do not cause this move. The zero timer puts the move off until
                // the view has finished closing the editor.
                if (ipucu == QAbstractItemDelegate::SubmitModelCache)
                    QTimer::singleShot(0, this, [this] { altSatiraGec(); });
            });
}

void PlasiyerStokIzgarasi::ac(bool SadeceMevcut) {
    ormo::db::Connection& c = hooks_.database();
    // Taken before the rows are replaced, and used only for its column: the cursor returns to the
    // first row in the column it was in, or in Miktar when there was no current cell.
    const QModelIndex yer = izgara_->currentIndex();
    izgara_->gridModel().open(std::make_unique<ormo::db::ListQuery>(
        c,
        QStringLiteral("SELECT * FROM ") + PlasiyerTablosu(c) +
            (SadeceMevcut ? QStringLiteral(" WHERE Mevcut <> 0") : QString()),
        QStringLiteral("Stokkod, Stsirano"), QStringLiteral("Stsirano")));
    const int sutun =
        yer.isValid() ? yer.column() : izgara_->gridModel().columnOf(QStringLiteral("Miktar"));
    if (izgara_->gridModel().rowCount() > 0)
        izgara_->setCurrentIndex(izgara_->gridModel().index(0, std::max(0, sutun)));
}

void PlasiyerStokIzgarasi::bosalt() {
    izgara_->gridModel().clear();
    // The totals go with the rows, because yaz only adds differences and would carry a leftover
    // sum into the next load.
    Miktar = Tutar = Iadetutar = 0;
    Q_EMIT toplamlarDegisti();
}

// Stores one typed cell and returns false, with the totals untouched, when the text is no number
// or the database refuses the row. It relies on the model still holding the old values at the
// call, as the differences are taken from them.
bool PlasiyerStokIzgarasi::yaz(int Satir, const QString& Alan, const QVariant& Deger) {
    const ormo::ui::GridModel& m = izgara_->gridModel();
    const double fiyat = m.value(Satir, QStringLiteral("Fiyat")).toDouble();
    const double miktar = m.value(Satir, QStringLiteral("Miktar")).toDouble();
    const double iade = m.value(Satir, QStringLiteral("Iade")).toDouble();
    double yeni = 0;
    const QString metin = Deger.toString().trimmed();
    if (Deger.typeId() == QMetaType::Double || Deger.typeId() == QMetaType::Int)
        yeni = Deger.toDouble();
    else if (!metin.isEmpty() && !ormo::numeric::parseNumber(metin, yeni))
        return false;
    // PlasiyerSatirYaz takes both quantities of the row, so the one not typed is sent along with
    // its present value.
    const double yeniMiktar = Alan == QStringLiteral("Miktar") ? yeni : miktar;
    const double yeniIade = Alan == QStringLiteral("Iade") ? yeni : iade;
    try {
        PlasiyerSatirYaz(hooks_.database(), m.value(Satir, QStringLiteral("Stsirano")).toInt(),
                         yeniMiktar, yeniIade);
    } catch (const ormo::db::DbError& e) {
        hooks_.showError(e.message());
        return false;
    }
    // With a price of 10, changing Miktar from 3 to 5 adds 2 to Miktar and 20 to Tutar, and leaves
    // Iadetutar as it was.
    Miktar += yeniMiktar - miktar;
    Tutar += (yeniMiktar - miktar) * fiyat;
    Iadetutar += (yeniIade - iade) * fiyat;
    Q_EMIT toplamlarDegisti();
    return true;
}

void PlasiyerStokIzgarasi::altSatiraGec() {
    const QModelIndex yer = izgara_->currentIndex();
    // On the last row the cursor stays where it is.
    if (yer.isValid() && yer.row() + 1 < izgara_->gridModel().rowCount())
        izgara_->setCurrentIndex(izgara_->gridModel().index(yer.row() + 1, yer.column()));
}

bool PlasiyerStokIzgarasi::eventFilter(QObject* watched, QEvent* event) {
    if (watched == izgara_ && event->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(event)->key();
        // This covers Enter on a cell that is not being edited; in an open editor the key goes to
        // the editor, and closeEditor makes the move.
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            altSatiraGec();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
