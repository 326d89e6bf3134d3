#pragma once

#include "platform/ui/list_window.h"

struct TurTablosu;

// The picker of the expense types (TFGidersec) or income types (TFGelirsec): Mod 1 chooses a
// type ("Seç - Enter" closes with 1 on a non-empty list; the opener reads the current row with
// currentValue), Mod 2 maintains the list. New and edit open the definition dialog, delete
// refuses a type in use before it asks.
class TFTursec : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    int Mod = 1;

    QPushButton* BSec;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BSil;
    QPushButton* BCikis;

protected:
    TFTursec(const TurTablosu& Tur, bool Gider, QWidget* parent);
    void prepare() override;

private:
    void tanimla(bool yeni);
    void sil();

    const TurTablosu& tur_;
    bool gider_;
};

class TFGidersec : public TFTursec {
    Q_OBJECT
public:
    explicit TFGidersec(QWidget* parent = nullptr);

    QAction* PTanimliKodlar; // "Tanımlı Gider Kodlarını Aç"

private:
    void tanimliKodlar();
};

class TFGelirsec : public TFTursec {
    Q_OBJECT
public:
    explicit TFGelirsec(QWidget* parent = nullptr);
};
