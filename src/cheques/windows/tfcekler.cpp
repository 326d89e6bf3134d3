/*
 * Runs the cheque portfolio: a list over Cek with its joined tables, and the commands that add,
 * copy, change, delete and print cheques or move them to another status. BelgePortfoyu carries the
 * list itself, steered by kTanim and by the overrides here that supply the select, the extra
 * conditions and the print data. The commands that change a cheque take the key of the current
 * row, have the cheque read or checked through CekServisi, stop with a warning if something bars
 * the step, then write and put the list back on that cheque.
 */
#include "cheques/windows/tfcekler.h"

#include "accounts/cari_bakiye.h"
#include "accounts/filtre_kosulu.h"
#include "accounts/windows/cari_pencereleri.h"
#include "accounts/windows/komsu_bolumler.h"
#include "cashbank/windows/tfbansec.h"
#include "cheques/cek_durum.h"
#include "cheques/cek_filtre.h"
#include "cheques/cek_servisi.h"
#include "cheques/windows/tfcekdurgos.h"
#include "cheques/windows/tfcekdurum.h"
#include "cheques/windows/tfcekfilitre.h"
#include "cheques/windows/tfceknew.h"
#include "cheques/windows/tfcekrenk.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/report/report.h"
#include "platform/report_data/report_variables.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/mainform/window_registry.h"
#include "shell/settings/renk_ayarlari.h"
#include "shell/ui/alan_secimi.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/kayit_bilgisi.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/amounts_in_words.h"
#include "shell/util/numbers_text_dates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

const QString kCsirano = QStringLiteral("Csirano");
const QString kEkran = QStringLiteral("Cek");

// The first name in each row is a result column of secim(), aliases included: Duradi, Tahtakbanka
// and Tahtasbanhesno exist only through the AS there, so a rename has to be made in both places.
const ormo::ui::ColumnSpec kSutunlar[] = {
    {"Csirano", "Sırano", ColumnKind::Integer, 60},
    {"Unvan", "Ünvan", ColumnKind::Text, 180},
    {"Kisaadi", "Tür", ColumnKind::Text, 70},
    {"Duradi", "Durum", ColumnKind::Text, 140},
    {"Calvertar", "İşlem Tarihi", ColumnKind::Date, 80},
    {"Cvade", "Vade", ColumnKind::Date, 80},
    {"Ctutar", "Tutar", ColumnKind::Float, 100},
    {"CBanka", "Banka", ColumnKind::Text, 90},
    {"Csube", "Şube", ColumnKind::Text, 90},
    {"Chesapno", "Hesap Numarası", ColumnKind::Text, 100},
    {"Ccekno", "Çek Numarası", ColumnKind::Text, 100},
    {"Ciskodu", "İş Kodu", ColumnKind::Integer, 60},
    {"Muhasebe", "Muhasebe", ColumnKind::Text, 40},
    {"Yevmiyeno", "Yevmiye No", ColumnKind::Integer, 70},
    {"Cbordrono", "Bordro No", ColumnKind::Integer, 70},
    {"Dovkod", "Döviz", ColumnKind::Text, 50},
    {"Cdovkur", "Kur", ColumnKind::Float, 70},
    {"Cdoviz", "Döviz Tutar", ColumnKind::Float, 90},
    {"Casilsahip", "Asıl Sahibi", ColumnKind::Text, 140},
    {"Cbelgeno", "Belge No", ColumnKind::Text, 80},
    {"Tahtakbanka", "Takas Banka", ColumnKind::Text, 120},
    {"Tahtasbanhesno", "Takas Hesap No", ColumnKind::Text, 100},
};

