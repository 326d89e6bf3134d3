/*
 * Runs a three-page entry dialog for one bank account card and stores the card itself. The plain
 * inputs are created through kart_, which ties each one to a column of Kart, while the currency,
 * the web choice and the picture are carried by hand in BankaKartEkraniDoldur and
 * BankaKartKaydiDoldur. Kart and KayitTipi have to be filled before the window is shown, because
 * prepareFields reads both. kontrolleriKur registers the checks with the base dialog, and write
 * copies the fields into Kart and saves it. KayitTipi decides in the code check, the stamp and the
 * save whether the card counts as new.
 */
#include "cashbank/windows/tfbhesnew.h"

#include "accounts/windows/komsu_bolumler.h"
#include "cashbank/banka_kart.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/key_binding.h"
#include "platform/ui/record_binding.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/ui/resim_alani.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/kayit_damgasi.h"
#include "shell/util/lookups_rates.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::db::Query;
using ormo::ui::comboField;
using ormo::ui::Form;
using ormo::ui::toolButton;

namespace {

const QString kBaslik = QStringLiteral("Banka Hesabı Tanımı");
} // namespace

// kart_ is made in the initialiser list because the body adds fields to it from the first page on.
// At this point the opener has not yet set Kart or KayitTipi, so nothing that depends on the
// card's values belongs here; that work is in prepareFields.
TFBhesnew::TFBhesnew(QWidget* parent)
    : EntryDialog(ormo::ui::shellHooks(), parent),
      kart_(std::make_unique<ormo::ui::RecordBinding<BankaKarti>>(BankalarAlanlari())) {
    setObjectName(QStringLiteral("FBhesnew"));
    setWindowTitle(kBaslik);
    Sayfalar = addPages();
    ormo::ui::RecordBinding<BankaKarti>& k = *kart_;

    Form genel = Form::page(Sayfalar, QStringLiteral("SGenel"), QStringLiteral("Genel Bilgiler"));
    QWidget* g = SGenel = genel.widget();
    EBankakod = k.text(g, QStringLiteral("EBankakod"), "Bankakod");
    BKodver = ormo::ui::button(g, QStringLiteral("BKodver"), QStringLiteral("F8 - Kod Ver"));
    // Without focus of its own, the button leaves the cursor in the code field when it is clicked.
    // The keyboard reaches it through the F8 binding below.
    BKodver->setFocusPolicy(Qt::NoFocus);
    genel.row(QStringLiteral("Kod"), {EBankakod, BKodver});
    Ead = k.text(g, QStringLiteral("Ead"), "Bankaadi");
    genel.row(QStringLiteral("Hesap Adı"), {Ead});
    ESube = k.text(g, QStringLiteral("ESube"), "Sube");
    genel.row(QStringLiteral("Şube"), {ESube});
    EHesapno = k.text(g, QStringLiteral("EHesapno"), "Hesapno");
    genel.row(QStringLiteral("Hesap No"), {EHesapno});
    Eibanno = k.text(g, QStringLiteral("Eibanno"), "Ibanno");
    genel.row(QStringLiteral("IBAN No"), {Eibanno});
    EAdres1 = k.text(g, QStringLiteral("EAdres1"), "Adres1");
    EAdres2 = k.text(g, QStringLiteral("EAdres2"), "Adres2");
    EAdres3 = k.text(g, QStringLiteral("EAdres3"), "Adres3");
    genel.row(QStringLiteral("Adres"), {EAdres1})
        .row(QString(), {EAdres2})
        .row(QString(), {EAdres3});
    ESehir = k.text(g, QStringLiteral("ESehir"), "Sehir");
    EUlke = k.text(g, QStringLiteral("EUlke"), "Ulke");
    genel.row(QStringLiteral("Şehir"), {ESehir}).row(QStringLiteral("Ülke"), {EUlke});
    EPostakodu = k.text(g, QStringLiteral("EPostakodu"), "Postakodu");
    genel.row(QStringLiteral("Posta Kodu"), {EPostakodu});
    Etelefon1 = k.text(g, QStringLiteral("Etelefon1"), "Telefon1");
    Etelefon2 = k.text(g, QStringLiteral("Etelefon2"), "Telefon2");
    genel.row(QStringLiteral("Telefon"), {Etelefon1, Etelefon2});
    EFaksno = k.text(g, QStringLiteral("EFaksno"), "Faksno");
    genel.row(QStringLiteral("Faks"), {EFaksno});
    Eozkod1 = k.text(g, QStringLiteral("Eozkod1"), "Ozelkod");
    genel.row(QStringLiteral("Özel Kod"), {Eozkod1});
    Eilgili = k.text(g, QStringLiteral("Eilgili"), "Ilgili");
    genel.row(QStringLiteral("İlgili"), {Eilgili});
    Form doviz = genel.group(QStringLiteral("GDovcins"), QStringLiteral("Döviz Cinsi"));
    GDovcins = static_cast<QGroupBox*>(doviz.widget());
    // This list is made outside kart_, so show and take do not carry it. Its entries come from the
    // database and are loaded in prepareFields.
    EDovcins = comboField(GDovcins, QStringLiteral("EDovcins"));
    SbDovtemizle = toolButton(GDovcins, QStringLiteral("SbDovtemizle"), QStringLiteral("X"),
                              QStringLiteral("Temizle"));
    doviz.row(QString(), {EDovcins, SbDovtemizle});
    resim_ = new ResimAlani(g, QStringLiteral("PResim"), QStringLiteral("SBResimsil"),
                            QStringLiteral("Resimler (*.jpg *.jpeg *.png *.gif *.bmp *.ico)"));
    // The three parts of resim_ are also kept as members. LResim matters beyond layout: its text
    // is the picture path that goes into Kart.Resim.
    PResim = resim_->Resim;
    SBResimsil = resim_->Sil;
    LResim = resim_->Yol;
    genel.row(QStringLiteral(" Resim "), {PResim, SBResimsil, LResim});

    Form diger = Form::page(Sayfalar, QStringLiteral("SDiger"), QStringLiteral("Diğer"));
    QWidget* d = SDiger = diger.widget();
    Email1 = k.text(d, QStringLiteral("Email1"), "Eposta");
    diger.row(QStringLiteral("E-Posta"), {Email1});
    EWeb = k.text(d, QStringLiteral("EWeb"), "Internet");
    diger.row(QStringLiteral("Web Adresi"), {EWeb});
    ENot1 = k.text(d, QStringLiteral("ENot1"), "Not1");
    ENot2 = k.text(d, QStringLiteral("ENot2"), "Not2");
    diger.row(QStringLiteral("Notlar"), {ENot1}).row(QString(), {ENot2});
    // The order of the two entries is the stored value: index 0 and index 1 are written to
    // Kart.Webdeciksin as they are, so reordering them would turn the meaning of saved cards
    // around.
    EWebdeciksin = comboField(d, QStringLiteral("EWebdeciksin"),
                              {QStringLiteral("Yayınlanmasın"), QStringLiteral("Yayınlansın")});
    diger.row(QStringLiteral(" Webde Bankalar Sekmesinde "), {EWebdeciksin});
    EWebadi = k.text(d, QStringLiteral("EWebadi"), "Webadi");
    diger.row(QStringLiteral("Webde Banka Adı"), {EWebadi});
    EWebsira = k.number(d, QStringLiteral("EWebsira"), "Websira", 0);
    diger.row(QStringLiteral("Webde Sıralama"), {EWebsira});

    Form muhasebe = Form::page(Sayfalar, QStringLiteral("SMuhasebe"), QStringLiteral("Muhasebe"));
    SMuhasebe = muhasebe.widget();
    Form kodlar = muhasebe.group(QStringLiteral("GMuhasebe"), QStringLiteral(" Muhasebe Kodları "));
    QWidget* m = kodlar.widget();
    // Makes one account code row: a bound field, its "..." button and the click handler. The
    // button's object name is the field's name with the first letter replaced by "Sb", so
    // "Emuhkodu" gives "Sbmuhkodu".
    const auto kod = [&](const char* ad, const char* sutun, const QString& baslik) {
        QLineEdit* e = k.text(m, QString::fromLatin1(ad), sutun);
        QToolButton* b = toolButton(m, QStringLiteral("Sb") + QString::fromLatin1(ad).mid(1),
                                    QStringLiteral("..."));
        // e is captured by value because the handler runs long after this helper's local variables
        // are gone.
        connect(b, &QToolButton::clicked, this, [this, e] { muhasebeHesabiSec(e); });
        kodlar.row(baslik, {e, b});
        return e;
    };
    Emuhkodu = kod("Emuhkodu", "Muhkodu", QStringLiteral("Banka Cari Hesabı"));
    Emuhkescek = kod("Emuhkescek", "Muhkescek", QStringLiteral("Kesilen Çekler"));
    Emuhtakas = kod("Emuhtakas", "Muhtakas", QStringLiteral("Takasta Bekleyen Çekler"));
    Emuhtahsen = kod("Emuhtahsen", "Muhtahsen", QStringLiteral("Tahsilde Bekleyen Senetler"));
    EMuhkkslip = kod("EMuhkkslip", "Muhkkslip", QStringLiteral("Tahsildeki K.K.Slipleri"));
    Emuhkkkom = kod("Emuhkkkom", "Muhkkkom", QStringLiteral("Kredi Kartı Komisyonları"));
    Emuhprotes = kod("Emuhprotes", "Muhprotes", QStringLiteral("Protestolu Senetler"));

    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    LKayittip = ormo::ui::named(new QLabel(this), QStringLiteral("LKayittip"));
    buttonRow()->insertWidget(0, LKayittip);
    buttonRow()->insertStretch(1);
    setFirstField(EBankakod);
    setArrowKeysMoveFocus(true);
    ormo::ui::bindKey(this, QKeySequence(Qt::Key_F8), BKodver);

    connect(BKodver, &QPushButton::clicked, this, [this] { BKodverClick(); });
    // textChanged also fires for text set by the program, so loading a named card puts its name in
    // the title. An empty name on a fresh window changes nothing and leaves kBaslik standing.
    connect(Ead, &QLineEdit::textChanged, this, [this](const QString& ad) {
        setWindowTitle(QStringLiteral("Banka Hesabı Tanımlama - ") + ad);
    });
    connect(SbDovtemizle, &QToolButton::clicked, this, [this] {
        // Index -1 is the blank choice, which BankaKartKaydiDoldur stores as currency 0.
        EDovcins->setCurrentIndex(-1);
        setChanged(true);
    });
    connect(resim_, &ResimAlani::degisti, this, [this] { setChanged(true); });
    // The checks keep pointers to the fields, so they are registered after the last field has been
    // created.
    kontrolleriKur();
    resize(560, 600);
}

