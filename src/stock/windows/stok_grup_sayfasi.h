#pragma once

#include "platform/ui/incremental_search.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QGroupBox;
class QHBoxLayout;
class QPushButton;

namespace ormo::ui {
class GridView;
class ListWindow;
} // namespace ormo::ui

// The page of stock groups that the card list and the stock picker share: the groups with their
// card counts beside the sub-groups of the current group, the choice of a group or of a group and
// sub-group, and the upkeep of both through the group dialog. The window says what a choice does
// (Secildi: group key, -1 every card, 0 no group; sub-group key, -1 none; and their names).
class StokGrupSayfasi : public QObject {
    Q_OBJECT
public:
    using Secim = std::function<void(int Grup, const QString& GrupAdi, int AltGrup,
                                     const QString& AltGrupAdi)>;
    StokGrupSayfasi(ormo::ui::ListWindow& Pencere, Secim Secildi, std::function<bool()> Renkli);

    QWidget* Sayfa;
    QGroupBox* Grupgrup;
    ormo::ui::GridView* Dbgrupsec;
    ormo::ui::GridView* Dbaltgrupsec;
    QHBoxLayout* Dugmeler;
    QPushButton* BYeniGrup;
    QPushButton* BGrupDuzelt;
    QPushButton* BGrupSil;
    QPushButton* BYeniAltGrup;
    QPushButton* BAltGrupDuzelt;

    // A further button of the page; after it the focus goes back to the group grid.
    QPushButton* DugmeEkle(const char* Ad, const QString& Baslik, std::function<void()> Islem);

    // The group list read again and positioned on Sirano (-1: the row it was on).
    void GrupListesiniAc(int Sirano);
    void AltGrupListesiniAc(int Sirano);
    // Re-runs the list whose grid has the focus.
    void Yenile();
    // Enter: from the sub-groups their choice; on a group that has sub-groups into them; else
    // the group. Dogrudan chooses the group at once.
    void GrupSec(bool Dogrudan);
    void AltGrupSec();
    int GrupAnahtari() const;
    // Incremental search over the group names of the grid that has the focus.
    void TusYaz(const QKeyEvent& Tus);
    void AramaTemizle();
    QString AramaMetni() const;

    void YeniGrup(int GrupTipi);
    void GrupDuzelt(int GrupTipi);
    void GrubuSil();
    void AltGrubuSil();

private:
    ormo::ui::ListWindow& pencere_;
    Secim secildi_;
    std::optional<ormo::ui::IncrementalSearch> grupArama_;
    std::optional<ormo::ui::IncrementalSearch> altGrupArama_;
};