// Each closed by the key, so that equal values keep one order between readings.
const PortfoySiralamasi kSiralamalar[] = {
    {1, "Unvan", "Carikart.Unvan, Cek.Cvade, Cek.Csirano", "Ünvana Göre", true},
    {2, "Calvertar", "Cek.Calvertar, Cek.Csirano", "İşlem Tarihine Göre", true},
    {3, "Cvade", "Cek.Cvade, Cek.Csirano", "Vadeye Göre", true},
    {4, "Ctutar", "Cek.Ctutar, Cek.Csirano", "Tutara Göre", true},
    {5, "Csube", "Cek.Csube, Cek.Csirano", "Şubeye Göre", true},
    {6, "Chesapno", "Cek.Chesapno, Cek.Csirano", "Hesap Numarasına Göre", true},
    {7, "Ccekno", "Cek.Ccekno, Cek.Csirano", "Çek Numarasına Göre", true},
    {8, "CBanka", "Cek.CBanka, Cek.Csirano", "Bankaya Göre", true},
    {9, "Csirano", "Cek.Csirano", "Sıra Numarasına Göre", true},
    {10, "Casilsahip", "Cek.Casilsahip, Cek.Cvade, Cek.Csirano", "Asıl Sahibine Göre", true},
    {11, "Yevmiyeno", "Fishead.Yevmiyeno, Cek.Csirano", "Yevmiye Noya Göre", true},
    {12, "Tahtakbanka", "Bankalar.Bankaadi, Cek.Cvade, Cek.Csirano", "Takas Hesabına Göre", false},
    {13, "Tahtasbanhesno", "Bankalar.Hesapno, Cek.Cvade, Cek.Csirano", "Tahsil Hesabına Göre",
     false},
};

// Filled by position, so the order of the values must follow the struct. The three conditions
// serve the quick filters 2, 3 and 4 in that order: received cheques in status 0, received ones in
// status 3, given ones in status 0. The sort orders may name Fishead or Bankalar because kKaynak
// joins them.
const PortfoyTanimi kTanim{
    "Fcekler",
    "Çekler",
    "Cek",
    1,
    "Csirano",
    "Ctur",
    "Ccrsirano",
    "Ctutar",
    "Cvade",
    "Cektip",
    " Çek Tipi ",
    "Cektip",
    "Cektip",
    "Gösterilen Çek Sayısı : ",
    {"Dovkod", "Cdovkur", "Cdoviz"},
    5,
    "Bu Çek Muhasebeleştirilmiş !..",
    {"Cek.Ctur IN (2, 4) AND Cek.Cdurum = 0", "Cek.Ctur IN (2, 4) AND Cek.Cdurum = 3",
     "Cek.Ctur IN (1, 3) AND Cek.Cdurum = 0"},
    kSiralamalar,
    103,
};

// The tables the list reads, with their joins.
const char* const kKaynak =
    "FROM Cek LEFT JOIN Carikart ON Cek.Ccrsirano = Carikart.Crsirano LEFT JOIN Fishead ON "
    "Cek.Muhfisno = Fishead.Sirano LEFT JOIN Cektip ON Cek.Ctur = Cektip.Cektip LEFT JOIN "
    "Cekdurtip ON Cek.Cdurum = Cekdurtip.Cekdurtip AND Cek.Ctur = Cekdurtip.Cektip LEFT JOIN "
    "Dovizler ON Cek.Cdovsira = Dovizler.Sirano LEFT JOIN Bankalar ON Cek.Ctahhesap = "
    "Bankalar.Sirano";

// Returns nothing, so a void command can warn and leave in one return statement.
void uyar(ormo::ui::WindowHooks& h, const QString& metin) {
    h.warn(metin, 10001);
}

// The due date one calendar month later, the day clipped to the month's last.
QDate sonrakiAy(const QDate& d) {
    // 31 January gives 28 February, or the 29th in a leap year. The lost days do not come back: a
    // further copy made from 28 February falls on 28 March.
    return d.addMonths(1);
}

} // namespace

