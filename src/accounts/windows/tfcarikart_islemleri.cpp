/*
 * Builds the popup menu of the account card list and carries out what it offers. CariMenuKur
 * connects menu entries, shortcut keys and buttons to the member actions below. An action first
 * checks that there is a row to work on or that the user holds the right, then usually passes the
 * row's Crsirano from kart() to another window. The quick movement, invoice and stock entries also
 * refresh the list afterwards, since the balances it shows may have moved.
 */
#include "accounts/cari_bakiye.h"
#include "accounts/carihar_record.h"
#include "accounts/hizli_cari_hareket.h"
#include "accounts/windows/cari_pencereleri.h"
#include "accounts/windows/tfcarifiyatgir.h"
#include "accounts/windows/tfcarigorusme.h"
#include "accounts/windows/tfcariharnew.h"
#include "accounts/windows/tfcarikart.h"
#include "accounts/windows/tfcaririsk.h"
#include "accounts/windows/trcariacikfatrap.h"
#include "platform/messages/messages.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/ui/alan_secimi.h"
#include "shell/ui/kayit_bilgisi.h"
#include "shell/ui/liste_arama.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

const QString kCrsirano = QStringLiteral("Crsirano");
constexpr int kKartKaydi = 3; // record information of a card

QKeySequence ctrl(Qt::Key tus) {
    return QKeySequence(Qt::CTRL | tus);
}

} // namespace

// Adds one entry with its optional key. Entries of the list's own popup menu are left to
// addPopupEntry; entries of a submenu are built here, so the key, the guarded call and the styling
// have to be supplied by hand.
QAction* TFCarikart::menuGirisi(QMenu* Menu, const QString& Yazi, const QKeySequence& Tus,
                                std::function<void()> Islem) {
    if (Menu == popupMenu())
        return addPopupEntry(Yazi, Tus, std::move(Islem));
    QAction* a = Menu->addAction(Yazi);
    connect(a, &QAction::triggered, this, [this, Islem = std::move(Islem)] { guarded(Islem); });
    if (!Tus.isEmpty()) {
        a->setShortcut(Tus);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // The action is added to the window as well as to the menu, because a shortcut with this
        // context fires while the widget holding the action, or a child of it, has the focus. In
        // the submenu alone, Ctrl+P would not work from the grid.
        QWidget::addAction(a);
    }
    hooks().styleMenu(*Menu);
    return a;
}

