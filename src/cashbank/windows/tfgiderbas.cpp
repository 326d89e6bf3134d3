/*
 * Lists expense slips and invoices together and routes the work on the current row by its kind.
 * prepare() builds the query from Filtre; the commands then check the row (empty list, kind,
 * posted, paid) before a dialog or service runs. Commands that can change data note a row key
 * before they act, and geriDon() reads the list again and returns to that key. tip() and sirano()
 * belong together, because the kind decides which of the two tables the number refers to. The ETip
 * box has a say in new entries alone; the other commands go by the row.
 */
#include "cashbank/windows/tfgiderbas.h"

#include "accounts/windows/komsu_bolumler.h"
#include "cashbank/genel_gider.h"
#include "cashbank/gider_faturalari/gider_faturasi.h"
#include "cashbank/gider_odeme.h"
#include "cashbank/windows/gider_girisleri.h"
#include "cashbank/windows/tfgiderfilitre.h"
#include "cashbank/windows/tfgiderodeme.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/window_hooks.h"
#include "reporting/windows/dosya_aktar.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/kayit_bilgisi.h"
#include "shell/ui/shell_hooks.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

// One table feeds both the visible columns and the sort orders built in the constructor, so a
// field added here must also be a name the list query can sort by.
const ormo::ui::ColumnSpec kSutunlar[] = {
    {"Sirano", "Sıra No", ColumnKind::Integer, 60},
    {"Tarih", "Tarih", ColumnKind::Date, 80},
    {"Saat", "Saat", ColumnKind::Text, 45},
    {"Fisno", "Fiş No", ColumnKind::Text, 80},
    {"Turack", "Ünvan / Gider Açıklama", ColumnKind::Text, 180},
    {"Fistip", "Fiş Tipi", ColumnKind::Text, 70},
    {"Aciklama", "Açıklama", ColumnKind::Text, 160},
    {"Aratoplam", "Ara Toplam", ColumnKind::Float, 85},
    {"Kdvtutari", "Kdv", ColumnKind::Float, 70},
    {"Isktutar", "İskonto", ColumnKind::Float, 70},
    {"Tutar", "Tutar", ColumnKind::Float, 85},
    {"Yevmiyeno", "Yevmiye No", ColumnKind::Integer, 70},
    {"Kod", "Kod", ColumnKind::Text, 80},
    {"Vade", "Vade", ColumnKind::Date, 80},
    {"Kasaadi", "Kasa", ColumnKind::Text, 100},
    {"Vergisongider", "Vergi Son. Gider", ColumnKind::Float, 85},
    {"Stopaj", "Stopaj Tutarı", ColumnKind::Float, 85},
};

// Row key of the merged list. Sirano numbers an entry within its own table, so a slip and an
// invoice can share a number; Satir is what finds a row again after a refresh.
const QString kSatir = QStringLiteral("Satir");
const QString kSirano = QStringLiteral("Sirano");
// The same text the constructor's loop builds for the Tarih column. Entries of one date fall in
// Sirano order, so the last row is the highest number of the latest date.
const QString kTarihSirasi = QStringLiteral("Tarih, Sirano");
const QString kOdemeIptalEt =
    QStringLiteral("Önce bu gidere ait ödemeyi iptal edin. İptal için hareketin üzerinde farenin "
                   "sağ tuşuna basıp ödemeyi iptal et seçeneğini tıklayın.");

// Tells invoices from slips. Posting and its cancel test t > 9 instead, and the edit and view
// paths test t < 3 for slips, so a new kind has to be fitted into these tests as well.
bool fatura(int Tip) {
    return Tip == 10 || Tip == 11;
}

} // namespace

