#pragma once

#include <QDialog>
#include <QString>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace ormo::db {
class ListCopyWork;
} // namespace ormo::db

namespace ormo::ui {
class BarChart;
class GridModel;
} // namespace ormo::ui

// "Grafik Raporu ...": the yearly chart of a current account (kind 1: what it was credited and
// debited per month) or a stock card (kind 2: the quantities in and out per month), another
// card of the kind chosen in Dbkartlar or stepped to with "Önceki" and "Sonraki". The figures
// pass through the work tables Envtemp and Envfiyats. Nothing else is written.
class TRGrafik : public QDialog {
    Q_OBJECT
public:
    explicit TRGrafik(QWidget* parent = nullptr);
    ~TRGrafik() override;

    // The kind and the card, before showing.
    void KartAta(int Tur, int Sirano);
    int Tur() const { return tur_; }
    int SeciliKart() const; // the key chosen in Dbkartlar (the card's own while they are read)

    QTabWidget* Sayfalar;
    QSpinBox* EYillar;
    ormo::ui::BarChart* Crcirorap;
    QCheckBox* ESifiraylar1;
    QSpinBox* EStYillar;
    ormo::ui::BarChart* Stokgircikrap;
    QCheckBox* ESifiraylar2;
    QGroupBox* GKartlar;
    QComboBox* Dbkartlar;
    QPushButton* BGoster;
    QPushButton* Bonceki;
    QPushButton* BSonraki;
    QPushButton* BYazdir;
    QPushButton* BKopyala;
    QPushButton* Bcikis;

    // The chart of the kind for the card in Dbkartlar and the kind's year.
    void YillikGrafikHazirla();
    ormo::ui::BarChart* Grafik() const;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void kartlariAc();
    bool kartlarOkunuyor() const; // the box of cards is read meanwhile
    QString kartAdi() const;      // the name of the card the chart is of
    void komsu(int Yon);
    QSpinBox* yil() const;
    QCheckBox* sifirlar() const;
    int tur_ = 1;
    int sirano_ = 0;
    bool gosterildi_ = false;
    ormo::ui::GridModel* kartlar_;
    std::unique_ptr<ormo::db::ListCopyWork> okuyan_; // the box's opening, off the thread
};
