/*
 * Fills a tick list of movement types from a query and reads back which of them are unticked. The
 * number travels inside the entry's text: turListesiDoldur writes "<number>-<caption>" and
 * disaridakiTurler cuts the number out again, so both must keep to the same form.
 */
#include "reporting/windows/tur_listesi.h"

#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/filter_groups.h"
#include "shell/data/tdm.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

void turListesiDoldur(QListWidget* Liste, const QString& Sql, const QString& No,
                      const QString& Baslik) {
    ormo::db::Query q(Dm->DBK_Ormodb, Sql);
    q.setReadWhole(true);
    q.open();
    QStringList ogeler;
    for (; !q.eof(); q.next())
        ogeler << QString::number(q.asInt(No)) + u'-' + q.asText(Baslik);
    ormo::ui::fillTickList(Liste, ogeler);
}

// Takes the text before the first hyphen, so a hyphen in the caption does no harm: "12-A-B" gives
// 12. An empty result means that no type is left out.
QList<int> disaridakiTurler(const QListWidget* Liste) {
    QList<int> out;
    for (int i = 0; i < Liste->count(); ++i) {
        const QListWidgetItem* o = Liste->item(i);
        if (o->checkState() != Qt::Checked)
            out << o->text().section(u'-', 0, 0).toInt();
    }
    return out;
}

QListWidget* turListesiEkle(QWidget* Sayfa, QFormLayout* Form, const QString& Baslik,
                            const QString& Ad, const QString& DugmeOnek) {
    auto* kutu = new QWidget(Sayfa);
    auto* l = new QVBoxLayout(kutu);
    l->setContentsMargins(0, 0, 0, 0);
    QListWidget* liste = nullptr;
    // addTickList sets liste through its reference argument and returns the row for the buttons.
    QHBoxLayout* dugmeler = ormo::ui::addTickList(l, Baslik, liste);
    liste->setObjectName(Ad);
    QToolButton* hepsi =
        ormo::ui::toolButton(kutu, DugmeOnek + QStringLiteral("hepsinisec"),
                             QStringLiteral("Tümünü Seç"), QStringLiteral("Tümünü Seç"));
    QToolButton* hicbiri =
        ormo::ui::toolButton(kutu, DugmeOnek + QStringLiteral("hepsinisil"),
                             QStringLiteral("Seçimi Kaldır"), QStringLiteral("Seçimi Kaldır"));
    dugmeler->addWidget(hepsi);
    dugmeler->addWidget(hicbiri);
    dugmeler->addStretch();
    // With the list as context object, the connection ends with it and the captured pointer is not
    // used afterwards.
    QObject::connect(hepsi, &QToolButton::clicked, liste,
                     [liste] { ormo::ui::tickAll(liste, true); });
    QObject::connect(hicbiri, &QToolButton::clicked, liste,
                     [liste] { ormo::ui::tickAll(liste, false); });
    Form->addRow(kutu);
    return liste;
}
