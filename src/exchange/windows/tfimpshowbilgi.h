#pragma once

#include "exchange/aktarim_motoru.h"

#include <QDialog>

class QLabel;
class QProgressBar;

// "Bilgileri Al ...": the progress of one takeover, shown while it runs. It is painted at once
// as each transaction ends; no input reaches the program meanwhile.
class TFImpshowbilgi : public QDialog, public AktarimIzleyici {
    Q_OBJECT
public:
    explicit TFImpshowbilgi(QWidget* parent);

    QLabel* LAciklama;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QProgressBar* EProgress;
    QLabel* LKaysay;
    QLabel* LKonsay;
    QLabel* LAktsay;

    // AktarimEkraniHazirla: the step's title, the labels emptied and the counters at 0.
    void AdimBasladi(const QString& Baslik, qint64 Toplam) override;
    void Ilerledi(const QStringList& Etiketler, qint64 Kontrol, qint64 Aktarilan) override;
    // Passed on to the wizard, which keeps the step's picture.
    void AdimBitti(AktarimAdimTuru Tur, const QString& Hata) override;
    std::function<void(AktarimAdimTuru, const QString&)> AdimSonu;

private:
    void ciz();
};
