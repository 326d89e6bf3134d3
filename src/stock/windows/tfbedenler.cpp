/*
 * Lists the size definitions with the size names of the current one below, and edits a definition
 * in a second dialog. TFBedenler opens TFBedenlernew with Mod and BedenNo set; the dialog fills
 * its fields from them in prepareFields, and write puts the saved key back in BedenNo so the list
 * can return to that row. In the dialog the table of names is the working copy: Bedenler reads it
 * for the checks and for saving, while satirEkle and satirSil keep at most one empty line being
 * added at its end.
 */
#include "stock/windows/tfbedenler.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/turkish_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/ui/shell_hooks.h"
#include "stock/renk_beden.h"
#include "stock/windows/hucre_duzenleyici.h"

#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

using ormo::ui::ColumnKind;

TFBedenler::TFBedenler(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FBedenler"));
    setWindowTitle(QStringLiteral("Beden Tanımları ..."));
    DbBedenler = grid();
    DbBedenler->setObjectName(QStringLiteral("DbBedenler"));
    addColumn(QStringLiteral("Sirano"), QStringLiteral("Sıra No"), ColumnKind::Integer, 60);
    addColumn(QStringLiteral("Kod"), {}, ColumnKind::Text, 120);
    addColumn(QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), ColumnKind::Text, 220);
    setQuery(QStringLiteral("Select Bedenler.* From Bedenler"), QStringLiteral("Sirano"));
    setDefaultOrder(QStringLiteral("Sirano"));

    DbBedensatir = new ormo::ui::GridView(this);
    DbBedensatir->setObjectName(QStringLiteral("DbBedensatir"));
    DbBedensatir->setLook(hooks().gridLook());
    DbBedensatir->gridModel().setColumns(
        {{QStringLiteral("Satir"), QStringLiteral("Satır No"), ColumnKind::Integer, 70},
         {QStringLiteral("Bedenadi"), QStringLiteral("Beden"), ColumnKind::Text, 160}});
    // The lower grid only shows the names, so it stays out of the way of the keyboard.
    DbBedensatir->setFocusPolicy(Qt::NoFocus);
    auto* alt = new QGroupBox(QStringLiteral(" Beden İsimleri "), this);
    auto* altDuzen = new QVBoxLayout(alt);
    altDuzen->addWidget(DbBedensatir);
    layout()->addWidget(alt);
    connect(DbBedenler->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { guarded([this] { satirlariGoster(); }); });
    // A reset of the rows is handled besides the change of the current row, so the names are also
    // right after a reload or when the list has become empty.
    connect(&rows(), &QAbstractItemModel::modelReset, this,
            [this] { guarded([this] { satirlariGoster(); }); });

    BYeni = addAction(ormo::ui::ListAction::New, QStringLiteral("BYeni"),
                      QStringLiteral("Yeni - F7"), [this] { bedenDiyalogu(1); });
    BDuzelt = addAction(ormo::ui::ListAction::Edit, QStringLiteral("BDuzelt"),
                        QStringLiteral("Düzelt-F8"), [this] { bedenDiyalogu(2); });
    BSil = addAction(ormo::ui::ListAction::Delete, QStringLiteral("BSil"),
                     QStringLiteral("Sil - F3"), [this] { bedenSil(); });
    BCikis = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCikis"),
                       QStringLiteral("Çıkış-ESC"), {});
    setActivateButton(BDuzelt);
    addPopupEntry(QStringLiteral("Yeni Beden Tanımla"), [this] { bedenDiyalogu(1); });
    resize(480, 480);
}

void TFBedenler::satirlariGoster() {
    ormo::db::Query q(hooks().database(),
                      QStringLiteral("Select Bedensatir.* From Bedensatir "
                                     "Where Bedenno = :Bedenno Order By Satir"));
    // An empty list has no current key, so 0 is bound in its place.
    q.bind(QStringLiteral("Bedenno"), isEmpty() ? 0 : currentKey().toInt());
    q.open();
    DbBedensatir->gridModel().load(q);
}

// True when the current definition may be changed or deleted; otherwise the text from
// BedenKullanimEngeli is shown as the warning. It reads currentKey, so callers test isEmpty first.
bool TFBedenler::kullanimKontrol() {
    const QString engel = BedenKullanimEngeli(hooks().database(), currentKey().toInt());
    if (engel.isEmpty())
        return true;
    hooks().warn(engel, 10001);
    return false;
}

