/*
 * Shows and edits one serial number record: its stock card, the accounts it was bought from and
 * sold to, dates, serials and note, with returns, production slip and warehouses for display.
 * prepareFields() copies Kayit into the fields and into the working keys Stsirano, Alcrsira and
 * Satcrsira. The pickers, reached by button or F10, replace a key together with its texts. write()
 * puts the result back into Kayit and touches no table, so storing the record is left to the
 * caller.
 */
#include "stock/windows/tfserinew.h"

#include "accounts/windows/cari_secimi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"
#include "shell/ui/stok_secici.h"
#include "shell/util/lookups_rates.h"
#include "shell/util/numbers_text_dates.h"

#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace {

// The text is left out for labels that prepareFields() or a picker fills later.
QLabel* seriEtiketi(QWidget* parent, const QString& ad, const QString& metin = {}) {
    return ormo::ui::named(new QLabel(metin, parent), ad);
}

// Gives empty text for an unset date, so a record without a return or slip date shows a blank
// label.
QString tarihMetni(const QDate& t) {
    return t.isValid() ? ormo::shortDateText(t) : QString();
}

} // namespace

TFSerinew::TFSerinew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FSerinew"));
    setWindowTitle(QStringLiteral("Seri No Takibi"));
    QWidget* b = body();
    ormo::ui::Form f(b);
    EStkod = ormo::ui::textField(b, QStringLiteral("EStkod"), 20);
    SbStkod = ormo::ui::toolButton(b, QStringLiteral("SbStkod"), QStringLiteral("..."));
    LStokadi = seriEtiketi(b, QStringLiteral("LStokadi"));
    LStsirano = seriEtiketi(b, QStringLiteral("LStsirano"));
    f.row(QStringLiteral("Stok Kodu"), {EStkod, SbStkod, LStokadi, LStsirano});

    // Fields of a group are created on the group's own widget rather than on b, so that they sit
    // inside its box.
    ormo::ui::Form al = f.group(QStringLiteral("GAlinan"), QStringLiteral(" Alınan "));
    EAlCari = ormo::ui::textField(al.widget(), QStringLiteral("EAlCari"), 20);
    SbAlCari = ormo::ui::toolButton(al.widget(), QStringLiteral("SbAlCari"), QStringLiteral("..."));
    LAlunvan = seriEtiketi(al.widget(), QStringLiteral("LAlunvan"));
    Ealtarih = ormo::ui::dateField(al.widget(), QStringLiteral("Ealtarih"));
    al.row(QStringLiteral("Cari Kodu"), {EAlCari, SbAlCari, LAlunvan});
    al.row(QStringLiteral("Tarih"), {Ealtarih});

    ormo::ui::Form sat = f.group(QStringLiteral("GSatilan"), QStringLiteral(" Satılan "));
    ESatcari = ormo::ui::textField(sat.widget(), QStringLiteral("ESatcari"), 20);
    SbSatcari =
        ormo::ui::toolButton(sat.widget(), QStringLiteral("SbSatcari"), QStringLiteral("..."));
    LSatunvan = seriEtiketi(sat.widget(), QStringLiteral("LSatunvan"));
    Esattarih = ormo::ui::dateField(sat.widget(), QStringLiteral("Esattarih"));
    sat.row(QStringLiteral("Cari Kodu"), {ESatcari, SbSatcari, LSatunvan});
    sat.row(QStringLiteral("Tarih"), {Esattarih});

    Eseri1 = ormo::ui::textField(b, QStringLiteral("Eseri1"), 25);
    f.row(QStringLiteral("Seri-1"), {Eseri1});
    ESeri2 = ormo::ui::textField(b, QStringLiteral("ESeri2"), 25);
    f.row(QStringLiteral("Seri-2"), {ESeri2});
    EAciklama = ormo::ui::textField(b, QStringLiteral("EAciklama"), 40);
    f.row(QStringLiteral(" Açıklama "), {EAciklama});

    // The return and production groups hold labels alone: prepareFields() fills them and write()
    // does not read them.
    ormo::ui::Form si = f.group(QStringLiteral("GSiade"), QStringLiteral(" İade Alışımız "));
    LSiadeunvan = seriEtiketi(si.widget(), QStringLiteral("LSiadeunvan"));
    LSiadetarih = seriEtiketi(si.widget(), QStringLiteral("LSiadetarih"));
    si.row(QString(), {LSiadeunvan, LSiadetarih});
    ormo::ui::Form ai = f.group(QStringLiteral("GAiade"), QStringLiteral(" İade Edişimiz "));
    LAiadeunvan = seriEtiketi(ai.widget(), QStringLiteral("LAiadeunvan"));
    LAiadetarih = seriEtiketi(ai.widget(), QStringLiteral("LAiadetarih"));
    ai.row(QString(), {LAiadeunvan, LAiadetarih});
    ormo::ui::Form ur = f.group(QStringLiteral("GUretim"), QStringLiteral(" Üretim Fişi "));
    LUretimno = seriEtiketi(ur.widget(), QStringLiteral("LUretimno"));
    LUretimtarih = seriEtiketi(ur.widget(), QStringLiteral("LUretimtarih"));
    ur.row(QString(), {LUretimno, LUretimtarih});

    LAldepo = seriEtiketi(b, QStringLiteral("LAldepo"), QStringLiteral("Alındığı Depo :"));
    LAldepokod = seriEtiketi(b, QStringLiteral("LAldepokod"));
    LSatdepo = seriEtiketi(b, QStringLiteral("LSatdepo"), QStringLiteral("Satıldığı Depo :"));
    LSatdepokod = seriEtiketi(b, QStringLiteral("LSatdepokod"));
    LBuldepo = seriEtiketi(b, QStringLiteral("LBuldepo"), QStringLiteral("Bulunduğu Depo :"));
    LBuldepokod = seriEtiketi(b, QStringLiteral("LBuldepokod"));
    f.row(QString(), {LAldepo, LAldepokod, LSatdepo, LSatdepokod, LBuldepo, LBuldepokod});

    // The record type label and the stretch go into the row ahead of the two buttons.
    LKayittip = seriEtiketi(this, QStringLiteral("LKayittip"));
    buttonRow()->addWidget(LKayittip);
    buttonRow()->addStretch(1);
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(EStkod);
    setArrowKeysMoveFocus(true);

    connect(SbStkod, &QToolButton::clicked, this, [this] { stokSec(); });
    connect(SbAlCari, &QToolButton::clicked, this, [this] { cariSec(true); });
    connect(SbSatcari, &QToolButton::clicked, this, [this] { cariSec(false); });
    // These are the three fields in which eventFilter() turns F10 into a picker.
    for (QLineEdit* e : {EStkod, EAlCari, ESatcari})
        e->installEventFilter(this);
    resize(620, 520);
}

