/*
 * Lists vehicle movements from one joined query and opens the entry dialog to add, copy or change
 * one. Each of the three fills the dialog's Kayit, sets Kayittip to 1 for a movement to be added
 * or 2 for one to be changed, and after exec() returns 1 brings the list to the saved key. The
 * column of the current order is kept in aramaAlani_ and decides whether typed keys search the
 * list. Deleting goes straight to the vehicle service.
 */
#include "staff/windows/tfarachar.h"

#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/liste_arama.h"
#include "shell/ui/shell_hooks.h"
#include "staff/arac_servisi.h"
#include "staff/windows/tfaracharnew.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

const QString kHareketKodu = QStringLiteral("Sirano");
const QString kHareketListesi = QStringLiteral("Araç Hareketleri...");

const ormo::ui::ColumnSpec kHareketSutunlari[] = {
    {"Sirano", "Sıra No", ColumnKind::Integer, 60},
    {"Fisno", "Fiş No", ColumnKind::Text, 80},
    {"Aracplaka", "Plaka", ColumnKind::Text, 90},
    {"Tarih", "Tarih", ColumnKind::Date, 80},
    {"Saat", "Saat", ColumnKind::Text, 50},
    {"Arhtip", "Fiş Tipi", ColumnKind::Text, 120},
    {"Stokkod", "Ürün", ColumnKind::Text, 100},
    {"Miktar", "Miktar", ColumnKind::Float, 80},
    {"Fiyat", "Fiyat", ColumnKind::Float, 80},
    {"Tutar", "Tutar", ColumnKind::Float, 90},
    {"Km", "Km", ColumnKind::Float, 80},
    {"Aciklama", "Açıklama", ColumnKind::Text, 180},
};

// Each closed by the key; a joined table's order reads its groups by the joining column. The
// product keeps its rows together by the card's key, which the movements index: an order of the
// product code would read the directory of every stock card.
const ormo::ui::ListWindow::SortColumn kAracharSiralari[] = {
    {"Tarih", "Arachar.Tarih, Arachar.Sirano", true},
    {"Sirano", "Arachar.Sirano", true},
    {"Fisno", "Arachar.Fisno, Arachar.Sirano", true},
    {"Aracplaka", "Araclar.Aracplaka, Arachar.Sirano", true},
    {"Arhtip", "Arachtip.Aciklama, Arachar.Sirano", true},
    {"Saat", "Arachar.Saat, Arachar.Sirano", false},
    {"Stokkod", "Arachar.Stsirano, Arachar.Sirano", false},
    {"Miktar", "Arachar.Miktar, Arachar.Sirano", false},
    {"Fiyat", "Arachar.Fiyat, Arachar.Sirano", false},
    {"Tutar", "Arachar.Tutar, Arachar.Sirano", false},
    {"Km", "Arachar.Km, Arachar.Sirano", false},
    {"Aciklama", "Arachar.Aciklama, Arachar.Sirano", false},
};

} // namespace

TFArachar::TFArachar(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FArachar"));
    setWindowTitle(kHareketListesi);
    setPlacementSection(QStringLiteral("Arachar"));
    grid()->setObjectName(QStringLiteral("DbArachar"));
    addColumns(kHareketSutunlari);
    // The left joins keep a movement in the list when it has no product, vehicle or type row;
    // those columns are then empty. Both Arachar and Arachtip have an Aciklama, so the type's text
    // is renamed to Arhtip to keep the two columns apart.
    setQuery(QStringLiteral(
                 "SELECT Arachar.Sirano, Arachar.Fisno, Araclar.Aracplaka, Arachar.Tarih, "
                 "Arachar.Saat, Arachtip.Aciklama AS Arhtip, Stokkart.Stokkod, Arachar.Miktar, "
                 "Arachar.Fiyat, Arachar.Tutar, Arachar.Km, Arachar.Aciklama FROM Arachar "
                 "LEFT JOIN Arachtip ON Arachar.Tur = Arachtip.Sirano "
                 "LEFT JOIN Araclar ON Arachar.Aracsira = Araclar.Sirano "
                 "LEFT JOIN Stokkart ON Arachar.Stsirano = Stokkart.Stsirano"),
             kHareketKodu);
    // In an order without a search the text is collected and the list stays.
    addSortColumns(kAracharSiralari, [this](const QString& alan) { aramaAlani_ = alan; });
    // The starting order is the first entry of kAracharSiralari, and aramaAlani_ starts as "Tarih"
    // to agree with it. If another entry comes first, the initial value in the header must follow,
    // or the first keys typed would search a column the list is not sorted by.
    setDefaultOrder(QLatin1String(kAracharSiralari[0].orderBy));

    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral(" Hareket Tipi "), this));
    Arachtip = ormo::ui::comboField(this, QStringLiteral("Arachtip"));
    ust->addWidget(Arachtip, 1);
    topLayout()->addLayout(ust);

    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { BYeniClick(); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { BDuzeltClick(); });
    BKopyala = addAction(ListAction::Copy, QStringLiteral("BKopyala"), QStringLiteral("Kopyala-F6"),
                         [this] { BKopyalaClick(); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { BSilClick(); });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDuzelt);
    addButtonEntry(QStringLiteral("Yeni Hareket"), BYeni);
    addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    addButtonEntry(QStringLiteral("Kopyala"), BKopyala);
    addButtonEntry(QStringLiteral("Sil"), BSil);

    connect(grid(), &ormo::ui::GridView::keyReleased, this, &TFArachar::ara);
    refreshOnReturn();
    PencereMenuGuncelle(1, kHareketListesi);
    resize(1000, 520);
}

