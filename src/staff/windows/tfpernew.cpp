/*
 * Edits one employee card, held in Kart, on a set of tab pages. sayfalariKur makes the fields and
 * ties them to the record through the binding kart_, through listeler_ for fixed lists, aramalar_
 * for table lookups and cariler_ for current accounts; a few are copied by hand. kartiGoster walks
 * these collections to show Kart and kartiDoldur walks them again to fill it, so the two have to
 * mirror each other. Mod decides between new, edit and inspect and must be set before
 * prepareFields runs. write fills the card and saves it, and returns false when the code has been
 * taken.
 */
#include "staff/windows/tfpernew.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/key_binding.h"
#include "platform/ui/record_binding.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/hesap_secici.h"
#include "shell/ui/resim_alani.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/kayit_damgasi.h"
#include "shell/util/lookups_rates.h"
#include "staff/personel_kart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QToolButton>

using ormo::db::Query;
using ormo::ui::comboField;
using ormo::ui::Form;
using ormo::ui::named;
using ormo::ui::toolButton;

namespace {

// The texts are decoded as UTF-8 because some options contain Turkish letters, which fromLatin1
// would garble. The order is kept, since the position of an option is what the record stores.
QStringList metinler(std::initializer_list<const char*> l) {
    QStringList s;
    for (const char* m : l)
        s << QString::fromUtf8(m);
    return s;
}

} // namespace

TFPernew::TFPernew(QWidget* parent)
    : EntryDialog(ormo::ui::shellHooks(), parent),
      kart_(std::make_unique<ormo::ui::RecordBinding<PerKart>>(PersonelAlanlari())) {
    setObjectName(QStringLiteral("FPernew"));
    setWindowTitle(QStringLiteral("Personel Bilgileri"));
    Sayfalar = addPages();
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    // Makes EPerkod, BKodver, EIsim, PPerresim and the ledger fields, so it has to run before the
    // connections and checks below that use them.
    sayfalariKur();
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    LSirano = named(new QLabel(this), QStringLiteral("LSirano"));
    LKayittip = named(new QLabel(this), QStringLiteral("LKayittip"));
    buttonRow()->insertWidget(0, LSirano);
    buttonRow()->insertWidget(1, LKayittip);
    // The stretch at index 2 takes the spare width, so the two labels stay at the left and the
    // buttons are pushed to the right.
    buttonRow()->insertStretch(2);
    setFirstField(EPerkod);
    setArrowKeysMoveFocus(true);
    ormo::ui::bindKey(this, QKeySequence(Qt::Key_F8), BKodver);
    connect(BKodver, &QPushButton::clicked, this, [this] { BKodverClick(); });
    connect(EIsim, &QLineEdit::textChanged, this, [this](const QString& ad) {
        setWindowTitle(QStringLiteral("Personel Bilgileri - ") + ad);
    });
    connect(PPerresim, &ResimAlani::degisti, this, [this] { setChanged(true); });
    kontrolleriKur();
    resize(720, 600);
}

// Defined here, where RecordBinding is complete, because the unique_ptr in kart_ needs the full
// type to delete it.
TFPernew::~TFPernew() = default;

