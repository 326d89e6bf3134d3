/*
 * Shows the report layouts of one RaporTipi and lets the user add, redescribe, delete or choose
 * one. Yenile reads the records into rows_ and fills the table in the same order, so table row r
 * is rows_[r], and Secili relies on that to find the current record. The editing commands reload
 * the list after their work. The caller sets RaporTipi and SecGoster before showing the dialog and
 * reads SecilenRapor after result 2.
 */
#include "reporting/windows/tfkulrapors.h"

#include "platform/db/db_error.h"
#include "reporting/rapor_katalogu.h"
#include "reporting/windows/rapor_yukle.h"
#include "reporting/windows/tfrapdoskay.h"
#include "shell/data/tdm.h"
#include "shell/messages/ormo_mesaj.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TFkulrapors::TFkulrapors(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Fkulrapors"));
    setWindowTitle(QStringLiteral("Kullanıcı Raporları (Basım İçin Bir Rapor Seçin)"));
    GroupBox1 = new QGroupBox(QStringLiteral(" Raporlar"), this);
    Dbrapors = new QTableWidget(0, 2, GroupBox1);
    Dbrapors->setObjectName(QStringLiteral("Dbrapors"));
    Dbrapors->setHorizontalHeaderLabels({QStringLiteral("Rapor Adı"), QStringLiteral("Açıklama")});
    Dbrapors->setColumnWidth(0, 130);
    Dbrapors->setColumnWidth(1, 361);
    Dbrapors->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Dbrapors->setSelectionBehavior(QAbstractItemView::SelectRows);
    Dbrapors->setSelectionMode(QAbstractItemView::SingleSelection);
    Dbrapors->verticalHeader()->hide();
    // Lets eventFilter see the table's keys before the table handles them; choosing with Enter
    // depends on it.
    Dbrapors->installEventFilter(this);
    auto* box = new QVBoxLayout(GroupBox1);
    box->addWidget(Dbrapors);
    auto button = [this](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        // Keeps Enter from pressing one of the buttons; eventFilter handles that key for the
        // table.
        b->setAutoDefault(false);
        return b;
    };
    BYeni = button(QStringLiteral("BYeni"), QStringLiteral("Yeni"));
    BDuzelt = button(QStringLiteral("BDuzelt"), QStringLiteral("Düzelt"));
    BSil = button(QStringLiteral("BSil"), QStringLiteral("Sil"));
    BSec = button(QStringLiteral("BSec"), QStringLiteral("Seç ve Raporla - Enter"));
    BCik = button(QStringLiteral("BCik"), QStringLiteral("Çıkış"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {BYeni, BDuzelt, BSil})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(BSec);
    buttons->addWidget(BCik);
    auto* main = new QVBoxLayout(this);
    main->addWidget(GroupBox1);
    main->addLayout(buttons);
    resize(560, 380);
    // Engine errors of the general database end the action with the engine's text.
    auto guarded = [this](void (TFkulrapors::*action)()) {
        // Captures by copy, because the returned function runs on clicks long after guarded itself
        // has gone out of scope.
        return [this, action] {
            try {
                (this->*action)();
            } catch (const ormo::db::DbError& e) {
                HataMesaj(e.message(), 10001);
                // The exception left the action before its own reload, so the list is read again
                // here to show what is really stored.
                Yenile();
            }
        };
    };
    connect(BYeni, &QPushButton::clicked, this, guarded(&TFkulrapors::BYeniClick));
    connect(BDuzelt, &QPushButton::clicked, this, guarded(&TFkulrapors::BDuzeltClick));
    connect(BSil, &QPushButton::clicked, this, guarded(&TFkulrapors::BSilClick));
    // Needs no guard, since Sec works on the records already in memory and does not touch the
    // database.
    connect(BSec, &QPushButton::clicked, this, &TFkulrapors::Sec);
    connect(BCik, &QPushButton::clicked, this, &QDialog::reject);
    connect(Dbrapors, &QTableWidget::cellDoubleClicked, this, [this] { Sec(); });
}

