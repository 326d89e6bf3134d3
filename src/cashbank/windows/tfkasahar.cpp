/*
 * Lists the movements of one cash box with their totals and starts the new, edit, copy, delete and
 * print steps on them. The opener fills the box's key, code and name before the showing; prepare()
 * then reads the box's currency, fills the type picker and sets the list query. The button
 * handlers put a movement into Kayit, look its type up with dagitim() and call the member pointer
 * found there. A step answers through git_ and degisti_, so a handler resets what it will read
 * before the call and chooses the row to stand on afterwards. The totals come from a query of
 * their own, which is why a refresh of the list is paired with KasaharToplamlari().
 */
#include "cashbank/windows/tfkasahar.h"

#include "cashbank/bagli_kasa_hareketi.h"
#include "cashbank/kasa/kasa_makbuzu.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/numeric/number_text.h"
#include "platform/report/report.h"
#include "platform/report_data/report_variables.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "reporting/windows/rapor_yukle.h"
#include "reporting/windows/tfkulrapors.h"
#include "shell/core/process_values.h"
#include "shell/mainform/tfhesapmakinasi.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/diger_firma_acici.h"
#include "shell/ui/liste_arama.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/lookups_rates.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

// The key column of the list: setQuery(), moveTo() and refreshAt() find rows by it.
const QString kSirano = QStringLiteral("Sirano");

// Kisaadi comes from the joined Kasahtip row, the other fields from Kasahar. The header click
// turns a column index back into one of these field names.
const ormo::ui::ColumnSpec kSutunlar[] = {
    {"Sirano", "Sıra No", ColumnKind::Integer, 60},
    {"Belgeno", "Belge No", ColumnKind::Text, 80},
    {"Tarih", "Tarih", ColumnKind::Date, 80},
    {"Saat", "Saat", ColumnKind::Text, 50},
    {"Kisaadi", "Hareket Tipi", ColumnKind::Text, 90},
    {"Giren", "Giren", ColumnKind::Float, 100},
    {"Cikan", "Çıkan", ColumnKind::Float, 100},
    {"Aciklama", "Açıklama", ColumnKind::Text, 240},
    {"Iskodu", "İş Kodu", ColumnKind::Integer, 60},
};

// The orders of the column titles, each over the box's indexes; the search looks in the
// sorted column.
const struct {
    // Field of the clicked column; it must match a name in kSutunlar for the header click to find
    // it.
    const char* Alan;
    // ORDER BY text, qualified by table because the query joins two. Sirano ends each order, so
    // rows with the same date or document number keep a fixed sequence.
    const char* Sira;
} kSiralar[] = {
    {"Sirano", "Kasahar.Sirano"},
    {"Tarih", "Kasahar.Tarih, Kasahar.Saat, Kasahar.Sirano"},
    {"Saat", "Kasahar.Tarih, Kasahar.Saat, Kasahar.Sirano"},
    {"Belgeno", "Kasahar.Belgeno, Kasahar.Sirano"},
};

// The left join keeps a movement whose type has no Kasahtip row; its Haradi and Kisaadi are then
// null. Haradi is not a list column: MakbuzHazirla reads it for the receipt.
QString listeSorgusu() {
    return QStringLiteral("SELECT Kasahar.*, Kasahtip.Tipprompt AS Haradi, Kasahtip.Kisaadi FROM "
                          "Kasahar LEFT JOIN Kasahtip ON Kasahtip.Kasahtip = Kasahar.Tur WHERE "
                          "Kasahar.Kasasira = :Kasasira");
}

} // namespace

