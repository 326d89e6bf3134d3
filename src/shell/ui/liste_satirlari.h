#pragma once

#include <QString>
#include <functional>

class QComboBox;
class QLabel;
class QToolButton;

namespace ormo::ui {
class ListWindow;
}

// Above a movement list's grid: the caption, the type box new records take their type from
// (yellow, reached by a click or the window's key, not by Tab) and "Yenile" (SBRefresh), which
// runs Yenile as the list's buttons run their handlers.
struct ListeTipSatiri {
    QComboBox* Tip;
    QToolButton* Yenile;
};
ListeTipSatiri ListeTipSatiriEkle(ormo::ui::ListWindow& Liste, const QString& Baslik,
                                  const QString& KutuAdi, std::function<void()> Yenile);

// The footer line Durumsatiri under the grid: "Sıralama" LSiralama, "Filitre" LFilitre and
// "Gösterilen Kayıt Sayısı" LKayitsay.
struct ListeDurumSatiri {
    QLabel* Siralama;
    QLabel* Filitre;
    QLabel* Kayitsay;
};
ListeDurumSatiri ListeDurumSatiriEkle(ormo::ui::ListWindow& Liste);