void TFCarikart::CariMenuKur() {
    QMenu* m = popupMenu();
    menuGirisi(m, QStringLiteral("Filitre"), ctrl(Qt::Key_F), [this] { BFilitreClick(); });

    QMenu* islemler = m->addMenu(QStringLiteral("İşlemler Menüsü"));
    QMenu* siparis = islemler->addMenu(QStringLiteral("Sipariş Girişi"));
    menuGirisi(siparis, QStringLiteral("Firmadan Yeni Sipariş Alma"), {},
               [this] { HizliSiparis(1); });
    menuGirisi(siparis, QStringLiteral("Firmaya Yeni Sipariş Verme"), {},
               [this] { HizliSiparis(2); });
    QMenu* tahsilat = islemler->addMenu(QStringLiteral("Tahsilat Girişi"));
    menuGirisi(tahsilat, QStringLiteral("Kasaya Nakit Tahsilat"), {},
               [this] { HizliCariHareket(1); });
    QMenu* odeme = islemler->addMenu(QStringLiteral("Ödeme Girişi"));
    menuGirisi(odeme, QStringLiteral("Kasadan Nakit Ödeme"), {}, [this] { HizliCariHareket(2); });
    QMenu* fatura = islemler->addMenu(QStringLiteral("Fatura Girişi"));
    menuGirisi(fatura, QStringLiteral("Firmaya Mal Satış Faturası Girişi"), {},
               [this] { HizliFatura(2); });
    menuGirisi(fatura, QStringLiteral("Firmadan Mal Alış Faturası Girişi"), {},
               [this] { HizliFatura(1); });
    QMenu* stok = islemler->addMenu(QStringLiteral("Stok Hareket Girişi"));
    menuGirisi(stok, QStringLiteral("Perakende Satış Girişi"), ctrl(Qt::Key_P),
               [this] { HizliStokHareketi(3); });
    menuGirisi(stok, QStringLiteral("Peşin Satış Girişi"), ctrl(Qt::Key_H),
               [this] { HizliStokHareketi(7); });
    // The submenu islemler holds nothing but further menus, so no menuGirisi call ever styles it;
    // this loop does.
    for (QMenu* alt : {islemler, siparis, tahsilat, odeme, fatura, stok})
        hooks().styleMenu(*alt);

    addButtonEntry(QStringLiteral("Ekstre"), BEkstre, ctrl(Qt::Key_E));
    menuGirisi(m, QStringLiteral("Hesap Kapama"), ctrl(Qt::Key_K), [this] { HesapKapama(); });
    menuGirisi(m, QStringLiteral("Cari Hesap Açık Faturaları"), {}, [this] { AcikFaturalar(); });
    menuGirisi(m, QStringLiteral("Bakiye Kontrol"), ctrl(Qt::Key_M), [this] { BakiyeKontrolet(); });
    menuGirisi(m, QStringLiteral("Bakiye Kontrol (Tüm Cariler İçin)"), ctrl(Qt::Key_T),
               [this] { MTumbakkontrolClick(); });
    menuGirisi(m, QStringLiteral("Cari Kart Eksik Bilgi Kontrolü"), {},
               [this] { CariKartEksikBilgiKontrol1Click(); });
    menuGirisi(m, QStringLiteral("Risk Durumu"), ctrl(Qt::Key_R), [this] { RiskDurumu(); });
    menuGirisi(m, QStringLiteral("Ciro Grafiği"), ctrl(Qt::Key_C), [this] { CiroGrafigi(); });
    menuGirisi(m, QStringLiteral("Aylık Durum"), ctrl(Qt::Key_A), [this] { AylikDurum(); });
    menuGirisi(m, QStringLiteral("Stok Fiyat Girişi"), ctrl(Qt::Key_S),
               [this] { StokFiyatGirisi(); });
    menuGirisi(m, QStringLiteral("Görüşmeler"), {}, [this] { Gorusmeler(); });
    menuGirisi(m, QStringLiteral("Barkod Yazıcıdan Etiket Çıkar"), {}, [this] { EtiketBas(); });
    menuGirisi(m, QStringLiteral("Tüm Kayıtlar İçin Barkod Yazıcıdan Etiket Çıkar"), {},
               [this] { TumEtiketleriBas(); });
    menuGirisi(m, QStringLiteral("Dışarıya Bilgi Aktar"), {}, [this] { ZiderBilgiAktar1Click(); });
    menuGirisi(m, QStringLiteral("Ekranda Gösterilecek Alanlar"), {}, [this] {
        EkrandaGosterilecekAlanlar(*DbCarikart, QStringLiteral("Carikart"), this);
        CariKolonlariAyarla();
    });
    // The shared entry of the list comes last, at the first showing; the key is the list's.
    QAction* bilgi = new QAction(this);
    // This action has no text and sits in no menu; it exists to bring Ctrl+B to KayitBilgisi.
    bilgi->setShortcut(ctrl(Qt::Key_B));
    bilgi->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(bilgi, &QAction::triggered, this, [this] { guarded([this] { KayitBilgisi(); }); });
    QWidget::addAction(bilgi);

    // Connects a button to a member action. The member pointer is captured by value, so the
    // connection stays valid after this local helper has gone out of scope.
    const auto dugme = [this](QPushButton* b, void (TFCarikart::*islem)()) {
        connect(b, &QPushButton::clicked, this,
                [this, islem] { guarded([this, islem] { (this->*islem)(); }); });
    };
    dugme(BEkstre, &TFCarikart::CariEkstre);
    dugme(BAylik, &TFCarikart::AylikDurum);
    dugme(BGrafik, &TFCarikart::CiroGrafigi);
    BGrafik->setShortcut(ctrl(Qt::Key_G)); // as its caption promises
}

bool TFCarikart::kartVar() const {
    return !isEmpty();
}

// The stricter of the two guards. Actions that use it do nothing while the grouped page is shown,
// whereas those asking kartVar alone still act on the card page's row from there.
bool TFCarikart::kartSayfasindaKartVar() const {
    return kartSayfasi() && kartVar();
}

// Gives 0 for an empty list. HizliCariHareket and HizliFatura do not ask kartVar first, so they
// can start with account 0.
int TFCarikart::kart() const {
    return isEmpty() ? 0 : currentValue(kCrsirano).toInt();
}

void TFCarikart::CariEkstre() {
    if (!kartSayfasindaKartVar() || !buttonActs(BEkstre))
        return;
    CariPenceresiAc(QStringLiteral("TFCariekstre"), this, kart());
    DbCarikart->setFocus();
}

void TFCarikart::HesapKapama() {
    if (kartVar())
        CariPenceresiAc(QStringLiteral("TFHeskapat"), this, kart());
}

void TFCarikart::AcikFaturalar() {
    if (!kartVar())
        return;
    // The side with the larger total picks the kind of invoices, and a tie counts as credit: Borc
    // 800 against Alacak 500 passes 2, while 500 against 500 passes 1.
    const bool alacakli = currentValue(QStringLiteral("Alacak")).toDouble() >=
                          currentValue(QStringLiteral("Borc")).toDouble();
    CariAcikFaturalariAc(this, kart(), alacakli ? 1 : 2);
}

void TFCarikart::RiskDurumu() {
    if (!kartSayfasindaKartVar())
        return;
    // The dialog receives its card through its labels, the key as text in LCarisira. They must be
    // filled before exec, which does not return until the dialog is closed.
    TFCaririsk F(this);
    F.LCarisira->setText(QString::number(kart()));
    F.LCarikod->setText(currentValue(QStringLiteral("Carikod")).toString());
    F.LUnvan->setText(currentValue(QStringLiteral("Unvan")).toString());
    F.LTel1->setText(currentValue(QStringLiteral("Telefon1")).toString());
    F.LSehir->setText(currentValue(QStringLiteral("Sehir")).toString());
    F.exec();
}