// Shows an account's code and title. Key 0 skips the lookup and blanks both, which also clears
// what an earlier record left there.
void TFSerinew::cariGoster(int Crsirano, QLineEdit* Kod, QLabel* Unvan) {
    QString kod, unvan;
    if (Crsirano != 0) {
        ormo::db::Query q(hooks().database());
        CariKodAdiGetir(q, Crsirano, kod, unvan);
    }
    Kod->setText(kod);
    Unvan->setText(unvan);
}

// Shows a warehouse code by key. When the lookup yields nothing the caption is hidden along with
// the blank code, so a serial not yet sold does not show an empty "Satıldığı Depo :".
void TFSerinew::depoGoster(int Depo, QLabel* Baslik, QLabel* Kod) {
    const QVariant kod = hooks().database().scalar(
        QStringLiteral("SELECT Depokod FROM Depolar WHERE Sirano = :Sirano"),
        {{QStringLiteral("Sirano"), Depo}});
    Kod->setText(kod.toString());
    Baslik->setVisible(kod.isValid());
}

void TFSerinew::prepareFields() {
    // 1 opens a new record and 2 an edit; any other value, 0 included, opens the record for
    // viewing.
    setMode(Kayittipi == 1   ? ormo::ui::EntryMode::New
            : Kayittipi == 2 ? ormo::ui::EntryMode::Edit
                             : ormo::ui::EntryMode::Inspect);
    ormo::db::Connection& c = hooks().database();
    // The pickers work on these copies, so Kayit keeps its old keys if the dialog is left without
    // saving.
    Stsirano = Kayit.Stsirano;
    Alcrsira = Kayit.Alcrsira;
    Satcrsira = Kayit.Satcrsira;
    ormo::db::Query q(c, QStringLiteral("SELECT Stokkod, Stokadi FROM Stokkart WHERE Stsirano = "
                                        ":Stsirano"));
    q.bind(QStringLiteral("Stsirano"), Stsirano);
    q.open();
    // Both conditions are needed for a text: a record without a card and a card no longer found
    // each show a blank.
    EStkod->setText(Stsirano != 0 && !q.eof() ? q.asText(QStringLiteral("Stokkod")) : QString());
    LStokadi->setText(Stsirano != 0 && !q.eof() ? q.asText(QStringLiteral("Stokadi")) : QString());
    // Closed here because the same query object is given another statement for the production slip
    // below.
    q.close();
    LStsirano->setText(QString::number(Stsirano));
    cariGoster(Alcrsira, EAlCari, LAlunvan);
    // An account key that leads to no code is dropped, so saving stores 0 rather than a key that
    // points nowhere. The sale side below follows the same rule.
    if (EAlCari->text().isEmpty())
        Alcrsira = 0;
    cariGoster(Satcrsira, ESatcari, LSatunvan);
    if (ESatcari->text().isEmpty())
        Satcrsira = 0;
    Ealtarih->setDate(Kayit.Altarih);
    Esattarih->setDate(Kayit.Sattarih);
    Eseri1->setText(Kayit.Seri1);
    ESeri2->setText(Kayit.Seri2);
    EAciklama->setText(Kayit.Aciklama);
    // A throwaway target: cariGoster() has to write a code somewhere, but the return groups show
    // just the title. It is never put on screen.
    QLineEdit kod;
    cariGoster(Kayit.Siadecrsira, &kod, LSiadeunvan);
    LSiadetarih->setText(tarihMetni(Kayit.Siadetarih));
    cariGoster(Kayit.Aiadecrsira, &kod, LAiadeunvan);
    LAiadetarih->setText(tarihMetni(Kayit.Aiadetarih));
    LUretimno->clear();
    LUretimtarih->clear();
    // The production tables may be absent from a database, and querying them would then fail, so
    // both are tested first. The labels were blanked above and stay so when this block is skipped.
    if (Kayit.Uretimno != 0 && c.tableExists(QStringLiteral("Urfsat")) &&
        c.tableExists(QStringLiteral("Urfbas"))) {
        // The slip's number and date come from Urfbas, reached through a Urfsat row with Tip 1.
        // Several such rows do no harm, as they join to the same slip and just the first is read.
        q.setSql(QStringLiteral("SELECT Urfbas.Fisno, Urfbas.Tarih FROM Urfsat INNER JOIN Urfbas "
                                "ON Urfbas.Sirano = Urfsat.Urembasno WHERE Urfsat.Urembasno = "
                                ":Uretimno AND Urfsat.Tip = 1"));
        q.bind(QStringLiteral("Uretimno"), Kayit.Uretimno);
        q.open();
        if (!q.eof()) {
            LUretimno->setText(q.asText(QStringLiteral("Fisno")));
            LUretimtarih->setText(tarihMetni(q.asDate(QStringLiteral("Tarih"))));
        }
        q.close();
    }
    // The three warehouses are looked up apart, so each caption shows or hides by itself.
    depoGoster(Kayit.Aldepo, LAldepo, LAldepokod);
    depoGoster(Kayit.Satdepo, LSatdepo, LSatdepokod);
    depoGoster(Kayit.Buldepo, LBuldepo, LBuldepokod);
    LKayittip->setText(Kayittipi == 1 ? QStringLiteral("Yeni Kayıt") : QStringLiteral("Düzeltme"));
}