// Only builds and wires the widgets. The opener sets Kasasira after construction, so whatever
// depends on the box waits for prepare().
TFKasahar::TFKasahar(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FKasahar"));
    setWindowTitle(QStringLiteral("Kasa Hareketleri"));
    setPlacementSection(QStringLiteral("Kasahar"));
    grid()->setObjectName(QStringLiteral("DbgKasahar"));
    addColumns(kSutunlar);
    for (const auto& s : kSiralar)
        addSortColumn(QLatin1String(s.Alan), QLatin1String(s.Sira));
    // Must stay in step with the starting value of aramaAlani_, which is also Sirano: the search
    // works on the sorted column.
    setDefaultOrder(QLatin1String(kSiralar[0].Sira));

    auto* ust = new QHBoxLayout;
    LKasaadi = ormo::ui::named(new QLabel(this), QStringLiteral("LKasaadi"));
    Lkasasira = ormo::ui::named(new QLabel(this), QStringLiteral("Lkasasira"));
    Lkasasira->hide();
    ust->addWidget(LKasaadi, 1);
    ust->addWidget(Lkasasira);
    ust->addWidget(new QLabel(QStringLiteral("Hareket Tipi"), this));
    KHartip = ormo::ui::comboField(this, QStringLiteral("KHartip"));
    ust->addWidget(KHartip, 1);
    SBYenile = ormo::ui::toolButton(this, QStringLiteral("SBYenile"), QStringLiteral("Yenile"));
    ust->addWidget(SBYenile);
    topLayout()->addLayout(ust);
    auto* toplamlar = new QHBoxLayout;
    const auto toplam = [&](const QString& Baslik, const QString& Ad) {
        toplamlar->addWidget(new QLabel(Baslik, this));
        QLabel* l = ormo::ui::named(new QLabel(this), Ad);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        toplamlar->addWidget(l, 1);
        return l;
    };
    LGirtop = toplam(QStringLiteral("Giren"), QStringLiteral("LGirtop"));
    LCiktop = toplam(QStringLiteral("Çıkan"), QStringLiteral("LCiktop"));
    LBakiye = toplam(QStringLiteral("Kasa Mevcudu "), QStringLiteral("LBakiye"));
    topLayout()->addLayout(toplamlar);

    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { BYeniClick(); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { BDuzeltClick(); });
    BKopyala = addAction(ListAction::Copy, QStringLiteral("BKopyala"), QStringLiteral("Kopyala-F6"),
                         [this] { BKopyalaClick(); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { BSilClick(); });
    SbYazdir = addAction(ListAction::Print, QStringLiteral("SbYazdir"),
                         QStringLiteral("Yazdır - F2"), [this] { SbyazdirClick(1); });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDuzelt);
    buttonRow()->addWidget(new QLabel(QStringLiteral("(Ctrl+H Hesap Makinası)"), this));

    setRightsField(QStringLiteral("Kasa"));
    // Copying enters a movement too, so it hangs on the same right as Yeni.
    setRight(7, {BYeni, BKopyala});
    setRight(8, {BDuzelt});
    setRight(10, {BSil});

    addButtonEntry(QStringLiteral("Yeni"), BYeni);
    addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    addButtonEntry(QStringLiteral("Kopyala"), BKopyala);
    addButtonEntry(QStringLiteral("Sil"), BSil);
    addButtonEntry(QStringLiteral("Raporla"), SbYazdir);
    addPopupEntry(QStringLiteral("Rapor Tasarla"), [this] { SbyazdirClick(2); });
    addPopupEntry(QStringLiteral("Diğer Firmadaki Bir Kasaya Bakiye Gönder"), [this] {
        if (!DigerFirmayaKasaBakiyesiGonder(this, Kasasira, Kasakod, Kasaadi))
            return;
        refreshToLast();
        KasaharToplamlari();
        grid()->setFocus();
    });

    // The calculator answers its key with the modifier only, so that H stays a search letter.
    auto* hesap = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), this);
    // The shortcut answers while the focus is on the window or any of its children, the grid
    // included.
    hesap->setContext(Qt::WidgetWithChildrenShortcut);
    connect(hesap, &QShortcut::activated, this, [this] {
        TFHesapmakinasi F(this);
        F.exec();
    });
    connect(SBYenile, &QToolButton::clicked, this, [this] {
        guarded([this] {
            refresh();
            KasaharToplamlari();
        });
    });
    connect(grid()->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sutun) {
        if (sutun < 0 || sutun >= static_cast<int>(rows().columns().size()))
            return;
        const QString alan = rows().column(sutun).field;
        // A column without an entry in kSiralar leaves the search column as it was: after Belgeno,
        // a click on Giren still searches Belgeno. Saat has an order, but that order starts with
        // the date, so the times are not sorted over the whole list; its search column is emptied
        // and KasaharAra stops there.
        for (const auto& s : kSiralar)
            if (alan == QLatin1String(s.Alan))
                aramaAlani_ = alan == QLatin1String("Saat") ? QString() : alan;
        // The text typed so far was meant for the former column.
        setSearchText({});
    });
    connect(grid(), &ormo::ui::GridView::keyReleased, this, &TFKasahar::KasaharAra);
    guarded([this] { applyRights(); });
    resize(900, 520);
}