// Buttons and menu entries are built first, then tied to their rights, and applyRights runs once
// all of them are in place. Cektip is set from Tipler, and BYeniClick reads the type of a new
// cheque from it.
TFcekler::TFcekler(QWidget* parent) : BelgePortfoyu(kTanim, parent), Cektip(Tipler) {
    grid()->setObjectName(QStringLiteral("Dbcekler"));
    addColumns(kSutunlar);

    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { BYeniClick(); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { BDuzeltClick(); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { BSilClick(); });
    Bincele = addAction(ListAction::Inspect, QStringLiteral("Bincele"), QStringLiteral("İncele-F4"),
                        [this] { BinceleClick(); });
    BDurum = addButton(
        QStringLiteral("BDurum"), QStringLiteral("Durum-F12"), [this] { BDurumClick(); },
        QKeySequence(Qt::Key_F12));
    BYazdir = addAction(ListAction::Print, QStringLiteral("BYazdir"), QStringLiteral("Yazdır - F2"),
                        [this] { Yazdir(false); });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDuzelt);
    // F6 is a new cheque as F7 is.
    addButton(
        QStringLiteral("BYeni2"), {},
        [this] {
            // This button is not handed to setRight below, so it asks whether BYeni would act
            // before doing the same work.
            if (buttonActs(BYeni))
                BYeniClick();
        },
        QKeySequence(Qt::Key_F6))
        ->hide();

    QAction* mYeni = addButtonEntry(QStringLiteral("Yeni Çek"), BYeni);
    QAction* mDuzelt = addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    // Not tied to a right by setRight either; kopyala asks whether BYeni acts, so copying goes
    // with the right to add.
    addPopupEntry(QStringLiteral("Kopyala"), [this] { kopyala(false); });
    QAction* mIncele = addButtonEntry(QStringLiteral("İncele"), Bincele);
    QAction* mSil = addButtonEntry(QStringLiteral("Sil"), BSil);
    addPopupEntry(QStringLiteral("Sonraki Aya Çek Kopyala"), QKeySequence(Qt::CTRL | Qt::Key_A),
                  [this] { kopyala(true); });
    QAction* mDurum = addButtonEntry(QStringLiteral("Çek Durumu"), BDurum);
    addPopupEntry(QStringLiteral("Ayrıntılı Filitre"), QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        // Reads again under the quick filter in force, so the detailed conditions narrow that
        // choice and do not replace it.
        if (CekFiltreDuzenle(this, Filtre) == 1)
            Listele(Hizlifiltre);
    });
    addPopupEntry(QStringLiteral("Tüm Çekleri Göster"), [this] {
        // The detailed filter has to be emptied before the list is read, or its conditions would
        // still apply under quick filter 1.
        CekFiltreTemizle(Filtre);
        Listele(1);
    });
    addPopupEntry(QStringLiteral("Beklemedeki Alınan Çekleri Göster"), [this] { Listele(2); });
    addPopupEntry(QStringLiteral("Bankaya Tahsile Verilmiş Çekleri Göster"),
                  [this] { Listele(3); });
    addPopupEntry(QStringLiteral("Beklemedeki Verilen Çekleri Göster"), [this] { Listele(4); });
    const char* const devirIslemleri[] = {
        "Çekin Bir Cari Hesaba Cirosunun Devri", "Devir Ciro İşleminin İptali",
        "Çekin Banka Tahsile Devri", "Banka Tahsile Devir İşleminin İptal"};
    // The place in the menu plus one is the Islem devirIslemi takes: 1 endorses, 2 takes the
    // endorsement back, 3 hands the cheque to a bank, 4 takes it back from there.
    for (int i = 0; i < 4; ++i)
        addPopupEntry(QString::fromUtf8(devirIslemleri[i]), [this, i] { devirIslemi(i + 1); });
    addPopupEntry(QStringLiteral("Cari Hesabın Ekstresi"), QKeySequence(Qt::CTRL | Qt::Key_E),
                  [this] { cariPenceresi(QStringLiteral("TFCariekstre")); });
    addPopupEntry(QStringLiteral("Ayrıntılı Hesap Kapama"), QKeySequence(Qt::CTRL | Qt::Key_K),
                  [this] { cariPenceresi(QStringLiteral("TFHeskapat")); });
    addPopupEntry(QStringLiteral("Çek Hareket Kartı"), QKeySequence(Qt::CTRL | Qt::Key_H), [this] {
        if (isEmpty())
            return;
        TFCekdurGos F(1, currentKey().toInt(), this);
        F.showModalOver(this);
        // The cheque may have been posted or its voucher cancelled in the history window, so the
        // list is read again and put back on it.
        refreshAt(kCsirano, F.Belgesira);
    });
    addButtonEntry(QStringLiteral("Çek Yazdır"), BYazdir);
    addPopupEntry(QStringLiteral("Çek Yazdırma Formu Tasarla"), [this] { Yazdir(true); });
    addPopupEntry(QStringLiteral("Çek Ciro Kontrolü"), [this] { ciroKontrolu(); });
    addPopupEntry(QStringLiteral("Çeklerin Durumlarını Kontrol Et"), [this] { durumKontrolu(); });
    addPopupEntry(QStringLiteral("Muhasebeleştir"), QKeySequence(Qt::CTRL | Qt::Key_M),
                  [this] { Muhasebelestir(); });
    addPopupEntry(QStringLiteral("Muhasebe Fişi İptal"), [this] { MuhasebeFisiIptal(); });
    addPopupEntry(QStringLiteral("Çek Durum Renkleri"), [this] {
        TFCekrenk F(1, this);
        // The switch changes on result 1 alone, while the list is refreshed whatever the result.
        if (F.exec() == 1)
            Renkli = F.CKullan->isChecked();
        refresh();
    });
    addPopupEntry(QStringLiteral("Ekranda Gösterilecek Alanlar"),
                  [this] { EkrandaGosterilecekAlanlar(*grid(), kEkran, this); });
    addPopupEntry(QStringLiteral("Kayıt Bilgisi"), QKeySequence(Qt::CTRL | Qt::Key_B), [this] {
        if (!isEmpty())
            KayitBilgisiGoster(1, currentKey().toInt(), this);
    });

    setRightsField(QStringLiteral("Cek"));
    // Button and menu entry share one number, so a command refused in one place is not left open
    // in the other.
    setRight(2, {BYeni, mYeni});
    setRight(3, {BDuzelt, mDuzelt});
    setRight(4, {Bincele, mIncele});
    setRight(5, {BSil, mSil});
    setRight(6, {BDurum, mDurum});

    guarded([this] { applyRights(); });
    resize(900, 500);
}

