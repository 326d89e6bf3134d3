/*
 * Shows the expense entries booked against one source record and their total, and lets the user
 * add, edit and export them. The opener must fill Kaynak and Kaynaksira before the window is
 * shown, because prepare() builds the list query and the total from them. New and edited entries
 * go to the slip or the invoice routines according to the kind number. Afterwards the total is
 * read again and the list reloads on the affected row.
 */
#include "cashbank/windows/tfgidermodulu.h"

#include "cashbank/gider_faturalari/gider_listesi.h"
#include "cashbank/windows/gider_girisleri.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "reporting/windows/dosya_aktar.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/shell_hooks.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

// Name of the query field, heading, kind and width. The names must match what the query from
// KaynakGiderListeSecimi returns.
const ormo::ui::ColumnSpec kSutunlar[] = {
    {"Tarih", "Tarih", ColumnKind::Date, 80},
    {"Saat", "Saat", ColumnKind::Text, 45},
    {"Fisno", "Fiş No", ColumnKind::Text, 80},
    {"Kod", "Kod", ColumnKind::Text, 80},
    {"Turack", "Gider Türü", ColumnKind::Text, 180},
    {"Fistip", "Gider Tipi", ColumnKind::Text, 80},
    {"Tutar", "Tutar", ColumnKind::Float, 90},
    {"Aciklama", "Açıklama", ColumnKind::Text, 180},
};

// Row key of the list. duzelt() also uses it to find its row again after a reload.
const QString kSatir = QStringLiteral("Satir");

} // namespace

TFGidermodulu::TFGidermodulu(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FGidermodulu"));
    setWindowTitle(QStringLiteral("Gider Girişi ..."));
    setPlacementSection(QStringLiteral("GiderModul"));
    grid()->setObjectName(QStringLiteral("DbGider"));
    addColumns(kSutunlar);

    LAciklama1 = ormo::ui::named(new QLabel(this), QStringLiteral("LAciklama1"));
    LAciklama2 = ormo::ui::named(new QLabel(this), QStringLiteral("LAciklama2"));
    ETip = ormo::ui::comboField(this, QStringLiteral("ETip"));
    auto* ust = new QHBoxLayout;
    ust->addWidget(LAciklama1);
    ust->addWidget(LAciklama2, 1);
    ust->addWidget(new QLabel(QStringLiteral(" Gider Tipi "), this));
    ust->addWidget(ETip);
    topLayout()->addLayout(ust);
    EToplam = ormo::ui::numberField(this, QStringLiteral("EToplam"), 2);
    EToplam->setReadOnly(true);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(new QLabel(QStringLiteral("Gider Toplamı"), this));
    alt->addWidget(EToplam);
    topLayout()->addLayout(alt);

    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { yeni(); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { duzelt(); });
    BAktar = addButton(QStringLiteral("BAktar"), QStringLiteral("Aktar"), [this] { aktar(); });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    SBRefresh = addButton(QStringLiteral("SBRefresh"), QStringLiteral("Yenile"),
                          [this] { SBRefreshClick(); });
    setActivateButton(BDuzelt);
    resize(820, 460);
}

void TFGidermodulu::prepare() {
    const GiderSecimi s = KaynakGiderListeSecimi(hooks().database(), Kaynak, Kaynaksira);
    // The binder captures s by value, so its parameters outlive this method's local.
    setQuery(s.Sql, kSatir, [s](ormo::db::Query& q) { s.Bagla(q); });
    setDefaultOrder(QStringLiteral("Sirano, Satir"));
    // Filled once: a later prepare() keeps the kind the user has chosen.
    if (ETip->count() == 0) {
        ormo::db::Query q(hooks().database(), QStringLiteral("SELECT Sirano, Aciklama FROM "
                                                             "Gidhartip WHERE Gidergir = 1 "
                                                             "ORDER BY Sirano"));
        q.open();
        anahtarKutusuDoldur(ETip, q, QStringLiteral("Sirano"), QStringLiteral("Aciklama"));
        // The entry at index 0 is dropped after filling and the next one becomes current. If none
        // is left, the current index is -1 and yeni() returns at once.
        ETip->removeItem(0);
        ETip->setCurrentIndex(0);
    }
    KaynakGiderToplami();
}

