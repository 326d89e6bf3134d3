/*
 * Shows the promissory notes as a list on top of BelgePortfoyu and starts every action on them.
 * The constant tables describe the columns, sort orders and field names to the base class, and the
 * constructor ties buttons, keys and popup entries to the handlers. A handler that opens or
 * changes a note reads it again through SenetServisi instead of relying on the list row, asks the
 * checks that apply, runs a dialog and then brings the list back to the right key. The note dialog
 * only fills its record, so saving happens here in kaydet. List and print share one SELECT.
 */
#include "cheques/windows/tfsenetler.h"

#include "accounts/windows/komsu_bolumler.h"
#include "cheques/senet_durum.h"
#include "cheques/senet_servisi.h"
#include "cheques/windows/tfcekdurgos.h"
#include "cheques/windows/tfcekdurum.h"
#include "cheques/windows/tfcekrenk.h"
#include "cheques/windows/tfsenetnew.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/report/report.h"
#include "platform/report_data/report_variables.h"
#include "platform/ui/window_hooks.h"
#include "shell/settings/renk_ayarlari.h"
#include "shell/ui/alan_secimi.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/kayit_bilgisi.h"
#include "shell/util/amounts_in_words.h"
#include "shell/util/lookups_rates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

// The key column handed to refreshAt, which puts the list back on a note after a change; it has to
// stay the same column as the key named in kSenetTanimi.
const QString kSenetAnahtari = QStringLiteral("Ssirano");
const QString kSenetEkrani = QStringLiteral("Senet");

// The names on the left are result columns of kSenetSecimi, so a new column has to be selected
// there first. Duradi exists only as an alias in that SELECT, and Yevmiyeno comes from the joined
// Fishead row, so it is null for a note without one.
const ormo::ui::ColumnSpec kSenetSutunlari[] = {
    {"Ssirano", "Sırano", ColumnKind::Integer, 60},
    {"Unvan", "Ünvan", ColumnKind::Text, 180},
    {"Kisaadi", "Tür", ColumnKind::Text, 70},
    {"Duradi", "Durum", ColumnKind::Text, 140},
    {"Salvertar", "İşlem Tarihi", ColumnKind::Date, 80},
    {"Svade", "Vade", ColumnKind::Date, 80},
    {"Stutar", "Tutar", ColumnKind::Float, 100},
    {"Sbelgeno", "Belge No", ColumnKind::Text, 80},
    {"Ssenetno", "Senet No", ColumnKind::Text, 100},
    {"Siskodu", "İş Kodu", ColumnKind::Integer, 60},
    {"Muhasebe", "Muhasebe", ColumnKind::Text, 40},
    {"Yevmiyeno", "Yevmiye No", ColumnKind::Integer, 70},
    {"Dovkod", "Döviz", ColumnKind::Text, 50},
    {"Sdoviz", "Döviz Tutar", ColumnKind::Float, 90},
    {"Sdovkur", "Kur", ColumnKind::Float, 70},
    {"Sasilsahip", "Asıl Sahibi", ColumnKind::Text, 140},
};

// Every order ends in Ssirano, which gives notes with equal dates, amounts or names one fixed
// sequence. The leading number is the value Siralama takes: prepare sets 3, the due date order.
const PortfoySiralamasi kSenetSiralamalari[] = {
    {1, "Unvan", "Carikart.Unvan, Senet.Svade, Senet.Ssirano", "Ünvana Göre", true},
    {2, "Salvertar", "Senet.Salvertar, Senet.Ssirano", "İşlem Tarihine Göre", true},
    {3, "Svade", "Senet.Svade, Senet.Ssirano", "Vadeye Göre", true},
    {4, "Stutar", "Senet.Stutar, Senet.Ssirano", "Tutara Göre", true},
    {5, "Ssenetno", "Senet.Ssenetno, Senet.Ssirano", "Senet Numarasına Göre", true},
    {6, "Ssirano", "Senet.Ssirano", "Giriş Sırasına Göre", true},
    {7, "Sasilsahip", "Senet.Sasilsahip, Senet.Svade, Senet.Ssirano", "Asıl Sahibine Göre", true},
    {8, "Sbelgeno", "Senet.Sbelgeno, Senet.Ssirano", "Belge Numarasına Göre", true},
};

