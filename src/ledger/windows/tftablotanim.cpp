/*
 * Lists the financial statement definitions with their type names and lets the user add, change,
 * delete or open them. The type box above the list does not filter it; it only supplies the type
 * of a new statement. secili turns the current row into a header, which goes to the header dialog
 * through baslikAc or to the row window through BTanimlaClick. The window also enters its title in
 * the window menu while it exists.
 */
#include "ledger/windows/tftablotanim.h"

#include "ledger/windows/tftablosatir.h"
#include "ledger/windows/tftablotanimnew.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "reporting/windows/genel_hooks.h"
#include "shell/mainform/window_registry.h"

#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

// Serves as window title and as the name given to PencereMenuGuncelle, so the constructor and the
// destructor must go on using the same text.
const QString kTabloTanimBasligi = QStringLiteral("Mali Tablolar ...");

const ormo::ui::ColumnSpec kTabloTanimSutunlari[] = {
    {"Tablobassira", "Sıra No", ColumnKind::Integer, 60},
    {"Tabloadi", "Tablo Adı", ColumnKind::Text, 220},
    {"Aciklama", "Açıklama", ColumnKind::Text, 220},
    {"Tipadi", "Tablo Tipi", ColumnKind::Text, 160},
    {"Tarih", "Tanımlandığı Tarih", ColumnKind::Date, 110},
};

} // namespace

TFTablotanim::TFTablotanim(QWidget* parent) : ListWindow(genelVeritabaniHooks(), parent) {
    setObjectName(QStringLiteral("FTablotanim"));
    setWindowTitle(kTabloTanimBasligi);
    setPlacementSection(QStringLiteral("Tablotanim"));
    grid()->setObjectName(QStringLiteral("DbTablolar"));
    ETablotip = ormo::ui::comboField(this, QStringLiteral("ETablotip"));
    topLayout()->addWidget(ormo::ui::framed(this, QStringLiteral("GTablotip"),
                                            QStringLiteral(" Tablo Tipi "), ETablotip));
    addColumns(kTabloTanimSutunlari);
    // Tablotip and Keyvalue are not shown as columns, but secili needs them. The inner join leaves
    // out a statement whose type has no row in Tablotip.
    setQuery(QStringLiteral("SELECT Tablobas.Sirano, Tablobas.Tablobassira, Tablobas.Tabloadi, "
                            "Tablobas.Aciklama, Tablotip.Tipadi, Tablobas.Tarih, "
                            "Tablobas.Tablotip, Tablobas.Keyvalue FROM Tablobas INNER JOIN "
                            "Tablotip ON Tablobas.Tablotip = Tablotip.Tipsira"),
             QStringLiteral("Sirano"));
    setDefaultOrder(QStringLiteral("Tablobas.Tablobassira"));

    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { BYeniClick(); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { BDuzeltClick(); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { BSilClick(); });
    BTanimla = addButton(QStringLiteral("BTanimla"), QStringLiteral("Tanımla"),
                         [this] { BTanimlaClick(); });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BTanimla);
    PencereMenuGuncelle(1, kTabloTanimBasligi);
    resize(860, 460);
}

// Counterpart of the call with 1 in the constructor: 2 is passed with the same title when the
// window goes away.
TFTablotanim::~TFTablotanim() {
    PencereMenuGuncelle(2, kTabloTanimBasligi);
}

// Fills the type box once; if it already has entries a further call returns early and keeps the
// user's choice. The type number is stored as item data, so BYeniClick does not depend on the
// position in the list.
void TFTablotanim::prepare() {
    if (ETablotip->count() > 0)
        return;
    ormo::db::Query q(hooks().database(),
                      QStringLiteral("SELECT Tipsira, Tipadi FROM Tablotip WHERE Tipsira IN (1, "
                                     "3, 4) ORDER BY Tipsira"));
    q.open();
    for (; !q.eof(); q.next())
        ETablotip->addItem(q.value(1).toString(), q.value(0));
    // With no types read the box stays at index -1, which BYeniClick checks before it uses the
    // data.
    ETablotip->setCurrentIndex(0);
}

// Builds the header from the current row. The callers check isEmpty first, since without a row
// there would be nothing to read.
MaliTabloBasligi TFTablotanim::secili() const {
    MaliTabloBasligi b;
    b.Sirano = currentKey().toInt();
    b.Tablobassira = currentValue(QStringLiteral("Tablobassira")).toInt();
    b.Tabloadi = currentValue(QStringLiteral("Tabloadi")).toString();
    b.Aciklama = currentValue(QStringLiteral("Aciklama")).toString();
    b.Tablotip = currentValue(QStringLiteral("Tablotip")).toInt();
    b.Keyvalue = currentValue(QStringLiteral("Keyvalue")).toString();
    return b;
}

void TFTablotanim::baslikAc(int Mod, MaliTabloBasligi Baslik, const QString& Tipadi) {
    TFTablotanimnew F(this);
    F.Mod = Mod;
    F.Baslik = std::move(Baslik);
    F.LTipadi->setText(Tipadi);
    if (F.exec() == 1)
        refreshAt(QStringLiteral("Keyvalue"), F.Baslik.Keyvalue);
}

void TFTablotanim::BYeniClick() {
    if (ETablotip->currentIndex() < 0)
        return;
    MaliTabloBasligi b;
    b.Tablotip = ETablotip->currentData().toInt();
    baslikAc(1, b, ETablotip->currentText());
}

void TFTablotanim::BDuzeltClick() {
    if (isEmpty())
        return;
    baslikAc(2, secili(), currentValue(QStringLiteral("Tipadi")).toString());
}

void TFTablotanim::BSilClick() {
    // The order matters: on an empty list the question is not asked at all.
    if (isEmpty() || !hooks().confirmDelete())
        return;
    // The key passed here is Sirano, the key column of the query, and not the Tablobassira that
    // links the rows to their statement.
    MaliTabloSil(hooks().database(), currentKey().toInt());
    refresh();
}

void TFTablotanim::BTanimlaClick() {
    if (isEmpty())
        return;
    TFTablosatir F(secili(), currentValue(QStringLiteral("Tipadi")).toString(), this);
    F.showModal();
}