// Fields made through k are tied to a database column by name and need no further code. A field
// made in another way must join one of the collections, or get its own line in kartiGoster and
// kartiDoldur, to be shown and saved.
void TFPernew::sayfalariKur() {
    ormo::ui::RecordBinding<PerKart>& k = *kart_;
    // Makes a list whose selected position is the value of the PerKart member: in EDurum, Normal
    // is 0 and Ara Verdi is 2. An option added at the end leaves the stored numbers valid, while
    // inserting or reordering changes what they mean.
    const auto liste = [this](QWidget* w, const char* ad, int PerKart::*alan,
                              std::initializer_list<const char*> ogeler) {
        QComboBox* c = comboField(w, QString::fromLatin1(ad), metinler(ogeler));
        listeler_.push_back({c, alan});
        return c;
    };
    // Each lookup reads key Sirano and one shown column of a small table.
    const auto arama = [this](QWidget* w, const char* ad, int PerKart::*alan, const char* tablo,
                              const char* gosterilen, const char* sira) {
        QComboBox* c = comboField(w, QString::fromLatin1(ad));
        // Just the names are kept here; prepareFields later builds the SQL from them and fills the
        // box. They go into the statement as plain text, so they have to be constant identifiers
        // and not user input.
        aramalar_.push_back({c, alan, QString::fromLatin1(tablo), QString::fromLatin1(gosterilen),
                             QString::fromLatin1(sira)});
        return c;
    };

    Form bir =
        Form::page(Sayfalar, QStringLiteral("SPersonel"), QStringLiteral("Personel Bilgileri"));
    QWidget* p = bir.widget();
    PPerresim = new ResimAlani(p, QStringLiteral("PPerresim"), QStringLiteral("SBResimsil"),
                               QStringLiteral("Resimler (*.jpg *.jpeg *.gif *.bmp *.ico *.png)"));
    bir.row(QStringLiteral(" Resim "), {PPerresim->Resim, PPerresim->Sil, PPerresim->Yol});
    EPerkod = k.text(p, QStringLiteral("EPerkod"), "Perkod");
    BKodver = ormo::ui::button(p, QStringLiteral("BKodver"), QStringLiteral("F8 - Kod Ver"));
    BKodver->setFocusPolicy(Qt::NoFocus);
    bir.row(QStringLiteral("Kod"), {EPerkod, BKodver});
    EIsim = k.text(p, QStringLiteral("EIsim"), "Perissoy");
    bir.row(QStringLiteral("İsim"), {EIsim});
    bir.row(QStringLiteral("Görevi"), {k.text(p, QStringLiteral("EGorev"), "Pergorev")});
    bir.row(QStringLiteral("Adres"), {k.text(p, QStringLiteral("EAdres1"), "Peradres1")})
        .row(QString(), {k.text(p, QStringLiteral("EAdres2"), "Peradres2")});
    bir.row(QStringLiteral("Özel Kod"), {k.text(p, QStringLiteral("EOzelkod"), "Perozel")})
        .row(QStringLiteral("Not"), {k.text(p, QStringLiteral("EAciklama"), "Peracik")});
    EMaas = k.number(p, QStringLiteral("EMaas"), "Permaas", 2);
    bir.row(QStringLiteral("Net Maaş"), {EMaas, new QLabel(QStringLiteral("Brüt Maaş"), p),
                                         k.number(p, QStringLiteral("EBrutmaas"), "Perbrut", 2)});
    EAvansyuzde = k.number(p, QStringLiteral("EAvansyuzde"), "Avansyuzde", 0);
    bir.row(QStringLiteral("Avans Yüzdesi"), {EAvansyuzde});
    EPersube = arama(p, "EPersube", &PerKart::Persube, "Persube", "Aciklama", "Aciklama");
    bir.row(QStringLiteral(" Çalıştığı Şube "),
            {EPersube,
             arama(p, "ECalbolum", &PerKart::Percalbol, "Percalbol", "Aciklama", "Aciklama")});
    EYolucreti = k.number(p, QStringLiteral("EYolucreti"), "Yolucreti", 2);
    bir.row(QStringLiteral("Yol Ücreti"),
            {EYolucreti, new QLabel(QStringLiteral("Yemek Ücreti"), p),
             k.number(p, QStringLiteral("EYemekucret"), "Yemekucreti", 2),
             new QLabel(QStringLiteral("Ek Ödenek"), p),
             k.number(p, QStringLiteral("Eekodenek"), "Ekodenek", 2)});
    bir.row(QStringLiteral("Ev Telefonu"),
            {k.text(p, QStringLiteral("EEvtelefon"), "Perevtel"),
             new QLabel(QStringLiteral("Faks"), p), k.text(p, QStringLiteral("Efaks"), "Faks"),
             new QLabel(QStringLiteral("Gsm"), p), k.text(p, QStringLiteral("Egsm"), "Gsm")});
    EDurum = liste(p, "EDurum", &PerKart::Durum, {"Normal", "Çalışmıyor", "Ara Verdi", "İzinli"});
    EPlanlama = ormo::ui::checkField(p, QStringLiteral("EPlanlama"),
                                     QStringLiteral("Ajandada İsmi Geçsin"));
    bir.row(QStringLiteral(" Durumu "), {EDurum, EPlanlama});

    Form iki =
        Form::page(Sayfalar, QStringLiteral("SPersonel2"), QStringLiteral("Personel Bilgileri-2"));
    QWidget* q = iki.widget();
    iki.row(QStringLiteral("Sosyal Güvenlik"),
            {liste(q, "EGuvkur", &PerKart::Perguvkur,
                   {"SSK", "Bağkur", "Emekli Sandığı", "Banka", "Diğer", "Yok"}),
             new QLabel(QStringLiteral("Sosyal G.No"), q),
             k.text(q, QStringLiteral("Esigsicno"), "Persigsic")});
    iki.row(QStringLiteral("Sicil No"), {k.text(q, QStringLiteral("Esicilno"), "Sicilno"),
                                         new QLabel(QStringLiteral("Vergi No"), q),
                                         k.text(q, QStringLiteral("EVergino"), "Vergino")});
    iki.row(QStringLiteral("Sendika"), {k.text(q, QStringLiteral("ESendika"), "Sendika"),
                                        new QLabel(QStringLiteral("Tasarruf Hes."), q),
                                        k.text(q, QStringLiteral("Etashesap"), "Tashesapno")});
    iki.row(QStringLiteral(" E-  Posta Adresi "), {k.text(q, QStringLiteral("Eemail"), "Email")});
    Form bankalar = iki.group(QStringLiteral("GBankalar"), QStringLiteral(" Banka Hesapları "));
    // One row per bank account: name of the lookup, member for the bank's key, name of the account
    // field and its column. A further account needs a row here besides its member and its column.
    const struct {
        const char* banka;
        int PerKart::*alan;
        const char* hesap;
        const char* sutun;
    } banka[] = {{"Ebanka1", &PerKart::Banka1, "EBanhes1", "Banhesap1"},
                 {"Ebanka2", &PerKart::Banka2, "EBanhes2", "Banhesap2"},
                 {"Ebanka3", &PerKart::Banka3, "EBanhes3", "Banhesap3"}};
    // The lookup shows Bankaadi but is ordered by Bankakod, so the banks appear in code order and
    // not by name.
    for (const auto& b : banka)
        bankalar.row(QString(),
                     {arama(bankalar.widget(), b.banka, b.alan, "Bankalar", "Bankaadi", "Bankakod"),
                      k.text(bankalar.widget(), QString::fromLatin1(b.hesap), b.sutun)});
    iki.row(QStringLiteral(" Ücret Cinsi "),
            {liste(q, "Eucretcinsi", &PerKart::Ucretcinsi, {"Aylık", "Günlük", "Saatlik"}),
             new QLabel(QStringLiteral(" Çalışma Tipi "), q),
             liste(q, "Ecalistip", &PerKart::Calistip,
                   {"Normal", "Yabancı Uyruklu", "1.Derece Sakat", "2.Derece Sakat",
                    "3.Derece Sakat", "Emekli", "Çırak", "Stajer", "Eski Hükümlü"})});
    iki.row(QStringLiteral(" Otomasyon No / Kasiyer Kodu "),
            {k.text(q, QStringLiteral("Eotomasno"), "Otomasno")});

    Form ozluk = Form::page(Sayfalar, QStringLiteral("SOzluk"), QStringLiteral("Özlük"));
    QWidget* o = ozluk.widget();
    ozluk.row(QStringLiteral("Baba Adı"), {k.text(o, QStringLiteral("EBabaadi"), "Babaadi"),
                                           new QLabel(QStringLiteral("Ana Adı"), o),
                                           k.text(o, QStringLiteral("EAnaadi"), "Anaadi")});
    ozluk.row(QStringLiteral("D.Tarihi"), {k.date(o, QStringLiteral("EDtarihi"), "Dtarihi"),
                                           new QLabel(QStringLiteral("D.Yeri"), o),
                                           k.text(o, QStringLiteral("EDyeri"), "Dyeri")});
    Form nufus = ozluk.group(QStringLiteral("GNufus"), QStringLiteral(" Nüfusa Kayıtlı Olduğu "));
    QWidget* n = nufus.widget();
    nufus.row(QStringLiteral("Köy"),
              {k.text(n, QStringLiteral("EKoy"), "Koy"), new QLabel(QStringLiteral("Mahalle"), n),
               k.text(n, QStringLiteral("EMahalle"), "Mahalle")});
    nufus.row(QStringLiteral("İlçe"), {k.text(n, QStringLiteral("ENkayilce"), "Nkayilce"),
                                       new QLabel(QStringLiteral("İl"), n),
                                       k.text(n, QStringLiteral("ENkayil"), "Nkayil")});
    nufus.row(QStringLiteral("Cilt No"), {k.text(n, QStringLiteral("Eciltno"), "Ciltno"),
                                          new QLabel(QStringLiteral("Hane No"), n),
                                          k.text(n, QStringLiteral("EHaneno"), "Haneno"),
                                          new QLabel(QStringLiteral("Sayfa"), n),
                                          k.text(n, QStringLiteral("Esayfano"), "Sayfano")});
    ozluk.row(QStringLiteral("Kimlik No"),
              {k.text(o, QStringLiteral("EKimlik"), "Kimlikno"),
               new QLabel(QStringLiteral("Verildiği Tarih"), o),
               k.date(o, QStringLiteral("EKimVertarih"), "Kimvertarih")});
    ozluk.row(QStringLiteral("Uyruğu"),
              {k.text(o, QStringLiteral("Euyruk"), "Uyruk"),
               new QLabel(QStringLiteral("Kan Grubu"), o),
               liste(o, "EKangrup", &PerKart::Kangrubu,
                     {"A Rh+", "A Rh-", "B Rh+", "B Rh-", "AB Rh+", "AB Rh-", "O Rh+", "O Rh-"})});
    ozluk.row(QStringLiteral("Medeni Durum"),
              {liste(o, "EMedeni", &PerKart::Medeni, {"Evli", "Bekar", "Dul"}),
               new QLabel(QStringLiteral("Öğrenim Durumu"), o),
               liste(o, "Eogrenim", &PerKart::Ogrenim,
                     {"İlk", "Orta", "Lise", "Yüksekokul", "Lisans", "Lisansüstü"})});
    ozluk.row(QStringLiteral(" Cinsiyet "),
              {liste(o, "Ecinsiyet", &PerKart::Cinsiyet, {"Bayan", "Erkek"}),
               new QLabel(QStringLiteral("TC. Kimlik No"), o),
               k.text(o, QStringLiteral("Etckimlikno"), "Tckimlikno")});

    Form calisma =
        Form::page(Sayfalar, QStringLiteral("SCalisma"), QStringLiteral("Çalışma Bilgileri"));
    QWidget* c = calisma.widget();
    // Hidden, yet still part of the record: its text is set from Perucrdov and saved back to it.
    EDovcins_ = comboField(c, QStringLiteral("EDovcins"));
    EDovcins_->hide();
    calisma.row(QStringLiteral(" Ücretler "),
                {k.number(c, QStringLiteral("ESaatucret"), "Persaatucr", 2),
                 new QLabel(QStringLiteral("Günlük Ücreti"), c),
                 k.number(c, QStringLiteral("EGunucret"), "Pergunucr", 2), EDovcins_});
    calisma.row(QStringLiteral("Başlama Tarihi"),
                {k.date(c, QStringLiteral("EBastar"), "Perbastar"),
                 new QLabel(QStringLiteral("Ayrılış Tarihi"), c),
                 k.date(c, QStringLiteral("Eayrtar"), "Peraytar")});
    calisma.row(QStringLiteral(" Tecrübe (Yıl) "),
                {k.number(c, QStringLiteral("ETecrube"), "Pertecrube", 0),
                 new QLabel(QStringLiteral("Pirim (%)"), c),
                 k.number(c, QStringLiteral("EPirim"), "Perpirim", 0)});
    EPirimgr = comboField(c, QStringLiteral("EPirimgr"), metinler({"A", "B", "C", "D", "E", "F"}));
    calisma.row(QStringLiteral(" Pirim Gurubu "), {EPirimgr});
    EPlasiyer = ormo::ui::checkField(c, QStringLiteral("EPlasiyer"),
                                     QStringLiteral(" Plasiyer Ekranlarında İsmi Geçsin"));
    calisma.row(QString(), {EPlasiyer});

    Form plasiyer =
        Form::page(Sayfalar, QStringLiteral("SPlasiyer"), QStringLiteral("Plasiyer Bilgileri"));
    QWidget* s = plasiyer.widget();
    plasiyer.row(QStringLiteral(" Çalıştığı Depo "),
                 {arama(s, "Edepo", &PerKart::Perdepo, "Depolar", "Depoadi", "Depokod"),
                  new QLabel(QStringLiteral(" İade Deposu "), s),
                  arama(s, "Eiadedepo", &PerKart::Periadedepo, "Depolar", "Depoadi", "Depokod")});
    Form cari =
        plasiyer.group(QStringLiteral("GCariler"), QStringLiteral(" İlgili Cari Hesaplar "));
    const struct {
        const char* ad;
        int PerKart::*alan;
        const char* baslik;
    } cariler[] = {{"Eacikcrhesap", &PerKart::Peracikcr, "Açık Hesap"},
                   {"Ecekcrhesap", &PerKart::Percekcr, "Çek Hesabı"},
                   {"Esencrhesap", &PerKart::Persencr, "Senet Hesabı"},
                   {"Eiadecrhesap", &PerKart::Periadecr, "İade Hesabı"},
                   {"Esatcrhesap", &PerKart::Persatcr, "Satış Hesabı"}};
    // The loop below hands out pointers into this vector, and the click handlers keep them. The
    // reserve stops push_back from moving the elements; growth beyond this capacity would leave
    // the handlers with dangling pointers.
    cariler_.reserve(std::size(cariler));
    for (const auto& a : cariler) {
        QLineEdit* e = ormo::ui::textField(cari.widget(), QString::fromLatin1(a.ad));
        // Read-only, because the text is just the title of the account whose key sits in Crsirano;
        // typed text would have no key behind it.
        e->setReadOnly(true);
        cariler_.push_back({e, a.alan});
        CariAlani* alan = &cariler_.back();
        QToolButton* sec =
            toolButton(cari.widget(), QString::fromLatin1(a.ad) + QStringLiteral("Sec"),
                       QStringLiteral("..."));
        QToolButton* sil = toolButton(
            cari.widget(), QString::fromLatin1(a.ad) + QStringLiteral("Sil"), QStringLiteral("X"));
        connect(sec, &QToolButton::clicked, this, [this, alan] { cariSec(*alan); });
        connect(sil, &QToolButton::clicked, this, [this, alan] {
            // Key and title are cleared together. Key 0 means no account, and kartiGoster then
            // shows a blank title.
            alan->Crsirano = 0;
            alan->unvan->clear();
            setChanged(true);
        });
        cari.row(QString::fromUtf8(a.baslik), {e, sec, sil});
    }

    Form muhasebe = Form::page(Sayfalar, QStringLiteral("SMuhasebe"), QStringLiteral("Muhasebe"));
    Form kodlar = muhasebe.group(QStringLiteral("GMuhasebe"), QStringLiteral(" Muhasebe Kodu "));
    QWidget* m = kodlar.widget();
    // Adds a ledger code field with its selection button and the F10 key. The button's name comes
    // from the field's: Emuhkodu loses its first letter and gives Sbmuhkodu.
    const auto kod = [&](const char* ad, const char* sutun, const QString& baslik) {
        QLineEdit* e = k.text(m, QString::fromLatin1(ad), sutun);
        QToolButton* b = toolButton(m, QStringLiteral("Sb") + QString::fromLatin1(ad).mid(1),
                                    QStringLiteral("..."));
        connect(b, &QToolButton::clicked, this, [this, e] { muhasebeHesabiSec(e); });
        e->installEventFilter(this);
        kodlar.row(baslik, {e, b});
        return e;
    };
    Emuhkodu = kod("Emuhkodu", "Muhkodu", QStringLiteral("Personel Hesabı"));
    Emuhpergider = kod("Emuhpergider", "Muhgider", QStringLiteral("Personel Gider Hesabı"));
}