// The values are matched to the fields of PortfoyTanimi by position, so their order matters. The
// three conditions belong to quick filters 2, 3 and 4, in the order filtreEtiketi labels them:
// received and waiting, given to the bank for collection, issued and waiting. Filter 1 shows
// everything and has no condition here.
const PortfoyTanimi kSenetTanimi{
    "FSenetler",
    "Senetler",
    "Senet",
    2,
    "Ssirano",
    "Stur",
    "Scrsirano",
    "Stutar",
    "Svade",
    "Sentip",
    " Senet Tipi ",
    "Sentip",
    "Senettip",
    "Gösterilen Senet Sayısı : ",
    {"Dovkod", "Sdoviz", "Sdovkur"},
    8,
    "Bu Senet Muhasebeleştirilmiş !..",
    {"Senet.Stur = 2 AND Senet.Sdurum = 0", "Senet.Stur = 2 AND Senet.Sdurum = 3",
     "Senet.Stur = 1 AND Senet.Sdurum = 0"},
    kSenetSiralamalari,
    104,
};

// Every column but the status colour; the print reads the same over one note.
const char* const kSenetSecimi =
    "SELECT Senet.*, Sentip.*, Carikart.*, Fishead.Yevmiyeno, Sendurtip.Tipprompt AS Duradi, "
    "%1Sendurtip.Kisaadi AS Durkisaadi, Dovizler.Dovkod FROM Senet LEFT JOIN Carikart ON "
    "Senet.Scrsirano = Carikart.Crsirano LEFT JOIN Fishead ON Senet.Muhfisno = Fishead.Sirano "
    "LEFT JOIN Sentip ON Senet.Stur = Sentip.Senettip LEFT JOIN Sendurtip ON Senet.Stur = "
    "Sendurtip.Sentip AND Senet.Sdurum = Sendurtip.Sendurtip LEFT JOIN Dovizler ON "
    "Senet.Sdovsira = Dovizler.Sirano";

} // namespace

