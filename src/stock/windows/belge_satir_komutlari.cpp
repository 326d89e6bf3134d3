/*
 * Runs the line commands of a document dialog directly against the line work table and then has
 * the grid show the result. A command takes the current grid row, turns it into its row key with
 * SatirAnahtari, and passes that key with the table's descriptor to the shared line functions. The
 * callbacks in o_ then refresh totals, reload the lines and mark the dialog changed. Commands that
 * open a window lower the shared Hazir flag while they write, so the dialog does not follow up
 * changes that are not typed, and raise it again at the end.
 */
#include "stock/windows/belge_satir_komutlari.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/mainform/tfhesapmakinasi.h"
#include "shell/ui/birbilgial.h"
#include "shell/ui/calculator_value.h"
#include "shell/ui/stok_secici.h"
#include "stock/belge_satir_hesap.h"
#include "stock/belge_satir_tablosu.h"
#include "stock/windows/tffsatirisk.h"
#include "stock/windows/tfrenkbedenmiktar.h"

#include <utility>

// Grid, Hooks, Tanim, Hazir, SatirSayaci and the callbacks must all be set and stay valid as long
// as this object, since the commands use them directly.
BelgeSatirKomutlari::BelgeSatirKomutlari(QWidget& Sahip, BelgeSatirKomutOrtami Ortam)
    : sahip_(Sahip), o_(std::move(Ortam)) {}

BelgeSatirKomutlari::~BelgeSatirKomutlari() = default;

// Translates a Df name into the name the column has in this document's table. Grid fields are
// compared and read under that name, while the line functions get the Df name together with the
// descriptor.
QString BelgeSatirKomutlari::ad(const char* DfAdi) const {
    return o_.Tanim->ad(QString::fromLatin1(DfAdi));
}

// Built on first use and then kept, so the returned reference stays good until this object is
// destroyed.
FaturaSatirGirisi& BelgeSatirKomutlari::Giris() {
    if (!giris_)
        giris_ =
            std::make_unique<FaturaSatirGirisi>(o_.Hooks->database(), Dm->DBK_Zodozezel, *o_.Tanim);
    return *giris_;
}

// A row whose key is empty gives 0, as QVariant::toInt does.
int BelgeSatirKomutlari::SatirAnahtari(int Satir) const {
    return o_.Grid->gridModel().value(Satir, QStringLiteral("Sirano")).toInt();
}

void BelgeSatirKomutlari::StokSec() {
    ormo::ui::GridView* g = o_.Grid;
    const ormo::ui::GridColumn* sutun = g->currentColumn();
    const int satir = g->currentRow();
    if (!sutun || satir < 0 || o_.Salt())
        return;
    const bool kod = sutun->field == ad("Dfstokkod");
    if (!kod && sutun->field != ad("Dfstokadi"))
        return;
    // Posted before the cell is read, because the search text below comes from the model and not
    // from the editor.
    g->postPending();
    StokSecimIstegi istek;
    istek.Siralama = kod ? QStringLiteral("STOKKOD") : QStringLiteral("STOKADI");
    if (ProgramAyarlari.Stokliste)
        istek.Aranan = g->gridModel().value(satir, sutun->field).toString();
    const StokSecimSonucu secim = StokKartSec(&sahip_, istek);
    if (secim.Sonuc != 1)
        return;
    // Secilenler counts only from two cards up; with one or none marked, the single card in
    // Stsirano is taken.
    const QList<int> kartlar =
        secim.Secilenler.size() > 1 ? secim.Secilenler : QList<int>{secim.Stsirano};
    *o_.Hazir = false;
    try {
        int yer = satir;
        for (int k = 0; k < kartlar.size(); ++k) {
            // With five rows and the cursor on row 4, three cards fill rows 4, 5 and 6: the first
            // overwrites the current line, and for each further one yer reaches rowCount and a
            // line is appended.
            if (k > 0) {
                ++yer;
                if (yer >= g->gridModel().rowCount()) {
                    o_.YeniSatir();
                    // The new line has to be in the grid before SatirAnahtari can read its key.
                    o_.SatirlariAc(yer, 0);
                }
            }
            Giris().StokBilgisiSatiraYaz(SatirAnahtari(yer), kartlar[k], 1, o_.Ortam());
            o_.SatirlariAc(yer, 0);
        }
        o_.Toplamlar();
        o_.Degisti();
    } catch (const ormo::db::DbError& e) {
        o_.Hooks->showError(e.message());
    }
    *o_.Hazir = true;
}

