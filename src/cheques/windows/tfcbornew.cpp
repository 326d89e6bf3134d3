/*
 * Dialog for entering or correcting a cheque bordereau, its type (Kayit.Btur) deciding whether
 * lines are typed as new cheques, picked from existing ones, or both. prepareFields() fills the
 * fields from Kayit and the work table DCekbordro with the stored lines; SatirEkle, CekSec and
 * SatirSil then change that table, not the grid. After such a change BordroToplamHesapla() has to
 * run: it puts the sum, count and average due date into Kayit and reloads the grid from the table.
 * On saving, write() lets BordroKontrol() check the entry and copies the remaining fields into
 * Kayit, refusing by returning false.
 */
#include "cheques/windows/tfcbornew.h"

#include "cashbank/windows/tfbansec.h"
#include "cheques/bordro_calisma.h"
#include "cheques/cek_servisi.h"
#include "cheques/windows/tfceknew.h"
#include "cheques/windows/tfceksec.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/lookups_rates.h"
#include "shell/util/numbers_text_dates.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::db::Query;
using ormo::ui::ColumnKind;
using ormo::ui::named;
using ormo::ui::textField;

namespace {

QLabel* bordroEtiketi(QWidget* ust, const QString& ad, const QString& metin = {}) {
    return named(new QLabel(metin, ust), ad);
}

// The names are the work table's columns, since satirlariGoster() loads the grid with SELECT *.
// Sirano, the line's key, has no caption here though satir() reads it from the grid's model.
std::vector<ormo::ui::GridColumn> bordroSutunlari() {
    return {{QStringLiteral("Satirno"), QStringLiteral("Satır No"), ColumnKind::Integer, 50},
            {QStringLiteral("Vade"), QStringLiteral("Vade"), ColumnKind::Date, 80},
            {QStringLiteral("Bankakod"), QStringLiteral("Banka"), ColumnKind::Text, 80},
            {QStringLiteral("Sube"), QStringLiteral("Şube"), ColumnKind::Text, 80},
            {QStringLiteral("Hesapno"), QStringLiteral("Hesap No"), ColumnKind::Text, 80},
            {QStringLiteral("Cekno"), QStringLiteral("Çek No"), ColumnKind::Text, 80},
            {QStringLiteral("Tutar"), QStringLiteral("Tutar"), ColumnKind::Float, 90, 0, 0},
            {QStringLiteral("Asilsahibi"), QStringLiteral("Asıl Sahibi"), ColumnKind::Text, 110},
            {QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), ColumnKind::Text, 110},
            {QStringLiteral("Ceksirano"), QStringLiteral("Çek Sıra No"), ColumnKind::Integer, 60},
            {QStringLiteral("Belgeno"), QStringLiteral("Belge No"), ColumnKind::Text, 70}};
}

// On a type 1 bordereau this separates endorsed cheques from the ones typed there: SatirEkle()
// gives a typed line the bordereau's own type, 1, so a line of kind 2 or 4 was received from
// someone and can't be corrected here.
bool alinanCek(int Cektip) {
    return Cektip == 2 || Cektip == 4;
}

} // namespace