// A check returns true when the field is in order. The checks are registered once, but the field
// texts and Mod are read when a check runs, so they follow the card being edited.
void TFPernew::kontrolleriKur() {
    requireText(EPerkod, QStringLiteral("Personel Kodu Girmelisiniz !.."));
    // Only a new card is compared; the save compares again under its lock.
    addCheck(
        EPerkod,
        [this] { return Mod != 1 || !PersonelKoduVar(hooks().database(), EPerkod->text()); },
        PersonelKoduMevcutMesaji());
    const auto hesap = [this](QLineEdit* e, const QString& mesaj) {
        addCheck(
            e,
            [this, e] {
                Query q(hooks().database());
                return HesapKodVarmi(q, e->text());
            },
            mesaj);
    };
    hesap(Emuhkodu, QStringLiteral("Tanımsız Personel Muhasebe Kodu !.."));
    hesap(Emuhpergider, QStringLiteral("Tanımsız Personel Gider Muhasebe Kodu !.."));
}

// The lookup boxes are filled before kartiGoster runs, because a key can be selected only once its
// row is in the box.
void TFPernew::prepareFields() {
    setMode(Mod == 3   ? ormo::ui::EntryMode::Inspect
            : Mod == 2 ? ormo::ui::EntryMode::Edit
                       : ormo::ui::EntryMode::New);
    Query q(hooks().database());
    // For a bank box this gives SELECT Sirano, Bankaadi FROM Bankalar ORDER BY Bankakod. One Query
    // object serves the boxes in turn.
    for (Arama& a : aramalar_) {
        q.setSql(QStringLiteral("SELECT Sirano, ") + a.gosterilen + QStringLiteral(" FROM ") +
                 a.tablo + QStringLiteral(" ORDER BY ") + a.sira);
        anahtarKutusuTablodan(a.kutu, q, a.tablo, QStringLiteral("Sirano"), a.gosterilen);
    }
    // Emptied first, so that filling it again does not double the entries. The blank entry at
    // index 0 stands for no currency and is the one left when there is no Dovizler table.
    EDovcins_->clear();
    EDovcins_->addItem(QString());
    if (hooks().database().tableExists(QStringLiteral("Dovizler"))) {
        Query d(hooks().database(), QStringLiteral("SELECT Dovkod FROM Dovizler ORDER BY Dovkod"));
        for (d.open(); !d.eof(); d.next())
            EDovcins_->addItem(d.asText(QStringLiteral("Dovkod")));
    }
    // EPerkod, which gets the focus at the end, is on the first page, so that page has to be the
    // visible one.
    Sayfalar->setCurrentIndex(0);
    kartiGoster();
    LKayittip->setText(Mod == 3   ? QStringLiteral("İnceleme")
                       : Mod == 2 ? QStringLiteral("Düzeltme")
                                  : QStringLiteral("Yeni Kayıt"));
    if (Mod == 2) {
        LSirano->setText(QString::number(Kart.Persirano) +
                         QStringLiteral(" Sıra Nolu Kaydı Düzeltiyorsunuz"));
    } else {
        // A preview: the save takes the key again.
        const int sonraki =
            hooks()
                .database()
                .scalar(QStringLiteral("SELECT COALESCE(MAX(Persirano), 0) + 1 FROM Personel"))
                .toInt();
        // MAX is null on an empty table, so COALESCE makes the first number 1; with 41 as the
        // highest key it is 42. Two users entering cards at once can see the same number here.
        LSirano->setText(QString::number(sonraki) +
                         QStringLiteral(" Sıra Nolu Kaydı Giriyorsunuz"));
    }
    EPerkod->setFocus();
}

