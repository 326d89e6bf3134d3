#pragma once

#include "platform/ui/list_window.h"
#include "stock/card_extras_records.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class StokGrupSayfasi;

// The stock picker of the whole program, one instance for the run (FStoksec). It keeps its
// sort, filter, name box and (when the caller asks) its chosen group from one showing to the
// next. A caller may set SiralamaKodu or call StokSecSirala, put its typed text into the search
// (setSearchText), set SadeceSecim and GrupSeciminiKoru, then calls Goster: 1 a card was chosen
// (LSirano, EStokkod, EStokadi, currentValue or the selected rows), 2 cards were collected with
// quantities in Dcarihar, -1 nothing.
class TFStoksec : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFStoksec(QWidget* parent = nullptr);
    ~TFStoksec() override;

    // 1 STOKKOD, 2 STOKADI, 3 BARKOD, 4 STSIRANO, 5 GRUPADI, 6 ALTGRUPADI, 0 another column.
    int SiralamaKodu = 1;
    int SeciliGrup = -1; // -1 none, 0 the cards without a group
    QString SeciliGrupAdi;
    int SeciliAltGrup = -1;
    QString SeciliAltGrupAdi;
    int SadeceSecim = 0;
    bool GrupSeciminiKoru = false;
    bool CokluSecim = false;
    bool GrupRenkli = false;
    bool PasifGoster = true;
    StokFiltre Filtre;

    QTabWidget* Sayfalar;
    QWidget* SKartlar;
    QWidget* SGruplar;
    ormo::ui::GridView* DbStokkart;
    ormo::ui::GridView* Dbgrupsec;
    ormo::ui::GridView* Dbaltgrupsec;
    QGroupBox* Gridgrup;
    QGroupBox* Grupgrup;
    QGroupBox* GAdicinde;
    QLineEdit* EAdicinde;
    QPushButton* BAdicindeAra;
    QPushButton* BAdicindeTemizle;
    QPushButton* BSec;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BKopyala;
    QPushButton* BIncele;
    QPushButton* BEkstre;
    QPushButton* BCik;
    QPushButton* BYeniGrup;
    QPushButton* BGrupDuzelt;
    QPushButton* BGrupSil;
    QPushButton* BYeniAltGrup;
    QPushButton* BAltGrupDuzelt;
    QPushButton* BSayfaYenile;
    QLabel* LSirano;
    QLineEdit* EStokkod;
    QLineEdit* EStokadi;

    // Modal over `parent`. While the picker is already on the screen it is not shown again.
    int Goster(QWidget* parent);
    // Sorts by a column name in capitals; the current one only re-runs the list.
    void StokSecSirala(const QString& Ad);
    // Rebuilds the list in the current sort (any other column falls back to the name).
    void StokSecYenile();
    // Positions the list on the search text in the sort column; by barcode also on a card whose
    // extra barcode starts with it.
    void StokSecAra();
    // The keys of the selected rows, in list order.
    QList<int> SecilenKartlar() const;

protected:
    void prepare() override;
    void showEvent(QShowEvent* event) override;

private:
    // Ac false only states the query and order: the showing reads the rows.
    void StokSecSorguKur(const QString& Ad, bool Ac);
    void StokSecYetkileriOku();
    void StokSecAyarlariOku();
    void sayfaBasligi();
    void satiriGoster();
    void sec();
    void kartIslemi(QPushButton* dugme, int Mod);
    void kartPenceresi(const QString& sinif);
    void depoDurumu();
    void renkBeden();
    void ekstre();
    void faturayaEkle();
    void filtre();
    void durumGoster(int Durum);
    void adIcindeAc();
    void adIcindeAra();
    void adIcindeTemizle();
    bool kartlarSayfasinda() const;

    StokGrupSayfasi* GrupSayfasi;
};

// The picker of the run: made by StoksecOlustur with the other shared windows at start-up,
// which also installs it for the windows of other areas (StokKartSec), and freed by StoksecSil.
extern TFStoksec* FStoksec;
void StoksecOlustur();
void StoksecSil();