// Runs with the opener's fields set. The currency has to be read before the type picker is filled,
// because it decides which types are offered.
void TFKasahar::prepare() {
    ormo::db::Connection& c = hooks().database();
    Lkasasira->setText(QString::number(Kasasira));
    LKasaadi->setText(Kasaadi);
    ormo::db::Query q(c);
    // The leading :: picks the free function; without it the name would mean the member being
    // assigned.
    KasaDovizi = ::KasaDovizi(q, Kasasira);
    // Offers the types marked Duzelt = 1 up to the program's own Progtip. A box with KasaDovizi 0
    // gets those with Ytlhar = 1, one with KasaDovizi 2 those with Dovhar = 1.
    q.setSql(QStringLiteral("SELECT Kasahtip, Tipprompt FROM Kasahtip WHERE Duzelt = 1 AND "
                            "Progtip <= :Progtip AND ") +
             (KasaDovizi != 0 ? QStringLiteral("Dovhar = 1") : QStringLiteral("Ytlhar = 1")) +
             QStringLiteral(" ORDER BY Kasahtip"));
    q.bind(QStringLiteral("Progtip"), DegerlemeProgramTipi);
    q.open();
    anahtarKutusuDoldur(KHartip, q, QStringLiteral("Kasahtip"), QStringLiteral("Tipprompt"));
    KHartip->removeItem(0); // the type picker has no empty entry
    KHartip->setCurrentIndex(0);
    // The binder holds a copy of the key, so it does not depend on the member at the time it runs.
    const int kasa = Kasasira;
    setQuery(listeSorgusu(), kSirano,
             [kasa](ormo::db::Query& s) { s.bind(QStringLiteral("Kasasira"), kasa); });
    KasaharToplamlari();
}

void TFKasahar::showEvent(QShowEvent* event) {
    ListWindow::showEvent(event);
    moveToLast();
}

// Listens to key releases of the grid. typeSearchKey() stands first in its test, so it sees each
// key that passes the filter, even when no column can be searched.
void TFKasahar::KasaharAra(QKeyEvent* Tus) {
    // The action keys and the calculator's are no search text.
    if (Tus->modifiers() & Qt::ControlModifier ||
        (Tus->key() >= Qt::Key_F1 && Tus->key() <= Qt::Key_F12) || Tus->key() == Qt::Key_Escape)
        return;
    if (!typeSearchKey(*Tus) || aramaAlani_.isEmpty())
        return;
    // A text that finds nothing yet (a date typed half) stays, so the rest can be typed.
    ListeAnahtarAra(*this, aramaAlani_, searchText());
}

namespace {

// What came in and went out of the box over all its movements, from the totals' index alone.
std::pair<double, double> kasaToplamlari(ormo::db::Connection& c, int Kasa) {
    // A sum without GROUP BY gives one row even for a box without movements, with both sums null;
    // the eof() test covers a result with no row at all.
    ormo::db::Query q(c, QStringLiteral("SELECT SUM(Giren) AS Girtop, SUM(Cikan) AS Ciktop FROM "
                                        "Kasahar WHERE Kasasira = :Kasasira"));
    q.bind(QStringLiteral("Kasasira"), Kasa);
    q.open();
    if (q.eof())
        return {0, 0};
    return {q.asDouble(QStringLiteral("Girtop")), q.asDouble(QStringLiteral("Ciktop"))};
}

} // namespace

// The reading function takes the connection it is handed and a copied key, and touches no member,
// since it may run off the window's thread. The labels are written only in the showing function.
void TFKasahar::KasaharToplamlari() {
    const int kasa = Kasasira;
    // A busy box sums hundreds of thousands of movements: the list answers meanwhile. Closed
    // mid-sum, the window closes at once: the sum is left to end on its own.
    toplayan_.readThenShow(
        hooks().database(), [kasa](ormo::db::Connection& b) { return kasaToplamlari(b, kasa); },
        this, [this](const std::pair<double, double>& t) { toplamlariGoster(t.first, t.second); },
        [](const QString& hata) { HataMesaj(hata, 10001); });
}

// The balance is not read but derived: 1500 in and 400 out show 1100, with two decimals.
void TFKasahar::toplamlariGoster(double Giren, double Cikan) {
    LGirtop->setText(ormo::numeric::groupedNumber(Giren, 2));
    LCiktop->setText(ormo::numeric::groupedNumber(Cikan, 2));
    LBakiye->setText(ormo::numeric::groupedNumber(Giren - Cikan, 2));
}

// Copies the type's settings into the working movement: Calistipi becomes Islem, and Hartur
// becomes Partnertip, the type in the owning area's own numbering. Without a row for Tip nothing
// is changed.
void TFKasahar::KasaTipiAta(int Tip) {
    ormo::db::Query q(hooks().database(),
                      QStringLiteral("SELECT Kasahtip, Calistipi, Hartur FROM Kasahtip WHERE "
                                     "Kasahtip = :Tip"));
    q.bind(QStringLiteral("Tip"), Tip);
    q.open();
    if (!q.eof()) {
        Kayit.Tur = q.asInt(QStringLiteral("Kasahtip"));
        Kayit.Islem = q.asInt(QStringLiteral("Calistipi"));
        Partnertip = q.asInt(QStringLiteral("Hartur"));
    }
    q.close();
}