// The left joins keep a cheque in the list when it has no voucher, bank or currency; inner joins
// would drop such rows. The status's short name is renamed Durkisaadi because the type already
// brings a column called Kisaadi.
QString TFcekler::secim() const {
    return QStringLiteral("SELECT Cek.*, Cektip.Kisaadi, Carikart.Carikod, Carikart.Unvan, "
                          "Fishead.Yevmiyeno, Cekdurtip.Tipprompt AS Duradi, Cekdurtip.Renk, "
                          "Cekdurtip.Kisaadi AS Durkisaadi, Dovizler.Dovkod, Bankalar.Bankaadi AS "
                          "Tahtakbanka, Bankalar.Hesapno AS Tahtasbanhesno ") +
           QString::fromUtf8(kKaynak);
}

// The detailed filter's conditions after the quick filter's.
void TFcekler::ekKosullar(FiltreKosulu& k) const {
    // durumKontrolu calls this too, so its correction goes by the same detailed filter as the
    // list.
    CekFiltreKosullari(Filtre, k);
}

QString TFcekler::filtreEtiketi() const {
    // Tells of the detailed filter alone; a quick filter in force does not change the text.
    return CekFiltreli(Filtre) ? QStringLiteral("Filitreli") : QStringLiteral("Tümü");
}

void TFcekler::basimiHazirla(ormo::report::Report& Rapor, int Anahtar) {
    CekBasimiHazirla(hooks().database(), Rapor, Anahtar);
}

void TFcekler::prepare() {
    // Read before the base prepares the window, so that the switch is already set for whatever the
    // base does there.
    Renkli = RenkAnahtariAcik(hooks().database(), RenkAnahtari::Cek);
    BelgePortfoyu::prepare();
}

// Fills F from the current row, for mode 1 (a copy), 2 (an edit) or 3 (a view). The caller has to
// make sure first that the list is not empty. On false the user has been warned already and F is
// not to be shown.
bool TFcekler::yukle(TFceknew& F, int Mod) {
    CekServisi s(hooks().database());
    CekTemizle(F.Kayit);
    s.CekGetir(currentKey().toInt(), F.Kayit);
    if (F.Kayit.Bulundu != 1) {
        uyar(hooks(), CekBulunamadiMesaji());
        return false;
    }
    // Goes by the type of the cheque just read, not by the list's row, which may be older.
    F.Tip = s.CekTipYukle(F.Kayit.Ctur);
    if (!F.Tip.Bulundu) {
        uyar(hooks(), CekTipiBulunamadiMesaji());
        return false;
    }
    F.Mod = Mod;
    return true;
}

// The save, then the list on the cheque; a new cheque shows under every cheque.
void TFcekler::kaydet(TFceknew& F, int Mod) {
    CekServisi(hooks().database()).CekKaydet(Mod, F.Kayit);
    // The key is taken from the record after the save, so a save in mode 1 has to leave the new
    // cheque's key there. For a copy this matters twice, as its record came in with the key of the
    // cheque copied.
    yenidenAc(F.Kayit.Csirano, Mod == 1);
    grid()->setFocus();
    if (Mod == 1)
        yeniBelgeSonrasi(F.Kayit.Csirano);
}