TFArachar::~TFArachar() {
    // Pairs with the call made with 1 in the constructor; both have to pass the same title.
    PencereMenuGuncelle(2, kHareketListesi);
}

void TFArachar::prepare() {
    // Only types with Giris = 1 are offered for new movements. The list itself has no such
    // condition, so movements of other types still appear in it and can be opened.
    ormo::db::Query q(hooks().database(),
                      QStringLiteral("SELECT Sirano, Aciklama FROM Arachtip WHERE Giris = 1 "
                                     "ORDER BY Sirano"));
    q.open();
    anahtarKutusuDoldur(Arachtip, q, QStringLiteral("Sirano"), QStringLiteral("Aciklama"));
    Arachtip->removeItem(0); // the type box has no empty entry
    // The first entry is now the type with the lowest Sirano. With no types at all the box is
    // empty, and Qt then leaves the index at -1.
    Arachtip->setCurrentIndex(0);
}

void TFArachar::ara(QKeyEvent* Tus) {
    // F5 is handled before the test of the function keys below, which would otherwise drop it
    // along with F1 to F12.
    if (Tus->key() == Qt::Key_F5) {
        setSearchText({});
        return;
    }
    // The action keys are no search text.
    if (Tus->modifiers() & Qt::ControlModifier ||
        (Tus->key() >= Qt::Key_F1 && Tus->key() <= Qt::Key_F12) || Tus->key() == Qt::Key_Escape)
        return;
    // In an order without a search the text is collected and the list stays.
    if (!typeSearchKey(*Tus) || aramaAlani_.isEmpty())
        return;
    // In the order of the plate, typing 3 and then 4 searches Aracplaka for "3" and then for "34",
    // as the text is collected key by key.
    ListeAnahtarAra(*this, aramaAlani_, searchText());
}

bool TFArachar::yukle(TFAracharnew& F, int Kayittip) {
    // The movement is read again by its key rather than taken from the row, since the list may be
    // older than the table. If another user has deleted it meanwhile, the warning is shown and
    // false keeps the callers from opening the dialog.
    AracServisi(hooks().database()).AracharGetir(currentKey().toInt(), F.Kayit);
    if (F.Kayit.Bulundu != 1) {
        hooks().warn(AracHareketiBulunamadiMesaji(), 10001);
        return false;
    }
    // Set after the read, so that the caller's choice stands whatever the read left in the record.
    F.Kayit.Kayittip = Kayittip;
    return true;
}

void TFArachar::kaydedildi(const TFAracharnew& F) {
    // A new movement or a copy gets its key from the save, so this may run only after exec() has
    // returned 1.
    refreshAt(kHareketKodu, F.Kayit.Sirano);
    grid()->setFocus();
}

void TFArachar::BYeniClick() {
    const int tip = anahtarKutusuSecili(Arachtip);
    if (tip == 0)
        return;
    TFAracharnew F(this);
    // Cleared first, so that the clearing cannot undo the Kayittip and Tur set below.
    AracharTemizle(F.Kayit);
    F.Kayit.Kayittip = 1;
    F.Kayit.Tur = tip;
    if (F.exec() == 1)
        kaydedildi(F);
}

void TFArachar::BDuzeltClick() {
    if (isEmpty())
        return;
    TFAracharnew F(this);
    if (yukle(F, 2) && F.exec() == 1)
        kaydedildi(F);
}

void TFArachar::BKopyalaClick() {
    if (isEmpty())
        return;
    TFAracharnew F(this);
    // Kayittip 1 turns the loaded movement into a new one with the same values. Its slip number is
    // copied too and already belongs to the source, so unless it is empty the dialog's check
    // refuses it until the user types another.
    if (yukle(F, 1) && F.exec() == 1)
        kaydedildi(F);
}

void TFArachar::BSilClick() {
    if (isEmpty() || !hooks().confirmDelete())
        return;
    // The neighbour has to be found while the deleted row is still in the list; the refresh then
    // lands on it.
    const QVariant sonraki = neighbourKey();
    // The movement with its postings, in one save.
    AracServisi(hooks().database()).AracharHareketleriyleSil(currentKey().toInt());
    refreshAt(kHareketKodu, sonraki);
}
