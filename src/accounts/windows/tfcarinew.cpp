/*
 * Builds and runs the dialog in which an account card is created, edited or inspected, working on
 * the record Kart in the mode KayitTipi. Both must be set before exec, because prepareFields fills
 * the lists and the screen from them. Plain fields are tied to their columns through kart_, while
 * combo boxes, the picture, the representative and the notes are copied by hand, in
 * CariKartEkranaYukle towards the screen and in CariKartEkrandanAl back. The checks registered in
 * kontrolleriKur compare the screen with the still unchanged Kart, which write overwrites and
 * saves. TFCarinewKur registers the dialog for its callers.
 */
#include "accounts/windows/tfcarinew.h"

#include "accounts/carikart_kaydet.h"
#include "accounts/windows/cari_kart_baglantilari.h"
#include "accounts/windows/cari_pencereleri.h"
#include "accounts/windows/komsu_bolumler.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/record_fields.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/record_binding.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/definitions/windows/tfkartgruptan.h"
#include "shell/definitions/windows/tftiptanimla.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/resim_alani.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/kayit_damgasi.h"
#include "shell/util/lookups_rates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::db::Query;
using ormo::ui::button;
using ormo::ui::checkField;
using ormo::ui::comboField;
using ormo::ui::Form;
using ormo::ui::NumberEdit;
using ormo::ui::textField;
using ormo::ui::toolButton;

namespace {

const QString kBaslik = QStringLiteral("Cari Kart Tanımlama");
constexpr int kOzelKodTipi = 6; // the current-account special codes (Cariozkod)
// Handed to TFKartgruptan as GrupTipi when grupTanimla opens the group definitions.
constexpr int kCariGrupTipi = 2;

// Returns the key stored with the chosen item, not its position. No choice gives 0, so 0 stands
// for "none" in Kart.Dovcins and Kart.Carigrup.
int secimDegeri(const QComboBox* c) {
    return c->currentIndex() < 0 ? 0 : c->currentData().toInt();
}

// findData returns -1 for a key that is not in the list, which clears the selection. A key of 0 or
// of a deleted group therefore shows as empty, and secimDegeri reads it back as 0.
void secimYap(QComboBox* c, int deger) {
    c->setCurrentIndex(c->findData(deger));
}

// The price names of the settings, a missing name by its number.
QString fiyatAdi(const QString& ad, int no) {
    if (!ad.isEmpty())
        return ad;
    // Numbers 1 to 3 are purchase prices and 4 to 6 sales prices, each counted from 1: number 2
    // gives "Alış Fiyatı-2" and number 5 gives "Satış Fiyatı-2".
    return no <= 3 ? QStringLiteral("Alış Fiyatı-") + QString::number(no)
                   : QStringLiteral("Satış Fiyatı-") + QString::number(no - 3);
}

} // namespace

TFCarinew::TFCarinew(QWidget* parent)
    : EntryDialog(ormo::ui::shellHooks(), parent),
      kart_(std::make_unique<ormo::ui::RecordBinding<CariKart>>(CariKartAlanlari())) {
    setObjectName(QStringLiteral("FCarinew"));
    setWindowTitle(kBaslik);
    auto* govde = new QVBoxLayout(body());
    govde->setContentsMargins(0, 0, 0, 0);
    Sayfalar = new QTabWidget(body());
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    govde->addWidget(Sayfalar);
    // The pages create the widgets that dugmeleriKur connects and kontrolleriKur captures in its
    // checks, so both have to come after them.
    genelSayfasiKur();
    digerSayfasiKur();
    ozelSayfasiKur();
    muhasebeSayfasiKur();
    subeSayfasiKur();
    istihbaratSayfasiKur();
    dugmeleriKur();
    kontrolleriKur();
    resize(640, 620);
}