void TFcekler::BYeniClick() {
    TFceknew F(this);
    CekTemizle(F.Kayit);
    // The type selected in the list's type box becomes the new cheque's type; if it cannot be
    // loaded, the form does not open.
    F.Tip = CekServisi(hooks().database()).CekTipYukle(anahtarKutusuSecili(Cektip));
    if (!F.Tip.Bulundu)
        return uyar(hooks(), CekTipiBulunamadiMesaji());
    F.Mod = 1;
    if (F.exec() == 1)
        kaydet(F, 1);
    grid()->setFocus();
}

// Opens the form in mode 1 on another cheque's record, so whatever that cheque went through has to
// be taken out of it before the form is shown.
void TFcekler::kopyala(bool SonrakiAy) {
    if (isEmpty() || !buttonActs(BYeni))
        return;
    TFceknew F(this);
    if (!yukle(F, 1))
        return;
    CekKaydi& k = F.Kayit;
    k.Cbordrono = 0;
    // The copy starts in status 0, the waiting state the quick filters look for. Cekkaynak 0 also
    // keeps it clear of the bar in BDurumClick, which stops type 4 with Cekkaynak 9.
    k.Cdurum = 0;
    k.Cekkaynak = 0;
    k.Muhasebe.clear();
    // A new cheque of its own: no links of the one copied.
    k.Ccrhar = k.Ccirocari = k.Ccirochar = k.Cekcrhiade = k.Cekcrhiade2 = k.Cbanharno = 0;
    // Bank and cash box go with a status the copy has not reached yet.
    k.Ctahhesap = k.Ckasano = k.Ckasahno = 0;
    k.Ckasakod.clear();
    if (SonrakiAy)
        k.Cvade = sonrakiAy(k.Cvade);
    if (F.exec() == 1)
        kaydet(F, 1);
}

void TFcekler::BDuzeltClick() {
    if (isEmpty())
        return;
    TFceknew F(this);
    if (!yukle(F, 2))
        return;
    // An empty text means that nothing stands in the way. Asking before the form opens spares the
    // user changes that could not be saved.
    const QString engel = CekDuzeltmeEngeli(F.Kayit);
    if (!engel.isEmpty())
        return uyar(hooks(), engel);
    if (F.exec() == 1)
        kaydet(F, 2);
}

void TFcekler::BinceleClick() {
    if (isEmpty())
        return;
    TFceknew F(this);
    // The result is not looked at, so nothing is saved here however the form is left.
    if (yukle(F, 3))
        F.exec();
}

void TFcekler::BSilClick() {
    if (isEmpty())
        return;
    CekServisi s(hooks().database());
    CekKaydi k;
    CekTemizle(k);
    // Read afresh, since what bars a deletion depends on the stored cheque and not on what the
    // list last showed.
    s.CekGetir(currentKey().toInt(), k);
    if (k.Bulundu != 1)
        return uyar(hooks(), CekBulunamadiMesaji());
    const QString engel = CekSilmeEngeli(k);
    if (!engel.isEmpty())
        return uyar(hooks(), engel);
    // Comes after the refusals, so nobody is asked to confirm a deletion that would then be turned
    // down.
    if (!hooks().confirmDelete())
        return;
    // Taken while the row is still in the list; once it is deleted, there is no current row to
    // look for a neighbour from.
    const QVariant sonraki = neighbourKey();
    s.CekKaydiSil(k.Csirano);
    refreshAt(kCsirano, sonraki);
    etiketler();
}