// Only builds the widgets and their connections; the values, and which buttons and boxes show for
// the bordereau's type, come with prepareFields().
TFCBorNew::TFCBorNew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FCBorNew"));
    setWindowTitle(QStringLiteral("Çek Bordrosu Girişi"));
    QWidget* b = body();
    auto* duzen = new QVBoxLayout(b);

    QWidget* ust = new QWidget(b);
    EBordrono = textField(ust, QStringLiteral("EBordrono"), 10);
    BNumara = ormo::ui::toolButton(ust, QStringLiteral("BNumara"), QStringLiteral("F8"));
    ETarih = ormo::ui::dateField(ust, QStringLiteral("ETarih"));
    EOzelkod = textField(ust, QStringLiteral("EOzelkod"), 5);
    EBelgeno = textField(ust, QStringLiteral("EBelgeno"), 10);
    EAciklama = textField(ust, QStringLiteral("EAciklama"), 40);
    ormo::ui::Form(ust)
        .row(QStringLiteral("Bordro No"), {EBordrono, BNumara})
        .row(QStringLiteral("Tarih"), {ETarih})
        .row(QStringLiteral("Özel Kod"), {EOzelkod})
        .row(QStringLiteral("Belge No"), {EBelgeno})
        .row(QStringLiteral("Açıklama"), {EAciklama});

    GCari = named(new QGroupBox(QStringLiteral(" Cari Hesap "), b), QStringLiteral("GCari"));
    ECarikod = textField(GCari, QStringLiteral("ECarikod"), 20);
    auto* bCari = ormo::ui::toolButton(GCari, QStringLiteral("BCarikod"), QStringLiteral("..."));
    EUnvan = textField(GCari, QStringLiteral("EUnvan"), 50);
    auto* bUnvan = ormo::ui::toolButton(GCari, QStringLiteral("BUnvan"), QStringLiteral("..."));
    // The hidden label holds the account's key, and the code and title are only its display.
    // Whatever changes the account must set all three, as cariSec() and cariKodundan() do, because
    // write() and the lines take the key from here.
    LCrsirano = bordroEtiketi(GCari, QStringLiteral("LCrsirano"), QStringLiteral("0"));
    LCrsirano->hide();
    ormo::ui::Form(GCari)
        .row(QStringLiteral("Cari Kod"), {ECarikod, bCari})
        .row(QStringLiteral("Ünvan"), {EUnvan, bUnvan});

    GBanka = named(new QGroupBox(QStringLiteral(" Banka "), b), QStringLiteral("GBanka"));
    EBanka = textField(GBanka, QStringLiteral("EBanka"), 15);
    // The bank is set through bankaSec() alone, so that the code shown and the key in the hidden
    // LBansirano can't part.
    EBanka->setReadOnly(true);
    auto* bBanka = ormo::ui::toolButton(GBanka, QStringLiteral("BBanka"), QStringLiteral("..."));
    LBankaadi = bordroEtiketi(GBanka, QStringLiteral("LBankaadi"));
    LBansirano = bordroEtiketi(GBanka, QStringLiteral("LBansirano"), QStringLiteral("0"));
    LBansirano->hide();
    ormo::ui::Form(GBanka).row(QStringLiteral("Banka"), {EBanka, bBanka, LBankaadi});

    auto* gDoviz = named(new QGroupBox(b), QStringLiteral("GDoviz"));
    EDovcins = ormo::ui::comboField(gDoviz, QStringLiteral("EDovcins"));
    EKur = ormo::ui::numberField(gDoviz, QStringLiteral("EKur"), 6);
    EDoviz = ormo::ui::numberField(gDoviz, QStringLiteral("EDoviz"), 2);
    ormo::ui::Form(gDoviz)
        .row(QStringLiteral("Döviz Cinsi"), {EDovcins})
        .row(QStringLiteral("Kur"), {EKur})
        .row(QStringLiteral("Döviz Tutarı"), {EDoviz});

    auto* bilgi = new QHBoxLayout;
    bilgi->addWidget(ust, 1);
    auto* sag = new QVBoxLayout;
    sag->addWidget(GCari);
    sag->addWidget(GBanka);
    sag->addWidget(gDoviz);
    bilgi->addLayout(sag, 1);
    duzen->addLayout(bilgi);

    DBBordro = named(new ormo::ui::GridView(b), QStringLiteral("DBBordro"));
    DBBordro->gridModel().setColumns(bordroSutunlari());
    DBBordro->setLook(hooks().gridLook());
    duzen->addWidget(DBBordro, 1);
    auto* satirDugmeleri = new QHBoxLayout;
    BEkle = addButtonIn(satirDugmeleri, QStringLiteral("BEkle"), QStringLiteral("Ekle - F7"),
                        [this] { SatirEkle(false); });
    BDuzelt = addButtonIn(satirDugmeleri, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                          [this] { SatirEkle(true); });
    BCeksec = addButtonIn(satirDugmeleri, QStringLiteral("BCeksec"),
                          QStringLiteral("Çek Seç - F10"), [this] { CekSec(); });
    BSil = addButtonIn(satirDugmeleri, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                       [this] { SatirSil(); });
    SatirMenusu = new QMenu(DBBordro);
    SatirMenusu->setObjectName(QStringLiteral("SatirMenusu"));
    // Each menu entry is tied to a button and kept with it in menuDugmeleri_, from which
    // menuyuEsle() copies the button's state.
    for (const auto& [metin, dugme] : {std::pair<const char*, QPushButton*>{"Satır Ekle", BEkle},
                                       {"Düzelt", BDuzelt},
                                       {"Satır Sil", BSil},
                                       {"Çek Seç", BCeksec}}) {
        QAction* a = SatirMenusu->addAction(QString::fromUtf8(metin));
        // The entry clicks the button instead of calling the method, so a disabled button also
        // stops its menu entry.
        connect(a, &QAction::triggered, dugme, &QPushButton::click);
        menuDugmeleri_.emplace_back(a, dugme);
    }
    PopMenuAyarla(*SatirMenusu);
    DBBordro->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBBordro, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // The buttons' state is taken over just before the menu opens, for it may have changed
        // since the last time.
        menuyuEsle();
        // The position arrives in the viewport's coordinates, below the header, so it is mapped
        // from the viewport and not from the grid.
        SatirMenusu->popup(DBBordro->viewport()->mapToGlobal(p));
    });
    auto* yenile = ormo::ui::toolButton(b, QStringLiteral("SbYenile"), QStringLiteral("Yenile"));
    satirDugmeleri->addWidget(yenile);
    satirDugmeleri->addStretch(1);
    LBortip = bordroEtiketi(b, QStringLiteral("LBortip"));
    LKayittip = bordroEtiketi(b, QStringLiteral("LKayittip"));
    LAdet = bordroEtiketi(b, QStringLiteral("LAdet"), QStringLiteral("0"));
    LToplam = bordroEtiketi(b, QStringLiteral("LToplam"), QStringLiteral("0"));
    LOrtvade = bordroEtiketi(b, QStringLiteral("LOrtvade"));
    LGun = bordroEtiketi(b, QStringLiteral("LGun"));
    for (QWidget* w : {static_cast<QWidget*>(LBortip), static_cast<QWidget*>(LKayittip)})
        satirDugmeleri->addWidget(w);
    duzen->addLayout(satirDugmeleri);
    auto* toplamlar = new QHBoxLayout;
    for (const auto& [metin, alan] : {std::pair<const char*, QLabel*>{"Çek Sayısı :", LAdet},
                                      {"Toplam :", LToplam},
                                      {"Ortalama Vade :", LOrtvade},
                                      {"", LGun}}) {
        // LGun has no caption of its own: it stands in brackets right after the average due date.
        if (*metin)
            toplamlar->addWidget(new QLabel(QString::fromUtf8(metin), b));
        toplamlar->addWidget(alan);
    }
    toplamlar->addStretch(1);
    duzen->addLayout(toplamlar);

    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(EBordrono);

    connect(BNumara, &QToolButton::clicked, this, [this] { NumaraOner(); });
    connect(bCari, &QToolButton::clicked, this, [this] { cariSec(ECarikod); });
    connect(bUnvan, &QToolButton::clicked, this, [this] { cariSec(EUnvan); });
    connect(bBanka, &QToolButton::clicked, this, [this] { bankaSec(); });
    // A typed code gets its key and title when the field is left or Enter is pressed; until then
    // LCrsirano still holds the former account.
    connect(ECarikod, &QLineEdit::editingFinished, this, [this] { cariKodundan(); });
    connect(yenile, &QToolButton::clicked, this, [this] { BordroToplamHesapla(); });
    // activated and textEdited are sent for the user's own actions only, so filling these fields
    // from code does not set off the conversions.
    connect(EDovcins, &QComboBox::activated, this, [this] { dovizSecildi(); });
    connect(EKur, &QLineEdit::textEdited, this, [this] { kurDegisti(); });
    connect(EDoviz, &QLineEdit::textEdited, this, [this] { dovizDegisti(); });
    connect(DBBordro, &ormo::ui::GridView::rowActivated, this, [this](int) {
        if (BDuzelt->isVisible())
            SatirEkle(true);
    });
    resize(900, 600);
    keepPlacement(QStringLiteral("CekBorNew"));
}