// Fields made with k.text or k.number are tied to the named column of CariKart, and kart_ then
// moves them in both directions. A widget made in another way needs its own line in
// CariKartEkranaYukle and in CariKartEkrandanAl, or its value is neither shown nor saved.
void TFCarinew::genelSayfasiKur() {
    ormo::ui::RecordBinding<CariKart>& k = *kart_;
    // "Genel Bilgiler"
    Form genel = Form::page(Sayfalar, QStringLiteral("SGenel"), QStringLiteral("Genel Bilgiler"));
    QWidget* g = SGenel = genel.widget();
    ECarikod = k.text(g, QStringLiteral("ECarikod"), "Carikod");
    SbCarisec = toolButton(g, QStringLiteral("SbCarisec"), QStringLiteral("..."));
    BKodver = button(g, QStringLiteral("BKodver"), QStringLiteral("F8 - Kod Ver"));
    // Keeps the button out of the tab order and leaves the cursor in the code field when it is
    // clicked.
    BKodver->setFocusPolicy(Qt::NoFocus);
    genel.row(QStringLiteral("Kod"), {ECarikod, SbCarisec, BKodver});
    EUnvan = k.text(g, QStringLiteral("EUnvan"), "Unvan");
    genel.row(QStringLiteral("Ünvan"), {EUnvan});
    EAdres1 = k.text(g, QStringLiteral("EAdres1"), "Adres1");
    EAdres2 = k.text(g, QStringLiteral("EAdres2"), "Adres2");
    EAdres3 = k.text(g, QStringLiteral("EAdres3"), "Adres3");
    genel.row(QStringLiteral("Adres"), {EAdres1});
    genel.row(QString(), {EAdres2});
    genel.row(QString(), {EAdres3});
    ESehir = k.text(g, QStringLiteral("ESehir"), "Sehir");
    genel.row(QStringLiteral("Şehir"), {ESehir});
    EVergida = k.text(g, QStringLiteral("EVergida"), "Vergi_da");
    EVergino = k.text(g, QStringLiteral("EVergino"), "Vergi_no");
    ETckimlikno = k.text(g, QStringLiteral("ETckimlikno"), "Tckimlikno");
    genel.row(QStringLiteral("Vergi Dairesi"), {EVergida});
    genel.row(QStringLiteral("Vergi No"), {EVergino});
    genel.row(QStringLiteral("Tc Kimlik No"), {ETckimlikno});
    Etelefon1 = k.text(g, QStringLiteral("Etelefon1"), "Telefon1");
    Etelefon2 = k.text(g, QStringLiteral("Etelefon2"), "Telefon2");
    Etelefon3 = k.text(g, QStringLiteral("Etelefon3"), "Telefon3");
    ETelefon4 = k.text(g, QStringLiteral("ETelefon4"), "Telefon4");
    genel.row(QStringLiteral(" Telefon "), {Etelefon1, Etelefon2, Etelefon3, ETelefon4});
    EFaksno = k.text(g, QStringLiteral("EFaksno"), "Faxno");
    Efaksno2 = k.text(g, QStringLiteral("Efaksno2"), "Faxno2");
    genel.row(QStringLiteral(" Faks "), {EFaksno, Efaksno2});
    EYetkili = k.text(g, QStringLiteral("EYetkili"), "Yetkili");
    Eyetkili2 = k.text(g, QStringLiteral("Eyetkili2"), "Yetkili2");
    Eyetkili3 = k.text(g, QStringLiteral("Eyetkili3"), "Yetkili3");
    Eyetkili4 = k.text(g, QStringLiteral("Eyetkili4"), "Yetkili4");
    genel.row(QStringLiteral("Yetkililer"), {EYetkili, Eyetkili2});
    genel.row(QString(), {Eyetkili3, Eyetkili4});
    EOzkod1 = k.text(g, QStringLiteral("EOzkod1"), "Crozkod1");
    EOzkod2 = k.text(g, QStringLiteral("EOzkod2"), "Crozkod2");
    EOzkod3 = k.text(g, QStringLiteral("EOzkod3"), "Crozkod3");
    SbOzkod1 = toolButton(g, QStringLiteral("SbOzkod1"), QStringLiteral("..."));
    SbOzkod2 = toolButton(g, QStringLiteral("SbOzkod2"), QStringLiteral("..."));
    SbOzkod3 = toolButton(g, QStringLiteral("SbOzkod3"), QStringLiteral("..."));
    genel.row(QStringLiteral(" Özel Kod "),
              {EOzkod1, SbOzkod1, EOzkod2, SbOzkod2, EOzkod3, SbOzkod3});
    ENot1 = k.text(g, QStringLiteral("ENot1"), "Not1");
    ENot2 = k.text(g, QStringLiteral("ENot2"), "Not2");
    genel.row(QStringLiteral("Not"), {ENot1});
    genel.row(QString(), {ENot2});
    resim_ = new ResimAlani(g, QStringLiteral("PCariresim"), QStringLiteral("SBResimsil"),
                            QStringLiteral("All (*.jpg *.apf *.gif *.bmp *.ico *.emf *.wmf);;"
                                           "JPEG (*.jpg);;APF (*.apf);;GIF (*.gif);;Bitmaps "
                                           "(*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;"
                                           "Metafiles (*.wmf)"));
    // These three point to parts of resim_ and are not separate widgets. LResim holds the path
    // that CariKartEkrandanAl stores in Kart.Resim.
    PCariresim = resim_->Resim;
    SBResimsil = resim_->Sil;
    LResim = resim_->Yol;
    genel.row(QStringLiteral(" Resim "), {PCariresim, SBResimsil, LResim});
    EBorcdevri = k.number(g, QStringLiteral("EBorcdevri"), "Borcdevri", 2);
    EAlacakdevri = k.number(g, QStringLiteral("EAlacakdevri"), "Alacakdevri", 2);
    genel.row(QString(), {EBorcdevri, EAlacakdevri});
    // The opening balances are hidden but remain bound, so they pass from Kart to the screen and
    // back without being shown.
    EBorcdevri->hide();
    EAlacakdevri->hide();
}

void TFCarinew::digerSayfasiKur() {
    ormo::ui::RecordBinding<CariKart>& k = *kart_;
    // "Diğer"
    Form diger = Form::page(Sayfalar, QStringLiteral("SDiger"), QStringLiteral("Diğer"));
    QWidget* d = SDiger = diger.widget();
    // Both price lists stay empty here, since their names come from the settings and are filled in
    // by CariParametreOku.
    EAlfiy = comboField(d, QStringLiteral("EAlfiy"));
    ESatfiy = comboField(d, QStringLiteral("ESatfiy"));
    diger.row(QStringLiteral(" Alışta Uygulanacak Fiyat "), {EAlfiy});
    diger.row(QStringLiteral(" Satışta Uygulanacak Fiyat "), {ESatfiy});
    Email1 = k.text(d, QStringLiteral("Email1"), "Email1");
    Email2 = k.text(d, QStringLiteral("Email2"), "Email2");
    diger.row(QStringLiteral(" E-Posta Adresi "), {Email1, Email2});
    EWeb = k.text(d, QStringLiteral("EWeb"), "Web");
    diger.row(QStringLiteral(" Web "), {EWeb});
    Ebanka1 = k.text(d, QStringLiteral("Ebanka1"), "Banka1");
    Ebanka2 = k.text(d, QStringLiteral("Ebanka2"), "Banka2");
    EBanka3 = k.text(d, QStringLiteral("EBanka3"), "Banka3");
    diger.row(QStringLiteral(" Banka Hesapları "), {Ebanka1});
    diger.row(QString(), {Ebanka2});
    diger.row(QString(), {EBanka3});
    // The position is the stored value, so Kart.Aktif is 0 for an active card and 1 for a passive
    // one, the reverse of what the field's name suggests. Reordering the texts would change the
    // meaning of saved cards.
    ECarihesdur = comboField(d, QStringLiteral("ECarihesdur"),
                             {QStringLiteral("Aktif"), QStringLiteral("Pasif")});
    diger.row(QStringLiteral(" Cari Hesap Durumu "), {ECarihesdur});
    // Stored by position: 0 buyer and seller, 1 buyer, 2 seller. The checks in kontrolleriKur test
    // for 0 and 1 by number, so the order must not change.
    ECalistip = comboField(
        d, QStringLiteral("ECalistip"),
        {QStringLiteral("Alıcı+Satıcı"), QStringLiteral("Alıcı"), QStringLiteral("Satıcı")});
    diger.row(QStringLiteral(" Cari Hesap Tipi "), {ECalistip});
    Form doviz = diger.group(QStringLiteral("GDovcins"), QStringLiteral(" Çalıştığı Döviz "));
    GDovcins = static_cast<QGroupBox*>(doviz.widget());
    // Filled in listeleriAc with the currency keys as item data. Unlike the fixed lists above, it
    // is saved by key and not by position.
    EDovcins = comboField(GDovcins, QStringLiteral("EDovcins"));
    doviz.row(QString(), {EDovcins});
    Ecarigrup = comboField(d, QStringLiteral("Ecarigrup"));
    Sbgruptemize = toolButton(d, QStringLiteral("Sbgruptemize"), QStringLiteral("X"),
                              QStringLiteral("Temizle"));
    BSturgrtanim = button(d, QStringLiteral("BSturgrtanim"), QStringLiteral("Tanımla"));
    BSturgrtanim->setFocusPolicy(Qt::NoFocus);
    diger.row(QStringLiteral(" Cari Grubu "), {Ecarigrup, Sbgruptemize, BSturgrtanim});
    // The representative's code is shown, his key kept in Lpersirano.
    EAlsatper = textField(d, QStringLiteral("EAlsatper"), 20);
    SbAlsatper = toolButton(d, QStringLiteral("SbAlsatper"), QStringLiteral("..."));
    SbTemizle =
        toolButton(d, QStringLiteral("SbTemizle"), QStringLiteral("X"), QStringLiteral("Temizle"));
    // The text "0" means that no representative is set. CariKartEkrandanAl turns this text into
    // Kart.Csatici, so it must hold a plain number.
    Lpersirano = ormo::ui::named(new QLabel(QStringLiteral("0"), d), QStringLiteral("Lpersirano"));
    diger.row(QStringLiteral(" Alıcı / Satıcı "), {EAlsatper, SbAlsatper, SbTemizle, Lpersirano});
    Lpersirano->hide();
}

