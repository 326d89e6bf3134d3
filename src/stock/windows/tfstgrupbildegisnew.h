#pragma once

#include "platform/ui/entry_dialog.h"
#include "stock/stok_toplu_guncelle.h"

class QCheckBox;
class QComboBox;

namespace ormo::ui {
class NumberEdit;
}

// "Toplu Bilgi Güncelleme ...": the product lookups, group and sub-group, web menus, levels and
// web flag that the bulk update writes into every listed card. "Güncelle" closes with 1,
// "Çıkış - ESC" with -1; the opener reads the fields.
class TFStgrupbildegisnew : public ormo::ui::EntryDialog {
    Q_OBJECT
public:
    explicit TFStgrupbildegisnew(QWidget* parent = nullptr);

    QComboBox *EUruntipi, *EUreticiler, *EMarka, *ECinsiyet, *ESezon, *Eurungrup, *EUrunaltgrup;
    QComboBox *EUstmenu1, *EUstmenu2, *ESolmenu1, *ESolmenu2;
    ormo::ui::NumberEdit *EMinmiktar, *EMaxmiktar;
    QCheckBox* Cbinternet;
    QPushButton* BGuncelle;
    QPushButton* BCikis;

    // What the fields ask to write: a lookup left empty and a level of 0 take nothing.
    TopluKartDegerleri Degerler() const;

protected:
    void prepareFields() override;

private:
    void markalar();
    void altGruplar();
    void menuler(QComboBox* Ust, QComboBox* Alt, const QString& Tablo, const QString& Baglanti);
    void webMenuTanimla(int Sayfa);
    void tipTanimla(int TipNo);
    void grupTanimla(int GrupTipi);
};