// Brings the dialog to the state of Kayit. The order matters: the work lines are loaded before the
// totals are taken from them, and the check for cheques moved elsewhere comes last, after saving
// has been enabled. While aciliyor_ is set the currency handlers do nothing, which keeps the
// stored rate and amount as they were saved.
void TFCBorNew::prepareFields() {
    aciliyor_ = true;
    ormo::db::Connection& c = hooks().database();
    // Type 1 both types and picks lines, type 2 only types them, types 3 and 4 only pick them.
    const bool yazilir = tur(1) || tur(2);
    const bool secilir = tur(1) || tur(3) || tur(4);
    // A type outside 1 to 4 hides none of the line buttons and neither the account nor the bank
    // box.
    const bool bilinen = Kayit.Btur >= 1 && Kayit.Btur <= 4;
    BEkle->setVisible(!bilinen || yazilir);
    BDuzelt->setVisible(!bilinen || yazilir);
    BCeksec->setVisible(!bilinen || secilir);
    GCari->setVisible(!tur(3));
    GBanka->setVisible(!bilinen || tur(3));
    menuyuEsle();
    LBortip->setText(Tipprompt);
    LKayittip->setText(Mod == 2 ? QStringLiteral("Düzeltme") : QStringLiteral("Yeni Kayıt"));
    Query q(c, QStringLiteral("SELECT Sirano, Dovkod FROM Dovizler ORDER BY Dovkod"));
    anahtarKutusuTablodan(EDovcins, q, QStringLiteral("Dovizler"), QStringLiteral("Sirano"),
                          QStringLiteral("Dovkod"));

    // Emptied for a new bordereau too; lines left in the work table from an earlier entry would
    // otherwise be counted and shown as this one's.
    BordroSatirlariniBosalt(c);
    if (Mod == 2)
        BordroSatirlariniYaz(c, BordroServisi(c).BordroSatirlariYukle(Kayit.Sirano));
    // The stored numbers are kept apart from the fields so that kullanilmis() can let a corrected
    // bordereau keep its own number and document number.
    sakliNo_ = Kayit.Bordrono;
    sakliBelge_ = Kayit.Belgeno;
    EBordrono->setText(Kayit.Bordrono);
    ETarih->setDate(Kayit.Tarih);
    EOzelkod->setText(Kayit.Ozelkod);
    EAciklama->setText(Kayit.Aciklama);
    EBelgeno->setText(Kayit.Belgeno);
    anahtarKutusuSec(EDovcins, Kayit.Cdovsira);
    EKur->setValue(Kayit.Cdovkur);
    EDoviz->setValue(Kayit.Cdovtutar);
    LCrsirano->setText(QString::number(Kayit.Crsirano));
    Query cari(c, QStringLiteral("SELECT Carikod, Unvan FROM Carikart WHERE Crsirano = :K"));
    cari.bind(QStringLiteral("K"), Kayit.Crsirano);
    cari.open();
    // An account that is not found leaves the code and title blank, and BordroKontrol() then asks
    // for one where the type needs it.
    ECarikod->setText(cari.eof() ? QString() : cari.asText(QStringLiteral("Carikod")));
    EUnvan->setText(cari.eof() ? QString() : cari.asText(QStringLiteral("Unvan")));
    LBansirano->setText(QString::number(Kayit.Bansirano));
    Query banka(c, QStringLiteral("SELECT Bankakod, Bankaadi FROM Bankalar WHERE Sirano = :K"));
    banka.bind(QStringLiteral("K"), Kayit.Bansirano);
    banka.open();
    EBanka->setText(banka.eof() ? QString() : banka.asText(QStringLiteral("Bankakod")));
    LBankaadi->setText(banka.eof() ? QString() : banka.asText(QStringLiteral("Bankaadi")));
    // Undoes the disabling a former disDegisimKontrolu() may have left, so it must come before
    // that check.
    BKaydet->setEnabled(true);
    BordroToplamHesapla();
    if (Mod == 2 && Kayit.Btur >= 1 && Kayit.Btur <= 4)
        disDegisimKontrolu();
    aciliyor_ = false;
}