TFGiderbas::TFGiderbas(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FGiderbas"));
    setWindowTitle(QStringLiteral("Genel Gider Fişleri ..."));
    setPlacementSection(QStringLiteral("Giderbas"));
    setScreenName(QStringLiteral("Giderbas"));
    grid()->setObjectName(QStringLiteral("DbGiderbas"));
    addColumns(kSutunlar);
    // Each order closed by Sirano, the key of either table: the list merges its two tables
    // each read over its own index.
    for (const ormo::ui::ColumnSpec& s : kSutunlar)
        addSortColumn(QString::fromLatin1(s.field),
                      QLatin1StringView(s.field) == kSirano
                          ? kSirano
                          : QString::fromLatin1(s.field) + QStringLiteral(", ") + kSirano);
    setSearchField(QStringLiteral("Fisno"));

    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral(" Hareket Tipi "), this));
    ETip = new QComboBox(this);
    ETip->setObjectName(QStringLiteral("ETip"));
    ust->addWidget(ETip, 1);
    topLayout()->addLayout(ust);

    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { yeni(); });
    // The number is the dialog mode: 2 edits, 4 copies, and incele() passes 3 to view.
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { GiderDuzeltKopyala(2); });
    BKopyala = addAction(ListAction::Copy, QStringLiteral("BKopyala"), QStringLiteral("Kopyala-F6"),
                         [this] { GiderDuzeltKopyala(4); });
    BIncele = addAction(ListAction::Inspect, QStringLiteral("BIncele"), QStringLiteral("İncele-F4"),
                        [this] { incele(); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { sil(); });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    SBRefresh =
        addButton(QStringLiteral("SBRefresh"), QStringLiteral("Yenile"), [this] { refresh(); });
    // Needs BDuzelt to exist already, so it follows the addAction calls.
    setActivateButton(BDuzelt);

    addButtonEntry(QStringLiteral("Yeni"), BYeni);
    addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    addButtonEntry(QStringLiteral("Sil"), BSil);
    MsFilitre = addPopupEntry(QStringLiteral("Filitre"), QKeySequence(Qt::CTRL | Qt::Key_F),
                              [this] { filitre(); });
    Giderdeme1 = addPopupEntry(QStringLiteral("Gider Ödeme"), QKeySequence(Qt::CTRL | Qt::Key_O),
                               [this] { odeme(); });
    MsOdemeIptal = addPopupEntry(QStringLiteral("Ödemeyi İptal Et"),
                                 QKeySequence(Qt::CTRL | Qt::Key_L), [this] { odemeIptal(); });
    Muhasebeletir1 =
        addPopupEntry(QStringLiteral("Muhasebeleştir"), QKeySequence(Qt::CTRL | Qt::Key_M),
                      [this] { muhasebelestir(); });
    MuhasebeFiiptal1 =
        addPopupEntry(QStringLiteral("Muhasebe Fişi İptal"), [this] { muhasebeIptal(); });
    MsDisariBilgiAktar =
        addPopupEntry(QStringLiteral("Dışarıya Bilgi Aktar"), [this] { disariAktar(); });
    Mskayitbilgi =
        addPopupEntry(QStringLiteral("Kayıt Bilgisi"), QKeySequence(Qt::CTRL | Qt::Key_B), [this] {
            // The record information is asked for by a type number and a key: 22 goes with kinds
            // 10 and 11, 19 with the rest. The key alone would not tell a slip from an invoice.
            if (!isEmpty())
                KayitBilgisiGoster(fatura(tip()) ? 22 : 19, sirano(), this);
        });
    refreshOnReturn();
    resize(980, 520);
}

// Can run many times, since GiderListele() calls it after a filter change. The query is therefore
// set anew on each run, while a sort order already in force and a filled ETip are left alone.
void TFGiderbas::prepare() {
    const GiderSecimi s = GiderListeSecimi(hooks().database(), Filtre);
    // The lambda holds its own copy of s, because the binding may run after this method has
    // returned and the local is gone.
    setQuery(s.Sql, kSatir, [s](ormo::db::Query& q) { s.Bagla(q); });
    if (currentOrder().isEmpty())
        setDefaultOrder(kTarihSirasi);
    // Filled once, so a later run keeps the kind the user picked. If Gidhartip gives no rows the
    // box ends up empty, the current index is -1, and yeni() returns at once.
    if (ETip->count() == 0) {
        ormo::db::Query q(hooks().database(), QStringLiteral("SELECT Sirano, Aciklama FROM "
                                                             "Gidhartip WHERE Gidergir = 1 "
                                                             "ORDER BY Sirano"));
        q.open();
        anahtarKutusuDoldur(ETip, q, QStringLiteral("Sirano"), QStringLiteral("Aciklama"));
        ETip->removeItem(0); // a kind is always chosen
        ETip->setCurrentIndex(0);
    }
}

void TFGiderbas::showEvent(QShowEvent* event) {
    ListWindow::showEvent(event);
    moveToLast();
}

// The order counts: prepare() puts the filter into the query, refresh() reads with it, and only
// then is there a last row to stand on.
void TFGiderbas::GiderListele() {
    prepare();
    refresh();
    moveToLast();
}