void BelgeSatirKomutlari::SatirEkle() {
    ormo::ui::GridView* g = o_.Grid;
    const int satir = g->currentRow();
    if (satir < 0 || o_.Salt())
        return;
    g->postPending();
    const int no = g->gridModel().value(satir, ad("Dfsatirno")).toInt();
    // With a result of 0 the line counter and the grid stay as they were.
    if (BulunulanYereSatirEkle(o_.Hooks->database(), no, *o_.Tanim) == 0)
        return;
    ++*o_.SatirSayaci;
    // The row index is unchanged, so the cursor lands on whatever line now stands at the old
    // position.
    o_.SatirlariAc(satir, g->currentIndex().column());
}

void BelgeSatirKomutlari::SatirSil() {
    ormo::ui::GridView* g = o_.Grid;
    const int satir = g->currentRow();
    if (satir < 0 || o_.Salt())
        return;
    ::SatirSil(o_.Hooks->database(), SatirAnahtari(satir), *o_.Tanim);
    // The model is not reloaded yet and still counts the deleted line, so a count of 1 means the
    // document has just lost its last line and gets an empty one.
    if (g->gridModel().rowCount() <= 1)
        o_.YeniSatir();
    o_.Toplamlar();
    o_.SatirlariAc(satir, 0);
    o_.Degisti();
}

void BelgeSatirKomutlari::SatirIskontosu() {
    ormo::ui::GridView* g = o_.Grid;
    const int satir = g->currentRow();
    if (satir < 0 || o_.Salt())
        return;
    g->postPending();
    *o_.Hazir = false;
    // Only a result of 1 marks the dialog changed; totals and lines are shown again either way.
    if (SatirIskontoAc(o_.Hooks->database(), SatirAnahtari(satir), o_.Kurallar(), &sahip_,
                       *o_.Tanim) == 1)
        o_.Degisti();
    o_.Toplamlar();
    o_.SatirlariAc(satir, g->currentIndex().column());
    *o_.Hazir = true;
}

void BelgeSatirKomutlari::IskontoluTutarHesapla() {
    ormo::ui::GridView* g = o_.Grid;
    const int satir = g->currentRow();
    if (satir < 0 || o_.Salt())
        return;
    g->postPending();
    ormo::db::Connection& c = o_.Hooks->database();
    const int s = SatirAnahtari(satir);
    IskontoluTutarSorusu soru;
    if (!IskontoluTutarSor(c, s, soru, *o_.Tanim))
        return;
    TFBirbilgial F(&sahip_);
    F.BilgiTuru = 3;
    F.UstSinir = soru.UstSinir;
    F.ETutar->setValue(soru.Tutar);
    const bool girildi = F.exec() == 1;
    const double tutar = F.ETutar->value();
    *o_.Hazir = false;
    try {
        // Called after a cancel too, then with a null amount, so the line functions can tell
        // "nothing entered" from an entered 0.
        IskontoluTutarUygula(c, s, girildi ? &tutar : nullptr, o_.Kurallar(), *o_.Tanim);
        if (girildi)
            o_.Degisti();
    } catch (const ormo::db::DbError& e) {
        o_.Hooks->showError(e.message());
    }
    o_.Toplamlar();
    o_.SatirlariAc(satir, g->currentIndex().column());
    *o_.Hazir = true;
}

void BelgeSatirKomutlari::BinleIle() {
    ormo::ui::GridView* g = o_.Grid;
    const ormo::ui::GridColumn* sutun = g->currentColumn();
    const int satir = g->currentRow();
    if (!sutun || satir < 0 || o_.Salt())
        return;
    const bool miktar = sutun->field == ad("Dfmiktar");
    if (!miktar && sutun->field != ad("Dffiyat"))
        return;
    g->postPending();
    const double deger = g->gridModel().value(satir, sutun->field).toDouble();
    // Limits repeated presses: 2.5 becomes 2500, then 2500000, then 2500000000, and there it
    // stops. No result can reach 1000000000000.
    if (deger >= 1000000000)
        return;
    ormo::db::Connection& c = o_.Hooks->database();
    const int anahtar = SatirAnahtari(satir);
    const QString df = miktar ? QStringLiteral("Dfmiktar") : QStringLiteral("Dffiyat");
    GirisSatiriGuncelle(c, anahtar, {{df, deger * 1000}}, *o_.Tanim);
    // The recalculation is told which column changed, so it must follow the update of that same
    // column.
    SatirHesapla(c, anahtar, df, o_.Kurallar(), *o_.Tanim);
    o_.Toplamlar();
    o_.SatirlariAc(satir, g->currentIndex().column());
    o_.Degisti();
}