// Defined here and not in the header, where RecordBinding is only declared: the unique_ptr needs
// the complete type to delete it.
TFBhesnew::~TFBhesnew() = default;

// Registers the conditions a card must meet. The lambdas read the fields, KayitTipi and Kart when
// they run, so they see the values set by the opener although they are registered in the
// constructor.
void TFBhesnew::kontrolleriKur() {
    requireText(EBankakod, QStringLiteral("Banka Kodu Girmelisiniz !.."), 40004);
    // An edit that takes another card's code is refused as a new card's is.
    addCheck(
        EBankakod,
        [this] {
            Query q(hooks().database());
            // The last argument is the key of the card that may hold the code already. Editing the
            // card with Sirano 7 passes 7, so its own unchanged code is no conflict; a new card or
            // a copy passes 0.
            return !BankaKoduKullanimda(q, EBankakod->text().trimmed(),
                                        KayitTipi == 1 ? 0 : Kart.Sirano);
        },
        QStringLiteral("Bu Kodda Bir Banka Kaydı Mevcuttur !.."), 40005);
    const struct {
        QLineEdit* alan;
        const char* mesaj;
    } kodlar[] = {
        {Emuhkodu, "Tanımsız Banka Muhasebe Kodu !.."},
        {Emuhkescek, "Tanımsız Kesilen Çek Hesabı Kodu !.."},
        {Emuhtakas, "Tanımsız Takas Hesabı Kodu !.."},
        {Emuhtahsen, "Tanımsız Tahsildeki Senet Hesabı Kodu !.."},
        {EMuhkkslip, "Tanımsız Tahsildeki K.Kartı Silip Hesabı Kodu !.."},
        {Emuhkkkom, "Tanımsız K.Kartı Komisyon Hesabı Kodu !.."},
        {Emuhprotes, "Tanımsız Protestolu Senetler Hesabı Kodu !.."},
    };
    for (const auto& k : kodlar) {
        // The lambda takes the field pointer and not k, since the kodlar array ends with this
        // method while the check lives on.
        QLineEdit* e = k.alan;
        addCheck(
            e,
            [this, e] {
                Query q(hooks().database());
                return HesapKodVarmi(q, e->text().trimmed());
            },
            QString::fromUtf8(k.mesaj), 10001);
    }
}

