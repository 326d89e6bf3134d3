/*
 * Shows and edits the customs costs of the invoice whose key is in Faturasirano, which has to be
 * set before prepareFields runs. Data goes from the database into Kayit, from there into the
 * fields, and on saving back through GumrukBilgisiAl into Kayit and on to FaturaGumrukKaydet. The
 * record holds keys while the fields show codes, so codes are turned into keys at saving time and
 * keys into codes when shown. The table hesaplar_ ties each ledger field to its record member and
 * serves both directions.
 */
#include "invoicing/windows/tfgumbilgi.h"

#include "accounts/windows/tfcarisec.h"
#include "invoicing/fatura_gumruk.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/hesap_secici.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/lookups_rates.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using ormo::ui::numberField;

TFGumbilgi::TFGumbilgi(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FGumbilgi"));
    setWindowTitle(QStringLiteral("Gümrük Bilgileri"));
    QWidget* b = body();
    ECarikod = ormo::ui::textField(b, QStringLiteral("ECarikod"), 20);
    auto* carisec = ormo::ui::toolButton(b, QStringLiteral("BCarisec"), QStringLiteral("..."));
    connect(carisec, &QToolButton::clicked, this, [this] { cariSec(); });
    LUnvan = new QLabel(b);
    LUnvan->setObjectName(QStringLiteral("LUnvan"));
    Efatno = ormo::ui::textField(b, QStringLiteral("Efatno"), 10);
    Etarih = ormo::ui::dateField(b, QStringLiteral("Etarih"));
    EGumaratop = numberField(b, QStringLiteral("EGumaratop"));
    EDamver = numberField(b, QStringLiteral("EDamver"));
    EGumkdvor = numberField(b, QStringLiteral("EGumkdvor"), 0);
    EGumkdv = numberField(b, QStringLiteral("EGumkdv"));
    EGumtut = numberField(b, QStringLiteral("EGumtut"));
    Ekkdf = numberField(b, QStringLiteral("Ekkdf"));
    Egumverkdv = numberField(b, QStringLiteral("Egumverkdv"));
    EYukleme = numberField(b, QStringLiteral("EYukleme"));
    EDepolama = numberField(b, QStringLiteral("EDepolama"));
    ETasima = numberField(b, QStringLiteral("ETasima"));
    EDiger = numberField(b, QStringLiteral("EDiger"));
    EToplam = numberField(b, QStringLiteral("EToplam"));
    Egidmuhkod = hesapAlani(b, "Egidmuhkod");
    Ekdvmuh = hesapAlani(b, "Ekdvmuh");
    Ekkdfmuh = hesapAlani(b, "Ekkdfmuh");
    Eyukmuh = hesapAlani(b, "Eyukmuh");
    Edepomuh = hesapAlani(b, "Edepomuh");
    ETasmuh = hesapAlani(b, "ETasmuh");
    Edigmuh = hesapAlani(b, "Edigmuh");
    using G = FatgumrukBilgi;
    // Pairs each ledger code field with the record member that holds its key. GumrukBilgisiGoster
    // and GumrukBilgisiAl loop over this table, so a new account field needs a line here and no
    // further code in those two.
    hesaplar_ = {{Egidmuhkod, &G::Gidmuhsira}, {Ekdvmuh, &G::Kdvmuhsira}, {Ekkdfmuh, &G::Kkdfmuh},
                 {Eyukmuh, &G::Yukmuh},        {Edepomuh, &G::Depomuh},   {ETasmuh, &G::Tasimamuh},
                 {Edigmuh, &G::Digermuh}};
    // These four lie outside the sum made by toplamHesapla, so the Space shortcut can change them
    // without the total having to follow.
    binlik_ = {EDamver, EGumaratop, EGumkdv, EGumtut};
    for (ormo::ui::NumberEdit* e : binlik_)
        e->installEventFilter(this);
    // QLineEdit sends textEdited for the user's own typing and not for setText. EToplam is not in
    // the list, so typing a figure there starts no new sum; the next edit in one of the six
    // replaces it.
    for (ormo::ui::NumberEdit* e : {Ekkdf, Egumverkdv, EYukleme, EDepolama, ETasima, EDiger})
        connect(e, &QLineEdit::textEdited, this, [this] { toplamHesapla(); });

    ECarikod->installEventFilter(this);
    // Makes the pick button for a ledger field and puts it beside the field. The button's name
    // comes from the field's, as Egidmuhkod gives Egidmuhkodsec. The inner lambda holds e by value
    // because it runs on a click, long after this call has returned.
    const auto yan = [this](QLineEdit* e) {
        auto* sec = ormo::ui::toolButton(e->parentWidget(), e->objectName() + QStringLiteral("sec"),
                                         QStringLiteral("..."));
        connect(sec, &QToolButton::clicked, this, [this, e] { hesapSec(e); });
        return ormo::ui::sideBySide({e, sec});
    };
    ormo::ui::Form f(b);
    f.row(QStringLiteral(" Gümrük Müşavirlik Firması "),
          {ormo::ui::sideBySide({ECarikod, carisec}), LUnvan});
    f.row(QStringLiteral(" Fatura No "), {Efatno});
    f.row(QStringLiteral(" Fatura Tarihi "), {Etarih});
    f.row(QStringLiteral("Ara Toplam"), {EGumaratop});
    f.row(QStringLiteral("Damga Vergisi"), {EDamver});
    f.row(QStringLiteral("Kdv"), {EGumkdvor, EGumkdv});
    f.row(QStringLiteral("Tutar"), {EGumtut});
    f.group(QStringLiteral("GGidmuh"), QStringLiteral(" Müşavirlik Gider Hesabı "))
        .row(QStringLiteral("Muhasebe Kodu"), {yan(Egidmuhkod)});
    f.row(QStringLiteral("KKDF"), {Ekkdf, yan(Ekkdfmuh)});
    f.row(QStringLiteral("Gümrük Kdv"), {Egumverkdv, yan(Ekdvmuh)});
    f.row(QStringLiteral("Yükleme"), {EYukleme, yan(Eyukmuh)});
    f.row(QStringLiteral("Depolama"), {EDepolama, yan(Edepomuh)});
    f.row(QStringLiteral("Taşıma"), {ETasima, yan(ETasmuh)});
    f.row(QStringLiteral("Diğer"), {EDiger, yan(Edigmuh)});
    f.row(QStringLiteral("Toplam"), {EToplam});
    addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet"));
    addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    setArrowKeysMoveFocus(true);
    setFirstField(ECarikod);
}