void TFCarinew::ozelSayfasiKur() {
    ormo::ui::RecordBinding<CariKart>& k = *kart_;
    // "Özel"
    Form ozel = Form::page(Sayfalar, QStringLiteral("SOzel"), QStringLiteral("Özel"));
    QWidget* o = SOzel = ozel.widget();
    ERisklimiti = k.number(o, QStringLiteral("ERisklimiti"), "Risklimiti", 2);
    ozel.row(QStringLiteral(" Risk Limiti "), {ERisklimiti});
    EVadegun = k.number(o, QStringLiteral("EVadegun"), "Vadegun", 0);
    ozel.row(QStringLiteral(" Vade (Gün) "), {EVadegun});
    Eiskoran = k.number(o, QStringLiteral("Eiskoran"), "Iskorani", 2);
    Eiskoran2 = k.number(o, QStringLiteral("Eiskoran2"), "Iskorani2", 2);
    Eiskoran3 = k.number(o, QStringLiteral("Eiskoran3"), "Iskorani3", 2);
    ozel.row(QStringLiteral(" İskonto Oranları "), {Eiskoran, Eiskoran2, Eiskoran3});
    Eozfatoran = k.number(o, QStringLiteral("Eozfatoran"), "Ozfatoran", 0);
    ozel.row(QStringLiteral(" Özel Fat.Oranı %"), {Eozfatoran});
    // Saved by position from 0 to 7: 0 pays on the due day itself, 1 is Sunday and 7 is Saturday.
    // Friday, for instance, is stored as 6.
    EOdemegun =
        comboField(o, QStringLiteral("EOdemegun"),
                   {QStringLiteral("Gününde"), QStringLiteral("Pazar"), QStringLiteral("Pazartesi"),
                    QStringLiteral("Salı"), QStringLiteral("Çarşamba"), QStringLiteral("Perşembe"),
                    QStringLiteral("Cuma"), QStringLiteral("Cumartesi")});
    ozel.row(QStringLiteral(" Ödeme Günü "), {EOdemegun});
    Etevkifat = k.number(o, QStringLiteral("Etevkifat"), "Tevkifator", -1);
    ETevkifpayda = k.number(o, QStringLiteral("ETevkifpayda"), "Tevkifpayda", -1);
    // The rate is kept as a fraction in two columns: for the example 1 / 3, Tevkifator holds 1 and
    // Tevkifpayda 3.
    ozel.row(QStringLiteral(" Tevkifat Oranı "),
             {Etevkifat, new QLabel(QStringLiteral("/"), o), ETevkifpayda,
              new QLabel(QStringLiteral("Ör: 1 / 3"), o)});
    EYetkiseviye = k.number(o, QStringLiteral("EYetkiseviye"), "Yetkiseviye", 0);
    ozel.row(QStringLiteral(" Yetki Seviyesi "), {EYetkiseviye});
    EOtomasyon = k.text(o, QStringLiteral("EOtomasyon"), "Otomasyon");
    ozel.row(QStringLiteral(" Otomasyon Kodu "), {EOtomasyon});
    Form web = ozel.group(QStringLiteral("GWeb"), QStringLiteral(" Web Bağlantı "));
    Ewebkod = k.text(web.widget(), QStringLiteral("Ewebkod"), "Webkod");
    EWebsifre = k.text(web.widget(), QStringLiteral("EWebsifre"), "Webpass");
    EWebsifre->setEchoMode(QLineEdit::Password);
    web.row(QStringLiteral("Kod"), {Ewebkod}).row(QStringLiteral("Şifre"), {EWebsifre});
    // The institution name has always been typed in 20 characters; the column keeps 50.
    EKurumadi = k.text(o, QStringLiteral("EKurumadi"), "Kurumadi", 20);
    ozel.row(QStringLiteral(" Kurum Adı "), {EKurumadi});
    EStokiskoran = k.number(o, QStringLiteral("EStokiskoran"), "Stokiskoran", 0);
    ozel.row(QStringLiteral(" Stok Fire Oranı % "), {EStokiskoran});
    Form referanslar =
        ozel.group(QStringLiteral("GReferanslar"), QStringLiteral(" Cari Referansları "));
    GReferanslar = static_cast<QGroupBox*>(referanslar.widget());
    EReferans1 = k.text(GReferanslar, QStringLiteral("EReferans1"), "Referans1");
    EReferans2 = k.text(GReferanslar, QStringLiteral("EReferans2"), "Referans2");
    EReferans3 = k.text(GReferanslar, QStringLiteral("EReferans3"), "Referans3");
    EReferans4 = k.text(GReferanslar, QStringLiteral("EReferans4"), "Referans4");
    EReferans5 = k.text(GReferanslar, QStringLiteral("EReferans5"), "Referans5");
    referanslar.row(QStringLiteral("1"), {EReferans1})
        .row(QStringLiteral("2"), {EReferans2})
        .row(QStringLiteral("3"), {EReferans3})
        .row(QStringLiteral("4"), {EReferans4})
        .row(QStringLiteral("5"), {EReferans5});
    EDigerprid = k.number(o, QStringLiteral("EDigerprid"), "Digerprid", 0);
    ozel.row(QStringLiteral(" Diğer Program Sıra No "), {EDigerprid});
    // The position is again the stored value, 0 for not allowed and 1 for allowed.
    EWebdensatis = comboField(o, QStringLiteral("EWebdensatis"),
                              {QStringLiteral("Yapamaz"), QStringLiteral("Yapabilir")});
    ozel.row(QStringLiteral(" Webden Satış "), {EWebdensatis});
}

