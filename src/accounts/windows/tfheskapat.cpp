/*
 * Matches one account's rows to be closed against its closing rows. The account key lives as text
 * in LCrsira, and the lists, the balance and the rebuild all read it back from there, so it must
 * be filled before the window is shown. SpeedButton1Click loads both grids and positions them.
 * Closing and taking back then work on the two current rows: HesapKapamaOnayAc copies them into a
 * TFheskaponay, which does the writing, and loads the grids again. The automatic closing repeats
 * that step and relies on the reload to bring up the next pair.
 */
#include "accounts/windows/tfheskapat.h"

#include "accounts/hesap_kapama.h"
#include "accounts/hesap_kapama_yenile.h"
#include "accounts/windows/tfheskaponay.h"
#include "platform/db/connection.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/ui/shell_hooks.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;
using ormo::ui::GridView;
using ormo::ui::named;

namespace {

const QString kYerlesim = QStringLiteral("HesKapama");
// Shared by both grids. The serial number after the date gives rows of the same date a fixed
// order.
const QString kSiralama = QStringLiteral("Heskapat.Islemtarih, Heskapat.Sirano");

// Builds the grid of one side. The sides differ only in the field and heading of the amount
// already used: Kapanan for the rows to be closed, Kapatan for the closing rows. The styler holds
// the grid's own pointer and looks its values up by field name, so renaming a field in the SQL
// means changing it here too.
GridView* kapamaGridi(QWidget* parent, const char* ad, ormo::ui::WindowHooks& hooks,
                      const QString& KapaliAlan, const QString& KapaliBaslik) {
    auto* g = named(new GridView(parent), QString::fromLatin1(ad));
    g->setLook(hooks.gridLook());
    g->gridModel().setColumns(
        {{QStringLiteral("Sirano"), QStringLiteral("Sıra No"), ColumnKind::Integer, 60},
         {QStringLiteral("Tipprompt"), QStringLiteral("Hareket Tipi"), ColumnKind::Text, 120},
         {QStringLiteral("Belgeno"), QStringLiteral("Belge No"), ColumnKind::Text, 90},
         {QStringLiteral("Tarih"), QStringLiteral("Tarih"), ColumnKind::Date, 80},
         {QStringLiteral("Islemtarih"), QStringLiteral("Vade"), ColumnKind::Date, 80},
         {QStringLiteral("Miktar"), QStringLiteral("Miktar"), ColumnKind::Float, 90},
         {KapaliAlan, KapaliBaslik, ColumnKind::Float, 90},
         {QStringLiteral("Kalan"), QStringLiteral("Kalan"), ColumnKind::Float, 90}});
    // A row closed in full (its closed or used amount reaching its amount) is silver; the
    // current cell has a red font.
    g->setRowStyler([g](int row, bool selected, ormo::ui::CellStyle& style) {
        const ormo::ui::GridModel& m = g->gridModel();
        const double miktar = m.value(row, QStringLiteral("Miktar")).toDouble();
        const bool kapali =
            KapamaTutarlariEsit(m.value(row, QStringLiteral("Kapanan")).toDouble(), miktar) ||
            KapamaTutarlariEsit(m.value(row, QStringLiteral("Kapatan")).toDouble(), miktar);
        if (kapali)
            style.background = QColor(Qt::lightGray);
        if (selected) {
            style.text = QColor(Qt::red);
            // White goes only on a row that still has something open, so a fully closed row stays
            // silver even under the current cell and shows its state by the red font alone.
            if (!kapali)
                style.background = QColor(Qt::white);
        }
    });
    return g;
}

} // namespace

