/*
 * Fills, checks and saves one cash box card in an entry dialog. The public Kart and KayitTipi are
 * its input, so the opener has to set both before the dialog is shown. prepareFields copies Kart
 * into the fields; write checks them, copies them back into Kart and hands it to KasaKartKaydet.
 * The ledger account is typed as a code but kept in the card as a key, so it is translated on the
 * way in and again at the save.
 */
#include "cashbank/windows/tfkasanew.h"

#include "cashbank/kasa/kasa_kartlari.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/hesap_secici.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/lookups_rates.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using ormo::db::Query;
using ormo::ui::named;
using ormo::ui::textField;

TFKasanew::TFKasanew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FKasanew"));
    setWindowTitle(QStringLiteral("Kasa Tanımlama"));
    QWidget* b = body();
    ormo::ui::Form f(b);
    EKasakod = textField(b, QStringLiteral("EKasakod"), 10);
    f.row(QStringLiteral("Kod"), {EKasakod});
    EKasaadi = textField(b, QStringLiteral("EKasaadi"), 50);
    f.row(QStringLiteral("Kasa Adı"), {EKasaadi});
    EAdres1 = textField(b, QStringLiteral("EAdres1"), 30);
    EAdres2 = textField(b, QStringLiteral("EAdres2"));
    f.row(QStringLiteral(" Adres "), {EAdres1}).row(QString(), {EAdres2});
    ETelefon = textField(b, QStringLiteral("ETelefon"), 15);
    f.row(QStringLiteral(" Telefon "), {ETelefon});
    EDovkod = ormo::ui::comboField(b, QStringLiteral("EDovkod"));
    SpeedButton1 = ormo::ui::toolButton(b, QStringLiteral("SpeedButton1"), QStringLiteral("X"),
                                        QStringLiteral("Temizle"));
    f.row(QStringLiteral(" Döviz Cinsi "), {EDovkod, SpeedButton1});
    EAciklama = textField(b, QStringLiteral("EAciklama"), 50);
    f.row(QStringLiteral(" Açıklama "), {EAciklama});
    Emuhkodu = textField(b, QStringLiteral("Emuhkodu"), 20);
    BMuhkodu = ormo::ui::toolButton(b, QStringLiteral("BMuhkodu"), QStringLiteral("..."));
    LMuhsirano = named(new QLabel(b), QStringLiteral("LMuhsirano"));
    LMuhsirano->hide();
    f.row(QStringLiteral(" Muhasebe "), {Emuhkodu, BMuhkodu, LMuhsirano});

    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    LKayittip = named(new QLabel(this), QStringLiteral("LKayittip"));
    buttonRow()->insertWidget(0, LKayittip);
    buttonRow()->insertStretch(1);
    setFirstField(EKasakod);
    setArrowKeysMoveFocus(true);

    // Row 0 stands for no currency; write leaves Kart.Doviz empty when the key of the chosen entry
    // is 0.
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { EDovkod->setCurrentIndex(0); });
    connect(BMuhkodu, &QToolButton::clicked, this, [this] { EmuhkoduButtonClick(); });
    // A typed code names its account only once the save has looked it up.
    connect(Emuhkodu, &QLineEdit::textEdited, this,
            [this] { LMuhsirano->setText(QStringLiteral("0")); });
    resize(480, 320);
}

void TFKasanew::prepareFields() {
    // 2 alone means an edit; any other KayitTipi opens the dialog as a new card, which is how a
    // copy is entered too.
    setMode(KayitTipi == 2 ? ormo::ui::EntryMode::Edit : ormo::ui::EntryMode::New);
    ormo::db::Connection& c = hooks().database();
    Query q(c);
    q.setSql(QStringLiteral("SELECT Sirano, Dovkod FROM Dovizler ORDER BY Dovkod"));
    // The currency list has to be filled before anahtarKutusuSec below can select the card's
    // currency in it.
    anahtarKutusuTablodan(EDovkod, q, QStringLiteral("Dovizler"), QStringLiteral("Sirano"),
                          QStringLiteral("Dovkod"));
    EKasakod->setText(Kart.Kasakod);
    EKasaadi->setText(Kart.Kasaadi);
    EAdres1->setText(Kart.Adres1);
    EAdres2->setText(Kart.Adres2);
    ETelefon->setText(Kart.Telefon);
    EAciklama->setText(Kart.Aciklama);
    anahtarKutusuSec(EDovkod, Kart.Dovsira);
    LMuhsirano->setText(QString::number(Kart.Muhsira));
    // The card holds the account's key, so its code is looked up for display. The table is tested
    // first because the lookup needs Hesplan; with key 0 or no such table the field starts empty.
    Emuhkodu->setText(Kart.Muhsira != 0 && c.tableExists(QStringLiteral("Hesplan"))
                          ? HesapKodGetir(q, Kart.Muhsira)
                          : QString());
    // The code is locked during an edit, which is why write looks for a code already in use on a
    // new card only.
    EKasakod->setReadOnly(KayitTipi == 2);
    LKayittip->setText(KayitTipi == 2 ? QStringLiteral("Düzeltme") : QStringLiteral("Yeni Kayıt"));
    EKasakod->setFocus();
}