// Makes the menu show and enable just what the buttons do.
void TFCBorNew::menuyuEsle() {
    for (const auto& [a, dugme] : menuDugmeleri_) {
        // isHidden() tells what was set on the button itself; isVisible() would be false for all
        // of them as long as the dialog is not on the screen, and the menu would come out empty.
        a->setVisible(!dugme->isHidden());
        a->setEnabled(dugme->isEnabled());
    }
}

// A loaded line whose cheque was moved in the portfolio: the bordereau is not saved again, since
// the save would give the cheque the bordereau's status anew whatever it became meanwhile.
void TFCBorNew::disDegisimKontrolu() {
    // Only stored lines (Durum 2) are compared: the status the cheque has now against the one this
    // bordereau type gives it. The first difference is enough to block saving, so the user is
    // warned once and not for each line.
    for (const BordroSatiri& s : BordroSatirlari(hooks().database()))
        if (s.Durum == 2 && s.Cekdurum != BordroCekDurumu(Kayit.Btur, s.Satir)) {
            hooks().warn(BordroDisiDegisimMesaji(s.Satir.Ceksirano), 0);
            BKaydet->setEnabled(false);
            return;
        }
}

// Reloads the grid from the work table. The current line's Satirno is read before the load, which
// replaces the rows, and handed to it as the line to return to; 0 stands for no current line.
void TFCBorNew::satirlariGoster() {
    ormo::db::Connection& c = hooks().database();
    const int satirno =
        DBBordro->currentRow() >= 0
            ? DBBordro->gridModel().value(DBBordro->currentRow(), QStringLiteral("Satirno")).toInt()
            : 0;
    // Lines of Durum 9 remain in the work table but are kept out of the list.
    Query q(c, QStringLiteral("SELECT * FROM ") + c.work(QStringLiteral("DCekbordro")) +
                   QStringLiteral(" WHERE Durum <> 9 ORDER BY Satirno, Sirano"));
    q.open();
    DBBordro->load(q, QStringLiteral("Satirno"), satirno, 0);
}

