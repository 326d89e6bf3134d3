#pragma once

#include "platform/ui/list_window.h"

class QComboBox;
class QToolButton;

// "Değerleme Teklifleri ...": the appraisal files, coloured by status and red when overdue;
// requests, experts, appraisals, filter, sort, search, delete and export.
class TFDegerteklif : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFDegerteklif(QWidget* parent = nullptr);

    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BSil;
    QPushButton* BEksper; // drops down the two kinds of expert
    QPushButton* BEkspertiz;
    QPushButton* BGider;
    QPushButton* BCikis;
    QMenu* MEksper;
    QAction* MsKendiEksper;
    QAction* MsDisaridanAta;
    QAction* PYeni;
    QAction* PDuzelt;
    QAction* PSil;
    QAction* PFilitre;
    QAction* PAktar;
    QAction* PHarita;
    QLabel* LSiralama;
    QLabel* LFilitre;
    QLabel* LKayitsayisi;
    QComboBox* EDurum;
    QPushButton* BFilitre;
    QToolButton* SbDurFilTem;
    QToolButton* Sbrefresh;

    // Builds the list sorted by the column and goes to its last row.
    void DegerTalepListele(const QString& Alan);
    // The same with the current sort; by request date when no listed sort is set.
    void DegerTalepYenile();
    const QString& SiraAlani() const { return siraAlani_; }

protected:
    void prepare() override;

private:
    void durumKutusunuDoldur();
    void sorguyuKur();
    void bilgileriGoster();
    void satiraDon(const QVariant& Sirano); // after the query ran again
    void yeni();
    void duzelt();
    void sil();
    void eksperAta(int Tip);
    void ekspertiz();
    void gider();
    void disariyaAktar();
    void filitre();

    QString siraAlani_ = QStringLiteral("Tarih");
    bool filitreli_ = false;
    bool acildi_ = false;
};