// Warns, puts the cursor in the field at fault and returns false, so that write can refuse a save
// with a single return statement.
bool TFKasanew::uyar(QWidget* Alan, const QString& Mesaj) {
    hooks().warn(Mesaj, 10001);
    Alan->setFocus();
    return false;
}

// Gives the key of a ledger account code. A missing Hesplan table, an unknown code and a null key
// all give -1, which leaves 0 free to mean that no account was entered.
int TFKasanew::hesapSirano(const QString& Kod) {
    ormo::db::Connection& c = hooks().database();
    if (!c.tableExists(QStringLiteral("Hesplan")))
        return -1;
    const QVariant s = c.scalar(QStringLiteral("SELECT Sirano FROM Hesplan WHERE Hesapkod = :Kod"),
                                {{QStringLiteral("Kod"), Kod}});
    return s.isValid() && !s.isNull() ? s.toInt() : -1;
}

bool TFKasanew::write() {
    // The trimmed code is the one checked and stored: " K1 " is saved as "K1", and a code of
    // spaces counts as empty.
    const QString kod = EKasakod->text().trimmed();
    if (kod.isEmpty())
        return uyar(EKasakod, QStringLiteral("Kasa Kodu Girmelisiniz !.."));
    if (EKasaadi->text().trimmed().isEmpty())
        return uyar(EKasaadi, QStringLiteral("Kasa Adını Girmelisiniz !.."));
    // The account is optional: an empty field stores key 0, while a code that cannot be found
    // stops the save.
    int hesap = 0;
    if (!Emuhkodu->text().trimmed().isEmpty()) {
        hesap = hesapSirano(Emuhkodu->text().trimmed());
        if (hesap < 0)
            return uyar(Emuhkodu, QStringLiteral("Tanımsız Hesap Kodu !.."));
    }
    const QString mevcut = QStringLiteral("Bu Kodda Bir Kasa Mevcuttur !..");
    // Every engine: a second box of the same code would make the card routines ambiguous.
    Query q(hooks().database());
    if (KayitTipi == 1 && KasaKoduKullanimda(q, kod, QString()))
        return uyar(EKasakod, mevcut);
    // From here on Kart is overwritten, so it holds the typed values even if the save below fails.
    // The cuts keep each text within its length whatever the field accepted; EAdres2 is given no
    // length in the constructor.
    Kart.Kasakod = kod.left(10);
    Kart.Kasaadi = EKasaadi->text().left(50);
    Kart.Adres1 = EAdres1->text().left(30);
    Kart.Adres2 = EAdres2->text().left(30);
    Kart.Telefon = ETelefon->text().left(15);
    Kart.Aciklama = EAciklama->text().left(50);
    Kart.Muhsira = hesap;
    Kart.Dovsira = anahtarKutusuSecili(EDovkod);
    // The currency's name is kept beside its key, cut to 5 characters, and is empty when the key
    // is 0.
    Kart.Doviz = Kart.Dovsira == 0 ? QString() : EDovkod->currentText().left(5);
    LMuhsirano->setText(QString::number(hesap));
    // A failed save is reported with the same message as a code in use, and the cursor returns to
    // the code.
    if (!KasaKartKaydet(hooks().database(), Kart, KayitTipi))
        return uyar(EKasakod, mevcut);
    return true;
}

void TFKasanew::EmuhkoduButtonClick() {
    SecilenHesap h;
    if (!MuhasebeHesabiSec(this, Emuhkodu->text(), h))
        return;
    // setText does not emit textEdited, so the handler that resets LMuhsirano to "0" after typing
    // does not run here and the chosen key stays.
    Emuhkodu->setText(h.Hesapkod);
    LMuhsirano->setText(QString::number(h.Sirano));
    setChanged(true);
}