// The work table key of the current line, or 0 when there is none. SatirEkle() and SatirSil() rely
// on that 0 to refuse, so no line may have it as its key.
int TFCBorNew::satir() const {
    const int r = DBBordro->currentRow();
    return r < 0 ? 0 : DBBordro->gridModel().value(r, QStringLiteral("Sirano")).toInt();
}

// Takes the totals from the work table, not from the grid, and writes them both to the labels and
// to Kayit. write() does not set the sum, count and average due date again, so what is saved is
// what the last call left here.
void TFCBorNew::BordroToplamHesapla() {
    const QDate bugun = QDate::currentDate();
    // The leading :: is needed: inside the class the plain name would find this method and not the
    // function that does the sum.
    const BordroToplami t = ::BordroToplamHesapla(hooks().database(), bugun);
    if (t.Adet != 0) {
        // The average is in days from today and is rounded down: 12.7 days from 10 March gives 22
        // March. For overdue cheques floor also goes to the earlier day, -1.5 becoming -2, where
        // the cast alone would give -1.
        Kayit.Ortvade = bugun.addDays(static_cast<qint64>(std::floor(t.Gun)));
        Kayit.Tutar = t.Tutar;
        Kayit.Ceksayisi = t.Adet;
        LToplam->setText(ormo::numeric::groupedNumber(t.Tutar, 2));
        LOrtvade->setText(ormo::shortDateText(Kayit.Ortvade));
        LGun->setText(u'(' + ormo::numeric::groupedNumber(t.Gun, 0) + u')');
    } else {
        Kayit.Ortvade = {};
        Kayit.Tutar = 0;
        Kayit.Ceksayisi = 0;
        LToplam->setText(QStringLiteral("0"));
        LOrtvade->clear();
        LGun->clear();
    }
    LAdet->setText(QString::number(t.Adet));
    satirlariGoster();
    // A changed sum keeps the rate and changes the currency amount. During opening this is
    // skipped, so that the stored amount is not replaced by a calculated one.
    if (!aciliyor_)
        kurDegisti();
}

// Returns false in every case, so that a check can warn, move the focus and fail in one return
// statement. Alan may be null, and the focus then stays where it is.
bool TFCBorNew::uyar(QWidget* Alan, const QString& Mesaj, int Yardim) {
    hooks().warn(Mesaj, Yardim);
    if (Alan)
        Alan->setFocus();
    return false;
}

// Only asks whether a code is entered; whether such an account exists is left to BordroKontrol().
bool TFCBorNew::cariVar() {
    if (!ECarikod->text().isEmpty())
        return true;
    return uyar(ECarikod, QStringLiteral("Lütfen Önce Bir Cari Hesap Seçiniz !.."));
}

