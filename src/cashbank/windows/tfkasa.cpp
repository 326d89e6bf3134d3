/*
 * Lists the cash boxes and adds three totals columns whose values are summed separately from the
 * list query. KasaListesiDoldur decides whether the user is restricted to reserved boxes and
 * remembers it in izinli_ and kullanici_; ToplamlariSay reads both, so the list and the sums use
 * the same filter. Finished sums land in toplamlar_, from which the columns are supplied by box
 * key. Card changes and the movements window reload the list on the box concerned.
 */
#include "cashbank/windows/tfkasa.h"

#include "cashbank/kasa/kasa_kartlari.h"
#include "cashbank/kasa_record.h"
#include "cashbank/windows/tfkasahar.h"
#include "cashbank/windows/tfkasanew.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/mainform/window_registry.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/liste_arama.h"
#include "shell/ui/shell_hooks.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

const QString kSirano = QStringLiteral("Sirano");
const QString kKasakod = QStringLiteral("Kasakod");
const QString kBaslik = QStringLiteral("Kasa");

// ToplamGiren, ToplamCikan and KasaBakiye are supplied by the constructor's supplyField calls from
// toplamlar_.
const ormo::ui::ColumnSpec kSutunlar[] = {
    {"Kasakod", "Kasa", ColumnKind::Text, 90},
    {"Kasaadi", "Kasa Adı", ColumnKind::Text, 200},
    {"ToplamGiren", "Giren", ColumnKind::Float, 110},
    {"ToplamCikan", "Çıkan", ColumnKind::Float, 110},
    {"KasaBakiye", "Kasa Bakiye", ColumnKind::Float, 110},
    {"Aciklama", "Açıklama", ColumnKind::Text, 200},
};

} // namespace

TFKasa::TFKasa(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FKasa"));
    setWindowTitle(kBaslik);
    setPlacementSection(QStringLiteral("Kasalar"));
    grid()->setObjectName(QStringLiteral("Dbgkasa"));
    addColumns(kSutunlar);
    setDefaultOrder(QStringLiteral("Kasakod"));

    SBRefresh = addRefreshButton();

    // The numbers given to kartIslemi are 1 for new, 2 for edit and 3 for copy.
    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { kartIslemi(BYeni, 1); });
    BKopyala = addAction(ListAction::Copy, QStringLiteral("BKopyala"), QStringLiteral("Kopyala-F6"),
                         [this] { kartIslemi(BKopyala, 3); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { kartIslemi(BDuzelt, 2); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { BSilClick(); });
    BKasahar = addButton(
        QStringLiteral("BKasahar"), QStringLiteral("Hareket-F4"), [this] { BKasaharClick(); },
        QKeySequence(Qt::Key_F4));
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BKasahar);

    // BKasahar gets no right here: whether the user may open a box's movements depends on the box
    // and is tested in BKasaharClick.
    setRightsField(QStringLiteral("Kasa"));
    setRight(2, {BYeni});
    setRight(3, {BKopyala});
    setRight(4, {BDuzelt});
    setRight(5, {BSil});

    addButtonEntry(QStringLiteral("Yeni  Kasa Tanımlama"), BYeni);
    addButtonEntry(QStringLiteral("Kopyala"), BKopyala);
    addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    addButtonEntry(QStringLiteral("Sil"), BSil);
    addButtonEntry(QStringLiteral("Kasa Hareketleri"), BKasahar);
    addPopupEntry(QStringLiteral("Bakım Yap"), [this] { BalkmYap1Click(); });

    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // F5 works while the focus is in this window or one of its children, so other windows can use
    // the key themselves. Here it clears the search text.
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, [this] { setSearchText({}); });
    // Announces the window under its title; the destructor makes the matching call with 2 and the
    // same title.
    PencereMenuGuncelle(1, kBaslik);
    guarded([this] { applyRights(); });
    resize(820, 420);

    // The totals' columns show the sums as they arrive; a box without movements shows none.
    const auto toplam = [this](QVariant KasaToplami::*Alan) {
        // Goes from the row to its Sirano and from there to the sums: a row with Sirano 12 shows
        // the chosen member of toplamlar_[12]. Alan is captured by value because the outer
        // lambda's parameter is gone when the grid asks. A missing key gives an empty QVariant, so
        // the cell stays blank instead of showing 0.
        return [this, Alan](int Satir) {
            const auto t = toplamlar_.constFind(rows().value(Satir, kSirano).toInt());
            return t == toplamlar_.constEnd() ? QVariant() : (*t).*Alan;
        };
    };
    rows().supplyField(QStringLiteral("ToplamGiren"), toplam(&KasaToplami::ToplamGiren));
    rows().supplyField(QStringLiteral("ToplamCikan"), toplam(&KasaToplami::ToplamCikan));
    rows().supplyField(QStringLiteral("KasaBakiye"), toplam(&KasaToplami::KasaBakiye));
    // Another window may have entered movements meanwhile.
    refreshOnReturn([this] {
        // Reloading the rows and summing the totals are separate steps, so both are asked for.
        refresh();
        ToplamlariSay();
    });
    connect(SBRefresh, &QToolButton::clicked, this,
            [this] { guarded([this] { ToplamlariSay(); }); });
}

TFKasa::~TFKasa() {
    PencereMenuGuncelle(2, kBaslik);
}