// Kind of the current row, not of the ETip box. Callers rule out an empty list with isEmpty()
// first, and the same holds for sirano() and muhasebeli().
int TFGiderbas::tip() const {
    return currentValue(QStringLiteral("Tip")).toInt();
}

int TFGiderbas::sirano() const {
    return currentValue(QStringLiteral("Sirano")).toInt();
}

bool TFGiderbas::muhasebeli() const {
    return GiderMuhasebeli(currentValue(QStringLiteral("Muhfisno")));
}

// Alan names the column to search and Deger the value to find there. Existing rows are found by
// Satir; a new entry is found by Keyvalue, which the entry dialogs hand back.
void TFGiderbas::geriDon(const QString& Alan, const QVariant& Deger) {
    refreshAt(Alan, Deger);
    grid()->setFocus();
}

// Starts an entry of the kind chosen in ETip. Kinds 1 and 2 open the slip dialog, 10 and 11 the
// invoice dialog, and 3 is turned away with a message. Another kind opens nothing, leaves anahtar
// empty and still refreshes the list.
void TFGiderbas::yeni() {
    if (ETip->currentIndex() < 0)
        return;
    const int t = anahtarKutusuSecili(ETip);
    QString anahtar;
    if (t == 1 || t == 2) {
        anahtar = GiderFisiYeni(this, t, 0, 0, 0);
    } else if (t == 3) {
        hooks().warn(QStringLiteral("Bu Hareketi Banka Hareketleri Kısmından Girebilirsiniz."),
                     10001);
        return;
    } else if (fatura(t)) {
        anahtar = GiderFaturasiYeni(this, t, 0, 0, 0);
    }
    geriDon(QStringLiteral("Keyvalue"), anahtar);
}

// The posted and paid checks apply to mode 2 alone, since a copy becomes an entry of its own. Kind
// 3 is refused in both modes.
void TFGiderbas::GiderDuzeltKopyala(int Mod) {
    if (isEmpty())
        return;
    const int t = tip();
    if (Mod == 2) {
        if (muhasebeli()) {
            hooks().warn(QStringLiteral("Bu Hareket Muhasebeleştirilmiş !.."), 10001);
            return;
        }
        // A Kasaharno other than 0 ties a kind 2 or 10 entry to the cash movement that paid it.
        // With Kasaharno 57 the edit stops here; with 0 it goes on to the dialog.
        if ((t == 2 || t == 10) && currentValue(QStringLiteral("Kasaharno")).toInt() != 0) {
            hooks().warn(kOdemeIptalEt, 10001);
            grid()->setFocus();
            return;
        }
    }
    // Taken before the dialog opens, so that the same row can be found after the list has been
    // read again.
    const QVariant satir = currentKey();
    if (t == 3) {
        hooks().warn(QStringLiteral("Bu Hareketi Banka Hareketleri Kısmından Düzeltebilirsiniz."),
                     10001);
        return;
    }
    if (t < 3)
        GiderFisiDuzelt(this, sirano(), Mod);
    else if (fatura(t))
        GiderFaturasiDuzelt(this, sirano(), Mod);
    grid()->setFocus();
    // A copy is looked for at the end of the list, while an edit returns to the row it started
    // from.
    if (Mod == 4) {
        refresh();
        moveToLast();
    } else {
        geriDon(kSatir, satir);
    }
}

// Viewing needs neither the posted nor the paid check and no refresh. A kind 3 row opens no dialog
// and just gives the focus back to the grid.
void TFGiderbas::incele() {
    if (isEmpty())
        return;
    const int t = tip();
    if (t < 3)
        GiderFisiDuzelt(this, sirano(), 3);
    else if (fatura(t))
        GiderFaturasiDuzelt(this, sirano(), 3);
    grid()->setFocus();
}