// Adds a line or corrects the current one through the cheque dialog. The line is copied into the
// dialog's record, edited there and copied back into the work table; the cheque itself is not
// written here. A field added to the line has to be added to both copies, or a correction would
// lose it.
void TFCBorNew::SatirEkle(bool Duzelt) {
    if (!tur(1) && !tur(2))
        return;
    ormo::db::Connection& c = hooks().database();
    BordroSatiri eski;
    // Key 0 means a new line, here and in the BordroSatiriYaz() call at the end.
    const int sira = Duzelt ? satir() : 0;
    if (Duzelt) {
        eski = BordroSatiriOku(c, sira);
        if (tur(1) && alinanCek(eski.Satir.Cektip))
            return void(
                uyar(DBBordro, QStringLiteral("Ciro Edilen Çeki Buradan Düzeltemezsiniz !..")));
        // With no current line there is nothing to correct, and a line without an amount is
        // treated the same way.
        if (sira == 0 || eski.Satir.Tutar == 0)
            return void(
                uyar(DBBordro, QStringLiteral("Önce düzeltilecek çekin üzerine geliniz !..")));
    }
    if (!cariVar())
        return;
    TFceknew F(this);
    CekServisi s(c);
    // The bordereau's type number serves as the kind of the cheques typed on it.
    F.Tip = s.CekTipYukle(Kayit.Btur);
    CekTemizle(F.Kayit);
    // k refers to the dialog's own record, so after exec() it holds what the user entered.
    CekKaydi& k = F.Kayit;
    k.Ccrsirano = LCrsirano->text().toInt();
    k.Calvertar = ETarih->date();
    if (Duzelt) {
        const BorsatirKaydi& r = eski.Satir;
        k.Cvade = r.Vade;
        k.Cbnsirano = r.Bnsirano;
        k.CBanka = r.Bankakod;
        k.Csube = r.Sube;
        k.Chesapno = r.Hesapno;
        k.Ccekno = r.Cekno;
        k.Ctutar = r.Tutar;
        k.Casilsahip = r.Asilsahibi;
        k.Cbelgeno = r.Belgeno;
        k.Ccekacik = r.Aciklama;
        k.Cdovsira = r.Cdovsira;
        k.Cdovkur = r.Cdovkur;
        k.Cdoviz = r.Cdoviz;
        k.Csirano = r.Ceksirano;
    }
    F.Mod = Duzelt ? 2 : 1;
    // The account and the date are the bordereau's.
    for (QLineEdit* alan : {F.Ecarikod, F.EUnvan, static_cast<QLineEdit*>(F.Ealvertar)})
        alan->setReadOnly(true);
    F.BCarikodsec->setEnabled(false);
    F.BUnvansec->setEnabled(false);
    // Leaving the dialog without saving ends here, before anything is written to the work table.
    if (F.exec() != 1)
        return;
    // Starting from the old line carries over what the dialog does not return, among it the line's
    // Durum and the cheque's key Ceksirano. For a new line these are the defaults.
    BordroSatiri y = eski;
    BorsatirKaydi& r = y.Satir;
    r.Vade = k.Cvade;
    r.Bnsirano = k.Cbnsirano;
    r.Bankakod = k.CBanka;
    r.Sube = k.Csube;
    r.Hesapno = k.Chesapno;
    r.Cekno = k.Ccekno;
    r.Tutar = k.Ctutar;
    r.Asilsahibi = k.Casilsahip;
    r.Belgeno = k.Cbelgeno;
    r.Aciklama = k.Ccekacik;
    r.Cdovsira = k.Cdovsira;
    r.Cdovkur = k.Cdovkur;
    r.Cdoviz = k.Cdoviz;
    // The account is taken from the bordereau again and not from the dialog, so the lines written
    // here carry the bordereau's account.
    r.Crsirano = LCrsirano->text().toInt();
    r.Cektip = Kayit.Btur;
    r.Cekciro = 0;
    BordroSatiriYaz(c, sira, y);
    BordroToplamHesapla();
    DBBordro->setFocus();
}

// Picks existing cheques as lines, for types 1, 3 and 4. Types 1 and 4 need the account first;
// type 3 works with a bank and asks for none.
void TFCBorNew::CekSec() {
    if (!tur(1) && !tur(3) && !tur(4))
        return;
    if ((tur(1) || tur(4)) && !cariVar())
        return;
    TFceksec F;
    // Only type 4 hands its account to the selection; types 1 and 3 pass 0.
    F.Carisirano = tur(4) ? LCrsirano->text().toInt() : 0;
    F.Acik = true;
    F.setParent(this);
    if (F.showModal() == 1)
        SecilenCekleriAktar(hooks().database());
    BordroToplamHesapla();
    DBBordro->setFocus();
}

// Takes the current line out after the user confirms. F3 reaches this method as well as the
// button, so its conditions are tested here.
void TFCBorNew::SatirSil() {
    const int sira = satir();
    if (sira == 0 || SilmeOnayi() != 1)
        return;
    ormo::db::Connection& c = hooks().database();
    const BordroSatiri s = BordroSatiriOku(c, sira);
    // An endorsed cheque on a stored line may leave only while it still has status 2. The status
    // is read afresh from Cek, since the portfolio may have changed it after the line was loaded:
    // with Cdurum 5 the removal is refused. Lines of Durum 1 and cheques typed on the bordereau
    // itself skip the query.
    if (s.Durum != 1 && tur(1) && alinanCek(s.Satir.Cektip) &&
        c.scalar(QStringLiteral("SELECT Cdurum FROM Cek WHERE Csirano = :C"),
                 {{QStringLiteral("C"), s.Satir.Ceksirano}})
                .toInt() != 2)
        return void(
            uyar(DBBordro, QStringLiteral("Bu Çek İçin Çekler Ekranında Durum Değiştirilmiş. "
                                          "Bordrodan Silmek İçin Çeki Ciro Durumuna Geri "
                                          "Almalısınız.")));
    BordroSatiriCikar(c, sira);
    BordroToplamHesapla();
}

