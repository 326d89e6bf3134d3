/*
 * Lets a user choose which columns of a grid are shown and applies that choice. The choice window
 * lists the grid's captions with ticks and hands them to EkranAlanSecimiKaydet; uygula then reads
 * the user's EkranAlan rows back and hides every column without one. The database rows are the
 * only link between the two halves, and columns are matched by caption, so a renamed caption no
 * longer finds its old row.
 */
#include "shell/ui/alan_secimi.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/grid_view.h"
#include "shell/core/process_values.h"
#include "shell/definitions/ekran_alanlari.h"
#include "shell/ui/shell_hooks.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::db::Query;

namespace {

// The invoice lines always show what an invoice cannot do without.
bool herZamanGorunur(const QString& modul, const QString& alan) {
    static const QStringList sabit = {QStringLiteral("Stok Kod"), QStringLiteral("Stok Adı"),
                                      QStringLiteral("Miktar"), QStringLiteral("Fiyat"),
                                      QStringLiteral("Tutar")};
    // Compares the exact caption, and only for this one screen. The rule acts in the choice window
    // alone: uygula goes by the stored rows and does not ask here.
    return modul == QStringLiteral("Fatsatir") && sabit.contains(alan);
}

} // namespace

TFAlansecimi::TFAlansecimi(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FAlansecimi"));
    setWindowTitle(QStringLiteral("Alan Seçimi ..."));
    GAlanlar = new QGroupBox(QStringLiteral(" Alanlar "), body());
    GAlanlar->setObjectName(QStringLiteral("GAlanlar"));
    EAlanlar = new QListWidget(GAlanlar);
    EAlanlar->setObjectName(QStringLiteral("EAlanlar"));
    // Both buttons differ only in the value they pass on. It is captured by value because the
    // click comes long after this helper has returned.
    const auto kucukButon = [this](const QString& name, const QString& caption, int deger) {
        auto* b = new QToolButton(GAlanlar);
        b->setObjectName(name);
        b->setText(caption);
        connect(b, &QToolButton::clicked, this, [this, deger] { TumAlanlariIsaretle(deger); });
        return b;
    };
    SbEkle = kucukButon(QStringLiteral("SbEkle"), QStringLiteral("+"), 1);
    SbSil = kucukButon(QStringLiteral("SbSil"), QStringLiteral("-"), 0);
    auto* yan = new QVBoxLayout;
    yan->addWidget(SbEkle);
    yan->addWidget(SbSil);
    yan->addStretch();
    auto* grup = new QHBoxLayout(GAlanlar);
    grup->addWidget(EAlanlar, 1);
    grup->addLayout(yan);
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(GAlanlar);
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    resize(300, 400);
}

void TFAlansecimi::AlanListesiDoldur(const ormo::ui::GridView& Grid, const QString& Modul) {
    // Remembered for AlanSecimiKaydet, so the ticks are saved under the same screen name they were
    // read for.
    ModulAdi = Modul;
    EAlanlar->clear();
    const ormo::ui::GridModel& rows = Grid.gridModel();
    for (int c = 0; c < rows.columnCount(); ++c) {
        const QString alan = rows.caption(c);
        auto* item = new QListWidgetItem(alan, EAlanlar);
        const bool sabit = herZamanGorunur(Modul, alan);
        // A fixed column gets neither the enabled nor the checkable flag, so the user cannot
        // untick it and TumAlanlariIsaretle passes it over.
        item->setFlags(sabit ? Qt::ItemIsSelectable
                             : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // The stored choice is looked up once per column that may change; a fixed column is ticked
        // without asking the database.
        item->setCheckState(
            sabit || EkranAlaniVar(hooks().database(), Modul, alan) ? Qt::Checked : Qt::Unchecked);
    }
}

void TFAlansecimi::TumAlanlariIsaretle(int Deger) {
    for (int i = 0; i < EAlanlar->count(); ++i) {
        QListWidgetItem* item = EAlanlar->item(i);
        // The enabled flag is what tells changeable entries from fixed ones; without this test the
        // "-" button would untick the fixed columns too.
        if (item->flags() & Qt::ItemIsEnabled)
            item->setCheckState(Deger == 1 ? Qt::Checked : Qt::Unchecked);
    }
}

void TFAlansecimi::AlanSecimiKaydet() {
    std::vector<std::pair<QString, bool>> secim;
    // Unticked entries are handed over as well, with false, so the save is given the state of
    // every column and not just the chosen ones.
    for (int i = 0; i < EAlanlar->count(); ++i)
        secim.emplace_back(EAlanlar->item(i)->text(),
                           EAlanlar->item(i)->checkState() == Qt::Checked);
    EkranAlanSecimiKaydet(hooks().database(), ModulAdi, secim);
}

bool TFAlansecimi::write() {
    AlanSecimiKaydet();
    return true;
}

namespace {

// The first opening of a screen by a user stores every column, so all start shown; after the
// choice window nothing is added, so a user who unticked everything sees no column until the
// screen opens again.
void uygula(ormo::ui::GridView& grid, const QString& modul, bool ilkKullanimdaEkle) {
    ormo::db::Connection& c = ormo::ui::shellHooks().database();
    QSet<QString> gorunen;
    {
        // The inner block destroys the query before the same connection is used again to add rows.
        Query q(c, QStringLiteral("Select EkranAlan.* From EkranAlan Where Kullanici=:Kullanici "
                                  "And Modul=:Modul"));
        q.bind(QStringLiteral("Kullanici"), Kullanici);
        q.bind(QStringLiteral("Modul"), modul);
        for (q.open(); !q.eof(); q.next())
            gorunen.insert(q.asText(QStringLiteral("Alanadi")));
    }
    const ormo::ui::GridModel& rows = grid.gridModel();
    // No rows can mean a first use or a user who unticked everything; the rows alone cannot tell
    // these apart, so the caller decides through the flag.
    if (gorunen.isEmpty() && ilkKullanimdaEkle) {
        QStringList alanlar;
        for (int col = 0; col < rows.columnCount(); ++col)
            alanlar << rows.caption(col);
        EkranAlanlariEkle(c, modul, alanlar);
        // Fills the set from the captions just stored, which saves reading the rows again.
        for (const QString& alan : alanlar)
            gorunen.insert(alan);
    }
    // Sets every column both ways, so one hidden earlier comes back. With captions A, B, C and
    // rows for A and C, only B is hidden. A column that joins the grid later has no row and stays
    // hidden until it is ticked.
    for (int col = 0; col < rows.columnCount(); ++col)
        grid.setColumnHidden(col, !gorunen.contains(rows.caption(col)));
}

} // namespace

void AlanlariUygula(ormo::ui::GridView& Grid, const QString& Modul) {
    uygula(Grid, Modul, true);
}

void EkrandaGosterilecekAlanlar(ormo::ui::GridView& Grid, const QString& Modul, QWidget* parent) {
    {
        TFAlansecimi F(parent);
        F.ModulAdi = Modul;
        F.AlanListesiDoldur(Grid, Modul);
        // The result is not needed: whether the user saved or left, the stored rows are read again
        // below.
        F.exec();
    }
    uygula(Grid, Modul, false);
}