void TFBedenler::bedenDiyalogu(int Mod) {
    if (Mod == 2 && (isEmpty() || !kullanimKontrol()))
        return;
    TFBedenlernew F(this);
    F.Mod = Mod;
    F.BedenNo = Mod == 2 ? currentKey().toInt() : 0;
    // For a new definition BedenNo starts at 0 and holds the saved key after the dialog closes
    // with 1, so the list lands on the new row.
    if (F.exec() == 1)
        refreshAt(QStringLiteral("Sirano"), F.BedenNo);
    DbBedenler->setFocus();
}

void TFBedenler::bedenSil() {
    if (isEmpty() || !kullanimKontrol())
        return;
    if (SilmeOnayi() != 1)
        return;
    // The deletion comes after both the check for use and the user's consent, and the list is read
    // again afterwards because its current row no longer exists.
    BedenSil(hooks().database(), currentKey().toInt());
    refresh();
    DbBedenler->setFocus();
}

TFBedenlernew::TFBedenlernew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FBedenlernew"));
    setWindowTitle(QStringLiteral("Beden Tanımlama ..."));
    EKod = ormo::ui::textField(body(), QStringLiteral("EKod"), 20);
    EAciklama = ormo::ui::textField(body(), QStringLiteral("EAciklama"), 40);
    GBedenler = ormo::ui::named(new QTableWidget(1, 1, body()), QStringLiteral("GBedenler"));
    GBedenler->setHorizontalHeaderLabels({QStringLiteral("Beden İsimleri")});
    GBedenler->horizontalHeader()->setStretchLastSection(true);
    GBedenler->setSelectionMode(QAbstractItemView::SingleSelection);
    GBedenler->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                               QAbstractItemView::EditKeyPressed);
    duzenleyici_ = new HucreDuzenleyici(this, 20, GBedenler);
    GBedenler->setItemDelegate(duzenleyici_);
    // The filter goes on only after duzenleyici_ is set, because eventFilter calls it for events
    // of the table.
    GBedenler->installEventFilter(this);
    ormo::ui::Form(body())
        .row(QStringLiteral("Kod"), {EKod})
        .row(QStringLiteral("Açıklama"), {EAciklama})
        .row(GBedenler);
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    setFirstField(EKod);
    EKod->installEventFilter(this);

    requireText(EKod, QStringLiteral("Kod Girmelisiniz .."));
    requireText(EAciklama, QStringLiteral("Açıklama Girmelisiniz .."));
    // A code may be used once. When editing, the definition's own row is left out of the search,
    // otherwise saving with an unchanged code would be refused.
    addCheck(
        EKod,
        [this] {
            ormo::db::Query q(
                hooks().database(),
                QStringLiteral("Select Sirano From Bedenler Where Kod = :Kod") +
                    (Mod == 2 ? QStringLiteral(" And Sirano <> :Sirano") : QString()));
            q.bind(QStringLiteral("Kod"), EKod->text());
            if (Mod == 2)
                q.bind(QStringLiteral("Sirano"), BedenNo);
            q.open();
            return q.eof();
        },
        QStringLiteral("Bu kodda bir tanım önceden yapılmış .."));
    // One name that is not empty is enough, so empty lines between names do not stop the save.
    // This check also changes the table by dropping an empty last line.
    addCheck(
        GBedenler,
        [this] {
            satirSil(); // an empty last line does not count
            const QStringList adlar = Bedenler();
            return std::any_of(adlar.cbegin(), adlar.cend(),
                               [](const QString& ad) { return !ad.isEmpty(); });
        },
        QStringLiteral("Önce beden isimlerini tanımlayın .."));
    addCheck(
        GBedenler, [this] { return ayniIsim().isEmpty(); }, [this] { return ayniIsim(); });
}

QStringList TFBedenlernew::Bedenler() const {
    QStringList adlar;
    for (int r = 0; r < GBedenler->rowCount(); ++r) {
        // Names are trimmed here, so a line of spaces counts as empty everywhere, and the checks
        // and the save see the same text.
        adlar << duzenleyici_->metin(GBedenler->model()->index(r, 0)).trimmed();
    }
    return adlar;
}

// The refusal of a name given to two lines, compared as the database compares names.
QString TFBedenlernew::ayniIsim() const {
    const QStringList adlar = Bedenler();
    // Each name is compared with those above it. With S, M, S the third line (i = 2) meets the
    // first (j = 0) and the message names S; empty lines are not reported as duplicates of each
    // other.
    for (int i = 0; i < adlar.size(); ++i)
        for (int j = 0; j < i && !adlar.at(i).isEmpty(); ++j)
            if (ormo::db::trCompare(adlar.at(i), adlar.at(j)) == 0)
                return QStringLiteral("Aynı isimde beden tanımlayamazsınız : (") + adlar.at(i) +
                       u')';
    return {};
}