// Proposes one more than the greatest key in Borbas, not than the greatest bordereau number: with
// 41 as the last key it gives 42, and with an empty table MAX is null, read as 0, and gives 1.
// Numbers may be typed freely, so the proposal can be in use already; kullanilmis() finds that on
// saving.
void TFCBorNew::NumaraOner() {
    EBordrono->setText(QString::number(
        hooks().database().scalar(QStringLiteral("SELECT MAX(Sirano) FROM Borbas")).toInt() + 1));
    EBordrono->setFocus();
}

// Opens the account list ordered and searched by the field it was called from, code (1) or title
// (2). Without a choice the present account stays.
void TFCBorNew::cariSec(QLineEdit* Alan) {
    CariSecimIstegi istek;
    istek.SiralamaTuru = Alan == ECarikod ? 1 : 2;
    istek.Aranan = Alan->text();
    const CariSecimSonucu s = CariHesapSec(this, istek);
    if (s.Secildi) {
        LCrsirano->setText(QString::number(s.Crsirano));
        ECarikod->setText(s.Carikod);
        EUnvan->setText(s.Unvan);
    }
    Alan->setFocus();
}

// Looks the typed code up as a whole. An unknown code stays in its field for correcting, but the
// title is cleared and the key set to 0, so that the former account's key can't be saved under the
// new code.
void TFCBorNew::cariKodundan() {
    Query q(hooks().database(),
            QStringLiteral("SELECT Crsirano, Carikod, Unvan FROM Carikart WHERE Carikod = :Kod"));
    q.bind(QStringLiteral("Kod"), ECarikod->text());
    q.open();
    if (q.eof()) {
        EUnvan->clear();
        LCrsirano->setText(QStringLiteral("0"));
        return;
    }
    LCrsirano->setText(QString::number(q.asInt(QStringLiteral("Crsirano"))));
    EUnvan->setText(q.asText(QStringLiteral("Unvan")));
}

// Uses the bank window FBansec and does nothing while there is none. Key, code and name are taken
// from the same row together.
void TFCBorNew::bankaSec() {
    if (!FBansec)
        return;
    if (FBansec->Goster(this) == 1) {
        LBansirano->setText(FBansec->currentValue(QStringLiteral("Sirano")).toString());
        EBanka->setText(FBansec->currentValue(QStringLiteral("Bankakod")).toString());
        LBankaadi->setText(FBansec->currentValue(QStringLiteral("Bankaadi")).toString());
    }
    EBanka->setFocus();
}

// Fetches the chosen currency's rate for the bordereau's date and works out the amount from it. No
// currency (0) sets the rate to 0, and kurDegisti() then the amount as well.
void TFCBorNew::dovizSecildi() {
    if (aciliyor_)
        return;
    const int doviz = anahtarKutusuSecili(EDovcins);
    Query q(hooks().database());
    EKur->setValue(doviz == 0 ? 0
                              : DovizKuruGetir(q, QString::number(doviz),
                                               Kayit.Calistipi == 1 ? 2 : 1, ETarih->date()));
    kurDegisti();
}

// Amount from rate: a sum of 1000 at a rate of 40 gives 25. A rate of 0 gives 0 instead of a
// division by zero. hesapliyor_ keeps the write to the other field from starting the opposite
// calculation.
void TFCBorNew::kurDegisti() {
    if (aciliyor_ || hesapliyor_)
        return;
    hesapliyor_ = true;
    EDoviz->setValue(EKur->value() != 0 ? Kayit.Tutar / EKur->value() : 0);
    hesapliyor_ = false;
}

// The reverse, rate from amount: a sum of 1000 with 20 entered gives a rate of 50. The sum in
// Kayit stays fixed in both directions.
void TFCBorNew::dovizDegisti() {
    if (aciliyor_ || hesapliyor_)
        return;
    hesapliyor_ = true;
    EKur->setValue(EDoviz->value() != 0 ? Kayit.Tutar / EDoviz->value() : 0);
    hesapliyor_ = false;
}

// Whether another bordereau holds the value in Alan; this one's stored value passes.
bool TFCBorNew::kullanilmis(const QString& Alan, const QString& Deger, const QString& Sakli) {
    if (Mod == 2 && Deger == Sakli)
        return false;
    // A column name can't be a bound parameter, so Alan is put into the text; it must be a fixed
    // name from the code, as BordroKontrol() passes, never something typed. The value itself is
    // bound.
    return hooks()
               .database()
               .scalar(QStringLiteral("SELECT COUNT(*) FROM Borbas WHERE %1 = :D").arg(Alan),
                       {{QStringLiteral("D"), Deger}})
               .toInt() > 0;
}