void TFCarinew::muhasebeSayfasiKur() {
    ormo::ui::RecordBinding<CariKart>& k = *kart_;
    // "Muhasebe"
    Form muhasebe = Form::page(Sayfalar, QStringLiteral("SMuhasebe"), QStringLiteral("Muhasebe"));
    SMuhasebe = muhasebe.widget();
    Form kodlar = muhasebe.group(QStringLiteral("GMuhasebe"), QStringLiteral(" Muhasebe Kodu "));
    QWidget* m = kodlar.widget();
    // The card has two ledger codes: Muhalkod for purchases, numbered under "320.", and Muhsatkod
    // for sales, numbered under "120.". The prefixes are given where the buttons are connected in
    // dugmeleriKur.
    EAlmuhkod = k.text(m, QStringLiteral("EAlmuhkod"), "Muhalkod");
    SbAlmuhkod = toolButton(m, QStringLiteral("SbAlmuhkod"), QStringLiteral("..."));
    SbAlmuhkodver = toolButton(m, QStringLiteral("SbAlmuhkodver"), QStringLiteral("Kod Ver"));
    ESatmuhkod = k.text(m, QStringLiteral("ESatmuhkod"), "Muhsatkod");
    SbSatmuhkod = toolButton(m, QStringLiteral("SbSatmuhkod"), QStringLiteral("..."));
    SbMuhsatkodver = toolButton(m, QStringLiteral("SbMuhsatkodver"), QStringLiteral("Kod Ver"));
    kodlar.row(QStringLiteral("Alış"), {EAlmuhkod, SbAlmuhkod, SbAlmuhkodver})
        .row(QStringLiteral("Satış"), {ESatmuhkod, SbSatmuhkod, SbMuhsatkodver});
}

void TFCarinew::subeSayfasiKur() {
    ormo::ui::RecordBinding<CariKart>& k = *kart_;
    // "Şube": the branch's title and address lines are as wide as their columns; its city and
    // tax fields have always been typed in 20 characters, like the card's own.
    Form sube = Form::page(Sayfalar, QStringLiteral("SSube"), QStringLiteral("Şube"));
    QWidget* s = SSube = sube.widget();
    ESunvan = k.text(s, QStringLiteral("ESunvan"), "SUnvan");
    sube.row(QStringLiteral(" Ünvan "), {ESunvan});
    ESadres1 = k.text(s, QStringLiteral("ESadres1"), "SAdres1");
    ESadres2 = k.text(s, QStringLiteral("ESadres2"), "SAdres2");
    ESadres3 = k.text(s, QStringLiteral("ESadres3"), "SAdres3");
    sube.row(QStringLiteral(" Adres "), {ESadres1});
    sube.row(QString(), {ESadres2});
    sube.row(QString(), {ESadres3});
    ESsehir = k.text(s, QStringLiteral("ESsehir"), "SSehir", 20);
    sube.row(QStringLiteral("Şehir"), {ESsehir});
    ESverda = k.text(s, QStringLiteral("ESverda"), "SVerda", 20);
    ESverno = k.text(s, QStringLiteral("ESverno"), "SVerno", 20);
    sube.row(QStringLiteral("Vergi Dairesi"), {ESverda});
    sube.row(QStringLiteral("Vergi No"), {ESverno});
}

void TFCarinew::istihbaratSayfasiKur() {
    // "İstihbarat"
    Form istihbarat =
        Form::page(Sayfalar, QStringLiteral("SIstihbarat"), QStringLiteral("İstihbarat"));
    SIstihbarat = istihbarat.widget();
    // Neither the note nor the check box goes through kart_, so both are loaded and read back by
    // hand.
    Ecariistihbarat =
        ormo::ui::named(new QPlainTextEdit(SIstihbarat), QStringLiteral("Ecariistihbarat"));
    EKaraliste = checkField(SIstihbarat, QStringLiteral("EKaraliste"),
                            QStringLiteral("Bu Cariyi Kara Listeye At"));
    istihbarat.row(QString(), {Ecariistihbarat});
    istihbarat.row(QString(), {EKaraliste});
}

void TFCarinew::dugmeleriKur() {
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    LKayittip = ormo::ui::named(new QLabel(this), QStringLiteral("LKayittip"));
    // The mode label takes the first place and the stretch the second, which pushes the buttons to
    // the right-hand end.
    buttonRow()->insertWidget(0, LKayittip);
    buttonRow()->insertStretch(1);
    setFirstField(ECarikod);
    setUnsavedQuestion(20000);

    connect(BKodver, &QPushButton::clicked, this, [this] { BKodverClick(); });
    connect(SbCarisec, &QToolButton::clicked, this, [this] { digerKartSec(); });
    // textChanged also fires when the program sets the text, so the window title is right as soon
    // as a card has been loaded and not just after typing.
    connect(EUnvan, &QLineEdit::textChanged, this, [this](const QString& unvan) {
        setWindowTitle(kBaslik + QStringLiteral(" - ") + unvan);
    });
    // The capture e = e makes a copy of the pointer; a name from a structured binding could not be
    // captured directly before C++20.
    for (auto [b, e] : {std::pair{SbOzkod1, EOzkod1}, {SbOzkod2, EOzkod2}, {SbOzkod3, EOzkod3}})
        connect(b, &QToolButton::clicked, this, [this, e = e] { ozelKodSec(e); });
    connect(SbAlmuhkod, &QToolButton::clicked, this, [this] { muhasebeHesabiSec(EAlmuhkod); });
    connect(SbSatmuhkod, &QToolButton::clicked, this, [this] { muhasebeHesabiSec(ESatmuhkod); });
    // The prefix is just the fallback for an empty field; a code already typed takes its place in
    // MuhasebeKoduVer.
    connect(SbAlmuhkodver, &QToolButton::clicked, this,
            [this] { MuhasebeKoduVer(EAlmuhkod, QStringLiteral("320.")); });
    connect(SbMuhsatkodver, &QToolButton::clicked, this,
            [this] { MuhasebeKoduVer(ESatmuhkod, QStringLiteral("120.")); });
    connect(SbAlsatper, &QToolButton::clicked, this, [this] { personelSec(); });
    // Code and key are cleared together. If the key stayed behind, the card would be saved with an
    // empty code but still point to the old representative.
    connect(SbTemizle, &QToolButton::clicked, this, [this] {
        EAlsatper->clear();
        Lpersirano->setText(QStringLiteral("0"));
        setChanged(true);
    });
    // With no item selected, secimDegeri returns 0, so the card is saved without a group.
    connect(Sbgruptemize, &QToolButton::clicked, this, [this] {
        Ecarigrup->setCurrentIndex(-1);
        setChanged(true);
    });
    connect(BSturgrtanim, &QPushButton::clicked, this, [this] { grupTanimla(); });
    connect(resim_, &ResimAlani::degisti, this, [this] { setChanged(true); });
}