// The three heading labels are created empty, and prepareFields takes an empty LCrsira to mean
// that no account was given. The grids get their rows later, when the window is prepared for
// showing.
TFHeskapat::TFHeskapat(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FHeskapat"));
    setWindowTitle(QStringLiteral("Hesap Kapatma ..."));
    QWidget* b = body();
    LCrsira = named(new QLabel(b), QStringLiteral("LCrsira"));
    LCarikod = named(new QLabel(b), QStringLiteral("LCarikod"));
    LUnvan = named(new QLabel(b), QStringLiteral("LUnvan"));
    auto* baslik = new QHBoxLayout;
    for (QLabel* l : {LCrsira, LCarikod, LUnvan})
        baslik->addWidget(l);
    baslik->addStretch(1);

    const auto grup = [&](const QString& ad, GridView* grid) {
        auto* g = new QGroupBox(ad, b);
        (new QVBoxLayout(g))->addWidget(grid);
        grid->setParent(g);
        return g;
    };
    DBGirenler = kapamaGridi(b, "DBGirenler", hooks(), QStringLiteral("Kapanan"),
                             QStringLiteral("Kapanan Miktar"));
    DBCikanlar = kapamaGridi(b, "DBCikanlar", hooks(), QStringLiteral("Kapatan"),
                             QStringLiteral("Kapatmış Miktar"));
    GKapanan = grup(QStringLiteral(" Kapanan "), DBGirenler);
    GKapatan = grup(QStringLiteral(" Kapatan "), DBCikanlar);
    // Display only: KapamaBakiyeGoster sets the value, and without focus the field is skipped when
    // tabbing.
    EBakiye = ormo::ui::numberField(b, QStringLiteral("EBakiye"));
    EBakiye->setReadOnly(true);
    EBakiye->setFocusPolicy(Qt::NoFocus);
    GBakiye = new QGroupBox(QStringLiteral(" Son Bakiye "), b);
    (new QHBoxLayout(GBakiye))->addWidget(EBakiye);

    auto* gridler = new QHBoxLayout;
    gridler->addWidget(GKapanan);
    gridler->addWidget(GKapatan);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(GBakiye);
    auto* duzen = new QVBoxLayout(b);
    duzen->addLayout(baslik);
    duzen->addLayout(gridler, 1);
    duzen->addLayout(alt);

    BKapat = addButton(
        QStringLiteral("BKapat"), QStringLiteral("Kapat - F9"), [this] { BKapatClick(); },
        QKeySequence(Qt::Key_F9));
    BGerial = addButton(
        QStringLiteral("BGerial"), QStringLiteral("Geri Al - F6"), [this] { BGerialClick(); },
        QKeySequence(Qt::Key_F6));
    BYenile = addButton(
        QStringLiteral("BYenile"), QStringLiteral("Yenile - F4"), [this] { BYenileClick(); },
        QKeySequence(Qt::Key_F4));
    BOtomatikKapat = addButton(
        QStringLiteral("BOtomatikKapat"), QStringLiteral("Otomatik Kapat-F7"),
        [this] { BOtomatikKapatClick(); }, QKeySequence(Qt::Key_F7));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    setFirstField(DBGirenler);
    resize(900, 520);
    keepPlacement(kYerlesim);
}

// Empty or non-numeric text gives 0, because toInt returns 0 when it fails. The callers that must
// not work without an account test the label's text first.
int TFHeskapat::crsirano() const {
    return LCrsira->text().trimmed().toInt();
}

// A closing needs one row from each side. HesapKapamaOnayAc reads the current rows without testing
// them, so the three button handlers that lead to it ask here first.
bool TFHeskapat::ikisindeSatirVar() const {
    return !DBGirenler->gridModel().isEmpty() && !DBCikanlar->gridModel().isEmpty();
}

// With no current row the remainder counts as 0, so the caller needs no test of its own.
double TFHeskapat::kalan(const GridView& Grid) const {
    const int r = Grid.currentRow();
    return r < 0 ? 0 : Grid.gridModel().value(r, QStringLiteral("Kalan")).toDouble();
}

// Without an account key nothing is queried, and the grids and the balance keep their initial
// state.
void TFHeskapat::prepareFields() {
    if (LCrsira->text().trimmed().isEmpty())
        return;
    SpeedButton1Click();
}

void TFHeskapat::SpeedButton1Click() {
    ormo::db::Connection& c = hooks().database();
    const int key = crsirano();
    // The number beside each grid picks its side, 2 for the rows to be closed and 1 for the
    // closing rows. It goes both to the row SQL and to the search for the first open row; the two
    // must agree, or the grid would be positioned on a key from the other side.
    for (auto [grid, calisma] : {std::pair{DBGirenler, 2}, std::pair{DBCikanlar, 1}}) {
        // The key is captured by value, so the bind function does not depend on a local of this
        // call.
        const auto bind = [key](ormo::db::Query& q) { q.bind(QStringLiteral("Crsirano"), key); };
        grid->open(std::make_unique<ormo::db::ListQuery>(c, KapamaSatirlariSql(calisma), kSiralama,
                                                         QStringLiteral("Sirano"), bind),
                   QStringLiteral("Sirano"), IlkAcikKapamaSatiri(c, key, calisma), 0);
    }
    KapamaBakiyeGoster();
}

void TFHeskapat::KapamaBakiyeGoster() {
    EBakiye->setValue(KapamaBakiyesi(hooks().database(), crsirano()));
}

