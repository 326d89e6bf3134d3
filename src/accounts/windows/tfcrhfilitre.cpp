#include "accounts/windows/tfcrhfilitre.h"

#include "accounts/carihar_filtre.h"
#include "accounts/windows/tfcarisec.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "shell/mainform/window_registry.h"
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

constexpr int kSlotSayisi = static_cast<int>(std::tuple_size_v<decltype(CariharFiltre::Tipler)>);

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

} // namespace

TFCrhfilitre::TFCrhfilitre(QWidget* parent) : FilterDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FCrhfilitre"));
    setWindowTitle(QStringLiteral("Cari Hareket Filitresi ..."));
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

    auto* gFis = new QGroupBox(QStringLiteral(" Fiş No "), b);
    auto* lFis = new QHBoxLayout(gFis);
    Ebelbas = alan(gFis, QStringLiteral("Ebelbas"));
    Ebelbit = alan(gFis, QStringLiteral("Ebelbit"));
    lFis->addWidget(new QLabel(QStringLiteral(">="), gFis));
    lFis->addWidget(Ebelbas);
    lFis->addWidget(new QLabel(QStringLiteral("<="), gFis));
    lFis->addWidget(Ebelbit);
    y->addWidget(gFis);

    auto* gTarih = new QGroupBox(QStringLiteral(" Hareket Tarih Aralığı "), b);
    auto* lTarih = new QHBoxLayout(gTarih);
    ETarbas = new ormo::ui::DateEdit(gTarih);
    ETarbas->setObjectName(QStringLiteral("ETarbas"));
    ETarbit = new ormo::ui::DateEdit(gTarih);
    ETarbit->setObjectName(QStringLiteral("ETarbit"));
    lTarih->addWidget(ETarbas);
    lTarih->addWidget(ETarbit);
    y->addWidget(gTarih);

    auto* gKasa = new QGroupBox(QStringLiteral(" Kasa "), b);
    auto* lKasa = new QHBoxLayout(gKasa);
    EKasakod = new QComboBox(gKasa);
    EKasakod->setObjectName(QStringLiteral("EKasakod"));
    BKasaSil = dugme(gKasa, QStringLiteral("BKasaSil"), QStringLiteral("X"));
    connect(BKasaSil, &QToolButton::clicked, this, [this] { setKasa(0); });
    lKasa->addWidget(EKasakod, 1);
    lKasa->addWidget(BKasaSil);
    y->addWidget(gKasa);

    auto* gGun = new QGroupBox(b);
    auto* lGun = new QHBoxLayout(gGun);
    ESongun = new ormo::ui::NumberEdit(0, gGun);
    ESongun->setObjectName(QStringLiteral("ESongun"));
    lGun->addWidget(new QLabel(QStringLiteral("Son"), gGun));
    lGun->addWidget(ESongun);
    lGun->addWidget(new QLabel(QStringLiteral("Günlük Kaydı Göster"), gGun));
    y->addWidget(gGun);

    auto* gTip = new QGroupBox(QStringLiteral(" Hareket Tipleri "), b);
    auto* lTip = new QVBoxLayout(gTip);
    LTipler = new QListWidget(gTip);
    LTipler->setObjectName(QStringLiteral("LTipler"));
    lTip->addWidget(LTipler);
    auto* lTipDugme = new QHBoxLayout;
    const auto tipDugmesi = [&](const QString& ad, const QString& yazi,
                                std::function<void()> islem) {
        auto* d = new QPushButton(yazi, gTip);
        d->setObjectName(ad);
        d->setAutoDefault(false);
        connect(d, &QPushButton::clicked, this, [this, islem = std::move(islem)] {
            try {
                islem();
            } catch (const std::exception& e) {
                hooks().showError(QString::fromStdString(e.what()));
            }
        });
        lTipDugme->addWidget(d);
        return d;
    };
    BGiren = tipDugmesi(QStringLiteral("BGiren"), QStringLiteral("Giren"),
                        [this] { CariharTipYonSec(1); });
    BCikan = tipDugmesi(QStringLiteral("BCikan"), QStringLiteral("Çıkan"),
                        [this] { CariharTipYonSec(2); });
    BHepsi =
        tipDugmesi(QStringLiteral("BHepsi"), QStringLiteral("Hepsi"), [this] { TipleriSec(true); });
    BHicbiri = tipDugmesi(QStringLiteral("BHicbiri"), QStringLiteral("Hiçbiri"),
                          [this] { TipleriSec(false); });
    lTip->addLayout(lTipDugme);
    y->addWidget(gTip, 1);
    setFirstField(EKodbas);

    BTemizle->setText(QStringLiteral("Temizle-F4"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));

    EKasakod->addItem(QString(), 0);
    ormo::db::Query kasalar(hooks().database(), QStringLiteral("Select Kasa.* From Kasa"));
    for (kasalar.open(); !kasalar.eof(); kasalar.next())
        EKasakod->addItem(kasalar.asText(QStringLiteral("Kasaadi")),
                          kasalar.asInt(QStringLiteral("Sirano")));
}