// The move comes after the refresh, since a row just saved is in the list only then. With 0 no
// move is made.
void TFKasahar::sonra(int Sirano) {
    refresh();
    KasaharToplamlari();
    if (Sirano != 0)
        moveTo(kSirano, Sirano);
    grid()->setFocus();
}

// Sonraki is the key to stand on: the neighbour after a delete, the same row when nothing was
// deleted.
void TFKasahar::silindi(const QVariant& Sonraki) {
    refreshAt(kSirano, Sonraki);
    KasaharToplamlari();
    grid()->setFocus();
}

// Reads the whole movement from the database again, as the steps need more than the list shows.
// False for an empty list or when the record is not marked as found; the callers then stop without
// a message.
bool TFKasahar::oku() {
    if (isEmpty())
        return false;
    ormo::db::Query q(hooks().database());
    KasaharOku(currentKey().toInt(), q, Kayit);
    return Kayit.Bulundu == 1;
}

void TFKasahar::BYeniClick() {
    // The clearing must precede KasaTipiAta, which writes Tur and Islem into the same record.
    KasaharTemizle(Kayit);
    const int tip = anahtarKutusuSecili(KHartip);
    KasaTipiAta(tip);
    Kayit.Kasasira = Kasasira;
    Kayit.Kasakod = Kasakod;
    git_ = 0;
    degisti_ = false;
    // A type without a row or without a Yeni step falls through to the refresh.
    if (const Dagitim* d = dagitim(tip); d && d->Yeni)
        (this->*(d->Yeni))();
    refresh();
    KasaharToplamlari();
    // Goes to the new row only if something was saved, its number is known and the list holds it;
    // in the other cases the last row is taken.
    if (!degisti_ || git_ == 0 || !moveTo(kSirano, git_))
        moveToLast();
    grid()->setFocus();
}

void TFKasahar::BDuzeltClick() {
    if (!oku())
        return;
    // An edit returns to the same row unless the step puts another number here, as fis() does with
    // the number of the saved slip.
    git_ = Kayit.Sirano;
    degisti_ = false;
    if (const Dagitim* d = dagitim(Kayit.Tur); d && d->Duzelt)
        (this->*(d->Duzelt))();
    if (degisti_)
        sonra(git_);
    else
        grid()->setFocus();
}

void TFKasahar::BKopyalaClick() {
    if (!oku())
        return;
    git_ = 0;
    degisti_ = false;
    // Here a missing step is answered with a warning: a bank movement of type 3 has a table row
    // but a null Kopya.
    const Dagitim* d = dagitim(Kayit.Tur);
    if (d && d->Kopya)
        (this->*(d->Kopya))();
    else
        uyar(QStringLiteral("Bu Hareketi Buradan Kopyalayamazsınız !.."));
    refresh();
    KasaharToplamlari();
    grid()->setFocus();
    moveToLast();
}

void TFKasahar::BSilClick() {
    if (!oku())
        return;
    // The neighbour has to be asked for before the step runs; after a delete the current row is
    // gone.
    const QVariant sonraki = neighbourKey();
    const QVariant simdiki = currentKey();
    degisti_ = false;
    if (const Dagitim* d = dagitim(Kayit.Tur); d && d->Sil)
        (this->*(d->Sil))();
    silindi(degisti_ ? sonraki : simdiki);
}

void TFKasahar::SbyazdirClick(int Mod) {
    if (isEmpty())
        return;
    TFkulrapors K(this);
    K.RaporTipi = 95;
    K.SecGoster = true;
    // The picker's result 2 is the only one that goes on; any other leaves without loading a
    // layout.
    if (K.exec() != 2)
        return;
    ormo::report::Report rapor;
    if (!MakbuzHazirla(rapor, K.SecilenRapor))
        return;
    RaporuAc(rapor, Mod == 2, this);
}

// Loads the layout first, so that a missing one leaves the report variables untouched.
bool TFKasahar::MakbuzHazirla(ormo::report::Report& Rapor, const QString& Aciklama) {
    if (isEmpty() || !RaporYukle(Rapor, Aciklama))
        return false;
    RaporDegiskenAta();
    // Held by reference, because the values must land in the shared map and not in a copy. The
    // receipt's values go in last and replace general ones of the same name.
    QVariantMap& degiskenler = ormo::report::globalVariables();
    const QVariantMap makbuz = KasaMakbuzDegiskenleri(
        hooks().database(), currentKey().toInt(), currentValue(QStringLiteral("Tur")).toInt(),
        currentValue(QStringLiteral("Haradi")).toString());
    for (auto it = makbuz.cbegin(); it != makbuz.cend(); ++it)
        degiskenler.insert(it.key(), it.value());
    return true;
}
