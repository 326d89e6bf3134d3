#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace ormo::report {
class Report;
}
namespace ormo::ui {
class GridView;
}

// "Senet Basımı ...": every instalment of one customer, collected or not, listed to be printed
// as a promissory note each; Space toggles a row between "Basılsın" and "Basma", "Yazdır - F2"
// previews the notes of the rows to print through the layout of kind 81 chosen in the combo.
class TFMussenbas : public QDialog {
    Q_OBJECT
public:
    explicit TFMussenbas(QWidget* parent = nullptr);

    static constexpr int kSenetRaporu = 81;

    // The customer whose instalments are listed, as the status window shows it.
    void MusteriAta(int Sirano, const QString& Kod, const QString& Ad);
    // The current row between printing and not.
    void SecBirak();
    // The layout of description Aciklama with the customer's variables and the notes to print;
    // false when the layout is not there.
    bool RaporHazirla(ormo::report::Report& Rapor, const QString& Aciklama);
    void Yazdir(bool Tasarla);
    void Duzenle();

    QLabel* LKod;
    QLabel* LAd;
    QLabel* Lsirano;
    ormo::ui::GridView* DbSenetler;
    QPushButton* BSec;
    QPushButton* BYazdir;
    QPushButton* BCikis;
    QComboBox* Rapcombo;
    QToolButton* Sbduzenle;
    QToolButton* Sbtasarla;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void raporlariDoldur();
    void satirlariOku(const QVariant& Anahtar);

    int musteri_ = 0;
    bool yerlesti_ = false;
};
