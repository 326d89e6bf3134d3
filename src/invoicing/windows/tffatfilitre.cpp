#include "invoicing/windows/tffatfilitre.h"

#include "appraisal/windows/personel_secici.h"
#include "invoicing/fatura_record.h"
#include "invoicing/windows/tffatura_sorgu.h"
#include "platform/db/connection.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/shell_hooks.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLineEdit* alan(QWidget* ust, const QString& ad) {
    auto* e = new QLineEdit(ust);
    e->setObjectName(ad);
    return e;
}

QToolButton* dugme(QWidget* ust, const QString& ad, const QString& yazi) {
    auto* b = new QToolButton(ust);
    b->setObjectName(ad);
    b->setText(yazi);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

ormo::ui::DateEdit* tarih(QWidget* ust, const QString& ad) {
    auto* e = new ormo::ui::DateEdit(ust);
    e->setObjectName(ad);
    return e;
}

} // namespace

TFFatfilitre::TFFatfilitre(QWidget* parent) : FilterDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FFatfilitre"));
    setWindowTitle(QStringLiteral("Fatura Filitresi"));
    QWidget* b = body();
    auto* y = new QVBoxLayout(b);

    auto* gCari = new QGroupBox(QStringLiteral(" Cari Filitresi "), b);
    auto* lCari = new QHBoxLayout(gCari);
    EKodbas = alan(gCari, QStringLiteral("EKodbas"));
    BKodbas = dugme(gCari, QStringLiteral("BKodbas"), QStringLiteral("..."));
    EKodbit = alan(gCari, QStringLiteral("EKodbit"));
    BKodbit = dugme(gCari, QStringLiteral("BKodbit"), QStringLiteral("..."));
    lCari->addWidget(new QLabel(QStringLiteral("Başlangıç Kodu"), gCari));
    lCari->addWidget(EKodbas);
    lCari->addWidget(BKodbas);
    lCari->addWidget(new QLabel(QStringLiteral("Bitiş Kodu"), gCari));
    lCari->addWidget(EKodbit);
    lCari->addWidget(BKodbit);
    y->addWidget(gCari);
    for (auto [e, bt] : {std::pair{EKodbas, BKodbas}, std::pair{EKodbit, BKodbit}}) {
        QLineEdit* hedef = e;
        connect(bt, &QToolButton::clicked, this, [this, hedef] { kodSec(hedef); });
        auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), hedef);
        f10->setContext(Qt::WidgetShortcut);
        connect(f10, &QShortcut::activated, this, [this, hedef] { kodSec(hedef); });
    }

    auto* gBelge = new QGroupBox(QStringLiteral(" Belge No "), b);
    auto* lBelge = new QHBoxLayout(gBelge);
    Ebelbas = alan(gBelge, QStringLiteral("Ebelbas"));
    Ebelbit = alan(gBelge, QStringLiteral("Ebelbit"));
    lBelge->addWidget(new QLabel(QStringLiteral(">="), gBelge));
    lBelge->addWidget(Ebelbas);
    lBelge->addWidget(new QLabel(QStringLiteral("<="), gBelge));
    lBelge->addWidget(Ebelbit);
    y->addWidget(gBelge);

    const auto aralik = [&](const QString& baslik, const QString& ad1, const QString& ad2,
                            ormo::ui::DateEdit*& bas, ormo::ui::DateEdit*& bit) {
        auto* g = new QGroupBox(baslik, b);
        auto* l = new QHBoxLayout(g);
        bas = tarih(g, ad1);
        bit = tarih(g, ad2);
        l->addWidget(bas);
        l->addWidget(bit);
        y->addWidget(g);
    };
    aralik(QStringLiteral(" Fatura Tarih Aralığı "), QStringLiteral("EFatbas"),
           QStringLiteral("EFatbit"), EFatbas, EFatbit);
    aralik(QStringLiteral(" Fatura Vade Aralığı "), QStringLiteral("EVadebas"),
           QStringLiteral("EVadebit"), EVadebas, EVadebit);

    auto* gPer = new QGroupBox(QStringLiteral(" Personel "), b);
    auto* lPer = new QHBoxLayout(gPer);
    EPerkod = alan(gPer, QStringLiteral("EPerkod"));
    EPerkod->setReadOnly(true);
    BPersonel = dugme(gPer, QStringLiteral("BPersonel"), QStringLiteral("..."));
    connect(BPersonel, &QToolButton::clicked, this, [this] { personelSec(); });
    LPersirano = new QLabel(QStringLiteral("0"), gPer);
    LPersirano->setObjectName(QStringLiteral("LPersirano"));
    LPersirano->hide();
    lPer->addWidget(EPerkod, 1);
    lPer->addWidget(BPersonel);
    y->addWidget(gPer);

    auto* gGun = new QGroupBox(b);
    auto* lGun = new QHBoxLayout(gGun);
    ESongun = new ormo::ui::NumberEdit(0, gGun);
    ESongun->setObjectName(QStringLiteral("ESongun"));
    lGun->addWidget(new QLabel(QStringLiteral("Son"), gGun));
    lGun->addWidget(ESongun);
    lGun->addWidget(new QLabel(QStringLiteral("Günlük Kaydı Göster"), gGun));
    lGun->addWidget(new QLabel(QStringLiteral("İptal Edilmişleri "), gGun));
    EIptal = new QComboBox(gGun);
    EIptal->setObjectName(QStringLiteral("EIptal"));
    EIptal->addItems({QStringLiteral("Göster"), QStringLiteral("Gösterme"),
                      QStringLiteral("Sadece İptalleri Göster")});
    lGun->addWidget(EIptal);
    y->addWidget(gGun);

    auto* gTip = new QGroupBox(QStringLiteral(" Fatura Tipleri "), b);
    auto* lTip = new QVBoxLayout(gTip);
    LTipler = new QListWidget(gTip);
    LTipler->setObjectName(QStringLiteral("LTipler"));
    lTip->addWidget(LTipler);
    auto* lTipDugme = new QHBoxLayout;
    const auto tipDugmesi = [&](const QString& ad, const QString& yazi, bool secili) {
        auto* d = new QPushButton(yazi, gTip);
        d->setObjectName(ad);
        d->setAutoDefault(false);
        connect(d, &QPushButton::clicked, this, [this, secili] { TipleriSec(secili); });
        lTipDugme->addWidget(d);
        return d;
    };
    BHepsi = tipDugmesi(QStringLiteral("BHepsi"), QStringLiteral("Hepsi"), true);
    BHicbiri = tipDugmesi(QStringLiteral("BHicbiri"), QStringLiteral("Hiçbiri"), false);
    lTip->addLayout(lTipDugme);
    y->addWidget(gTip, 1);
    setFirstField(EKodbas);

    BTemizle->setText(QStringLiteral("Temizle-F4"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
}

void TFFatfilitre::FaturaTipListesiDoldur() {
    LTipler->clear();
    for (const QString& oge : FaturaTipListesi(hooks().database())) {
        auto* item = new QListWidgetItem(oge, LTipler);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
}

void TFFatfilitre::TipleriSec(bool Secili) {
    for (int i = 0; i < LTipler->count(); ++i) {
        QListWidgetItem* item = LTipler->item(i);
        const bool acik = item->flags().testFlag(Qt::ItemIsEnabled);
        item->setCheckState(Secili && acik ? Qt::Checked : Qt::Unchecked);
    }
}

void TFFatfilitre::clearFields() {
    for (QLineEdit* e : {EKodbas, EKodbit, Ebelbas, Ebelbit, EPerkod})
        e->clear();
    LPersirano->setText(QStringLiteral("0"));
    for (ormo::ui::DateEdit* e : {EFatbas, EFatbit, EVadebas, EVadebit})
        e->setDate({});
    ESongun->setValue(0);
    EIptal->setCurrentIndex(0);
    TipleriSec(true);
}

bool TFFatfilitre::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched)) {
        const int tus = static_cast<QKeyEvent*>(event)->key();
        if (tus == Qt::Key_Up || tus == Qt::Key_Down) {
            tus == Qt::Key_Up ? focusPreviousChild() : focusNextChild();
            return true;
        }
    }
    return FilterDialog::eventFilter(watched, event);
}