void TFKasa::prepare() {
    KasaListesiDoldur();
}

void TFKasa::KasaListesiDoldur() {
    ormo::db::Query q(hooks().database());
    // A copy of the global user name, captured by the binder below, so the query stays tied to the
    // user the permission was checked for.
    const QString kullanici = Kullanici;
    // A user with reservations sees only his boxes.
    izinli_ = KasaIzniVar(q, kullanici);
    kullanici_ = kullanici;
    if (izinli_)
        setQuery(KasaListeSorgusu(true), kSirano,
                 [kullanici](ormo::db::Query& s) { s.bind(QStringLiteral("Kul"), kullanici); });
    else
        setQuery(KasaListeSorgusu(false), kSirano);
    // Must follow the assignments to izinli_ and kullanici_, which it reads.
    ToplamlariSay();
}

bool TFKasa::toplamlarSayiliyor() const {
    return toplayan_.running();
}

void TFKasa::ToplamlariSay() {
    // Copied into locals because the summing lambda may run on another thread and must not read
    // the window's members.
    const bool izinli = izinli_;
    const QString kullanici = kullanici_;
    // A busy box sums hundreds of thousands of movements: the boxes are listed meanwhile. Sums
    // begun before a change would show the totals before it: they are left unheard, as they are
    // when the window closes mid-sum.
    toplayan_.readThenShow(
        hooks().database(),
        [izinli, kullanici](ormo::db::Connection& b) {
            return KasaToplamlari(b, izinli, kullanici);
        },
        this,
        [this](QHash<int, KasaToplami> t) {
            // The whole map is replaced at once and the grid is then told to ask again. If summing
            // fails, this step is not reached and the previous sums stay.
            toplamlar_ = std::move(t);
            rows().suppliedChanged();
        },
        [this](const QString& Hata) { hooks().showError(Hata); });
}

// Opens the card dialog for a new, edited or copied box. Except for a new one, the card is first
// read from the database by its code, and a card no longer found ends in a warning instead of an
// empty dialog.
void TFKasa::kartIslemi(QPushButton* Dugme, int Islem) {
    if (!buttonActs(Dugme) || (Islem != 1 && isEmpty()))
        return;
    TFKasanew F(this);
    KasaTemizle(F.Kart);
    if (Islem != 1) {
        ormo::db::Query q(hooks().database());
        KasaOku(currentValue(kKasakod).toString(), q, F.Kart);
        if (F.Kart.Bulundu != 1) {
            hooks().warn(QStringLiteral("Kasaya Ait Bilgiler Bulunamadı !.."), 10001);
            grid()->setFocus();
            return;
        }
    }
    // A copy is saved as a new card: Islem 3 gives KayitTipi 1 with the fields prefilled, while
    // Islem 2 gives 2.
    F.KayitTipi = Islem == 2 ? 2 : 1;
    // Positions by the code as it stands after the dialog, since a new or copied box has a code
    // the list has not seen.
    if (F.exec() == 1)
        refreshAt(kKasakod, F.Kart.Kasakod);
    grid()->setFocus();
}

void TFKasa::BSilClick() {
    if (isEmpty() || !buttonActs(BSil))
        return;
    const QString kod = currentValue(kKasakod).toString();
    ormo::db::Query q(hooks().database());
    // A box with movements is refused before the user is asked to confirm.
    if (KasaHareketiVar(q, currentKey().toInt(), kod)) {
        hooks().warn(QStringLiteral("Hareketi Olan Kartı Silemezsiniz !.."), 10001);
        return;
    }
    if (!hooks().confirmDelete())
        return;
    // Taken before the delete, while the current row still exists to have a neighbour.
    const QVariant sonraki = neighbourKey();
    KasaKartSil(hooks().database(), kod);
    refreshAt(kSirano, sonraki);
    grid()->setFocus();
}

// Opens the movements of the current box once the user's right to it is confirmed. The code is
// read beforehand so that the list can return to this box, and the totals are summed again because
// movements may have changed.
void TFKasa::BKasaharClick() {
    if (isEmpty())
        return;
    const int sirano = currentKey().toInt();
    ormo::db::Query q(hooks().database());
    if (!KasaYetkiKontrol(q, sirano, Kullanici, true))
        return;
    const QString kod = currentValue(kKasakod).toString();
    {
        // The block destroys the movements window before the list is reloaded.
        TFKasahar F(this);
        F.Kasasira = sirano;
        F.Kasakod = kod;
        F.Kasaadi = currentValue(QStringLiteral("Kasaadi")).toString();
        F.showModal();
    }
    refreshAt(kKasakod, kod);
    ToplamlariSay();
    grid()->setFocus();
}

void TFKasa::BalkmYap1Click() {
    QList<QPair<int, QString>> kasalar;
    const QVariantList kodlar = ListeDegerleri(*this, kKasakod);
    const QVariantList siralar = ListeDegerleri(*this, kSirano);
    // Pairs the two columns by position, key first and code second; the double bound stops at the
    // shorter list.
    for (int i = 0; i < kodlar.size() && i < siralar.size(); ++i)
        kasalar.append({siralar[i].toInt(), kodlar[i].toString()});
    KasaBakimYap(hooks().database(), kasalar);
    refresh();
}