void TFCrhfilitre::CariharTipListesiDoldur() {
    LTipler->clear();
    for (const QString& oge : CariharTipListesi(hooks().database())) {
        auto* item = new QListWidgetItem(oge, LTipler);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
}

void TFCrhfilitre::CariharTipYonSec(int Yon) {
    for (int i = 0; i < LTipler->count(); ++i) {
        QListWidgetItem* item = LTipler->item(i);
        const int yon = CariharTipYonu(hooks().database(), CariharTipKodu(item->text()));
        item->setCheckState(yon == Yon ? Qt::Checked : Qt::Unchecked);
    }
}

void TFCrhfilitre::TipleriSec(bool Secili) {
    for (int i = 0; i < LTipler->count(); ++i) {
        QListWidgetItem* item = LTipler->item(i);
        const bool acik = item->flags().testFlag(Qt::ItemIsEnabled);
        item->setCheckState(Secili && acik ? Qt::Checked : Qt::Unchecked);
    }
}

int TFCrhfilitre::Kasa() const {
    return EKasakod->currentData().toInt();
}

void TFCrhfilitre::setKasa(int Sirano) {
    EKasakod->setCurrentIndex(qMax(0, EKasakod->findData(Sirano)));
}

void TFCrhfilitre::clearFields() {
    for (QLineEdit* e : {EKodbas, EKodbit, Ebelbas, Ebelbit})
        e->clear();
    ETarbas->setDate({});
    ETarbit->setDate({});
    ESongun->setValue(0);
    setKasa(0);
    for (int i = 0; i < LTipler->count(); ++i)
        LTipler->item(i)->setCheckState(Qt::Checked);
}

bool TFCrhfilitre::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched)) {
        const int tus = static_cast<QKeyEvent*>(event)->key();
        if (tus == Qt::Key_Up || tus == Qt::Key_Down) {
            tus == Qt::Key_Up ? focusPreviousChild() : focusNextChild();
            return true;
        }
    }
    return FilterDialog::eventFilter(watched, event);
}

void TFCrhfilitre::kodSec(QLineEdit* alan) {
    if (!FCarisec) {
        KullanilamayanBolumMesaji();
        return;
    }
    if (FCarisec->Goster(this) == 1)
        alan->setText(FCarisec->ECarikod->text());
    alan->setFocus();
}

int CariharFiltreDuzenle(QWidget* parent, CariharFiltre& Filtre) {
    TFCrhfilitre d(parent);
    d.CariharTipListesiDoldur();
    d.EKodbas->setText(Filtre.Carikod1);
    d.EKodbit->setText(Filtre.Carikod2);
    d.Ebelbas->setText(Filtre.Fisno1);
    d.Ebelbit->setText(Filtre.Fisno2);
    d.ETarbas->setDate(Filtre.Tarih1);
    d.ETarbit->setDate(Filtre.Tarih2);
    d.setKasa(Filtre.Kasasira);
    d.ESongun->setValue(Filtre.Songun);
    for (int i = 0; i < d.LTipler->count(); ++i) {
        const bool secili = i >= kSlotSayisi || Filtre.Secili[i] == 1;
        d.LTipler->item(i)->setCheckState(secili ? Qt::Checked : Qt::Unchecked);
    }
    const int sonuc = d.exec();
    if (sonuc == 1) {
        Filtre.Carikod1 = d.EKodbas->text().left(20);
        Filtre.Carikod2 = d.EKodbit->text().left(20);
        Filtre.Fisno1 = d.Ebelbas->text().left(10);
        Filtre.Fisno2 = d.Ebelbit->text().left(10);
        Filtre.Tarih1 = d.ETarbas->date();
        Filtre.Tarih2 = d.ETarbit->date();
        Filtre.Kasasira = d.Kasa();
        Filtre.Songun = static_cast<int>(d.ESongun->value());
        // Items past the last slot are never excluded.
        Filtre.Tipler.fill(0);
        Filtre.Secili.fill(1);
        for (int i = 0; i < d.LTipler->count() && i < kSlotSayisi; ++i) {
            const QListWidgetItem* item = d.LTipler->item(i);
            Filtre.Secili[i] = item->checkState() == Qt::Checked ? 1 : 0;
            Filtre.Tipler[i] = CariharTipKodu(item->text());
        }
    }
    return sonuc;
}