// Checks the entry in the order of the fields and stops at the first failure, with the focus on
// the field concerned. The help number of the two duplicate warnings depends on whether a
// bordereau is new or corrected.
bool TFCBorNew::BordroKontrol() {
    ormo::db::Connection& c = hooks().database();
    const int yardim = Mod == 2 ? 1001 : 10001;
    if (tur(1) || tur(2)) {
        if (ECarikod->text().isEmpty())
            return uyar(ECarikod, QStringLiteral("Bir Cari Hesap Seçmelisiniz !.."));
        // The key is looked up, not the code: after a code that cariKodundan() did not find the
        // key is 0, and the entry is refused here although the code field is filled.
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Carikart WHERE Crsirano = :K"),
                     {{QStringLiteral("K"), LCrsirano->text().toInt()}})
                .toInt() == 0)
            return uyar(ECarikod, QStringLiteral("Tanımsız Cari Hesap !.."));
    }
    if (tur(3)) {
        if (EBanka->text().isEmpty())
            return uyar(EBanka, QStringLiteral("Bir Banka Seçmelisiniz !.."));
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Bankalar WHERE Sirano = :K"),
                     {{QStringLiteral("K"), LBansirano->text().toInt()}})
                .toInt() == 0)
            return uyar(EBanka, QStringLiteral("Tanımsız Banka Hesabı !.."));
    }
    if (EBordrono->text().isEmpty())
        return uyar(EBordrono, QStringLiteral("Bordro Numarası Girmelisiniz !.."));
    if (kullanilmis(QStringLiteral("Bordrono"), EBordrono->text(), sakliNo_))
        return uyar(EBordrono, QStringLiteral("Bu Bordro Numarası Önceden Kullanılmış !.."),
                    yardim);
    // The document number may stay empty, on many bordereaux at once; only an entered one must be
    // unique.
    if (!EBelgeno->text().isEmpty() &&
        kullanilmis(QStringLiteral("Belgeno"), EBelgeno->text(), sakliBelge_))
        return uyar(EBelgeno, QStringLiteral("Bu Belge Numarası Önceden Kullanılmış !.."), yardim);
    if (!BordroSatiriVar(c))
        return uyar(DBBordro, QStringLiteral("Bordroya En Az Bir Satır Girmelisiniz !.."));
    return true;
}

// Moves the fields into Kayit once the checks have passed; after a refusal Kayit's header fields
// are untouched. The texts are cut to the lengths their fields were made with.
bool TFCBorNew::write() {
    if (!BordroKontrol())
        return false;
    Kayit.Bordrono = EBordrono->text().left(10);
    Kayit.Tarih = ETarih->date();
    Kayit.Ozelkod = EOzelkod->text().left(5);
    Kayit.Aciklama = EAciklama->text().left(40);
    // A type 3 bordereau belongs to a bank, so it is saved without an account even if the hidden
    // box still holds a key.
    Kayit.Crsirano = tur(3) ? 0 : LCrsirano->text().toInt();
    Kayit.Bansirano = LBansirano->text().toInt();
    Kayit.Belgeno = EBelgeno->text().left(10);
    Kayit.Cdovsira = anahtarKutusuSecili(EDovcins);
    Kayit.Cdovkur = EKur->value();
    Kayit.Cdovtutar = EDoviz->value();
    return true;
}

// The function keys work by focus: F8 proposes a number in the number field but corrects a line in
// the grid, and F10 opens the list of the field it is pressed in. Keys handled here end here even
// when nothing was done; the others go on to EntryDialog.
void TFCBorNew::keyPressEvent(QKeyEvent* event) {
    QWidget* odak = focusWidget();
    const bool izgara = odak == DBBordro;
    switch (event->key()) {
    case Qt::Key_F3:
        return SatirSil();
    case Qt::Key_F7:
        // The key follows the button: where the type hides it, F7 does nothing.
        if (BEkle->isVisible())
            SatirEkle(false);
        return;
    case Qt::Key_F8:
        if (odak == EBordrono)
            NumaraOner();
        else if (izgara && BDuzelt->isVisible())
            SatirEkle(true);
        return;
    case Qt::Key_F10:
        // The comparison also makes the cast valid, as both fields are line edits.
        if (odak == ECarikod || odak == EUnvan)
            cariSec(static_cast<QLineEdit*>(odak));
        else if (odak == EBanka)
            bankaSec();
        else if (izgara && BCeksec->isVisible())
            CekSec();
        return;
    default:
        EntryDialog::keyPressEvent(event);
    }
}