bool TFBedenlernew::satirEkle() {
    const QStringList adlar = Bedenler();
    // A new line is added only below a filled one, so repeated key presses cannot pile up empty
    // lines.
    if (adlar.isEmpty() || adlar.last().isEmpty())
        return false;
    GBedenler->setRowCount(GBedenler->rowCount() + 1);
    GBedenler->setCurrentCell(GBedenler->rowCount() - 1, 0);
    return true;
}

void TFBedenlernew::satirSil() {
    const QStringList adlar = Bedenler();
    // Removes one empty last line and never the only line, so S, M and an empty line become S, M.
    // The cursor leaves for the first line before the row goes away.
    if (GBedenler->rowCount() > 1 && adlar.last().isEmpty()) {
        GBedenler->setCurrentCell(0, 0);
        GBedenler->setRowCount(GBedenler->rowCount() - 1);
    }
}

bool TFBedenlernew::eventFilter(QObject* watched, QEvent* event) {
    // On leaving the code field an empty description takes over the code, which saves typing it
    // twice; a description already entered is kept.
    if (watched == EKod && event->type() == QEvent::FocusOut && EAciklama->text().isEmpty())
        EAciklama->setText(EKod->text());
    // Keys reach this filter from the table itself or from the cell editor that is open, and Down
    // and Enter have to work in both.
    const bool hucre = watched == GBedenler || watched == duzenleyici_->acik();
    if (hucre && event->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(event);
        const bool sonSatir = GBedenler->currentRow() == GBedenler->rowCount() - 1;
        if (tus->key() == Qt::Key_Down && sonSatir) {
            satirEkle();
            // The key is used up even when satirEkle adds nothing, so Down on an empty last line
            // has no further effect.
            return true;
        }
        // Plus and minus act as commands only on the table; in an open cell editor they remain
        // ordinary characters of a name.
        if (watched == GBedenler && tus->text() == QStringLiteral("+")) {
            satirEkle();
            return true;
        }
        if (watched == GBedenler && tus->text() == QStringLiteral("-")) {
            satirSil();
            return true;
        }
        if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) {
            // The typed name is kept; the cursor stays on its line.
            if (watched != GBedenler)
                GBedenler->setFocus();
            // Enter stops here and does not go on to EntryDialog::eventFilter, so it cannot act on
            // the dialog while names are being entered.
            return true;
        }
    }
    return EntryDialog::eventFilter(watched, event);
}

void TFBedenlernew::prepareFields() {
    BedenFormuHazirla();
}

void TFBedenlernew::BedenFormuHazirla() {
    // The form is emptied for both modes before anything is read, leaving one blank line to type
    // in; a new definition stops after that.
    GBedenler->clearContents();
    GBedenler->setRowCount(1);
    GBedenler->setCurrentCell(0, 0);
    EKod->clear();
    EAciklama->clear();
    if (Mod != 2)
        return;
    ormo::db::Connection& c = hooks().database();
    ormo::db::Query q(c, QStringLiteral("Select Kod, Aciklama From Bedenler Where Sirano = "
                                        ":Sirano"));
    q.bind(QStringLiteral("Sirano"), BedenNo);
    q.open();
    if (!q.eof()) {
        EKod->setText(q.asText(QStringLiteral("Kod"), 20));
        EAciklama->setText(q.asText(QStringLiteral("Aciklama"), 40));
    }
    // The same query object is used again for the names, so the first result is closed before its
    // SQL is replaced.
    q.close();
    q.setSql(QStringLiteral("Select Satir, Bedenadi From Bedensatir Where Bedenno = :Bedenno "
                            "Order By Satir"));
    q.bind(QStringLiteral("Bedenno"), BedenNo);
    for (q.open(); !q.eof(); q.next()) {
        // Satir counts from 1 and table rows from 0. A name with Satir 3 in a table of one row
        // extends it to three rows and goes into row 2; numbers missing in between stay as empty
        // lines. Values below 1 would give a negative row and are skipped.
        const int satir = q.asInt(QStringLiteral("Satir"));
        if (satir < 1)
            continue;
        if (satir > GBedenler->rowCount())
            GBedenler->setRowCount(satir);
        GBedenler->setItem(satir - 1, 0,
                           new QTableWidgetItem(q.asText(QStringLiteral("Bedenadi"))));
    }
}

bool TFBedenlernew::write() {
    // BedenKaydet gets the names in line order, including any empty ones between them, and the key
    // it returns replaces BedenNo for the caller to read after exec.
    BedenNo =
        BedenKaydet(hooks().database(), Mod, BedenNo, EKod->text(), EAciklama->text(), Bedenler());
    return true;
}
