/*
 * Shows how far a running takeover has come: a title, up to five lines about the current record, a
 * bar and three counters. The takeover calls it as an observer: AdimBasladi resets the display for
 * a step, Ilerledi updates it, and AdimBitti passes the outcome to the AdimSonu callback. Both
 * display methods repaint at once instead of waiting for the event loop.
 */
#include "exchange/windows/tfimpshowbilgi.h"

#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TFImpshowbilgi::TFImpshowbilgi(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFImpshowbilgi"));
    setWindowTitle(QStringLiteral("Bilgileri Al ..."));
    // With CustomizeWindowHint only the hints named here apply, so the title bar carries no close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* kutu = new QVBoxLayout(this);
    LAciklama = new QLabel(QStringLiteral("Bilgiler Aktarılıyor ..."), this);
    LAciklama->setObjectName(QStringLiteral("LAciklama"));
    QFont kalin = LAciklama->font();
    kalin.setBold(true);
    LAciklama->setFont(kalin);
    kutu->addWidget(LAciklama);
    // Holds the addresses of the member pointers, so that the loop can create the labels and store
    // them in the members.
    QLabel** satirlar[] = {&Label1, &Label2, &Label3, &Label4, &Label5};
    int n = 0;
    for (QLabel** l : satirlar) {
        *l = new QLabel(this);
        (*l)->setObjectName(QStringLiteral("Label%1").arg(++n));
        (*l)->setAlignment(Qt::AlignCenter);
        kutu->addWidget(*l);
    }
    EProgress = new QProgressBar(this);
    EProgress->setObjectName(QStringLiteral("EProgress"));
    EProgress->setTextVisible(false);
    kutu->addWidget(EProgress);
    auto* sayilar = new QFormLayout;
    // Takes the member pointer by reference, because it stores the new label there as well as
    // adding the row.
    const auto sayac = [&](QLabel*& l, const char* ad, const QString& baslik) {
        l = new QLabel(QStringLiteral("0"), this);
        l->setObjectName(QString::fromLatin1(ad));
        sayilar->addRow(baslik, l);
    };
    sayac(LKaysay, "LKaysay", QStringLiteral("Kayıt Sayısı :"));
    sayac(LKonsay, "LKonsay", QStringLiteral("Kontrol Edilen :"));
    sayac(LAktsay, "LAktsay", QStringLiteral("Aktarılan :"));
    kutu->addLayout(sayilar);
    // The width is fixed so that the window does not change size with each record's text.
    setFixedWidth(460);
}

void TFImpshowbilgi::AdimBasladi(const QString& Baslik, qint64 Toplam) {
    LAciklama->setText(Baslik);
    for (QLabel* l : {Label1, Label2, Label3, Label4, Label5})
        l->clear();
    for (QLabel* l : {LKaysay, LKonsay, LAktsay})
        l->setText(QStringLiteral("0"));
    // A negative Toplam means that the total is unknown: the bar is hidden and the record count
    // stays at 0.
    EProgress->setVisible(Toplam >= 0);
    if (Toplam >= 0) {
        // A total of 0 becomes a range of 0 to 1, because QProgressBar shows a range of 0 to 0 as
        // a moving busy bar.
        EProgress->setRange(0, static_cast<int>(std::max<qint64>(Toplam, 1)));
        EProgress->setValue(0);
        LKaysay->setText(QString::number(Toplam));
    }
    // show() returns at once, unlike exec(), so the takeover can go on.
    show();
    ciz();
}

void TFImpshowbilgi::Ilerledi(const QStringList& Etiketler, qint64 Kontrol, qint64 Aktarilan) {
    QLabel* satirlar[] = {Label1, Label2, Label3, Label4, Label5};
    // Missing texts blank their label, so nothing remains from the previous record; texts after
    // the fifth are ignored.
    for (int i = 0; i < 5; ++i)
        satirlar[i]->setText(i < Etiketler.size() ? Etiketler.at(i).trimmed() : QString());
    LKonsay->setText(QString::number(Kontrol));
    LAktsay->setText(QString::number(Aktarilan));
    // QProgressBar ignores a value above its maximum, so the count is capped: 120 checked out of
    // 100 shows a full bar.
    if (EProgress->isVisible())
        EProgress->setValue(static_cast<int>(std::min<qint64>(Kontrol, EProgress->maximum())));
    ciz();
}

void TFImpshowbilgi::AdimBitti(AktarimAdimTuru Tur, const QString& Hata) {
    // The callback is optional; calling an empty std::function would throw.
    if (AdimSonu)
        AdimSonu(Tur, Hata);
}

void TFImpshowbilgi::ciz() {
    repaint();
}