void TFGidermodulu::showEvent(QShowEvent* event) {
    ListWindow::showEvent(event);
    // Under the default order the last row is the one with the highest Sirano, so the window opens
    // at the end of the list.
    moveToLast();
}

void TFGidermodulu::KaynakGiderToplami() {
    // The total comes from the database, not from adding up the grid's rows. The leading :: is
    // needed, since this method's own name would otherwise hide the free function.
    EToplam->setValue(::KaynakGiderToplami(hooks().database(), Kaynak, Kaynaksira));
}

void TFGidermodulu::SBRefreshClick() {
    KaynakGiderToplami();
    refresh();
}

// Routes by the key stored in ETip, not by its index: 1 and 2 open a slip, 10 and 11 an invoice,
// so key 10 calls GiderFaturasiYeni. Another key returns without touching the list.
void TFGidermodulu::yeni() {
    if (ETip->currentIndex() < 0)
        return;
    const int t = anahtarKutusuSecili(ETip);
    QString anahtar;
    if (t == 1 || t == 2)
        anahtar = GiderFisiYeni(this, t, Kaynaksira, Kaynak, Kaynaksira);
    else if (t == 10 || t == 11)
        anahtar = GiderFaturasiYeni(this, t, Kaynaksira, Kaynak, Kaynaksira);
    else
        return;
    grid()->setFocus();
    KaynakGiderToplami();
    // The routines return a Keyvalue rather than a row key, so the list is positioned by that
    // field.
    refreshAt(QStringLiteral("Keyvalue"), anahtar);
}

// The refusals come before any editor opens: first an entry already in the accounts, then a paid
// one. Payment is checked for kinds 2 and 10, where a nonzero Kasaharno counts as paid.
void TFGidermodulu::duzelt() {
    if (isEmpty())
        return;
    if (GiderMuhasebeli(currentValue(QStringLiteral("Muhfisno")))) {
        hooks().warn(QStringLiteral("Bu Harekets Muhasebeleştirilmiş !.."), 10001);
        return;
    }
    const int t = currentValue(QStringLiteral("Tip")).toInt();
    // A paid entry is changed only after its payment is cancelled, as in the expense list.
    if ((t == 2 || t == 10) && currentValue(QStringLiteral("Kasaharno")).toInt() != 0) {
        hooks().warn(QStringLiteral("Önce bu gidere ait ödemeyi iptal edin. İptal için hareketin "
                                    "üzerinde farenin sağ tuşuna basıp ödemeyi iptal et "
                                    "seçeneğini tıklayın."),
                     10001);
        return;
    }
    // Read before the editor runs, so the reload can return to the same row.
    const QVariant satir = currentKey();
    const int sirano = currentValue(QStringLiteral("Sirano")).toInt();
    if (t < 3)
        GiderFisiDuzelt(this, sirano, 2);
    else if (t == 10 || t == 11)
        GiderFaturasiDuzelt(this, sirano, 2);
    else
        return;
    grid()->setFocus();
    KaynakGiderToplami();
    refreshAt(kSatir, satir);
}

// The two source labels, joined by a line break, go along as text with the exported grid, and the
// row chosen in EDosyatipi2 selects the format. The file name set here is a suggestion; the path
// used is the one HedefYol() gives after the dialog closes.
void TFGidermodulu::aktar() {
    TFdosyaaktar d(this);
    d.AktarimModu = 2;
    d.EDosyaadi->setText(QStringLiteral("OrmoGider"));
    if (d.exec() != 1)
        return;
    GridDisaAktar(*grid(), LAciklama1->text() + u'\n' + LAciklama2->text(),
                  d.EDosyatipi2->currentRow(), d.HedefYol());
}

void GiderModuluAc(QWidget* parent, int Kaynak, int Kaynaksira, const QString& Aciklama1,
                   const QString& Aciklama2) {
    // A local is enough because showModal() blocks until the window closes. The fields are set
    // first, since prepare() reads them.
    TFGidermodulu F(parent);
    F.Kaynak = Kaynak;
    F.Kaynaksira = Kaynaksira;
    F.LAciklama1->setText(Aciklama1);
    F.LAciklama2->setText(Aciklama2);
    F.showModal();
}
