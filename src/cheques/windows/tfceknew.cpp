#include "cheques/windows/tfceknew.h"

#include "cashbank/windows/tfbansec.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "platform/ui/windows_colour.h"
#include "shell/core/process_values.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/lookups_rates.h"
#include "shell/util/numbers_text_dates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::db::Query;
using ormo::ui::named;
using ormo::ui::textField;

namespace {

QLabel* etiket(QWidget* ust, const QString& ad) {
    return named(new QLabel(ust), ad);
}

QString simdi() {
    return QTime::currentTime().toString(QStringLiteral("hh:mm"));
}

// A number's prefix: up to and including its last character that is not a digit; the whole
// number when it is all digits.
QString onek(const QString& No) {
    for (qsizetype i = No.size() - 1; i >= 0; --i)
        if (!No.at(i).isDigit() || No.at(i).unicode() > u'9')
            return No.left(i + 1);
    return No;
}

const QDate kEnErken(2000, 1, 1);

} // namespace

TFceknew::TFceknew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("Fceknew"));
    setWindowTitle(QStringLiteral("Çek Giriş"));
    CekFormuAcik = true;
    QWidget* b = body();
    auto* duzen = new QVBoxLayout(b);
    auto* ust = new QWidget(b);
    LFistipi = etiket(ust, QStringLiteral("LFistipi"));
    LKayittip = etiket(ust, QStringLiteral("LKayittip"));
    duzen->addWidget(ormo::ui::sideBySide({LFistipi, LKayittip}, b));

    GCari = named(new QGroupBox(QStringLiteral(" Cari Hesap "), b), QStringLiteral("GCari"));
    Ecarikod = textField(GCari, QStringLiteral("Ecarikod"), 20);
    BCarikodsec = ormo::ui::toolButton(GCari, QStringLiteral("BCarikodsec"), QStringLiteral("..."));
    EUnvan = textField(GCari, QStringLiteral("EUnvan"), 50);
    BUnvansec = ormo::ui::toolButton(GCari, QStringLiteral("BUnvansec"), QStringLiteral("..."));
    LCrsirano = etiket(GCari, QStringLiteral("LCrsirano"));
    LCrsirano->hide();
    Lbakiye = etiket(GCari, QStringLiteral("Lbakiye"));
    LDovbakiye = etiket(GCari, QStringLiteral("LDovbakiye"));
    ormo::ui::Form(GCari)
        .row(QStringLiteral("Kod"), {Ecarikod, BCarikodsec})
        .row(QStringLiteral("Ünvan"), {EUnvan, BUnvansec})
        .row(QStringLiteral("Bakiye"), {Lbakiye, LDovbakiye});
    duzen->addWidget(GCari);

    Ealvertar = ormo::ui::dateField(ust, QStringLiteral("Ealvertar"));
    Lislemgun = etiket(ust, QStringLiteral("Lislemgun"));
    ESaat = textField(ust, QStringLiteral("ESaat"), 5);
    ESaat->setInputMask(QStringLiteral("99:99"));
    Evade = ormo::ui::dateField(ust, QStringLiteral("Evade"));
    Lvadegun = etiket(ust, QStringLiteral("Lvadegun"));
    Evadegun = textField(ust, QStringLiteral("Evadegun"), 4);
    Ebankakod = textField(ust, QStringLiteral("Ebankakod"), 15);
    BBankasec = ormo::ui::toolButton(ust, QStringLiteral("BBankasec"), QStringLiteral("..."));
    LBansirano = etiket(ust, QStringLiteral("LBansirano"));
    LBansirano->hide();
    ESube = textField(ust, QStringLiteral("ESube"), 20);
    EHesapno = textField(ust, QStringLiteral("EHesapno"), 20);
    Ecekno = textField(ust, QStringLiteral("Ecekno"), 20);
    ETutar = ormo::ui::numberField(ust, QStringLiteral("ETutar"), 2);
    EBelgeno = textField(ust, QStringLiteral("EBelgeno"), 10);
    BBelgeno = ormo::ui::toolButton(ust, QStringLiteral("BBelgeno"), QStringLiteral("..."),
                                    QStringLiteral("F8 - Numara Ver"));
    Easilsahibi = textField(ust, QStringLiteral("Easilsahibi"), 30);
    Eozkod = textField(ust, QStringLiteral("Eozkod"), 5);
    Eaciklama1 = textField(ust, QStringLiteral("Eaciklama1"), 40);
    Eiskodu = ormo::ui::comboField(ust, QStringLiteral("Eiskodu"));
    BIskodusifir = ormo::ui::toolButton(ust, QStringLiteral("SpeedButton1"), QStringLiteral("X"));
    EPerkodu = ormo::ui::comboField(ust, QStringLiteral("EPerkodu"));
    SbPersifir = ormo::ui::toolButton(ust, QStringLiteral("SbPersifir"), QStringLiteral("X"));
    ormo::ui::Form(ust)
        .row(QStringLiteral("İşlem Tarihi"), {Ealvertar, Lislemgun})
        .row(QStringLiteral("Saat"), {ESaat})
        .row(QStringLiteral("Vade"), {Evade, Lvadegun, Evadegun})
        .row(QStringLiteral("Banka"), {Ebankakod, BBankasec})
        .row(QStringLiteral("Şube"), {ESube})
        .row(QStringLiteral("Hesap No"), {EHesapno})
        .row(QStringLiteral("Çek No"), {Ecekno})
        .row(QStringLiteral(" Tutar "), {ETutar})
        .row(QStringLiteral(" Belge No "), {EBelgeno, BBelgeno})
        .row(QStringLiteral("Asıl Sahibi"), {Easilsahibi})
        .row(QStringLiteral("Özel Kod"), {Eozkod})
        .row(QStringLiteral(" Açıklama "), {Eaciklama1})
        .row(QStringLiteral("İş Kodu"), {Eiskodu, BIskodusifir})
        .row(QStringLiteral("Personel"), {EPerkodu, SbPersifir});
    duzen->addWidget(ust);

    GDoviz = named(new QGroupBox(b), QStringLiteral("GDoviz"));
    EDovcins = ormo::ui::comboField(GDoviz, QStringLiteral("EDovcins"));
    EKur = ormo::ui::numberField(GDoviz, QStringLiteral("EKur"), 6);
    EDoviz = ormo::ui::numberField(GDoviz, QStringLiteral("EDoviz"), 2);
    Cbdoviz = ormo::ui::checkField(GDoviz, QStringLiteral("Cbdoviz"),
                                   QStringLiteral("Cariye Dövizi Ata"));
    ormo::ui::Form(GDoviz)
        .row(QStringLiteral("Döviz Cinsi"), {EDovcins})
        .row(QStringLiteral("Kur"), {EKur})
        .row(QStringLiteral("Döviz Tutarı"), {EDoviz})
        .row(Cbdoviz);
    duzen->addWidget(GDoviz);
    GIlkkur = named(new QGroupBox(b), QStringLiteral("GIlkkur"));
    Eilkkur = ormo::ui::numberField(GIlkkur, QStringLiteral("Eilkkur"), 6);
    Eilkkur->setReadOnly(true);
    ormo::ui::Form(GIlkkur).row(QStringLiteral(" İlk Kur "), {Eilkkur});
    duzen->addWidget(GIlkkur);

    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - Esc"));
    setFirstField(Ecarikod);
    setArrowKeysMoveFocus(true);

    connect(BCarikodsec, &QToolButton::clicked, this, [this] { cariSec(Ecarikod); });
    connect(BUnvansec, &QToolButton::clicked, this, [this] { cariSec(EUnvan); });
    connect(BBankasec, &QToolButton::clicked, this, [this] { bankaSec(); });
    connect(BBelgeno, &QToolButton::clicked, this, [this] { BelgeNoOner(); });
    connect(BIskodusifir, &QToolButton::clicked, this, [this] { Eiskodu->setCurrentIndex(0); });
    connect(SbPersifir, &QToolButton::clicked, this, [this] { EPerkodu->setCurrentIndex(0); });
    connect(Ecarikod, &QLineEdit::editingFinished, this, [this] {
        if (Kayit.Cekkaynak == 0 && !Ecarikod->isReadOnly())
            cariGoster(false);
    });
    connect(EUnvan, &QLineEdit::editingFinished, this, [this] {
        const bool kodVePersonel = !Ecarikod->text().isEmpty() && EPerkodu->currentIndex() > 0;
        if (Kayit.Cekkaynak == 0 && !EUnvan->isReadOnly() && !kodVePersonel)
            cariGoster(true);
    });
    connect(Ealvertar, &QLineEdit::editingFinished, this, [this] { gunleriGoster(); });
    connect(Evade, &QLineEdit::editingFinished, this, [this] {
        gunleriGoster();
        if (Evade->date().isValid() && Ealvertar->date().isValid())
            Evadegun->setText(QString::number(Ealvertar->date().daysTo(Evade->date())));
    });
    connect(Evadegun, &QLineEdit::textEdited, this, [this] { vadeGunuDegisti(); });
    connect(ETutar, &QLineEdit::textEdited, this, [this] { tutarDegisti(); });
    connect(EKur, &QLineEdit::textEdited, this, [this] { tutarDegisti(); });
    connect(EDoviz, &QLineEdit::textEdited, this, [this] { dovizTutariDegisti(); });
    connect(EDoviz, &QLineEdit::editingFinished, this, [this] { dovizTutarindanCik(); });
    connect(EDovcins, &QComboBox::activated, this, [this] { dovizSecildi(); });
    for (QLineEdit* alan : {Ecarikod, EUnvan, Ebankakod, EBelgeno})
        alan->installEventFilter(this);
}