// Defined here, where RecordBinding is a complete type, since the unique_ptr kart_ needs that to
// delete its object.
TFCarinew::~TFCarinew() = default;

void TFCarinew::kontrolleriKur() {
    // A check returns true when the input is accepted; its text and number belong to the refusal.
    // The settings tested further down are read by CariParametreOku long after this has run, so
    // the lambdas must look at the members through this and not keep copies of them.
    requireText(ECarikod, QStringLiteral("Cari Kodu Girmelisiniz !.."), 20001);
    const auto select = QStringLiteral("SELECT Crsirano FROM Carikart WHERE ");
    addCheck(
        ECarikod,
        [this, select] {
            // Applies to new cards alone; in the other modes the first condition is already true
            // and no query is run. The trimmed text is compared because the trimmed text is what
            // gets saved.
            return KayitTipi != 1 || !kayitVar(select + QStringLiteral("Carikod = :Deger"),
                                               QStringLiteral("Deger"), ECarikod->text().trimmed());
        },
        QStringLiteral("Bu Kodda Bir Cari Kayıt Mevcuttur !.."), 20002);
    addCheck(
        EUnvan,
        [this, select] {
            return KayitTipi != 1 || !kayitVar(select + QStringLiteral("Unvan = :Deger"),
                                               QStringLiteral("Deger"), EUnvan->text().trimmed());
        },
        QStringLiteral("Bu Ünvana Sahip Bir Cari Kayıt Mevcuttur !.."), 20002);
    // A tax number is required just when the setting Carivernokaydet is 1; spaces alone do not
    // count as one.
    addCheck(
        EVergino, [this] { return Carivernokaydet != 1 || !EVergino->text().trimmed().isEmpty(); },
        QStringLiteral("Cari hesabın vergi numarasını girmelisiniz !.."), 10001);
    // An empty code is accepted, as the representative is optional. A typed code must exist in
    // Personel, and if that table is missing personelVar rejects it.
    addCheck(
        EAlsatper,
        [this] { return EAlsatper->text().trimmed().isEmpty() || personelVar(EAlsatper->text()); },
        QStringLiteral("Tanımsız Personel Kodu !.."), 20004);
    // Edit: only a changed code or title is compared, so a card keeps what it had.
    addCheck(
        ECarikod,
        [this, select] {
            // Kart still holds the values as loaded, because CariKartEkrandanAl does not run
            // before write. With a loaded code of "C01", typing "C01 " trims to the same text and
            // needs no query, while "C02" is searched among the other cards. Taking the screen
            // into Kart before the checks would make this comparison always equal and let
            // duplicates through.
            const QString kod = ECarikod->text().trimmed();
            return KayitTipi != 2 || kod == Kart.Carikod.trimmed() ||
                   !kayitVar(select + QStringLiteral("Crsirano <> :Haric AND Carikod = :Deger"),
                             QStringLiteral("Deger"), kod, Kart.Crsirano);
        },
        QStringLiteral("Bu Koda Sahip Bir Cari Kayıt Önceden Açılmış !.."), 20005);
    addCheck(
        EUnvan,
        [this, select] {
            // Same rule for the title: it is compared with the loaded one first, and the card's
            // own key is excluded from the search.
            const QString unvan = EUnvan->text().trimmed();
            return KayitTipi != 2 || unvan == Kart.Unvan.trimmed() ||
                   !kayitVar(select + QStringLiteral("Crsirano <> :Haric AND Unvan = :Deger"),
                             QStringLiteral("Deger"), unvan, Kart.Crsirano);
        },
        QStringLiteral("Bu Ünvana Sahip Bir Cari Kayıt Önceden Açılmış !.."), 20005);
    // Not a check: empty ledger codes are proposed where the settings ask for it.
    addCheck(
        nullptr,
        [this] {
            // Otomuhhes selects the codes to fill: 1 sales, 2 purchases, 3 both. With 3 and both
            // fields empty, sales gets a code under "120." first and purchases one under "320."
            // next. The result is true even if no code could be made; a field left empty is judged
            // by the two checks that follow.
            if ((Otomuhhes == 1 || Otomuhhes == 3) && ESatmuhkod->text().trimmed().isEmpty())
                MuhasebeKoduVer(ESatmuhkod, QStringLiteral("120."));
            if ((Otomuhhes == 2 || Otomuhhes == 3) && EAlmuhkod->text().trimmed().isEmpty())
                MuhasebeKoduVer(EAlmuhkod, QStringLiteral("320."));
            return true;
        },
        QString());
    addCheck(
        ESatmuhkod,
        [this] {
            // Muhmecbur uses the same numbers as Otomuhhes: 1 demands the sales code, 2 the
            // purchase code, 3 both.
            return !(Muhmecbur == 1 || Muhmecbur == 3) || !ESatmuhkod->text().trimmed().isEmpty();
        },
        QStringLiteral("Satış İçin Bir Muhasebe Kodu Girmelisiniz !.."), 20006);
    addCheck(
        EAlmuhkod,
        [this] {
            return !(Muhmecbur == 2 || Muhmecbur == 3) || !EAlmuhkod->text().trimmed().isEmpty();
        },
        QStringLiteral("Alış İçin Bir Muhasebe Kodu Girmelisiniz !.."), 20007);
    // With the setting at 1, the first entry, buyer and seller together, is refused, so one side
    // has to be chosen.
    addCheck(
        ECalistip, [this] { return Caricalistipkay != 1 || ECalistip->currentIndex() != 0; },
        QStringLiteral("Cari hesabın çaışma tipine Alıcı veya Satıcı seçeneklerinden birini "
                       "seçmelisiniz !.."),
        20008);
    const QLineEdit* const referanslar[] = {EReferans1, EReferans2, EReferans3, EReferans4,
                                            EReferans5};
    // Carirefkaydet says how many references a buyer must have: with 3, references 1 to 3 are
    // required while 4 and 5 may stay empty. Other account types are not asked. Both n and e are
    // captured by value, because the loop is long over when the checks run.
    for (int n = 1; n <= 5; ++n) {
        QLineEdit* e = const_cast<QLineEdit*>(referanslar[n - 1]);
        addCheck(
            e,
            [this, n, e] {
                return ECalistip->currentIndex() != 1 || Carirefkaydet < n ||
                       !e->text().trimmed().isEmpty();
            },
            QStringLiteral("Cari hesabın %1.referansını girmelisiniz !..").arg(n), 20008);
    }
    for (QLineEdit* e : {EAlmuhkod, ESatmuhkod})
        addCheck(
            e, [e] { return HesapKodVarmi(Dm->QK_Temp, e->text().trimmed()); },
            QStringLiteral("Tanımsız Muhasebe Kodu !.."), 20008);
    // Carigrup here is the dialog's copy of the setting, not the card's group in Kart.Carigrup nor
    // the table of the same name. With 1, a card cannot be saved without a group.
    addCheck(
        Ecarigrup, [this] { return Carigrup != 1 || secimDegeri(Ecarigrup) != 0; },
        QStringLiteral("Cari Grubunu Seçmelisiniz !.."), 20009);
}