void BelgeSatirKomutlari::HesapMakinesi() {
    ormo::ui::GridView* g = o_.Grid;
    // Taken before the calculator opens, because the window moves the focus away.
    QWidget* hedef = sahip_.focusWidget();
    const bool satira = hedef && (hedef == g || g->isAncestorOf(hedef));
    if (satira) {
        if (o_.Salt())
            return;
        g->commitEdit();
    }
    TFHesapmakinasi F(&sahip_);
    F.exec();
    double deger = 0;
    QString metin = F.EGosterge->text();
    // Dots are dropped as thousands separators, so "1.250,5" is parsed as "1250,5". Text that is
    // no number and a result of 0 both leave the target untouched.
    if (!ormo::numeric::parseNumber(metin.remove(u'.'), deger) || deger == 0)
        return;
    if (!satira) {
        auto* sayi = qobject_cast<ormo::ui::NumberEdit*>(hedef);
        if (sayi && !sayi->isReadOnly() && HesapMakinesiDegerAta(sayi, deger))
            Q_EMIT sayi->editingFinished();
        return;
    }
    const int satir = g->currentRow();
    const ormo::ui::GridColumn* sutun = g->currentColumn();
    *o_.Hazir = false;
    try {
        if (satir >= 0 && sutun && HesapMakinesiDegerAta(g, deger)) {
            // The line component knows the column by its invoice name.
            const QString alan =
                sutun->field.startsWith(o_.Tanim->Onek)
                    ? QStringLiteral("Df") + sutun->field.mid(o_.Tanim->Onek.size())
                    : sutun->field;
            // With a prefix of "Xx", the field "Xxmiktar" is passed as "Dfmiktar"; a field without
            // the prefix is passed as it stands.
            SatirHesapla(o_.Hooks->database(), SatirAnahtari(satir), alan, o_.Kurallar(),
                         *o_.Tanim);
            o_.Toplamlar();
            o_.SatirlariAc(satir, g->currentIndex().column());
            o_.Degisti();
        }
    } catch (const ormo::db::DbError& e) {
        o_.Hooks->showError(e.message());
    }
    *o_.Hazir = true;
}

bool BelgeSatirKomutlari::RenkBedenMiktari() {
    ormo::ui::GridView* g = o_.Grid;
    const QModelIndex yer = g->currentIndex();
    // Refuses while another change is running, which also keeps the dialog from being opened a
    // second time from within itself.
    if (!*o_.Hazir || !yer.isValid())
        return false;
    g->postPending();
    const ormo::ui::GridModel& m = g->gridModel();
    const int satir = yer.row();
    TFRenkbedenMiktar F(&sahip_);
    F.FisSatirNo = m.value(satir, ad("Dfsatirno")).toInt();
    F.StokNo = m.value(satir, ad("Dfstsirano")).toInt();
    F.BedenTipi = m.value(satir, ad("Dfbedentip")).toInt();
    F.LStokkod->setText(m.value(satir, ad("Dfstokkod")).toString());
    F.LStokadi->setText(m.value(satir, ad("Dfstokadi")).toString());
    *o_.Hazir = false;
    bool onay = false;
    try {
        if (F.exec() == 1) {
            onay = true;
            ormo::db::Connection& c = o_.Hooks->database();
            const int anahtar = SatirAnahtari(satir);
            GirisSatiriGuncelle(c, anahtar, {{QStringLiteral("Dfmiktar"), F.ToplamMiktar}},
                                *o_.Tanim);
            SatirHesapla(c, anahtar, QStringLiteral("Dfmiktar"), o_.Kurallar(), *o_.Tanim);
            o_.Toplamlar();
            o_.SatirlariAc(satir, yer.column());
            o_.Degisti();
        }
    } catch (const ormo::db::DbError& e) {
        o_.Hooks->showError(e.message());
    }
    *o_.Hazir = true;
    // Reports the confirmation alone: it is already true when the write that follows ends in a
    // database error.
    return onay;
}