void TFGiderbas::sil() {
    if (isEmpty())
        return;
    if (muhasebeli()) {
        hooks().warn(QStringLiteral("Bu Hareket Muhasebeleştirilmiş. Silemezsiniz !.."), 10001);
        return;
    }
    ormo::db::Connection& c = hooks().database();
    const int t = tip();
    const int s = sirano();
    if (t == 3) {
        // The || asks the question only when the count is 0. A count of 1 gives true at once; a
        // count of 0 with answer 1 gives false, and the delete may go on; another answer gives
        // true and stops it.
        const bool bankada =
            c.scalar(QStringLiteral("SELECT COUNT(*) FROM Bankahar WHERE Gidharno = :Gidharno "
                                    "AND Tur = 9"),
                     {{QStringLiteral("Gidharno"), s}})
                    .toInt() > 0 ||
            EvetHayirIptalSor(QStringLiteral("Banka Hareketi Bulunamadı !.. Bağlantıyı Koparıp "
                                             "Hareketi Silmek İstediğinize Emin misiniz ?..")) != 1;
        if (bankada) {
            hooks().warn(QStringLiteral("Bu Kaydı Banka Hareketlerinden Silebilirsiniz !.."),
                         10001);
            return;
        }
    }
    const int kasaharno = currentValue(QStringLiteral("Kasaharno")).toInt();
    if ((t == 2 || t == 10) && kasaharno != 0) {
        // The same pattern for a paid entry: its cash movement is looked up by Kasaharno, and only
        // a missing movement brings up the question. Answer 1 lets the expense be deleted without
        // undoing the payment first.
        const bool odenmis =
            c.scalar(QStringLiteral("SELECT COUNT(*) FROM Kasahar WHERE Sirano = :Sirano AND "
                                    "(Tur = 37 OR Tur = 38)"),
                     {{QStringLiteral("Sirano"), kasaharno}})
                    .toInt() > 0 ||
            EvetHayirIptalSor(QStringLiteral("Gider Ödemeye Ait Kasa Hareketi Bulunamadı !.. "
                                             "Bağlantıyı Koparıp Gideri Silmek İstediğinize Emin "
                                             "misiniz ?..")) != 1;
        if (odenmis) {
            hooks().warn(kOdemeIptalEt, 10001);
            return;
        }
    }
    if (!hooks().confirmDelete())
        return;
    // Must be read while the row still exists; after the delete there would be no position to take
    // a neighbour from.
    const QVariant sonraki = neighbourKey();
    // The service has to match the kind, because the same Sirano in the other table would be a
    // different entry.
    if (fatura(t))
        GiderFaturaServisi(c).GiderFaturasiSil(s);
    else
        GenelGiderServisi(c).GenelGiderSil(s);
    geriDon(kSatir, sonraki);
}

// Shared gate of odeme() and odemeIptal(), which pass their own texts for kinds 1 and 11. Kinds 2
// and 10 leave red empty and pass, and the remaining kinds get the general message. An empty text
// from a caller would let its kind through, so both texts must have content. An empty list fails
// without a message.
bool TFGiderbas::odemeUygun(const QString& pesin, const QString& cari) {
    if (isEmpty())
        return false;
    const int t = tip();
    QString red;
    if (t == 1)
        red = pesin;
    else if (t == 11)
        red = cari;
    else if (t != 2 && t != 10)
        red = QStringLiteral("Ödeme Yapmak İçin Uygun Bir Hareket Seçin.");
    if (red.isEmpty())
        return true;
    hooks().warn(red, 10001);
    return false;
}

void TFGiderbas::odeme() {
    if (!odemeUygun(QStringLiteral("Bu Bir Peşin Ödemeli Gider. Tekrar Ödeyemezsiniz."),
                    QStringLiteral("Bu Gideri Cariden Ödeyebelirsiniz.")))
        return;
    // Kasaharno serves as the paid mark: 0 is unpaid. odemeIptal() makes the opposite test.
    if (currentValue(QStringLiteral("Kasaharno")).toInt() != 0) {
        hooks().warn(GiderOdenmisMesaji(), 10001);
        return;
    }
    const QVariant satir = currentKey();
    TFGiderodeme F(this);
    // The payment works from the values in Odeme; the labels below just show the entry to the
    // user. Whatever exec() returns, the list is read again.
    F.Odeme.Sirano = sirano();
    F.Odeme.Tip = tip();
    F.Odeme.Tutar = currentValue(QStringLiteral("Tutar")).toDouble();
    F.Odeme.Keyvalue = currentValue(QStringLiteral("Keyvalue")).toString();
    F.LGider->setText(currentValue(QStringLiteral("Turack")).toString());
    F.LTarih->setText(
        ormo::ui::GridModel::displayText(ColumnKind::Date, currentValue(QStringLiteral("Tarih"))));
    F.LMiktar->setText(ormo::numeric::groupedNumber(F.Odeme.Tutar, 2));
    F.exec();
    geriDon(kSatir, satir);
}