// Tells whether the statement finds at least one row. The parameter name is given without its
// colon, and the value is bound rather than written into the SQL, so quotes in a title do no harm.
bool TFCarinew::kayitVar(const QString& sql, const QString& parametre, const QString& deger,
                         int haric) {
    Query q(hooks().database(), sql);
    q.bind(parametre, deger);
    // The statements for new cards have no :Haric, since such a card has no key of its own to
    // leave out, so the binding is skipped for them.
    if (sql.contains(QLatin1String(":Haric")))
        q.bind(QStringLiteral("Haric"), haric);
    q.open();
    return !q.eof();
}

// The Personel table need not exist in the database, so it is looked for first; without it no code
// counts as known.
bool TFCarinew::personelVar(const QString& kod) {
    if (!hooks().database().tableExists(QStringLiteral("Personel")))
        return false;
    return kayitVar(QStringLiteral("SELECT Persirano FROM Personel WHERE Perkod = :Deger"),
                    QStringLiteral("Deger"), kod.trimmed());
}

void TFCarinew::showEvent(QShowEvent* event) {
    // The base class goes first, so that the button's state set below is the one that lasts.
    // Spontaneous events, such as the window being restored by the system, leave it alone.
    EntryDialog::showEvent(event);
    // Inspecting still lets the user turn to another card.
    if (!event->spontaneous() && KayitTipi == 3)
        SbCarisec->setEnabled(true);
}

void TFCarinew::prepareFields() {
    // KayitTipi 2 edits and 3 inspects; other values are treated as a new card.
    setMode(KayitTipi == 2   ? ormo::ui::EntryMode::Edit
            : KayitTipi == 3 ? ormo::ui::EntryMode::Inspect
                             : ormo::ui::EntryMode::New);
    Sayfalar->setTabVisible(Sayfalar->indexOf(SMuhasebe), true);
    // The references and the note page are kept out of sight, yet their values are still loaded
    // and taken back, so saving an edited card does not lose them.
    GReferanslar->hide();
    Sayfalar->setTabVisible(Sayfalar->indexOf(SIstihbarat), false);
    CariOzelSayfaYetki();
    // The lists must be filled before CariKartEkranaYukle, which selects group and currency by key
    // and would find nothing in an empty list. CariParametreOku comes last and fills and selects
    // the two price lists itself.
    listeleriAc();
    GDovcins->setVisible(DovizliCalisma);
    Sayfalar->setCurrentIndex(0);
    CariKartEkranaYukle();
    CariParametreOku();
}

// K_Users is a shared query of the data module, so the text is copied out and the query closed
// before the page is switched.
void TFCarinew::CariOzelSayfaYetki() {
    Query& k = Dm->K_Users;
    k.bind(QStringLiteral("UserKod"), Kullanici);
    k.open();
    const QString yetki = k.eof() ? QString() : k.asText(QStringLiteral("Cari"));
    k.close();
    // Positions count from 0, so this looks at the 22nd character of the user's Cari rights. A "0"
    // there hides the page and another character shows it.
    Sayfalar->setTabVisible(Sayfalar->indexOf(SOzel), yetki.mid(21, 1) != QLatin1String("0"));
}

// Fills the group and currency lists. It can run more than once, so each list is cleared first;
// that drops the selection too, and the caller has to restore it with secimYap.
void TFCarinew::listeleriAc() {
    ormo::db::Connection& c = hooks().database();
    Ecarigrup->clear();
    Query g(c, QStringLiteral("SELECT Sirano, Aciklama FROM Carigrup ORDER BY Aciklama"));
    for (g.open(); !g.eof(); g.next())
        Ecarigrup->addItem(g.asText(QStringLiteral("Aciklama")), g.asInt(QStringLiteral("Sirano")));
    EDovcins->clear();
    // The currency table may be absent, in which case the list stays empty and secimDegeri gives
    // 0.
    if (c.tableExists(QStringLiteral("Dovizler"))) {
        Query d(c, QStringLiteral("SELECT Sirano, Dovkod FROM Dovizler ORDER BY Dovkod"));
        for (d.open(); !d.eof(); d.next())
            EDovcins->addItem(d.asText(QStringLiteral("Dovkod")),
                              d.asInt(QStringLiteral("Sirano")));
    }
}