TFceknew::~TFceknew() {
    CekFormuAcik = false;
}

void TFceknew::prepareFields() {
    hesapla_ = false;
    setMode(Mod == 3   ? ormo::ui::EntryMode::Inspect
            : Mod == 2 ? ormo::ui::EntryMode::Edit
                       : ormo::ui::EntryMode::New);
    const quint32 renk = Tip.Calistipi == 1 ? EkranRenkleri.Tahekrrenk : EkranRenkleri.Odeekrrenk;
    QPalette p = palette();
    p.setColor(QPalette::Window, ormo::ui::colourFromWindows(renk));
    setPalette(p);
    setAutoFillBackground(true);
    LKayittip->setText(Mod == 3   ? QStringLiteral("İncele")
                       : Mod == 2 ? QStringLiteral("Düzeltme")
                                  : QStringLiteral("Yeni Kayıt"));
    LFistipi->setText(Tip.Tipprompt);
    Query q(hooks().database());
    q.setSql(QStringLiteral("SELECT PerSirano, Perissoy FROM Personel ORDER BY Perissoy"));
    anahtarKutusuTablodan(EPerkodu, q, QStringLiteral("Personel"), QStringLiteral("PerSirano"),
                          QStringLiteral("Perissoy"));
    q.setSql(QStringLiteral("SELECT Sirano, Dovkod FROM Dovizler ORDER BY Dovkod"));
    anahtarKutusuTablodan(EDovcins, q, QStringLiteral("Dovizler"), QStringLiteral("Sirano"),
                          QStringLiteral("Dovkod"));
    q.setSql(QStringLiteral("SELECT Sirano, Aciklama FROM Istakip ORDER BY Aciklama"));
    anahtarKutusuTablodan(Eiskodu, q, QStringLiteral("Istakip"), QStringLiteral("Sirano"),
                          QStringLiteral("Aciklama"));
    // The bank of a given cheque is one of the company's accounts; a received one's is typed.
    BBankasec->setVisible(Tip.Cektip == 1 || Tip.Cektip == 3);
    GDoviz->setVisible(DovizliCalisma || Kayit.Cdovsira != 0);
    CekFormaYaz();
    gunleriGoster();
    Ecarikod->setFocus();
    hesapla_ = true;
}