// Both grids must have a current row. Closing offers the remainders, taking back offers the
// amounts already used, since only those can be undone. For a row with Miktar 100, Kapanan 30 and
// Kalan 70, operation 1 starts with 70 and operation 2 with 30. These starting amounts become the
// upper limits in the confirmation.
bool TFHeskapat::HesapKapamaOnayAc(int Islem, bool Modal) {
    const auto satir = [](const GridView& g) {
        const int r = g.currentRow();
        const ormo::ui::GridModel& m = g.gridModel();
        KapamaSatiri s;
        // Tip and Belgesira are not grid columns; they are read by name from the row's data, so
        // the row SQL has to deliver them.
        s.Sirano = m.value(r, QStringLiteral("Sirano")).toInt();
        s.Tip = m.value(r, QStringLiteral("Tip")).toInt();
        s.Tipprompt = m.value(r, QStringLiteral("Tipprompt")).toString();
        s.Belgesira = m.value(r, QStringLiteral("Belgesira")).toInt();
        return s;
    };
    const auto tutar = [](const GridView& g, const char* alan) {
        return g.gridModel().value(g.currentRow(), QString::fromLatin1(alan)).toDouble();
    };
    bool yazdi = false;
    {
        // The inner block destroys the confirmation before the grids are loaded again, so it is
        // gone from the screen by then.
        TFheskaponay onay(this);
        if (Islem == 2)
            onay.Doldur(satir(*DBGirenler), satir(*DBCikanlar), tutar(*DBGirenler, "Kapanan"),
                        tutar(*DBCikanlar, "Kapatan"), 2);
        else
            onay.Doldur(satir(*DBGirenler), satir(*DBCikanlar), kalan(*DBGirenler),
                        kalan(*DBCikanlar), 1);
        if (Modal) {
            yazdi = onay.exec() == 1;
        } else {
            // Each pass of the automatic closing shows its confirmation painted and confirms
            // it, without an event-loop turn that would let a click in between the passes.
            onay.show();
            onay.repaint();
            // click() runs the button's action before it returns, so the result can be read on the
            // next line. Anything other than 1 means nothing was written.
            onay.BKapat->click();
            yazdi = onay.result() == 1;
        }
    }
    // Needed after a cancelled confirmation as well as a written one. The automatic closing reads
    // its next pair from the current rows, which this reload sets.
    SpeedButton1Click();
    return yazdi;
}

void TFHeskapat::BKapatClick() {
    if (ikisindeSatirVar())
        HesapKapamaOnayAc(1, true);
}

void TFHeskapat::BGerialClick() {
    if (ikisindeSatirVar())
        HesapKapamaOnayAc(2, true);
}

// Example: a remainder of 100 stands against closing rows of 60 and 70. The first pass closes 60
// and leaves 40; after the reload the second closes 40 against the 70, leaving 30 there, and the
// side to be closed moves to its next open row or ends the loop. The break matters: if a pass
// writes nothing, the same two rows come up again and the loop would never finish.
void TFHeskapat::BOtomatikKapatClick() {
    if (!ikisindeSatirVar())
        return;
    // The positioning stands each grid on its side's oldest open row; a pass closes the
    // smaller remainder in full. It goes on while both current rows are open and stops when a
    // pass closes nothing.
    while (KapamaKalaniAcik(kalan(*DBGirenler)) && KapamaKalaniAcik(kalan(*DBCikanlar)))
        if (!HesapKapamaOnayAc(1, false))
            break;
}

void TFHeskapat::BYenileClick() {
    if (LCrsira->text().trimmed().isEmpty())
        return;
    // The wait window is a local object, so it stays up through the rebuild and the reload and
    // goes when the method returns.
    WaitWindow bekle(QStringLiteral("Hesap Yenileniyor."), true);
    HesapKapamaYenile(hooks().database(), crsirano(),
                      [&bekle](int yuzde) { bekle.setProgress(yuzde, 100); });
    SpeedButton1Click();
    // Set after the reload, so the bar reaches its end only when the grids show the rebuilt rows.
    bekle.setProgress(100, 100);
}

// The key goes into LCrsira before exec, because prepareFields loads the grids from it. If no
// account has this key, the window still opens, with the number shown and the code and name blank.
void HesapKapamaAc(QWidget* parent, int Crsirano) {
    ormo::db::Query q(ormo::ui::shellHooks().database(),
                      QStringLiteral("SELECT Carikod, Unvan FROM Carikart WHERE Crsirano = :K"));
    q.bind(QStringLiteral("K"), Crsirano);
    q.open();
    TFHeskapat w(parent);
    w.LCrsira->setText(QString::number(Crsirano));
    if (!q.eof()) {
        w.LCarikod->setText(q.asText(QStringLiteral("Carikod")));
        w.LUnvan->setText(q.asText(QStringLiteral("Unvan")));
    }
    // Closed before exec, so the query is not held open for as long as the user keeps the modal
    // window up.
    q.close();
    w.exec();
}