void TFCarinew::CariKartEkranaYukle() {
    kart_->show(Kart);
    // A stored number outside the list is shown as no choice instead of a wrong one: Aktif 5
    // selects -1, which CariKartEkrandanAl turns into 0 on saving.
    ECarihesdur->setCurrentIndex(Kart.Aktif == 0 || Kart.Aktif == 1 ? Kart.Aktif : -1);
    ECalistip->setCurrentIndex(Kart.Calistip >= 0 && Kart.Calistip <= 2 ? Kart.Calistip : -1);
    EOdemegun->setCurrentIndex(Kart.Odemegun >= 0 && Kart.Odemegun <= 7 ? Kart.Odemegun : -1);
    EWebdensatis->setCurrentIndex(Kart.Webdensatis == 1 ? 1 : 0);
    secimYap(EDovcins, Kart.Dovcins);
    secimYap(Ecarigrup, Kart.Carigrup);
    Lpersirano->setText(QString::number(Kart.Csatici));
    // Starts with the code saved on the card and replaces it with the present one from Personel,
    // so a representative whose code was changed appears under the new code. Without the table or
    // the person, the saved code remains.
    QString perkod = Kart.Csaticikod;
    if (hooks().database().tableExists(QStringLiteral("Personel"))) {
        Query p(hooks().database(),
                QStringLiteral("SELECT Perkod FROM Personel WHERE Persirano = :Sira"));
        p.bind(QStringLiteral("Sira"), Kart.Csatici);
        p.open();
        if (!p.eof())
            perkod = p.asText(QStringLiteral("Perkod"), 20);
    }
    EAlsatper->setText(perkod);
    resim_->yukle(hooks().database(), Kart.Resim);
    Ecariistihbarat->setPlainText(Kart.Cariistihbarat);
    EKaraliste->setChecked(Kart.Karaliste == 1);
}

// Overwrites Kart with the screen, after which the loaded values are gone; the duplicate checks
// need those, so this belongs in write, after the checks. The bound fields come first, as the
// trimming below works on what take has just stored.
void TFCarinew::CariKartEkrandanAl() {
    kart_->take(Kart);
    Kart.Carikod = Kart.Carikod.trimmed();
    Kart.Unvan = Kart.Unvan.trimmed();
    // Positions run from 0 to 5 while the price names are numbered 1 to 6. Without a choice,
    // purchases get 0, the first purchase price.
    Kart.Alfiyat = EAlfiy->currentIndex() < 0 ? 0 : EAlfiy->currentIndex();
    // Position 3 is price number 4, the first of the sales prices, and serves when nothing is
    // chosen.
    Kart.Satfiyat = ESatfiy->currentIndex() < 0 ? 3 : ESatfiy->currentIndex();
    // currentIndex is -1 without a selection; qMax makes that the first entry, 0, here and in the
    // next three lines.
    Kart.Aktif = qMax(0, ECarihesdur->currentIndex());
    Kart.Calistip = qMax(0, ECalistip->currentIndex());
    Kart.Odemegun = qMax(0, EOdemegun->currentIndex());
    Kart.Webdensatis = qMax(0, EWebdensatis->currentIndex());
    Kart.Dovcins = secimDegeri(EDovcins);
    Kart.Carigrup = secimDegeri(Ecarigrup);
    Kart.Csatici = Lpersirano->text().toInt();
    Kart.Csaticikod = EAlsatper->text();
    // A path longer than 100 characters is cut off at that length before it is stored.
    Kart.Resim = LResim->text().left(100);
    Kart.Cariistihbarat = Ecariistihbarat->toPlainText();
    Kart.Karaliste = EKaraliste->isChecked() ? 1 : 0;
}

// Reads the program settings once per opening: the switches that the checks consult and the names
// of the six prices. If Params has no row, the switches become 0, which turns the optional demands
// off, and the prices get their numbered names.
void TFCarinew::CariParametreOku() {
    Query p(hooks().database(), QStringLiteral("SELECT Params.* FROM Params"));
    p.open();
    // Works on the open query p through a reference, so it can be used just until p.close() below.
    const auto tam = [&p](const char* alan) {
        return p.eof() ? 0 : p.asInt(QString::fromLatin1(alan));
    };
    Muhmecbur = tam("Muhmecbur");
    Otomuhhes = tam("Otomuhhes");
    Carigrup = tam("Carigrup");
    Carirefkaydet = tam("Carirefkaydet");
    Carivernokaydet = tam("Carivernokaydet");
    Caricalistipkay = tam("Caricalistipkay");
    QStringList adlar;
    for (int n = 1; n <= 6; ++n)
        adlar << fiyatAdi(p.eof() ? QString() : p.asText(QStringLiteral("Fiy%1adi").arg(n)), n);
    p.close();
    for (QComboBox* c : {EAlfiy, ESatfiy}) {
        c->clear();
        c->addItems(adlar);
    }
    // Selected here because the items have only now been added. Stored values above 5 fall back to
    // the first price of their kind, so 7 becomes 0 for purchases and 3 for sales; negative ones
    // become -1, which leaves the box empty.
    EAlfiy->setCurrentIndex(Kart.Alfiyat > 5 ? 0 : qMax(-1, Kart.Alfiyat));
    ESatfiy->setCurrentIndex(Kart.Satfiyat > 5 ? 3 : qMax(-1, Kart.Satfiyat));
    static const char* const kModlar[] = {"Yeni Kayıt", "Düzelt", "İncele"};
    // KayitTipi 1 to 3 picks entry 0 to 2. qBound keeps the index inside the array for other
    // values, so 0 reads the first entry and 7 the third.
    LKayittip->setText(QString::fromUtf8(kModlar[qBound(1, KayitTipi, 3) - 1]));
    // A new card has no other card to turn to. The button's visibility also decides in secici
    // whether F10 on the code field does anything.
    SbCarisec->setVisible(KayitTipi != 1);
}

// The stamp is applied between taking the screen and saving, so that it goes into the same record.
// A new card is saved as 1, and every other mode as 2.
bool TFCarinew::write() {
    CariKartEkrandanAl();
    KayitDamgasiBas(Kart, KayitTipi == 1);
    CariKartKaydet(hooks().database(), Kart, KayitTipi == 1 ? 1 : 2);
    return true;
}

// The typed text and the field's maximum length go to BelgeNoUret, so the new code can build on
// what is there and has to fit the field.
void TFCarinew::BKodverClick() {
    const QString kod =
        BelgeNoUret(Dm->QK_Temp, QStringLiteral("Carikart"), QStringLiteral("Carikod"),
                    ECarikod->text(), ECarikod->maxLength());
    // A refusal (it has warned) leaves what was typed.
    if (kod.isEmpty())
        return;
    ECarikod->setText(kod);
    setChanged(true);
}