void TFPernew::kartiGoster() {
    kart_->show(Kart);
    // The stored number is brought into the range of the list: with four options, 7 selects index
    // 3 and -1 selects index 0.
    for (const Liste& l : listeler_)
        l.kutu->setCurrentIndex(qBound(0, Kart.*l.alan, l.kutu->count() - 1));
    for (const Arama& a : aramalar_)
        anahtarKutusuSec(a.kutu, Kart.*a.alan);
    // The key is copied into the CariAlani as well, since the text field shows the title alone and
    // kartiDoldur reads the key back from there. Key 0 skips the query and leaves the title blank.
    for (CariAlani& c : cariler_) {
        c.Crsirano = Kart.*c.alan;
        QString kod, unvan;
        if (c.Crsirano != 0) {
            Query q(hooks().database());
            CariKodAdiGetir(q, c.Crsirano, kod, unvan);
        }
        c.unvan->setText(unvan);
    }
    // findText gives -1 for a currency that is not in the list, and qMax turns this into 0, the
    // blank entry.
    EDovcins_->setCurrentIndex(qMax(0, EDovcins_->findText(Kart.Perucrdov)));
    EPlanlama->setChecked(Kart.Planlama == 1);
    EPlasiyer->setChecked(Kart.Plasiyer == 1);
    PPerresim->yukle(hooks().database(), Kart.Perresim);
}

