// The save command of the invoice window: the checks, the header record from the fields and the
// prefix counter; passed, the window closes with 1 and the opener saves through the save path.

#include "invoicing/fatura_belge_no.h"
#include "invoicing/fatura_kontrol.h"
#include "invoicing/windows/tffaturanew.h"
#include "invoicing/windows/tffaturanew_parcalar.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "stock/belge_satir_hesap.h"

#include <QComboBox>
#include <QTabWidget>
#include <algorithm>

bool TFFaturanew::write() {
    // A click while the window is busy is not carried out; a second one frees a flag left
    // cleared, so the next click saves.
    if (!d->Hazir) {
        if (d->KaydetSayaci > 0)
            d->Hazir = true;
        ++d->KaydetSayaci;
        return false;
    }
    d->Hazir = false;
    ormo::ui::GridView* g = d->DBsatirlar;
    const QModelIndex yer = g->currentIndex();
    ormo::db::Connection& c = hooks().database();
    // An engine error leaves to the dialog, which tells it; the flag stays cleared until
    // "Kaydet Kontrol" or a repeated click frees it.
    g->postPending();
    const int satir = g->currentRow();
    if (satir >= 0)
        SatirHesapla(c, satirAnahtari(satir), QString(), hesapAyarlari());
    toplamlariHesapla();

    // A code typed and saved at once, without leaving its field, counts.
    if (d->Ecarikod->isModified()) {
        d->Ecarikod->setModified(false);
        cariBilgiYukle(1, false);
    }
    FaturaKontrolGirdisi k;
    k.Carikod = d->Ecarikod->text();
    k.LSirano = d->LSirano->text().toInt();
    k.Belgeno = d->Ebelgeno->text();
    k.BelgenoOnerildi = belgeNoOnerildi();
    k.Tarih = d->ETarih->date();
    k.Psirano = d->Psirano->text();
    k.Depo = seciliAnahtar(d->EDepokod);
    k.KayitTipi = KayitTipi;
    k.Fcalistipi = Fatura.Fcalistipi;
    k.Ftutar = Fatura.Ftutar;
    k.OkunanFtutar = Fatura.Okunan.Ftutar;
    k.OkunanCrsirano = Fatura.Okunan.Crsirano;
    k.Ayarlar = Ayarlar;
    k.VeritabTipi = VeritabTipi;
    k.DepoCalismasi = ProgramAyarlari.Depo;
    k.FiyatsizSatiraGit = [g](int Dfsatirno) {
        const int r = g->gridModel().findRow(QStringLiteral("Dfsatirno"), Dfsatirno);
        if (r >= 0)
            g->setCurrentIndex(g->gridModel().index(r, std::max(0, g->currentIndex().column())));
    };
    const FaturaKontrolSonucu sonuc = FaturaKaydetKontrol(c, k);
    d->LSirano->setText(QString::number(sonuc.LSirano));
    if (sonuc.Gecti) {
        Fatura.Fsatirsay = sonuc.Fsatirsay;
        FormdanFaturaAl();
        if (Ayarlar.Fatbelno == 1)
            FaturaOnekSayaciIlerlet(c, d->LBelnoonek->text(), d->Ebelgeno->text());
        d->KaydetSayaci = 0;
        d->Hazir = true;
        return true;
    }
    QWidget* alan = nullptr;
    switch (sonuc.Alan) {
    case FaturaKontrolAlani::Carikod:
        alan = d->Ecarikod;
        break;
    case FaturaKontrolAlani::Belgeno:
        alan = d->Ebelgeno;
        break;
    case FaturaKontrolAlani::Tarih:
        alan = d->ETarih;
        break;
    case FaturaKontrolAlani::Personel:
        alan = d->Epersonel;
        break;
    case FaturaKontrolAlani::Depo:
        alan = d->EDepokod;
        break;
    case FaturaKontrolAlani::Satirlar:
        alan = g;
        break;
    case FaturaKontrolAlani::Yok:
        break;
    }
    if (yer.isValid())
        g->setCurrentIndex(
            g->gridModel().index(std::min(yer.row(), g->gridModel().rowCount() - 1), yer.column()));
    if (alan) {
        d->Sayfalar->setCurrentWidget(d->TsFatura);
        alan->setFocus();
    }
    d->KaydetSayaci = 0;
    d->Hazir = true;
    return false;
}