// Proposes a ledger code and opens the account for it at once. A typed text takes precedence over
// the given prefix: an empty field starts from "320.", one holding "320.01" starts from "320.01".
void TFCarinew::MuhasebeKoduVer(QLineEdit* Alan, const QString& Onek) {
    const QString onek = Alan->text().trimmed().isEmpty() ? Onek : Alan->text().trimmed();
    QString kod = MuhasebeKoduOner(Dm->QK_Temp, onek);
    // No account is opened if there was no proposal. The account is named after the first 50
    // characters of the title, and if opening fails the code is dropped, so that the card does not
    // refer to an account that was not created.
    if (!kod.isEmpty() && !YeniMuhasebeHesabiAc(this, kod, EUnvan->text().left(50))) {
        hooks().warn(QStringLiteral("Muhasebe Hesabı Açılamadı !.."), 20010);
        kod.clear();
    }
    // Also runs with an empty code, so after a failure the prefix that was typed is cleared as
    // well.
    Alan->setText(kod);
    setChanged(true);
}

void TFCarinew::digerKartSec() {
    if (KayitTipi == 1)
        return;
    // Another card is chosen, not maintained, from inside the card dialog.
    CariSecimIstegi istek;
    istek.SadeceSecim = true;
    const CariSecimSonucu s = CariHesapSec(this, istek);
    if (!s.Secildi)
        return;
    // Kart becomes the chosen card, key included. It must be loaded before the screen is filled,
    // because CariKartEkranaYukle takes its values from Kart.
    CariKartGetir(hooks().database(), s.Crsirano, Kart);
    CariKartEkranaYukle();
}

// The visible code and the hidden key are set from the same choice so that they belong to one
// person; a cancelled choice leaves both as they were.
void TFCarinew::personelSec() {
    QString kod;
    int sira = 0;
    if (!PersonelSec(this, kod, sira))
        return;
    EAlsatper->setText(kod);
    Lpersirano->setText(QString::number(sira));
    setChanged(true);
}

// One routine for the three special code fields; the caller passes the field to fill. BSec has to
// be shown before the window runs, because choosing is wanted here.
void TFCarinew::ozelKodSec(QLineEdit* alan) {
    TFTiptanimla F(this);
    F.TipNo = kOzelKodTipi;
    F.BSec->show();
    // The list can be empty when it is closed, and then there is no current row to read from.
    if (F.showModal() != 1 || F.isEmpty())
        return;
    alan->setText(F.currentValue(QStringLiteral("Aciklama")).toString());
    setChanged(true);
}

// Serves both ledger fields. The present text is passed along with the request, and the field
// changes only if an account was chosen.
void TFCarinew::muhasebeHesabiSec(QLineEdit* alan) {
    SecilenHesap hesap;
    if (!MuhasebeHesabiSec(this, alan->text(), hesap))
        return;
    alan->setText(hesap.Hesapkod);
    setChanged(true);
}

void TFCarinew::grupTanimla() {
    // The chosen group is remembered by key, since listeleriAc empties the list and positions may
    // shift once groups were added or removed. If the group itself was deleted, secimYap leaves
    // the box empty.
    const int secili = secimDegeri(Ecarigrup);
    TFKartgruptan F(this);
    F.GrupTipi = kCariGrupTipi;
    F.Islem = 1;
    F.exec();
    listeleriAc();
    secimYap(Ecarigrup, secili);
    secimYap(EDovcins, Kart.Dovcins);
}

// Opens the selection window that belongs to a field and reports whether there was one, so that
// eventFilter knows if the key is used up. While inspecting, just the code field has one. A null
// field matches nothing and gives false.
bool TFCarinew::secici(QWidget* alan) {
    if (mode() == ormo::ui::EntryMode::Inspect && alan != ECarikod)
        return false;
    if (alan == EAlmuhkod || alan == ESatmuhkod)
        muhasebeHesabiSec(static_cast<QLineEdit*>(alan));
    else if (alan == EAlsatper)
        personelSec();
    else if (alan == EOzkod1 || alan == EOzkod2 || alan == EOzkod3)
        ozelKodSec(static_cast<QLineEdit*>(alan));
    else if (alan == ECarikod && SbCarisec->isVisible())
        digerKartSec();
    else
        return false;
    return true;
}

bool TFCarinew::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(event);
        auto* alan = qobject_cast<QWidget*>(watched);
        // Combo boxes and the multi-line note need the arrow keys themselves, for changing the
        // item or moving the cursor; in other fields Up and Down move the focus.
        const bool liste =
            qobject_cast<QComboBox*>(watched) || qobject_cast<QPlainTextEdit*>(watched);
        // Combinations with Ctrl, Shift or Alt are not looked at here and go on to the base class.
        if (tus->modifiers() == Qt::NoModifier) {
            switch (tus->key()) {
            case Qt::Key_F8:
                // F8 makes a code just from the code field and not while inspecting; otherwise the
                // key is passed on.
                if (watched == ECarikod && mode() != ormo::ui::EntryMode::Inspect) {
                    BKodverClick();
                    return true;
                }
                break;
            case Qt::Key_F10:
                // Returning true stops the event, so F10 does not reach the field as well. A field
                // without a selection window lets it through.
                if (secici(alan))
                    return true;
                break;
            case Qt::Key_Up:
                if (!liste) {
                    focusPreviousChild();
                    return true;
                }
                break;
            case Qt::Key_Down:
                if (!liste) {
                    focusNextChild();
                    return true;
                }
                break;
            default:
                break;
            }
        }
    }
    return EntryDialog::eventFilter(watched, event);
}

// Registers the function that opens this dialog, so that code elsewhere can start it through
// CariKartDiyaloguKur's side without knowing this class. Mod is 1 for new, 2 for edit and 3 for
// inspect.
void TFCarinewKur() {
    CariKartDiyaloguKur([](QWidget* parent, CariKart& Kayit, int Mod) {
        TFCarinew F(parent);
        // The dialog works on its own copy of the record, and both values are set before exec
        // because prepareFields reads them.
        F.Kart = Kayit;
        F.KayitTipi = Mod;
        if (F.exec() != 1)
            return false;
        // Copied back just after a result of 1; when the dialog is left in another way, the
        // caller's record stays as it was.
        Kayit = F.Kart;
        return true;
    });
}