void TFceknew::CekFormaYaz() {
    const CekKaydi& k = Kayit;
    Ecarikod->clear();
    EUnvan->clear();
    Lbakiye->clear();
    LDovbakiye->hide();
    Ealvertar->setDate(k.Calvertar);
    ESaat->setText(k.Calversaat);
    Evade->setDate(k.Cvade);
    Evadegun->setText(QString::number(k.Calvertar.daysTo(k.Cvade)));
    Ebankakod->setText(k.CBanka);
    LBansirano->setText(QString::number(k.Cbnsirano));
    ESube->setText(k.Csube);
    EHesapno->setText(k.Chesapno);
    Ecekno->setText(k.Ccekno);
    ETutar->setValue(k.Ctutar);
    EBelgeno->setText(k.Cbelgeno);
    Easilsahibi->setText(k.Casilsahip);
    Eozkod->setText(k.Cozkod);
    Eaciklama1->setText(k.Ccekacik);
    anahtarKutusuSec(Eiskodu, k.Ciskodu);
    anahtarKutusuSec(EPerkodu, k.Cpersirano);
    anahtarKutusuSec(EDovcins, k.Cdovsira);
    EKur->setValue(k.Cdovkur);
    EDoviz->setValue(k.Cdoviz);
    Cbdoviz->setChecked(k.Cdovkay == 1);
    Eilkkur->setValue(k.Cilkkur);
    GIlkkur->setVisible(k.Cilkkur != 0);
    LCrsirano->setText(QString::number(k.Ccrsirano));
    if (k.Cekkaynak == 2) {
        Query q(hooks().database(),
                QStringLiteral("SELECT Sirano, Kod, Adi, SoyAdi FROM Mustahsil WHERE Sirano = :S"));
        q.bind(QStringLiteral("S"), k.Ccrsirano);
        if (hooks().database().tableExists(QStringLiteral("Mustahsil"))) {
            q.open();
            if (!q.eof()) {
                Ecarikod->setText(q.asText(QStringLiteral("Kod")));
                EUnvan->setText(q.asText(QStringLiteral("Adi")) + u' ' +
                                q.asText(QStringLiteral("SoyAdi")));
            }
        }
        return;
    }
    Query q(hooks().database(),
            QStringLiteral("SELECT Carikod FROM Carikart WHERE Crsirano = :Crsirano"));
    q.bind(QStringLiteral("Crsirano"), k.Ccrsirano);
    q.open();
    Ecarikod->setText(q.eof() ? QString() : q.asText(QStringLiteral("Carikod")));
    q.close();
    cariGoster(false);
}

