#pragma once

#include "platform/ui/list_window.h"
#include "stock/renk_beden_ekstre.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// "Stok Renk Beden Ekstresi ...": the colour/size movements of one card, of every warehouse,
// narrowed to a colour, a size and a warehouse, with the totals in, out and their difference.
// The rows are the statement's work table, read as the grid shows them. The stock statement
// sets the card and the caption label, then shows it modally.
class TFStokeksrb : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFStokeksrb(QWidget* parent = nullptr);

    int Stsirano = 0;
    QLabel* LStisim;
    QComboBox* ERenk;
    QComboBox* EBeden;
    QComboBox* EDepokod;
    QToolButton* SbRenk;
    QToolButton* SbBeden;
    QToolButton* SbDepo;
    QPushButton* BFilitre;
    QLineEdit* EGiren;
    QLineEdit* ECikan;
    QLineEdit* EMevcut;
    QPushButton* BAktar;
    QPushButton* BCikis;

    RenkBedenToplami Toplam;

    RenkBedenEkstreSecimi Secim() const;
    // Lists the statement of the choice in the order of the sort name, with its totals.
    void EkstreHazirla(const QString& Siralama);
    void BFilitreClick();
    void BAktarClick();

protected:
    void prepare() override;

private:
    QString siralama_ = QStringLiteral("TARIH");
};