// Writes over the existing Kart instead of building a new one, so members without a field keep
// their loaded values.
void TFPernew::kartiDoldur() {
    // The bonus group and the totals stay as the record had them.
    kart_->take(Kart);
    // A list with nothing selected has index -1 and is stored as 0, the first option.
    for (const Liste& l : listeler_)
        Kart.*l.alan = qMax(0, l.kutu->currentIndex());
    for (const Arama& a : aramalar_)
        Kart.*a.alan = anahtarKutusuSecili(a.kutu);
    for (const CariAlani& c : cariler_)
        Kart.*c.alan = c.Crsirano;
    Kart.Perucrdov = EDovcins_->currentText();
    Kart.Planlama = EPlanlama->isChecked() ? 1 : 0;
    Kart.Plasiyer = EPlasiyer->isChecked() ? 1 : 0;
    Kart.Perresim = PPerresim->yol().left(100);
    KayitDamgasiBas(Kart, Mod == 1);
}

// The save takes 1 for a new card and 2 for any other mode. Kart is filled before the save, so
// after a refusal it already holds the entered values, and the next attempt fills it again.
bool TFPernew::write() {
    kartiDoldur();
    // The refusal is recognised by its headline, which has to equal the text of
    // PersonelKoduMevcutMesaji; other errors are thrown on to the caller. The check in
    // kontrolleriKur uses the same function, so the user reads the same message either way.
    try {
        PersonelKartKaydet(hooks().database(), Kart, Mod == 1 ? 1 : 2);
    } catch (const ormo::db::DbError& e) {
        // Another user took the code meanwhile: the card stays to be changed.
        if (e.headline() != PersonelKoduMevcutMesaji())
            throw;
        hooks().warn(e.headline(), 10001);
        EPerkod->setFocus();
        return false;
    }
    return true;
}

