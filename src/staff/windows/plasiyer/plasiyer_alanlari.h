#pragma once

#include "platform/ui/grid_model.h"

#include <QObject>
#include <QWidget>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace ormo::db {
class Connection;
}
namespace ormo::ui {
class GridView;
class WindowHooks;
} // namespace ormo::ui

// What the van's windows share: the representative chooser, the account fields and the grid
// over the van's stock table.

// The representatives of the select (key Persirano, shown by Perissoy), with an empty entry.
void PlasiyerKutusuDoldur(QComboBox* Kutu, ormo::db::Connection& Baglanti, const QString& Secim);

// An account: its title, "..." opens the account picker (so does Enter on the empty title or
// F2), the key kept; a key of no account shows nothing.
class PlasiyerCariAlani : public QWidget {
    Q_OBJECT
public:
    PlasiyerCariAlani(ormo::db::Connection& Baglanti, const QString& Ad, QWidget* parent);

    int crsirano() const { return crsirano_; }
    void setCrsirano(int Crsirano);
    QLineEdit* Unvan;
    QToolButton* BSec;

Q_SIGNALS:
    void secildi(int Crsirano);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sec();

    ormo::db::Connection& baglanti_;
    int crsirano_ = 0;
};

// The van's stock table in a grid read on demand, in code order (only the rows with stock, when
// asked): the typed quantities (the columns of Yazilanlar) are stored at once with their amounts,
// and the totals follow each cell by its difference. Enter moves to the next row.
class PlasiyerStokIzgarasi : public QObject {
    Q_OBJECT
public:
    PlasiyerStokIzgarasi(ormo::ui::GridView* Izgara, ormo::ui::WindowHooks& Hooks,
                         std::vector<ormo::ui::GridColumn> Sutunlar, QStringList Yazilanlar);

    void ac(bool SadeceMevcut = false);
    void bosalt();
    double Miktar = 0, Tutar = 0, Iadetutar = 0;

Q_SIGNALS:
    void toplamlarDegisti();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool yaz(int Satir, const QString& Alan, const QVariant& Deger);
    void altSatiraGec();

    ormo::ui::GridView* izgara_;
    ormo::ui::WindowHooks& hooks_;
};