// Brings the window in line with the opener's Kart and KayitTipi. The currency list is loaded
// before BankaKartEkraniDoldur, which looks the card's currency up in it; the other way round the
// field would stay blank. A copy comes with KayitTipi 1 and is therefore labelled as a new record.
void TFBhesnew::prepareFields() {
    setMode(KayitTipi == 2 ? ormo::ui::EntryMode::Edit : ormo::ui::EntryMode::New);
    GDovcins->setVisible(DovizliCalisma);
    Sayfalar->setTabVisible(Sayfalar->indexOf(SMuhasebe), true);
    Sayfalar->setCurrentIndex(0);
    EDovcins->clear();
    ormo::db::Connection& c = hooks().database();
    // A database without the Dovizler table is accepted: the list then stays empty and no query is
    // run on it.
    if (c.tableExists(QStringLiteral("Dovizler"))) {
        Query d(c, QStringLiteral("SELECT Sirano, Dovkod FROM Dovizler ORDER BY Dovkod"));
        for (d.open(); !d.eof(); d.next())
            EDovcins->addItem(d.asText(QStringLiteral("Dovkod")),
                              d.asInt(QStringLiteral("Sirano")));
    }
    BankaKartEkraniDoldur();
    LKayittip->setText(KayitTipi == 2 ? QStringLiteral("Düzeltme") : QStringLiteral("Yeni Kayıt"));
    EBankakod->setFocus();
}