// Returns at once in inspect mode, so that a card that is just being shown keeps its code.
// Otherwise the present code is passed to BelgeNoUret together with the field's maximum length,
// and the result replaces it.
void TFPernew::BKodverClick() {
    if (Mod == 3)
        return;
    Query q(hooks().database());
    EPerkod->setText(BelgeNoUret(q, QStringLiteral("Personel"), QStringLiteral("Perkod"),
                                 EPerkod->text(), EPerkod->maxLength()));
    // QLineEdit sends no textEdited for setText, so the change is reported by hand.
    setChanged(true);
}

// Leaving the selection without a choice changes nothing. A choice sets key and title together, so
// the title on screen belongs to the key that kartiDoldur will save.
void TFPernew::cariSec(CariAlani& c) {
    int sira = 0;
    QString unvan;
    if (!CariHesapSec(this, sira, unvan))
        return;
    c.Crsirano = sira;
    c.unvan->setText(unvan);
    setChanged(true);
}

// Leaving the selection without a choice keeps the present code. A chosen code goes into a field
// bound to the record, so kart_ takes it at the save and no key is kept beside it, unlike in
// cariSec.
void TFPernew::muhasebeHesabiSec(QLineEdit* alan) {
    SecilenHesap hesap;
    if (!MuhasebeHesabiSec(this, alan->text(), hesap))
        return;
    alan->setText(hesap.Hesapkod);
    setChanged(true);
}

// F10 in either ledger code field opens the account selection for that field. The cast holds
// because watched has just been compared with those two line edits, and returning true ends the
// key press here.
bool TFPernew::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == Emuhkodu || watched == Emuhpergider) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10) {
        muhasebeHesabiSec(static_cast<QLineEdit*>(watched));
        return true;
    }
    return EntryDialog::eventFilter(watched, event);
}