void TFCarikart::CiroGrafigi() {
    if (kartSayfasindaKartVar())
        CariPenceresiAc(QStringLiteral("TRGrafik"), this, kart());
}

void TFCarikart::AylikDurum() {
    if (kartSayfasindaKartVar())
        CariPenceresiAc(QStringLiteral("TFStaylikdur"), this, kart());
}

void TFCarikart::StokFiyatGirisi() {
    if (!kartSayfasindaKartVar())
        return;
    TFCariFiyatgir F(this);
    F.LCrsirano->setText(QString::number(kart()));
    F.LCarikod->setText(currentValue(QStringLiteral("Carikod")).toString());
    F.Lunvan->setText(currentValue(QStringLiteral("Unvan")).toString());
    F.exec();
}

// Asks kartVar alone, so it also works from the grouped page.
void TFCarikart::Gorusmeler() {
    if (!kartVar())
        return;
    TFCarigorusme F(this);
    F.LCrsirano->setText(QString::number(kart()));
    F.ECrhesap->setText(currentValue(QStringLiteral("Carikod")).toString());
    F.LUnvan->setText(currentValue(QStringLiteral("Unvan")).toString());
    F.showModal();
}

void TFCarikart::KayitBilgisi() {
    if (kartVar())
        KayitBilgisiGoster(kKartKaydi, kart(), this);
}

void TFCarikart::HizliSiparis(int SiparisTipi) {
    if (!kartVar() || !hooks().rightGranted(QStringLiteral("Siparis"), 2))
        return;
    CariBelgePenceresiAc(QStringLiteral("TFSiparisnew"), this, SiparisTipi, kart());
    DbCarikart->setFocus();
}

void TFCarikart::HizliCariHareket(int HareketTipi) {
    if (!hooks().rightGranted(QStringLiteral("Cari"), 7))
        return;
    TFCariharnew F(this);
    // The record is cleared and its type loaded before the cash desk and the account are set, so
    // that neither step can overwrite those two values. If the type cannot be loaded, the dialog
    // is not opened at all.
    CariharTemizle(F.Kayit);
    if (!F.CariharTipYukle(HareketTipi))
        return;
    F.Islem = 1;
    F.Kayit.Kasasira = ProgramAyarlari.Defkasa;
    F.Kayit.Crsirano = kart();
    // Saving and refreshing happen here, and just for the result 1. The account is read back from
    // F.Kayit and not from kart(), because the dialog may return another one than the row it was
    // started from.
    if (F.exec() == 1) {
        HizliCariHareketKaydet(hooks().database(), F.Kayit, F.LFistipi->text());
        refreshAt(kCrsirano, F.Kayit.Crsirano);
        CariListeBilgisi();
    }
    DbCarikart->setFocus();
}

void TFCarikart::HizliFatura(int FaturaTipi) {
    if (!hooks().rightGranted(QStringLiteral("Fatura"), 2))
        return;
    const int hesap = CariBelgePenceresiAc(QStringLiteral("TFFaturanew"), this, FaturaTipi, kart());
    // The returned number is used as the account's key, with 0 meaning that there is nothing to
    // update. The balance is recomputed before refreshAt, otherwise the list would read the old
    // figures again.
    if (hesap != 0) {
        CariBakiyeHesapla(Dm->QK_Temp, hesap);
        refreshAt(kCrsirano, hesap);
        CariListeBilgisi();
    }
    DbCarikart->setFocus();
}

void TFCarikart::HizliStokHareketi(int StokHareketTipi) {
    if (!kartSayfasindaKartVar() || !hooks().rightGranted(QStringLiteral("Stok"), 7))
        return;
    CariBelgePenceresiAc(QStringLiteral("TFStharnew"), this, StokHareketTipi, kart());
    // The list is refreshed whatever the window returned; no particular row is asked for here,
    // unlike in HizliFatura.
    SBRefreshClick();
}

void TFCarikart::EtiketBas() {
    if (!kartVar())
        return;
    CariEtiketleriBas(this, {kart()});
    DbCarikart->setFocus();
}

void TFCarikart::TumEtiketleriBas() {
    if (!kartVar())
        return;
    // Just the answer 1 goes on; no and cancel both end here.
    if (EvetHayirIptalSor(QStringLiteral("Tüm cari kartlara etiket basmak istediğinize emin "
                                         "misiniz ?. Bu işlem bitene kadar yazdırma işlemini "
                                         "sonlandıramazsınız.")) != 1)
        return;
    // The keys are gathered into a plain list first, so that one CariEtiketleriBas call serves the
    // whole run, the same call that EtiketBas makes with a single key.
    QList<int> kartlar;
    for (const QVariant& k : ListeDegerleri(*this, kCrsirano))
        kartlar << k.toInt();
    CariEtiketleriBas(this, kartlar);
}