// The event filter is set here so that eventFilter sees the keys of a ledger field as soon as it
// exists.
QLineEdit* TFGumbilgi::hesapAlani(QWidget* parent, const char* ad) {
    QLineEdit* e = ormo::ui::textField(parent, QString::fromLatin1(ad), 20);
    e->installEventFilter(this);
    return e;
}

// The order matters: showing takes its values from Kayit, which the read has just filled.
void TFGumbilgi::prepareFields() {
    GumrukBilgisiOku();
    GumrukBilgisiGoster();
}

// Clears Kayit before the read, so that nothing of a record read earlier stays in it when the
// invoice has no row yet.
void TFGumbilgi::GumrukBilgisiOku() {
    FatgumrukTemizle(Kayit);
    ormo::db::Query q(hooks().database());
    FatgumrukOku(Faturasirano, q, Kayit);
    Kayitmodu = Kayit.Bulundu == 1 ? 2 : 1;
    // Only an invoice without a row starts with today's date; a stored record keeps the date it
    // has.
    if (Kayitmodu == 1)
        Kayit.Gumtarih = QDate::currentDate();
}

// Fills the fields from Kayit alone, apart from the codes and the name, which are looked up by
// key. A key of 0 means no account: its field is left blank and no lookup is made.
void TFGumbilgi::GumrukBilgisiGoster() {
    ormo::db::Query q(hooks().database());
    QString kod;
    QString unvan;
    if (Kayit.Crsirano != 0)
        CariKodAdiGetir(q, Kayit.Crsirano, kod, unvan);
    ECarikod->setText(kod);
    LUnvan->setText(unvan);
    Efatno->setText(Kayit.Gumfatno);
    Etarih->setDate(Kayit.Gumtarih);
    EGumaratop->setValue(Kayit.Aratoplam);
    EDamver->setValue(Kayit.Damvergi);
    EGumkdvor->setValue(Kayit.Kdvor);
    EGumkdv->setValue(Kayit.Kdvtut);
    EGumtut->setValue(Kayit.Tutar);
    Ekkdf->setValue(Kayit.Kkdf);
    Egumverkdv->setValue(Kayit.Gumkdv);
    EYukleme->setValue(Kayit.Yukleme);
    EDepolama->setValue(Kayit.Depolama);
    ETasima->setValue(Kayit.Tasima);
    EDiger->setValue(Kayit.Diger);
    EToplam->setValue(Kayit.Toplam);
    for (const auto& [alan, sutun] : hesaplar_)
        alan->setText(Kayit.*sutun == 0 ? QString() : HesapKodGetir(q, Kayit.*sutun));
}