// Puts Kart on the screen, the bound columns first and then the three values kart_ does not hold.
// findData returns -1 for a currency that is not in the list, which shows as blank, and a
// Webdeciksin other than 1 shows as the first entry.
void TFBhesnew::BankaKartEkraniDoldur() {
    kart_->show(Kart);
    EDovcins->setCurrentIndex(EDovcins->findData(Kart.Dovcins));
    EWebdeciksin->setCurrentIndex(Kart.Webdeciksin == 1 ? 1 : 0);
    resim_->yukle(hooks().database(), Kart.Resim);
}

// Reverse of BankaKartEkraniDoldur. take runs first because the lines after it refine Kart: the
// code loses its outer blanks, as in the duplicate check, and a blank currency becomes 0. The
// stamp comes last and is told whether the card is new.
void TFBhesnew::BankaKartKaydiDoldur() {
    kart_->take(Kart);
    Kart.Bankakod = Kart.Bankakod.trimmed();
    Kart.Dovcins = EDovcins->currentIndex() < 0 ? 0 : EDovcins->currentData().toInt();
    Kart.Webdeciksin = qMax(0, EWebdeciksin->currentIndex());
    Kart.Resim = LResim->text().left(100);
    KayitDamgasiBas(Kart, KayitTipi == 1);
}

// The save can still refuse the code after the earlier check, for instance when another user has
// stored the same one in between. The user then gets the same message, the cursor returns to the
// code, and false reports that nothing was saved.
bool TFBhesnew::write() {
    BankaKartKaydiDoldur();
    if (!BankaKartKaydet(hooks().database(), Kart, KayitTipi == 1 ? 1 : 2)) {
        hooks().warn(QStringLiteral("Bu Kodda Bir Banka Kaydı Mevcuttur !.."), 40005);
        EBankakod->setFocus();
        return false;
    }
    return true;
}

// Hands the typed text to BelgeNoUret as the beginning of the code, along with the field's maximum
// length as a limit for the result. The change is flagged by hand because setText does not emit
// textEdited.
void TFBhesnew::BKodverClick() {
    Query q(hooks().database());
    EBankakod->setText(BelgeNoUret(q, QStringLiteral("Bankalar"), QStringLiteral("Bankakod"),
                                   EBankakod->text(), EBankakod->maxLength()));
    setChanged(true);
}

// Opens the account picker with the field's present code. Cancelling leaves both the field and the
// changed state as they were.
void TFBhesnew::muhasebeHesabiSec(QLineEdit* alan) {
    SecilenHesap hesap;
    if (!MuhasebeHesabiSec(this, alan->text(), hesap))
        return;
    alan->setText(hesap.Hesapkod);
    setChanged(true);
}

// F10 without modifiers in one of the seven account fields does the same as its "..." button.
// Returning true ends the key there, so the field does not see it; other events go on to the base
// class.
bool TFBhesnew::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10 &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        for (QLineEdit* e :
             {Emuhkodu, Emuhkescek, Emuhtakas, Emuhtahsen, EMuhkkslip, Emuhkkkom, Emuhprotes})
            if (watched == e) {
                muhasebeHesabiSec(e);
                return true;
            }
    }
    return EntryDialog::eventFilter(watched, event);
}
