/*
 * Fills and reads combo boxes whose entries carry an integer key, with 0 standing for no choice.
 * Small lists are copied in from a query; long ones stay in a model that the box reads on demand.
 */
#include "shell/ui/anahtar_kutusu.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QComboBox>
#include <QListView>
#include <QProxyStyle>

namespace {

// The box's list dropped down under it, as many rows as it shows, where the style's own pop-up
// fits its width to every entry of the list.
class ListeKutusuBicemi : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        return hint == SH_ComboBox_Popup ? 0
                                         : QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void anahtarKutusuDoldur(QComboBox* kutu, ormo::db::Query& q, const QString& anahtar,
                         const QString& gosterilen) {
    kutu->clear();
    kutu->addItem(QString(), 0);
    // A query that was not opened is allowed and leaves just the empty entry;
    // anahtarKutusuTablodan relies on this when the table is absent.
    for (; q.isOpen() && !q.eof(); q.next())
        kutu->addItem(q.asText(gosterilen), q.asInt(anahtar));
    q.close();
}

void anahtarKutusuTablodan(QComboBox* kutu, ormo::db::Query& q, const QString& tablo,
                           const QString& anahtar, const QString& gosterilen) {
    if (q.connection().tableExists(tablo))
        q.open();
    anahtarKutusuDoldur(kutu, q, anahtar, gosterilen);
}

void anahtarKutusuSec(QComboBox* kutu, int anahtar) {
    // The first match wins, so key 0 selects the empty entry even if a row also has key 0.
    const int i = kutu->findData(anahtar);
    kutu->setCurrentIndex(i < 0 ? 0 : i);
}

int anahtarKutusuSecili(const QComboBox* kutu) {
    return kutu->currentIndex() < 0 ? 0 : kutu->currentData().toInt();
}

void anahtarKutusuListeden(QComboBox* kutu, QAbstractItemModel* liste, int sutun) {
    auto* bicem = new ListeKutusuBicemi;
    // setStyle does not take ownership, so the box is made the parent and deletes the style with
    // itself.
    bicem->setParent(kutu);
    kutu->setStyle(bicem);
    // The width comes from a minimum of 20 characters, so the entries need not be measured.
    kutu->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    kutu->setMinimumContentsLength(20);
    if (auto* l = qobject_cast<QListView*>(kutu->view()))
        l->setUniformItemSizes(true);
    // The box does not take over the model; the caller must keep it alive as long as the box uses
    // it.
    kutu->setModel(liste);
    kutu->setModelColumn(sutun);
}