// Replaces the card if the picker reports 1; on any other result the former card stays untouched.
// Key, code, name and number label change together, so they cannot describe different cards.
void TFSerinew::stokSec() {
    StokSecimIstegi istek;
    istek.SadeceSecim = true;
    const StokSecimSonucu s = StokKartSec(this, istek);
    if (s.Sonuc != 1)
        return;
    Stsirano = s.Stsirano;
    EStkod->setText(s.Stokkod);
    LStokadi->setText(s.Stokadi);
    LStsirano->setText(QString::number(Stsirano));
    // Set by hand, because the new card arrives from the picker and not through typing.
    setChanged(true);
    EStkod->setFocus();
}

// One routine for both sides: Alis true works on the purchase account, false on the sale account.
// The search starts from the text already in the field, so a code typed in part narrows the
// choice.
void TFSerinew::cariSec(bool Alis) {
    QLineEdit* alan = Alis ? EAlCari : ESatcari;
    CariSecimIstegi istek;
    istek.SiralamaTuru = 1;
    istek.Aranan = alan->text();
    const CariSecimSonucu s = CariSecKodlu(this, istek);
    if (!s.Secildi)
        return;
    (Alis ? Alcrsira : Satcrsira) = s.Crsirano;
    // The code is replaced by the one of the chosen account, so the typed search text does not
    // remain next to a different key.
    alan->setText(s.Carikod);
    (Alis ? LAlunvan : LSatunvan)->setText(s.Unvan);
    setChanged(true);
    alan->setFocus();
}

// Fills Kayit from the fields and from the working keys; the codes and titles on screen are not
// stored. Parts of Kayit that cannot be edited here, such as the returns and the warehouses, keep
// the values they came with.
bool TFSerinew::write() {
    Kayit.Stsirano = Stsirano;
    Kayit.Alcrsira = Alcrsira;
    Kayit.Altarih = Ealtarih->date();
    Kayit.Satcrsira = Satcrsira;
    Kayit.Sattarih = Esattarih->date();
    // The cuts repeat the lengths given to the fields in the constructor, 40 for the note and 25
    // for each serial; change both places together.
    Kayit.Aciklama = EAciklama->text().left(40);
    Kayit.Seri1 = Eseri1->text().left(25);
    Kayit.Seri2 = ESeri2->text().left(25);
    return true;
}

// F10 opens the picker belonging to the field that has the focus. In Inspect mode the key is left
// to the base class, so a record opened for viewing gets no new card or account this way.
bool TFSerinew::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10 &&
        mode() != ormo::ui::EntryMode::Inspect) {
        if (watched == EStkod) {
            stokSec();
            return true;
        }
        if (watched == EAlCari || watched == ESatcari) {
            // The field itself decides the side: EAlCari gives true for the purchase, ESatcari
            // false for the sale.
            cariSec(watched == EAlCari);
            return true;
        }
    }
    return EntryDialog::eventFilter(watched, event);
}