// Sentip is a second name for the base's Tipler box, not a box of its own. BYeniClick reads from
// it the kind a new note gets.
TFSenetler::TFSenetler(QWidget* parent) : BelgePortfoyu(kSenetTanimi, parent), Sentip(Tipler) {
    grid()->setObjectName(QStringLiteral("DBSenetler"));
    addColumns(kSenetSutunlari);

    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { BYeniClick(); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { BDuzeltClick(); });
    Bincele = addAction(ListAction::Inspect, QStringLiteral("Bincele"), QStringLiteral("İncele-F4"),
                        [this] { BinceleClick(); });
    BKopyala = addAction(ListAction::Copy, QStringLiteral("BKopyala"), QStringLiteral("Kopyala-F6"),
                         [this] { BKopyalaClick(); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { BSilClick(); });
    BDurum = addButton(
        QStringLiteral("BDurum"), QStringLiteral("Durum-F12"), [this] { BDurumClick(); },
        QKeySequence(Qt::Key_F12));
    // The left button previews, the right one designs the layout.
    BYaz = addButton(QStringLiteral("BYaz"), QStringLiteral("Yaz"), {});
    // The button's own handler is empty because a push button reports clicks of the left mouse
    // button only. The event filter sees the press itself and can tell left from right.
    BYaz->installEventFilter(this);
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    // Activating a row therefore acts as BDuzelt and meets the same refusals as the button.
    setActivateButton(BDuzelt);

    // These entries take the button pointers, so they can only be added after the buttons above
    // have been created.
    addButtonEntry(QStringLiteral("Yeni Senet"), BYeni);
    addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    addButtonEntry(QStringLiteral("Kopyala"), BKopyala);
    addButtonEntry(QStringLiteral("Sil"), BSil);
    addButtonEntry(QStringLiteral("Senet Durumu"), BDurum);
    const char* const filtreler[] = {"Tüm Senetleri Göster", "Beklemedeki Alınan Senetleri Göster",
                                     "Bankaya Tahsile Verilmiş Senetleri Göster",
                                     "Beklemedeki Verilen Senetleri Göster"};
    // The index is captured by value, since the loop variable is gone when the entry is chosen.
    // Listele gets i + 1: the third text, at i = 2, selects filter 3, the notes at the bank.
    for (int i = 0; i < 4; ++i)
        addPopupEntry(QString::fromUtf8(filtreler[i]), [this, i] { Listele(i + 1); });
    addPopupEntry(QStringLiteral("Cari Hesabın Ekstresi"), QKeySequence(Qt::CTRL | Qt::Key_E),
                  [this] {
                      cariPenceresi(QStringLiteral("TFCariekstre"));
                      grid()->setFocus();
                  });
    addPopupEntry(QStringLiteral("Ayrıntılı Hesap Kapama"), QKeySequence(Qt::CTRL | Qt::Key_K),
                  [this] { cariPenceresi(QStringLiteral("TFHeskapat")); });
    addPopupEntry(QStringLiteral("Senet Hareket Kartı"), QKeySequence(Qt::CTRL | Qt::Key_H),
                  [this] {
                      if (isEmpty())
                          return;
                      // The key is read from the window after it closes, so the list lands on the
                      // note the window then holds.
                      TFCekdurGos F(2, currentKey().toInt(), this);
                      F.showModalOver(this);
                      refreshAt(kSenetAnahtari, F.Belgesira);
                  });
    addPopupEntry(QStringLiteral("Senet Durum Renkleri"), [this] {
        TFCekrenk F(2, this);
        // The colour switch is taken over only when the dialog is accepted, but the list is
        // refreshed either way.
        if (F.exec() == 1)
            Renkli = F.CKullan->isChecked();
        refresh();
    });
    addPopupEntry(QStringLiteral("Muhasebeleştir"), QKeySequence(Qt::CTRL | Qt::Key_M),
                  [this] { Muhasebelestir(); });
    addPopupEntry(QStringLiteral("Muhasebe Fişi İptal"), [this] { MuhasebeFisiIptal(); });
    addPopupEntry(QStringLiteral("Ekranda Gösterilecek Alanlar"), [this] {
        EkrandaGosterilecekAlanlar(*grid(), kSenetEkrani, this);
        // Applied after the user's choice of columns, so the three currency columns follow
        // DovizliCalisma whatever was picked for them.
        for (const char* alan : kSenetTanimi.Dovizli)
            grid()->setColumnHidden(rows().columnOf(QLatin1String(alan)), !DovizliCalisma);
    });
    addPopupEntry(QStringLiteral("Kayıt Bilgisi"), QKeySequence(Qt::CTRL | Qt::Key_B), [this] {
        if (!isEmpty())
            KayitBilgisiGoster(2, currentKey().toInt(), this);
    });
    resize(900, 500);
}

// Fills the %1 of the shared SELECT with the status colour column. SenetBasimiHazirla fills the
// same place with nothing, so a change to the joins reaches both list and print.
QString TFSenetler::secim() const {
    return QString::fromUtf8(kSenetSecimi).arg(QStringLiteral("Sendurtip.Renk, "));
}

QString TFSenetler::filtreEtiketi() const {
    switch (Hizlifiltre) {
    case 2:
        return QStringLiteral("Sadece Beklemedeki Alınanlar");
    case 3:
        return QStringLiteral("Sadece Bankaya Tahsile Verilmişler");
    case 4:
        return QStringLiteral("Sadece Beklemedeki Verilenler");
    default:
        return QStringLiteral("Tümü");
    }
}

// The filter, the order and the colour switch are set before the base's prepare runs, so that it
// finds the values for this opening and not those left from an earlier one.
void TFSenetler::prepare() {
    Hizlifiltre = 1;
    Siralama = 3;
    Renkli = RenkAnahtariAcik(hooks().database(), RenkAnahtari::Senet);
    BelgePortfoyu::prepare();
}

bool TFSenetler::eventFilter(QObject* watched, QEvent* event) {
    if (watched == BYaz && event->type() == QEvent::MouseButtonPress) {
        const bool sag = static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
        guarded([&] { Yazdir(sag); });
        // Consuming the press keeps the button from seeing it, so no click follows from the same
        // press.
        return true;
    }
    return BelgePortfoyu::eventFilter(watched, event);
}

// Expects a current row, so callers test isEmpty first. The record is cleared before it is read,
// which leaves no values from earlier use in fields the read does not fill.
bool TFSenetler::yukle(TFSenetnew& F) {
    SenetServisi s(hooks().database());
    SenetTemizle(F.Kayit);
    s.SenetGetir(currentKey().toInt(), F.Kayit);
    // The kind comes from the list row, not from the record, so it can be looked up even if the
    // note has meanwhile disappeared. The missing kind is reported first, the missing note second,
    // and only one message appears.
    const SenetTipi tip = s.SenetTipYukle(F.Kayit, currentInt("Stur"));
    if (!tip.Bulundu) {
        hooks().warn(SenetTipiBulunamadiMesaji(), 10001);
        return false;
    }
    F.Tipprompt = tip.Tipprompt;
    if (F.Kayit.Bulundu != 1) {
        hooks().warn(SenetBulunamadiMesaji(), 10001);
        return false;
    }
    return true;
}

void TFSenetler::kaydet(TFSenetnew& F, int Mod) {
    SenetServisi(hooks().database()).SenetKaydet(Mod, F.Kayit);
    // Read after the save, not before: a copy goes in with Ssirano 0, and the list must be placed
    // on the number the record holds afterwards.
    const int senet = F.Kayit.Ssirano;
    yenidenAc(senet, Mod == 1);
    grid()->setFocus();
    if (Mod == 1)
        yeniBelgeSonrasi(senet);
}

void TFSenetler::BYeniClick() {
    TFSenetnew F(this);
    SenetTemizle(F.Kayit);
    // The kind is loaded into the record after the clearing; the other way round the clearing
    // would wipe it.
    const SenetTipi tip =
        SenetServisi(hooks().database()).SenetTipYukle(F.Kayit, anahtarKutusuSecili(Sentip));
    if (!tip.Bulundu)
        return hooks().warn(SenetTipiBulunamadiMesaji(), 10001);
    F.Tipprompt = tip.Tipprompt;
    // Mod has to be set before exec, because the dialog's write tests it and the stamping of user
    // and date depends on it.
    F.Mod = 1;
    if (F.exec() == 1)
        kaydet(F, 1);
    grid()->setFocus();
}

// Unlike editing, copying asks no edit check: a note of a bordereau or a posted one may be the
// source, since the copy drops those ties.
void TFSenetler::BKopyalaClick() {
    if (isEmpty())
        return;
    TFSenetnew F(this);
    if (!yukle(F))
        return;
    // A new note of its own: none of the links of the one copied.
    SenetKaydi& k = F.Kayit;
    k.Ssirano = 0;
    k.Sbordrono = 0;
    // Status 0 is the waiting state of the quick filters, so the copy of a note given to the bank
    // (3) starts as waiting again. Dates, amount, account and note number are kept, and the number
    // is checked in the dialog as for a new note.
    k.Sdurum = 0;
    k.Muhasebe.clear();
    k.Scrhar = k.Scirocari = k.Scirochar = k.Sencrhiade = k.Sencrhiade2 = k.Sbanharno = 0;
    k.Stahhesap = k.Skasano = k.Skasahno = 0;
    k.Skasakod.clear();
    F.Mod = 1;
    if (F.exec() == 1)
        kaydet(F, 1);
}

void TFSenetler::BDuzeltClick() {
    if (isEmpty())
        return;
    // Tested on the list row, which spares opening the dialog and reading the record for a note
    // that belongs to a bordereau.
    if (currentInt("Sbordrono") != 0)
        return hooks().warn(QStringLiteral("Bu Senedi Bordrodan Düzeltebilirsiniz !.."), 10001);
    TFSenetnew F(this);
    if (!yukle(F))
        return;
    // Asked of the freshly read record, so a change made since the list was loaded counts.
    const QString engel = SenetDuzeltmeEngeli(F.Kayit);
    if (!engel.isEmpty())
        return hooks().warn(engel, 10001);
    F.Mod = 2;
    if (F.exec() == 1)
        kaydet(F, 2);
}

void TFSenetler::BinceleClick() {
    if (isEmpty())
        return;
    TFSenetnew F(this);
    if (!yukle(F))
        return;
    // In mode 3 the dialog's write returns false, so there is no result to act on and no edit
    // check is needed.
    F.Mod = 3;
    F.exec();
}

void TFSenetler::BSilClick() {
    if (isEmpty())
        return;
    SenetServisi s(hooks().database());
    SenetKaydi k;
    SenetTemizle(k);
    s.SenetGetir(currentKey().toInt(), k);
    if (k.Bulundu != 1)
        return hooks().warn(SenetBulunamadiMesaji(), 10001);
    QString engel = SenetSilmeEngeli(k);
    // The kind is looked up only when nothing else prevents the deletion, so the message of
    // SenetSilmeEngeli takes precedence. The user is asked to confirm only after both checks pass.
    if (engel.isEmpty() && !s.SenetTipYukle(k, k.Stur).Bulundu)
        engel = SenetTipiBulunamadiMesaji();
    if (!engel.isEmpty())
        return hooks().warn(engel, 10001);
    if (!hooks().confirmDelete())
        return;
    // Taken while the row is still in the list; after the deletion there would be no current row
    // to find a neighbour from.
    const QVariant sonraki = neighbourKey();
    s.SenetKaydiSil(k.Ssirano);
    refreshAt(kSenetAnahtari, sonraki);
    etiketler();
}

// Neither a posted note nor one of a bordereau is refused here.
void TFSenetler::BDurumClick() {
    if (isEmpty())
        return;
    SenetServisi s(hooks().database());
    SenetKaydi k;
    SenetTemizle(k);
    s.SenetGetir(currentKey().toInt(), k);
    if (!s.SenetTipYukle(k, currentInt("Stur")).Bulundu)
        return hooks().warn(SenetTipiBulunamadiMesaji(), 10001);
    if (k.Bulundu != 1)
        return hooks().warn(SenetBulunamadiMesaji(), 10001);
    TFCekdurum F(this);
    // The kind is shifted by 4 for the status dialog: an issued note, Stur 1, is passed as 5 and a
    // received one, Stur 2, as 6.
    F.DurumYukle(SenetDurumBelgesi(k), k.Stur + 4);
    if (F.exec() == 1) {
        // A database error is shown as a warning and does not leave the handler, so the refresh
        // below still runs and the list shows what is actually stored.
        try {
            SenetDurumDegistir(hooks().database(), F.Istek());
        } catch (const ormo::db::DbError& e) {
            hooks().warn(e.headline(), 10001);
        }
        refreshAt(kSenetAnahtari, k.Ssirano);
        etiketler();
    }
    grid()->setFocus();
}

void TFSenetler::basimiHazirla(ormo::report::Report& Rapor, int Anahtar) {
    SenetBasimiHazirla(hooks().database(), Rapor, Anahtar);
}

void SenetBasimiHazirla(ormo::db::Connection& c, ormo::report::Report& Rapor, int Ssirano) {
    // An empty %1 leaves out the colour column, and the key condition narrows the result to one
    // note.
    ormo::db::Query q(c, QString::fromUtf8(kSenetSecimi).arg(QString()) +
                             QStringLiteral(" WHERE Senet.Ssirano = :S"));
    q.bind(QStringLiteral("S"), Ssirano);
    q.open();
    RaporDegiskenAta();
    // If the note is not found the query is at its end and no field may be read, so the words are
    // made from 0.
    ormo::report::globalVariables().insert(
        QStringLiteral("Tutyazi"),
        YaziyaCevir(QString(), QString(), q.eof() ? 0.0 : q.asDouble(QStringLiteral("Stutar"))));
    // The data set is built from the open query, so the close has to come after it. The four named
    // columns are the note's dates.
    Rapor.setDataSet(QStringLiteral("frDbRapor"),
                     ormo::report::DataSet::fromQuery(
                         q, {QStringLiteral("Salvertar"), QStringLiteral("Svade"),
                             QStringLiteral("Actarih"), QStringLiteral("Degtarih")}));
    q.close();
}
