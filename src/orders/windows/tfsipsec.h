#pragma once

#include "platform/ui/list_window.h"

#include <QList>
#include <vector>

class QLineEdit;
class QPushButton;

namespace ormo::ui {
class GridView;
}

// "Sipariş Seç": the open orders (waiting or partly delivered, no quotations) of one account
// and working type above, the lines of the ticked orders (or of the current one) below. Orders
// and lines are ticked by Ctrl+click, orders by the space key too; "Seç ve Dön" (Enter, F9)
// closes with 1 once every order taken is approved or the user may take unapproved ones. The
// caller reads the choice (Secim) and turns it into its own lines.
class TFsipsec : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFsipsec(QWidget* parent = nullptr);

    QString CariSirano = QStringLiteral("0"); // "0" or empty: every account
    int CalismaTipi = 0;

    QLineEdit* ECarikod;
    QLineEdit* EUnvan;
    ormo::ui::GridView* Dbsipsatir;
    QPushButton* BSec;
    QPushButton* BCik;

    // The ticked lines in line order, else none.
    std::vector<int> SecilenSatirlar() const;
    // The ticked orders in key order, else the current order (none on an empty list).
    std::vector<int> SecilenSiparisler() const;
    void SiparisIsaretle(); // the space key: ticks or unticks the current order
    void BSecClick();

protected:
    void prepare() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SatirlariAc();
    void isaretDegistir(QList<int>& Isaretler, int Anahtar);
    int tiklananSatir(ormo::ui::GridView* Grid, const QPoint& Yer) const;

    QList<int> siparisIsaretleri_;
    QList<int> satirIsaretleri_;
    std::vector<int> gosterilenler_; // the orders whose lines are shown
};