void TFGiderbas::odemeIptal() {
    if (!odemeUygun(QStringLiteral("Bu Bir Peşin Ödemeli Gider. İptal Edemezsiniz."),
                    QStringLiteral("Bu Gider Ödemesi Cariden İptal Edilebilir.")))
        return;
    if (currentValue(QStringLiteral("Kasaharno")).toInt() == 0) {
        hooks().warn(QStringLiteral("Bu Gider Ödenmemiş. Önce Ödeyin !.."), 10001);
        return;
    }
    if (EvetHayirIptalSor(QStringLiteral("Ödemeyi Geri Almak İstiyormusunuz ?..")) != 1)
        return;
    const QVariant satir = currentKey();
    GiderOdemeIptal(hooks().database(), tip(), sirano());
    geriDon(kSatir, satir);
    hooks().warn(QStringLiteral("Ödeme Geri Alındı !.."), 10001);
}

void TFGiderbas::muhasebelestir() {
    if (isEmpty())
        return;
    const int t = tip();
    if (t == 3) {
        hooks().warn(QStringLiteral("Bu kaydı banka hareketlerinden muhasebeleştirebilirsiniz !.."),
                     10001);
        grid()->setFocus();
        return;
    }
    if (muhasebeli()) {
        hooks().warn(QStringLiteral("Bu Hareket Muhasebeleştirilmiş !.."), 10001);
        return;
    }
    const QVariant satir = currentKey();
    const int s = sirano();
    // The voucher credits the discount and the withholding besides the total; the posting's save
    // marks the entry.
    MuhasebeFisiIstegi istek;
    // The document type pairs with BelgeSirano to name the entry: 12 for invoices, 10 for slips.
    // muhasebeIptal() must use the same two numbers to reach the same entry.
    istek.IslemTipi = t > 9 ? 12 : 10;
    istek.BelgeSirano = s;
    istek.AltTip = t;
    istek.OlmasiGerekenTutar = currentValue(QStringLiteral("Tutar")).toDouble();
    // Kept apart from the total. With a discount of 50 and a withholding of 20 on a Tutar of 1000,
    // this is 70 and OlmasiGerekenTutar stays 1000.
    istek.OlmasiGerekenEk = currentValue(QStringLiteral("Isktutar")).toDouble() +
                            currentValue(QStringLiteral("Stopaj")).toDouble();
    int Muhfisno = 0;
    MuhasebeFisiKes(this, istek, Muhfisno);
    geriDon(kSatir, satir);
}

void TFGiderbas::muhasebeIptal() {
    if (isEmpty())
        return;
    if (!muhasebeli()) {
        hooks().warn(QStringLiteral("Bu Hareket Daha Muhasebeleştirilmemiş !.."), 10001);
        return;
    }
    if (EvetHayirIptalSor(
            QStringLiteral("Muhasebe Fişini İptal Etmek İstediğinize Emin misiniz ?..")) != 1)
        return;
    const int t = tip();
    const double tutar = currentValue(QStringLiteral("Tutar")).toDouble() +
                         (t > 9 ? currentValue(QStringLiteral("Isktutar")).toDouble() : 0);
    const QVariant satir = currentKey();
    MuhFisBaglantiKopar(t > 9 ? 12 : 10, currentValue(QStringLiteral("Muhfisno")).toInt(), sirano(),
                        tutar);
    geriDon(kSatir, satir);
}

// The dialog edits a copy of the filter, so leaving it with a result other than 1 changes nothing.
// An accepted filter also drops the chosen sort order for date order, set before GiderListele() so
// that the new read uses it.
void TFGiderbas::filitre() {
    TFGiderfilitre F(this);
    F.Filtre = Filtre;
    if (F.exec() != 1)
        return;
    Filtre = F.Filtre;
    setDefaultOrder(kTarihSirasi);
    GiderListele();
}

// The proposed name is set before exec(), while the file type and target path are read after it,
// so they carry what the user settled on.
void TFGiderbas::disariAktar() {
    TFdosyaaktar d(this);
    d.AktarimModu = 2;
    d.EDosyaadi->setText(QStringLiteral("OrmoGiderler"));
    if (d.exec() != 1)
        return;
    GridDisaAktar(*grid(), QString(), d.EDosyatipi2->currentRow(), d.HedefYol());
}