// Resolves the codes first and works on a copy, so a refused code leaves Kayit as it was, with the
// focus on the field to correct. A negative key is the sign of an unknown code; a key of 0 passes
// and is stored as no account.
bool TFGumbilgi::GumrukBilgisiAl() {
    ormo::db::Connection& c = hooks().database();
    const int cari = CariKoduAnahtari(c, ECarikod->text());
    if (cari < 0) {
        UyariMesaj(QStringLiteral("Tanımsız Cari Hesap !.."), 10001);
        ECarikod->setFocus();
        return false;
    }
    // Starting from Kayit rather than from an empty record keeps the values of members that have
    // no field in this window.
    FatgumrukBilgi k = Kayit;
    for (const auto& [alan, sutun] : hesaplar_) {
        const int hesap = HesapKoduAnahtari(c, alan->text());
        if (hesap < 0) {
            UyariMesaj(QStringLiteral("Tanımsız Muhasebe Hesabı !.."), 10001);
            alan->setFocus();
            return false;
        }
        k.*sutun = hesap;
    }
    k.Crsirano = cari;
    k.Fatsirano = Faturasirano;
    k.Gumfatno = Efatno->text().left(10);
    k.Gumtarih = Etarih->date();
    k.Aratoplam = EGumaratop->value();
    k.Damvergi = EDamver->value();
    // The cast drops a fraction instead of rounding it: 18.9 would become 18.
    k.Kdvor = static_cast<int>(EGumkdvor->value());
    k.Kdvtut = EGumkdv->value();
    k.Tutar = EGumtut->value();
    k.Kkdf = Ekkdf->value();
    k.Gumkdv = Egumverkdv->value();
    k.Yukleme = EYukleme->value();
    k.Depolama = EDepolama->value();
    k.Tasima = ETasima->value();
    k.Diger = EDiger->value();
    k.Toplam = EToplam->value();
    Kayit = k;
    return true;
}

// A refused code ends here with false, before the database is touched.
bool TFGumbilgi::write() {
    if (!GumrukBilgisiAl())
        return false;
    FaturaGumrukKaydet(hooks().database(), Kayit);
    return true;
}

// Adds the six import costs only; the firm's own invoice amount in EGumtut is not part of it. With
// 600 in Ekkdf, 1800 in Egumverkdv, 150 in EYukleme and 0 in the rest, EToplam becomes 2550.
void TFGumbilgi::toplamHesapla() {
    double t = 0;
    for (ormo::ui::NumberEdit* e : {Ekkdf, Egumverkdv, EYukleme, EDepolama, ETasima, EDiger})
        t += e->value();
    EToplam->setValue(t);
}

// Opens the account picker with the typed code as its search text. A result other than 1 leaves
// code and name untouched.
void TFGumbilgi::cariSec() {
    if (!FCarisec) {
        KullanilamayanBolumMesaji();
        return;
    }
    FCarisec->setSearchText(ECarikod->text());
    if (FCarisec->Goster(this) != 1)
        return;
    ECarikod->setText(FCarisec->ECarikod->text());
    LUnvan->setText(FCarisec->EUnvan->text());
}

// Only the code is taken over from the pick; its key is looked up again by GumrukBilgisiAl when
// the window is saved.
void TFGumbilgi::hesapSec(QLineEdit* Alan) {
    SecilenHesap h;
    if (MuhasebeHesabiSec(this, Alan->text(), h))
        Alan->setText(h.Hesapkod);
}

// Handles the shortcut keys of the fields that had this filter installed and hands whatever it
// does not use to EntryDialog, whose own key handling would stop without that last call.
bool TFGumbilgi::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(event)->key();
        for (ormo::ui::NumberEdit* e : binlik_)
            if (watched == e && tus == Qt::Key_Space) {
                // An entry of 12 becomes 12000. Returning true keeps the space itself from being
                // typed into the field.
                e->setValue(e->value() * 1000);
                return true;
            }
        if (tus == Qt::Key_F10 && watched == ECarikod) {
            cariSec();
            return true;
        }
        if (tus == Qt::Key_F10 && watched == Egidmuhkod) {
            hesapSec(Egidmuhkod);
            return true;
        }
    }
    return EntryDialog::eventFilter(watched, event);
}