// A carried-over cheque endorsed to an account or handed to a bank, or taken back from either.
void TFcekler::devirIslemi(int Islem) {
    if (isEmpty())
        return;
    // Kept in a variable so that the operation and the refresh after it use one key, whatever
    // happens in the choosers between them.
    const int cek = currentKey().toInt();
    int hedef = 0;
    try {
        CekServisi s(hooks().database());
        if (Islem == 1 || Islem == 3) {
            // The refusals come before the choice of the account or the bank.
            CekKaydi k;
            CekTemizle(k);
            s.CekGetir(cek, k);
            // A chooser opens for type 4 in status 0 alone. Any other cheque goes on with hedef
            // still 0 and the service answers for it: with Islem 1 on a type 4 cheque in status 3,
            // no account list appears.
            if (k.Bulundu == 1 && k.Ctur == 4 && k.Cdurum == 0) {
                QString unvan;
                if (Islem == 1 && !CariHesapSec(this, hedef, unvan))
                    return;
                if (Islem == 3) {
                    // Without a choice of bank the command ends here and nothing is written.
                    if (!FBansec || FBansec->Goster(this) != 1)
                        return;
                    hedef = FBansec->currentValue(QStringLiteral("Sirano")).toInt();
                }
            }
        }
        // Islem 2 and 4 come straight here with hedef 0, as taking a cheque back needs no target.
        s.CekDevirIslemi(cek, Islem, hedef);
    } catch (const ormo::db::DbError& e) {
        // Returning here keeps the notice for Islem 2 below from appearing when the endorsement
        // was not taken back.
        hooks().warn(e.headline(), 1);
        return;
    }
    if (Islem == 2)
        hooks().warn(QStringLiteral("Dikkat !.. Ciro ettiğiniz çek tutarı cari hesabın devir "
                                    "bakiyesi içindedir. Geri alınan çek tutarı kadar bir dekont "
                                    "girerek cari hesabın bakiyesini düzenlemelisiniz. Bu işlem "
                                    "otomatik olarak YAPILMAYACAKTIR !.."),
                     1);
    refreshAt(kCsirano, cek);
    etiketler();
}

void TFcekler::BDurumClick() {
    if (isEmpty())
        return;
    // Decided from the list's row, before a query is run.
    if (currentValue(QStringLiteral("Ctur")).toInt() == 4 &&
        currentValue(QStringLiteral("Cekkaynak")).toInt() == 9)
        return hooks().warn(CekDevirDurumuEngeli(), 1);
    CekServisi s(hooks().database());
    CekKaydi k;
    CekTemizle(k);
    s.CekGetir(currentKey().toInt(), k);
    if (!s.CekTipYukle(currentValue(QStringLiteral("Ctur")).toInt()).Bulundu)
        return uyar(hooks(), CekTipiBulunamadiMesaji());
    if (k.Bulundu != 1)
        return uyar(hooks(), CekBulunamadiMesaji());
    TFCekdurum F(this);
    F.CekDurumYukle(k);
    // A warning alone; the dialog opens all the same. It is shown after the loading and before
    // exec, so the user reads it ahead of choosing a status.
    if (k.Cdurum == 2 && k.Ccirochar == 0)
        uyar(hooks(), QStringLiteral("Dikkat !.. Bu çek çek bordrosu kullanılarak ciro edilmiş. "
                                     "Çekin durumunu değiştirmekle cari hesap bakiyesinde sorun "
                                     "yaşayabilirsiniz."));
    if (F.exec() == 1) {
        try {
            // The dialog has only gathered the request; the change is made here. After a failure
            // the message is shown and the list is still read again, so the row shows what the
            // database holds.
            CekDurumDegistir(hooks().database(), F.Istek());
        } catch (const ormo::db::DbError& e) {
            uyar(hooks(), e.headline());
        }
        refreshAt(kCsirano, k.Csirano);
        etiketler();
    }
    grid()->setFocus();
}

// A received cheque out of the endorsed status that still names its endorsement: the movement
// deleted when the user says so, the links cleared in either case.
void TFcekler::ciroKontrolu() {
    if (isEmpty())
        return;
    const int cek = currentKey().toInt();
    CekServisi s(hooks().database());
    // 0 means that nothing is left over and ends the command; 2 means that there is also a
    // movement that could be deleted; any other value leaves just the links to clear.
    const int kalinti = s.CekCiroKalintisi(cek);
    if (kalinti == 0)
        return uyar(hooks(), CekCiroHatasiYokMesaji());
    // The question is put for 2 alone, as && stops at the first false. Answer 1 is the one that
    // deletes the movement.
    const bool sil =
        kalinti == 2 &&
        EvetHayirIptalSor(QStringLiteral("Cari Hareketde Bir Ciro Kalıntısı Görünüyor. Bu "
                                         "Hareketi Silmek İstermisiniz ?.. (Cari Hesap Bakiyesi "
                                         "Değişecek).")) == 1;
    try {
        s.CekCiroKalintisiTemizle(cek, sil);
    } catch (const ormo::db::DbError& e) {
        uyar(hooks(), e.headline());
    }
    refreshAt(kCsirano, cek);
    etiketler();
}

