/*
 * Lets the user choose one or more open delivery notes of one account and type. CariSirano and
 * IrsaliyeTuru must be set before the window is shown, because prepare binds them into the query;
 * after result 1 the caller takes the choice from Secilenler. Ctrl+click marks notes by key in
 * isaretler_, which the row styler and Secilenler both read. With nothing marked, the current row
 * is the choice.
 */
#include "orders/windows/tfirssec.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/belge_secicileri.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/shell_hooks.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

// The fields are columns of Irsaliye, since the query in prepare reads no other table.
const ormo::ui::ColumnSpec kIrssecSutunlari[] = {
    {"Sirano", "Sıra No", ColumnKind::Integer, 60},
    {"Ibelgeno", "Belge No", ColumnKind::Text, 90},
    {"Itarih", "Tarih", ColumnKind::Date, 80},
    {"Isaat", "Saat", ColumnKind::Text, 45},
    {"Ivade", "Vade", ColumnKind::Date, 80},
    {"Iaratoplam", "Ara Toplam", ColumnKind::Float, 95},
    {"Ikdvtop", "Kdv Toplamı", ColumnKind::Float, 90},
    {"Itutar", "Tutar", ColumnKind::Float, 95},
    {"Iirsdurum", "Durum", ColumnKind::Integer, 50},
    {"Iaciklama1", "Açıklama", ColumnKind::Text, 160},
};

} // namespace

TFirssec::TFirssec(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("Firssec"));
    setWindowTitle(QStringLiteral("İrsaliye Seçimi"));
    setPlacementSection(QStringLiteral("Irssec"));
    grid()->setObjectName(QStringLiteral("DbIrsaliye"));
    GridFontAyarla(*grid());
    addColumns(kIrssecSutunlari);
    // Secilenler sorts its result by the same two columns.
    setDefaultOrder(QStringLiteral("Irsaliye.Itarih, Irsaliye.Sirano"));

    auto* ust = new QHBoxLayout;
    ECarikod = ormo::ui::textField(this, QStringLiteral("ECarikod"), 20);
    EUnvan = ormo::ui::textField(this, QStringLiteral("EUnvan"), 50);
    for (QLineEdit* e : {ECarikod, EUnvan})
        e->setReadOnly(true);
    ust->addWidget(new QLabel(QStringLiteral("Cari Hesap"), this));
    ust->addWidget(ECarikod);
    ust->addWidget(new QLabel(QStringLiteral("Ünvan"), this));
    ust->addWidget(EUnvan, 1);
    topLayout()->addLayout(ust);

    // Marks are looked up by the note's key, not by row number, so they stay with their notes when
    // the list is sorted differently.
    grid()->setRowStyler([this](int satir, bool, ormo::ui::CellStyle& stil) {
        if (isaretler_.contains(rows().value(satir, QStringLiteral("Sirano")).toInt())) {
            stil.text = QColor(Qt::darkGreen);
            stil.font.setBold(true);
        }
    });
    // On an empty list the button does nothing, so it cannot return result 1 without a row to
    // choose.
    BSec = addAction(ListAction::Choose, QStringLiteral("BSec"),
                     QStringLiteral("Seç ve Dön- ENTER"), [this] {
                         if (!isEmpty())
                             leave(1);
                     });
    BCik = addAction(ListAction::Exit, QStringLiteral("BCik"), QStringLiteral("Çık - ESC"), {});
    buttonRow()->insertWidget(
        0, new QLabel(QStringLiteral("Birden Fazla Seçim İçin \r\nCtrl Tuşuna Basarak Seçim "
                                     "Yapınız..."),
                      this));
    setActivateButton(BSec);
    // In a Qt item view the mouse presses arrive at the viewport, so a filter on the grid itself
    // would miss them.
    grid()->viewport()->installEventFilter(this);
    resize(900, 460);
}

void TFirssec::prepare() {
    // Marks from an earlier opening would otherwise still count in Secilenler, even for notes of
    // another account.
    isaretler_.clear();
    // Open notes only: neither marked invoiced nor named by an invoice.
    setQuery(QStringLiteral("SELECT Irsaliye.* FROM Irsaliye WHERE Irsaliye.Crsirano = :Cari AND "
                            "Irsaliye.Iirsdurum = 0 AND Irsaliye.Ifatno = 0 AND Irsaliye.Itur = "
                            ":Tur"),
             QStringLiteral("Sirano"), [this](ormo::db::Query& q) {
                 q.bind(QStringLiteral("Cari"), CariSirano.toInt());
                 q.bind(QStringLiteral("Tur"), IrsaliyeTuru);
             });
}

// Returns the marked notes, or the current one when none is marked, read again from the table.
// They come in order of date and key, not in the order they were clicked.
std::vector<SecilenIrsaliye> TFirssec::Secilenler() const {
    std::vector<SecilenIrsaliye> s;
    std::vector<int> anahtarlar(isaretler_.begin(), isaretler_.end());
    if (anahtarlar.empty() && !isEmpty())
        anahtarlar.push_back(currentKey().toInt());
    // With no key the list in the query would read "IN ()", which is not standard SQL.
    if (anahtarlar.empty())
        return s;
    // One placeholder for each key: three marked notes give ":K0, :K1, :K2", and the loop further
    // down binds the keys under the same names without the colon.
    QStringList yerler;
    for (size_t i = 0; i < anahtarlar.size(); ++i)
        yerler << QStringLiteral(":K%1").arg(i);
    ormo::db::Query q(hooks().database(),
                      QStringLiteral("SELECT Sirano, Ibelgeno, Itarih FROM Irsaliye WHERE Sirano "
                                     "IN (") +
                          yerler.join(QStringLiteral(", ")) +
                          QStringLiteral(") ORDER BY Itarih, Sirano"));
    for (size_t i = 0; i < anahtarlar.size(); ++i)
        q.bind(QStringLiteral("K%1").arg(i), anahtarlar[i]);
    for (q.open(); !q.eof(); q.next())
        s.push_back({q.asInt(QStringLiteral("Sirano")), q.asText(QStringLiteral("Ibelgeno")),
                     q.asDate(QStringLiteral("Itarih"))});
    return s;
}

// Takes over Ctrl+click to mark and unmark a note; other events go on to the base class.
bool TFirssec::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid()->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* fare = static_cast<QMouseEvent*>(event);
        if (fare->modifiers() & Qt::ControlModifier) {
            const QModelIndex i = grid()->indexAt(fare->position().toPoint());
            if (i.isValid()) {
                grid()->setCurrentRow(i.row());
                const int k = rows().value(i.row(), QStringLiteral("Sirano")).toInt();
                // removeOne returns true when the key was there, so a second Ctrl+click takes the
                // mark off again.
                if (!isaretler_.removeOne(k))
                    isaretler_.append(k);
                // The row styler works while the grid paints, so a changed mark needs a repaint to
                // show.
                grid()->viewport()->update();
            }
            // The press ends here, even on empty space, so the view does not apply its own Ctrl
            // selection as well.
            return true;
        }
    }
    return ListWindow::eventFilter(watched, event);
}