// The account of the code typed (or of the title): key, code, title, balance, and the account's
// currency and sales representative where none is chosen yet.
void TFceknew::cariGoster(bool Unvanla) {
    Query q(
        hooks().database(),
        QStringLiteral("SELECT Crsirano, Carikod, Unvan, Borc, Alacak, Dovcins, Dovbakiye, "
                       "Csatici FROM Carikart WHERE ") +
            (Unvanla ? QStringLiteral("Unvan = :Aranan") : QStringLiteral("Carikod = :Aranan")));
    q.bind(QStringLiteral("Aranan"), (Unvanla ? EUnvan : Ecarikod)->text());
    q.open();
    if (q.eof()) {
        LCrsirano->setText(QStringLiteral("0"));
        EUnvan->clear();
        Lbakiye->setText(QStringLiteral("0"));
        LDovbakiye->hide();
        EPerkodu->setCurrentIndex(0);
        return;
    }
    LCrsirano->setText(QString::number(q.asInt(QStringLiteral("Crsirano"))));
    Ecarikod->setText(q.asText(QStringLiteral("Carikod")));
    EUnvan->setText(q.asText(QStringLiteral("Unvan")));
    Lbakiye->setText(ormo::numeric::groupedNumber(
        q.asDouble(QStringLiteral("Borc")) - q.asDouble(QStringLiteral("Alacak")), 2));
    if (anahtarKutusuSecili(EDovcins) == 0 && q.asInt(QStringLiteral("Dovcins")) != 0) {
        anahtarKutusuSec(EDovcins, q.asInt(QStringLiteral("Dovcins")));
        dovizSecildi();
    }
    const double dovbakiye = q.asDouble(QStringLiteral("Dovbakiye"));
    LDovbakiye->setVisible(dovbakiye != 0);
    LDovbakiye->setText(u'(' + ormo::numeric::groupedNumber(dovbakiye, 2) + u' ' +
                        EDovcins->currentText() + u')');
    if (anahtarKutusuSecili(EPerkodu) == 0)
        anahtarKutusuSec(EPerkodu, q.asInt(QStringLiteral("Csatici")));
}