// The list is read here and not in the constructor, because the caller can set RaporTipi only
// after construction.
void TFkulrapors::showEvent(QShowEvent* event) {
    Yenile();
    for (QPushButton* b : {BYeni, BDuzelt, BSil})
        b->setEnabled(true);
    BSec->setVisible(SecGoster);
    Dbrapors->setFocus();
    QDialog::showEvent(event);
}

// Keeps the row position, not the record. If row 4 of five is deleted, four records remain and
// clamp gives row 3; with no current row, -1 becomes 0. An empty list must skip this step, as the
// upper bound would be -1 and lie below the lower one.
void TFkulrapors::Yenile() {
    const int keep = Dbrapors->currentRow();
    rows_ = RaporlariOku(Dm->DBK_Zodozezel, RaporTipi);
    Dbrapors->setRowCount(static_cast<int>(rows_.size()));
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        // The table takes ownership of the items and deletes those they replace.
        Dbrapors->setItem(r, 0, new QTableWidgetItem(rows_[static_cast<size_t>(r)].Raporadi));
        Dbrapors->setItem(r, 1, new QTableWidgetItem(rows_[static_cast<size_t>(r)].Rapacik));
    }
    if (!rows_.empty())
        Dbrapors->setCurrentCell(std::clamp(keep, 0, static_cast<int>(rows_.size()) - 1), 0);
}

// The pointer leads into rows_ and is good only until the next Yenile; null means that no row is
// current.
const RaporKaydi* TFkulrapors::Secili() const {
    const int r = Dbrapors->currentRow();
    return r >= 0 && r < static_cast<int>(rows_.size()) ? &rows_[static_cast<size_t>(r)] : nullptr;
}

void TFkulrapors::BYeniClick() {
    TFRapdoskay d(this);
    d.KayitModu = 1;
    d.RaporTipi = RaporTipi;
    // RaporKaydiEkle gets only the kind and runs while d still exists and FRapdoskay points to it.
    if (d.exec() == 1)
        RaporKaydiEkle(RaporTipi);
    Yenile();
}

void TFkulrapors::BDuzeltClick() {
    const RaporKaydi* k = Secili();
    if (!k)
        return;
    // A copy, so that the record does not depend on rows_ while the dialog is open.
    const RaporKaydi row = *k;
    TFRapdoskay d(this);
    d.KayitModu = 2;
    d.RaporTipi = RaporTipi;
    // Can be set before exec because TFRapdoskay clears its fields only for KayitModu 1. The name
    // is shown read-only there, and only the description is passed on.
    d.Dosyaadi->setText(row.Raporadi);
    d.Rapaciklama->setText(row.Rapacik);
    if (d.exec() == 1)
        RaporAciklamasiDegistir(Dm->DBK_Zodozezel, row, d.Rapaciklama->text());
    Yenile();
}

void TFkulrapors::BSilClick() {
    const RaporKaydi* k = Secili();
    if (!k)
        return;
    const RaporKaydi row = *k;
    if (SilmeOnayi() != 1)
        return;
    // A false result means that the layout was not deleted; the user is told, and the list is
    // reloaded either way.
    if (!RaporKaydiSil(Dm->DBK_Zodozezel, row))
        UyariMesaj(QStringLiteral("Bu Raporu Silemezsiniz !.."), 10001);
    Yenile();
}

// Result 2 marks a choice, while leaving through "Çıkış" gives 0. Without a current row the dialog
// simply stays open.
void TFkulrapors::Sec() {
    const RaporKaydi* k = Secili();
    if (!k)
        return;
    SecilenRapor = k->Rapacik;
    done(2);
}

bool TFkulrapors::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Dbrapors && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // BSec is hidden when SecGoster is false, so Enter then chooses nothing and the event
        // takes its normal way.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && BSec->isVisible() &&
            BSec->isEnabled()) {
            Sec();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
