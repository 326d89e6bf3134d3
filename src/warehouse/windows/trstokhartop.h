#pragma once

#include "warehouse/stok_hareket_toplamlari.h"
#include "warehouse/windows/stok_rapor_penceresi.h"

#include <memory>

class CariFiltreBlogu;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;
struct PersonelSecimi;

namespace ormo::ui {
class DateEdit;
}

// "Stok Hareket Toplamları Raporu ...": per card the quantity and amount of the chosen
// movements in and out of a period, each side a grouped derived table under the same movement
// conditions. Layouts of kind 111, with each row's balance and their running total. The sums
// are grouped once per build. Sorted or limited by the sums, the cards are written with them to
// the work table Sthartoprap in the order chosen, a part at a time: the grid lists the first
// part's page at once and reads the rows a page at a time in that order once every part is in.
// Every card in an order of its own: the grid lists the first part's cards with their sums at
// once, and every card once every card's sums are grouped off the window's thread.
// By a sum, where its first part holds only cards of an empty sum found among the first keys:
// the grid lists that part at once, and every card once the whole is written off the window's
// thread.
class TRStokhartop : public StokRaporPenceresi {
    Q_OBJECT
public:
    explicit TRStokhartop(QWidget* parent = nullptr);
    ~TRStokhartop() override;

    std::unique_ptr<StokFiltreBlogu> Filtre;
    ormo::ui::DateEdit* Tarbas;
    ormo::ui::DateEdit* Tarbit;
    QLineEdit* EFisOzkod;
    QComboBox* EMiktar;
    std::unique_ptr<PersonelSecimi> Personel; // Eperkod, LPerSirano
    QLineEdit* ECaribas;
    QToolButton* Sbcariclear;
    int Lcrsirano = 0;
    QString Lcariunvan;
    std::unique_ptr<CariFiltreBlogu> CariGrup; // ECarigrubu
    QToolButton* SpeedButton3;
    // " Hareket Türleri ": the nine boxes in their order, and the type each stands for.
    static constexpr int kTurSayisi = 9;
    QCheckBox* Turler[kTurSayisi] = {};
    static const int kTurler[kTurSayisi];
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;

    // Every type box ticked or unticked.
    void HareketTurleriniIsaretle(bool Isaretli);

    void BaktarClick() override;

protected:
    void firstShown() override;
    void clearFilters() override;
    QueryParts buildQuery() override;
    std::optional<OffThreadBuild> offThreadBuild() override;
    bool rowsComplete() const override;
    void moreRows() override;
    RestStep restStep() override;
    void restOfRows() override;
    void resultShown() override;
    void setVariables(ormo::report::Report& Rapor) override;
    void prepareReport(ormo::report::Report& Rapor) override;
    void pickFor(QWidget* field) override;

private:
    // The conditions of the movements summed, in and out, the names of their values prefixed
    // by Ad.
    QStringList HareketKosuluEkle(const QString& Ad, QVariantMap& Parametre) const;
    // "FROM ... WHERE " of the movements the sums read.
    QString hareketKaynagi() const;
    // Every card by one of its own columns, " Durum " "Hepsi": the grid reads the cards and
    // meets each one's grouped sums; else the cards are written with their sums to the work
    // table first.
    bool kartSirasiyla() const;
    // The movements summed and the cards written with their sums, as the filters choose them.
    StokHareketToplamSecimi secim() const;
    // The chosen account group's key, 0 when none.
    int cariGrubu() const;
    void cariSec();

    // Shared with the rest written off the window's thread.
    std::shared_ptr<StokHareketToplamYazici> yazici_ = std::make_shared<StokHareketToplamYazici>();
};