void TFceknew::cariSec(QLineEdit* Alan) {
    if (Alan->isReadOnly())
        return;
    CariSecimIstegi istek;
    istek.SiralamaTuru = Alan == Ecarikod ? 1 : 2;
    istek.Aranan = Alan->text();
    const CariSecimSonucu s = CariHesapSec(this, istek);
    if (s.Secildi) {
        Ecarikod->setText(s.Carikod);
        cariGoster(false);
    }
    Alan->setFocus();
}

void TFceknew::bankaSec() {
    if (!BBankasec->isVisible() || !FBansec)
        return;
    FBansec->setSearchText(Ebankakod->text());
    if (FBansec->Goster(this) == 1) {
        LBansirano->setText(FBansec->currentValue(QStringLiteral("Sirano")).toString());
        Ebankakod->setText(FBansec->currentValue(QStringLiteral("Bankakod")).toString());
        ESube->setText(FBansec->currentValue(QStringLiteral("Sube")).toString());
        EHesapno->setText(FBansec->currentValue(QStringLiteral("Hesapno")).toString());
    }
    Ebankakod->setFocus();
}

void TFceknew::gunleriGoster() {
    Lislemgun->setText(GunAdi(Ealvertar->date()));
    Lvadegun->setText(GunAdi(Evade->date()));
}

void TFceknew::vadeGunuDegisti() {
    bool tamam = false;
    const int gun = Evadegun->text().toInt(&tamam);
    if (!tamam || gun < 0 || gun > 1500 || !Ealvertar->date().isValid())
        return;
    Evade->setDate(Ealvertar->date().addDays(gun));
    gunleriGoster();
}

// The currency amount follows the amount and the rate.
void TFceknew::tutarDegisti() {
    if (!hesapla_)
        return;
    hesapla_ = false;
    EDoviz->setValue(EKur->value() != 0 ? ETutar->value() / EKur->value() : 0);
    hesapla_ = true;
}

// With an amount, the rate follows the currency amount.
void TFceknew::dovizTutariDegisti() {
    if (!hesapla_ || ETutar->value() == 0)
        return;
    hesapla_ = false;
    EKur->setValue(EDoviz->value() != 0 ? ETutar->value() / EDoviz->value() : 0);
    hesapla_ = true;
}

// Without an amount, the amount is the currency amount at the rate.
void TFceknew::dovizTutarindanCik() {
    if (!hesapla_ || ETutar->value() != 0)
        return;
    hesapla_ = false;
    ETutar->setValue(EDoviz->value() * EKur->value());
    hesapla_ = true;
}

// The rate of the transaction day: the selling rate for a received cheque, the buying one for
// a given one.
void TFceknew::dovizSecildi() {
    const int doviz = anahtarKutusuSecili(EDovcins);
    Query q(hooks().database());
    EKur->setValue(doviz == 0 ? 0
                              : DovizKuruGetir(q, QString::number(doviz),
                                               Tip.Calistipi == 1 ? 2 : 1, Ealvertar->date()));
}

void TFceknew::BelgeNoOner() {
    QString onekMetni = EBelgeno->text();
    Query q(hooks().database());
    if (onekMetni.isEmpty()) {
        q.setSql(QStringLiteral("SELECT Cbelgeno FROM Cek WHERE Csirano = (SELECT MAX(Csirano) "
                                "FROM Cek WHERE Ctur = :Ctur)"));
        q.bind(QStringLiteral("Ctur"), Tip.Cektip);
        q.open();
        onekMetni = q.eof() ? QString() : onek(q.asText(QStringLiteral("Cbelgeno"), 10));
        q.close();
    }
    EBelgeno->setText(
        BelgeNoUret(q, QStringLiteral("Cek"), QStringLiteral("CBelgeno"), onekMetni, 10));
    EBelgeno->setFocus();
}