void TFFatfilitre::kodSec(QLineEdit* alan) {
    int Crsirano = 0;
    QString Unvan;
    if (CariHesapSec(this, Crsirano, Unvan))
        alan->setText(hooks()
                          .database()
                          .scalar(QStringLiteral("Select Carikod From Carikart Where Crsirano = "
                                                 ":Crsirano"),
                                  {{QStringLiteral("Crsirano"), Crsirano}})
                          .toString());
    alan->setFocus();
}

void TFFatfilitre::personelSec() {
    int Persirano = 0;
    QString Perkod, Perissoy;
    if (!PersonelSec(this, Persirano, Perkod, Perissoy))
        return;
    EPerkod->setText(Perkod);
    LPersirano->setText(QString::number(Persirano));
}

int FaturaFiltreDuzenle(QWidget* parent, FaturaFiltre& Filtre) {
    TFFatfilitre d(parent);
    d.FaturaTipListesiDoldur();
    d.EKodbas->setText(Filtre.Kodbas);
    d.EKodbit->setText(Filtre.Kodbit);
    d.Ebelbas->setText(Filtre.Belbas);
    d.Ebelbit->setText(Filtre.Belbit);
    d.EFatbas->setDate(Filtre.Fatbas);
    d.EFatbit->setDate(Filtre.Fatbit);
    d.EVadebas->setDate(Filtre.Vadebas);
    d.EVadebit->setDate(Filtre.Vadebit);
    d.LPersirano->setText(QString::number(Filtre.Satan));
    d.ESongun->setValue(Filtre.Songun);
    d.EIptal->setCurrentIndex(qBound(0, Filtre.Iptal, 2));
    for (int i = 0; i < d.LTipler->count(); ++i) {
        QListWidgetItem* item = d.LTipler->item(i);
        const bool gizli = FaturaTipiGizli(Filtre, FaturaTipNumarasi(item->text()));
        item->setCheckState(gizli ? Qt::Unchecked : Qt::Checked);
    }
    const int sonuc = d.exec();
    if (sonuc != 1)
        return sonuc;
    Filtre.Kodbas = d.EKodbas->text().left(20);
    Filtre.Kodbit = d.EKodbit->text().left(20);
    Filtre.Belbas = d.Ebelbas->text().left(10);
    Filtre.Belbit = d.Ebelbit->text().left(10);
    Filtre.Fatbas = d.EFatbas->date();
    Filtre.Fatbit = d.EFatbit->date();
    Filtre.Vadebas = d.EVadebas->date();
    Filtre.Vadebit = d.EVadebit->date();
    Filtre.Songun = static_cast<int>(d.ESongun->value());
    Filtre.Satan = d.LPersirano->text().toInt();
    Filtre.Iptal = d.EIptal->currentIndex();
    QList<QPair<int, bool>> secimler;
    for (int i = 0; i < d.LTipler->count(); ++i) {
        const QListWidgetItem* item = d.LTipler->item(i);
        secimler.append({FaturaTipNumarasi(item->text()), item->checkState() == Qt::Checked});
    }
    FaturaTipSecimleriniYaz(Filtre, secimler);
    return sonuc;
}