// Every listed cheque's status from its last history row; the list back on its first row.
void TFcekler::durumKontrolu() {
    FiltreKosulu k;
    // Quick filters 2 to 4 use places 0 to 2 of kTanim's conditions: filter 3 takes place 1,
    // received cheques in status 3. Any other value, such as 1, adds no condition, and the bounds
    // keep the index inside the list.
    if (Hizlifiltre >= 2 && Hizlifiltre <= 4)
        k.Ekle(QString::fromUtf8(kTanim.HizliFiltreler[static_cast<size_t>(Hizlifiltre - 2)]));
    ekKosullar(k);
    try {
        // The joins go along with the conditions, since these may name a joined table and not Cek
        // alone.
        CekServisi(hooks().database()).CekDurumlariniDuzelt(QString::fromUtf8(kKaynak), k);
    } catch (const ormo::db::DbError& e) {
        uyar(hooks(), e.headline());
    }
    refresh();
    // With no current cell column() is -1, which would make an invalid index; max turns it into
    // column 0. Otherwise the cursor keeps its column and just moves to the first row.
    if (!isEmpty())
        grid()->setCurrentIndex(
            grid()->model()->index(0, std::max(0, grid()->currentIndex().column())));
    etiketler();
}

void CekBasimiHazirla(ormo::db::Connection& c, ormo::report::Report& Rapor, int Csirano) {
    // Carikart is joined twice, under its own name for the cheque's account and as Ciro for the
    // account it was endorsed to. Cekdurtip is matched on status and type together, because one
    // status number serves several types.
    ormo::db::Query q(
        c, QStringLiteral(
               "SELECT Cek.Csirano, Cek.Cbordrono, Cek.Calvertar, Cek.Calversaat, Cek.Cvade, "
               "Cek.Ccekno, Cek.Chesapno, Cek.CBanka, Cek.Csube, Cek.Cozkod, Cek.Casilsahip, "
               "Cek.Ctutar, Cek.Ccekacik, Cek.Ccekacik2, Cek.Cbelgeno, Carikart.Carikod, "
               "Carikart.Unvan, Carikart.Yetkili, Carikart.Adres1, Carikart.Adres2, "
               "Carikart.Adres3, Carikart.Sehir, Carikart.Vergi_da, Carikart.Vergi_no, "
               "Carikart.Telefon1, Fishead.Yevmiyeno, Cekdurtip.Tipprompt AS Duradi, "
               "Cekdurtip.Kisaadi AS Durkisaadi, Dovizler.Dovkod, Cektip.Tipprompt, "
               "Cektip.Kisaadi, Ciro.Carikod AS CiroKod, Ciro.Unvan AS CiroUnvan, Cek.Ccrsirano "
               "FROM Cek LEFT JOIN Carikart ON Cek.Ccrsirano = Carikart.Crsirano LEFT JOIN "
               "Fishead ON Cek.Muhfisno = Fishead.Sirano LEFT JOIN Cektip ON Cek.Ctur = "
               "Cektip.Cektip LEFT JOIN Cekdurtip ON Cek.Cdurum = Cekdurtip.Cekdurtip AND "
               "Cek.Ctur = Cekdurtip.Cektip LEFT JOIN Dovizler ON Cek.Cdovsira = "
               "Dovizler.Sirano LEFT JOIN Carikart Ciro ON Cek.Ccirocari = Ciro.Crsirano "
               "WHERE Cek.Csirano = :C"));
    q.bind(QStringLiteral("C"), Csirano);
    q.open();
    // Fetched now because q is closed before the balance is worked out. A key without a cheque
    // gives account 0.
    const int cari = q.eof() ? 0 : q.asInt(QStringLiteral("Ccrsirano"));
    RaporDegiskenAta();
    // The amount in words is a report variable and not a column of the data set; without a cheque
    // it is made from 0.0.
    ormo::report::globalVariables().insert(
        QStringLiteral("Tutyazi"),
        YaziyaCevir(QString(), QString(), q.eof() ? 0.0 : q.asDouble(QStringLiteral("Ctutar"))));
    // Has to be built while q is still open. The two names listed are the query's date columns.
    Rapor.setDataSet(QStringLiteral("frDbRapor"),
                     ormo::report::DataSet::fromQuery(
                         q, {QStringLiteral("Calvertar"), QStringLiteral("Cvade")}));
    q.close();
    ormo::db::Query bakiye(c);
    // Works on a query of its own, and for the cheque's own account, not for the one it was
    // endorsed to.
    CariBakiyeHesapla(bakiye, cari);
}