bool TFceknew::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(event)->key();
        if (tus == Qt::Key_F10 && (watched == Ecarikod || watched == EUnvan)) {
            cariSec(static_cast<QLineEdit*>(watched));
            return true;
        }
        if (tus == Qt::Key_F10 && watched == Ebankakod) {
            bankaSec();
            return true;
        }
        if (tus == Qt::Key_F8 && watched == EBelgeno) {
            BelgeNoOner();
            return true;
        }
    }
    return EntryDialog::eventFilter(watched, event);
}

bool TFceknew::uyar(QWidget* Alan, const QString& Mesaj) {
    hooks().warn(Mesaj, 10001);
    Alan->setFocus();
    return false;
}

bool TFceknew::CekKontrol() {
    if (Ecarikod->text().isEmpty())
        return uyar(Ecarikod, QStringLiteral("Cari Kodu Girmelisiniz !.."));
    if (ETutar->value() == 0)
        return uyar(ETutar, QStringLiteral("Tutarı Girmelisiniz !.."));
    if (Ebankakod->text().isEmpty())
        return uyar(Ebankakod, QStringLiteral("Bankayı Girmelisiniz !.."));
    if (!Ealvertar->date().isValid() || Ealvertar->date() < kEnErken)
        return uyar(Ealvertar, QStringLiteral("Lütfen işlem tarihini kontrol edin."));
    if (!Evade->date().isValid() || Evade->date() < kEnErken)
        return uyar(Evade, QStringLiteral("Lütfen çek vadesini kontrol edin."));
    if (!TarihAraligiKontrol(true, Ealvertar->date())) {
        Ealvertar->setFocus();
        return false;
    }
    ormo::db::Connection& db = hooks().database();
    if (Kayit.Cekkaynak == 0 &&
        !db.scalar(QStringLiteral("SELECT Crsirano FROM Carikart WHERE Carikod = :Kod"),
                   {{QStringLiteral("Kod"), Ecarikod->text()}})
             .isValid())
        return uyar(Ecarikod, QStringLiteral("Tanımsız Cari Kart !.."));
    if ((Tip.Cektip == 1 || Tip.Cektip == 3)) {
        const QVariant banka =
            db.scalar(QStringLiteral("SELECT Sirano FROM Bankalar WHERE Bankakod = :Kod"),
                      {{QStringLiteral("Kod"), Ebankakod->text()}});
        if (!banka.isValid())
            return uyar(Ebankakod, QStringLiteral("Tanımsız Banka !.."));
        // A typed code stands for its account as a picked one does.
        LBansirano->setText(banka.toString());
    }
    return true;
}

void TFceknew::CekFormdanOku() {
    CekKaydi& k = Kayit;
    k.Ccrsirano = LCrsirano->text().toInt();
    k.Calvertar = Ealvertar->date();
    k.Cvade = Evade->date();
    k.Cbnsirano = LBansirano->text().toInt();
    k.CBanka = Ebankakod->text().left(15);
    k.Csube = ESube->text().left(20);
    k.Chesapno = EHesapno->text().left(20);
    k.Ccekno = Ecekno->text().left(20);
    k.Ctutar = ETutar->value();
    k.Cdovsira = anahtarKutusuSecili(EDovcins);
    k.Cdovkur = EKur->value();
    k.Cdoviz = EDoviz->value();
    k.Cozkod = Eozkod->text().left(5);
    k.Casilsahip = Easilsahibi->text().left(40);
    k.Ccekacik = Eaciklama1->text().left(40);
    k.Calversaat = ESaat->text().left(5);
    k.Ctur = Tip.Cektip;
    k.Crhartip = Tip.Crhartip;
    k.Cbelgeno = EBelgeno->text().left(10);
    k.Cdovkay = Cbdoviz->isChecked() ? 1 : 0;
    k.Cpersirano = anahtarKutusuSecili(EPerkodu);
    k.Ciskodu = anahtarKutusuSecili(Eiskodu);
    if (Mod == 1) {
        k.Acan = Kullanici;
        k.Actarih = QDate::currentDate();
        k.Acsaat = simdi();
    } else {
        k.Degistiren = Kullanici;
        k.Degtarih = QDate::currentDate();
        k.Degsaat = simdi();
    }
}

bool TFceknew::write() {
    if (Mod == 3 || !CekKontrol())
        return false;
    CekFormdanOku();
    return true;
}
